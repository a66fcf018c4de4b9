// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How a board marks what is not a stone: the keyboard's cursor and the advisor's move. The main
// board's overlay and the look back's pictures draw the advisor's move with the one mark below.

#include <QColor>
#include <QRectF>

class QPainter;

namespace Auflagefarbe {
// Neither the board's grey, black, red nor blue, so neither is ever taken for a stone.
inline const QColor Schreibmarke{192, 64, 0};
inline const QColor Tipp{0, 128, 0};
}  // namespace Auflagefarbe

// A ring about a stone's size (180 of 500 units) inside the cell, given in the painter's pixels;
// Nummer, when not 0, written in it: the order in which to set two stones. Breite: the pen's
// width in those pixels.
void Tippmarke_zeichnen(QPainter& Maler, const QRectF& Zelle, double Breite, int Nummer);
