// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The colours of the main window's two schemes and of the board.

#include <QColor>

namespace Farbe {
// Entries of the classic 16-colour palette that the design refers to by number.
inline const QColor Palette_1{0, 0, 128};
inline const QColor Palette_3{0, 128, 128};
inline const QColor Palette_5{128, 0, 128};
inline const QColor Palette_12{255, 0, 0};

inline const QColor Gruen{0, 255, 0};  // the main window's design background
inline const QColor Schwarz{0, 0, 0};
inline const QColor Rot{255, 0, 0};
inline const QColor Blau{0, 0, 255};
inline const QColor Meldungstext{192, 64, 0};
}  // namespace Farbe
