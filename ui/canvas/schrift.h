// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's design face, at the designed sizes on any screen.

#include <QFont>

// A font of the game's design face at a point size that renders at the designed size on any
// screen: points are turned into device-independent pixels at 96 dpi, as the design assumes.
QFont Schrift(double Punkte, bool fett);

// The point size that Qt turns into the pixels Punkte take at 96 dpi on this screen.
double Punkte_fuer_96_dpi(double Punkte);
