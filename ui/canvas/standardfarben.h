// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The toolkit's "standard" colours as the windows were designed with them: black text on the
// light grey of a standard window and button. They are fixed here rather than taken from the
// desktop theme, which may be dark and would turn black text light on the game's green.

#include <QColor>
#include <QPalette>

namespace Standardfarbe {
inline const QColor Text{0, 0, 0};
inline const QColor Flaeche{240, 240, 240};    // window and button face
inline const QColor Eingabe{255, 255, 255};    // the base of text boxes and lists
inline const QColor Grau_Text{120, 120, 120};  // disabled text
inline const QColor Auswahl{0, 0, 128};        // selected text's background
}  // namespace Standardfarbe

// A complete palette of these colours, for a window and everything in it. Windows set it with
// Qt::WA_WindowPropagation so that their menus and dialogs take it too.
QPalette Standardpalette();

// Twips as the design gives places and sizes, in device-independent pixels at 96 dpi, whatever
// the screen says.
inline constexpr double Twips_je_Pixel = 15;
constexpr int Twips(int Wert) {
    return static_cast<int>(Wert / Twips_je_Pixel + (Wert >= 0 ? 0.5 : -0.5));
}
