// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The installed icon: a corner of the board, its grid and red and blue stones standing on the
// bottom row, a red line rising across them. The window's own icon is another picture (see
// ui/main/symbol.h).
//
//   4 x 4 cells from 20 pixels up      3 x 3 cells below, the bottom left of the same
//     . . . R                            . . R
//     . . R B                            . R B
//     . R B B                            R B R
//     R B R B
//
// Every line and cell lies on whole pixels at every size, so the grid stays sharp.

#include <QImage>
#include <QString>

// The icon Kante x Kante pixels large, transparent around the board.
QImage Spielsymbol(int Kante);

// The icon as SVG: the 256-pixel picture with exact circles.
QString Spielsymbol_SVG();
