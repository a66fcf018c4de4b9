// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board picture: grid, stones and found lines, and the cell under a mouse press.

#include <optional>
#include <utility>

#include "engine/spielzustand.h"
#include "ui/canvas/zeichenflaeche.h"

class Brettansicht {
public:
    Brettansicht(Zeichenflaeche& Bild, const Spielzustand& Zustand)
        : m_bild(Bild), m_zustand(Zustand) {}

    // The board's own part of a paint: scale, grid, border and every stone of the grids.
    void Gitter_und_Steine_zeichnen();
    void Steine_zeichnen();
    void Stein_zeichnen(int Zeile, int Spalte, int Besitzer);
    void Reihe_zeichnen(int Zeile1, int Spalte1, int Zeile2, int Spalte2);

    // The cell (Zeile, Spalte) under a point in board units; it may lie one past the board
    // when the point is on its last pixel, which the engine refuses.
    std::pair<int, int> Feld_unter(double x, double y) const;

    int Feldgroesse = 0;  // side of one cell in board units; the window sets it at start-up
    double Bild_Breite = 0, Bild_Hoehe = 0;

private:
    double Mitte(int Index) const { return Index * Feldgroesse - Feldgroesse / 2; }

    Zeichenflaeche& m_bild;
    const Spielzustand& m_zustand;
};
