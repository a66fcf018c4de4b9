// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window shows of the throws, drawn straight onto its surface around the board:
// the three faces, the value squares, the histogram of numbers and doubles with its axis, and
// the markers over the thrown columns.
//
//   y  15..20  doubles marker  ┐ over the board's columns,
//   y  25..30  throw markers   ┘ x = 33 c + L - 26 .. 33 c + L - 6 (L = left edge of the board)
//   y 160..260 histogram, 10 units per count, bars of number i at x = 16 i + 3 and 16 i + 6
//   y 262      axis labels " 1  2 ... 9 "
//   y 330      faces at x = 250, 290, 330 (pips 17..33 further in)
//   x = y 20..120  value squares

#include <array>
#include <cstdint>

#include <QColor>
#include <QRect>

#include "engine/spielzustand.h"
#include "ui/canvas/zeichenflaeche.h"

class Wuerfelanzeige {
public:
    explicit Wuerfelanzeige(Zeichenflaeche& Fenster) : m_fenster(Fenster) {}

    // Where the panel draws, in the client area's units: what a reader's objects lie over.
    // The three faces, Augenabstand apart from the first, each a square of Augengroesse.
    static constexpr int Augenabstand = 40;
    static constexpr int Augengroesse = 50;
    static constexpr QRect Augenfeld{250, 330, 2 * Augenabstand + Augengroesse, Augengroesse};
    // The histogram with its grid and axis labels.
    static constexpr QRect Histogrammfeld{0, 155, 155, 125};
    // The markers over the board's columns, one column of the board (Markenabstand) apart.
    static constexpr int Markenabstand = 33;
    static constexpr QRect Markierungsfeld(int Bild_links) {
        return {Bild_links, 12, Markenabstand * Brettgroesse, 20};
    }

    void Wurf_zeigen(const Dreier& Reihenfolge, const Dreier& Wurf, double Bild_links);
    void Augen_zeichnen(int Zahl, double x, double y, const QColor& Farbe);
    void Achse_beschriften();
    // The reset of a new game: the next throw erases these faces, which the clear has removed.
    void Neues_Spiel() { Wurf_alt = {{1, 3, 2}}; }

    Dreier Wurf_alt{{1, 3, 2}};
    // Indexed by the number 1..9; they run on over all games of the run and are never saved.
    std::array<std::int16_t, 10> Zahl_Anzahl{};
    std::array<std::int16_t, 10> Pasch_Anzahl{};

private:
    bool Dunkel() const;
    QColor Hintergrund() const;
    // The steps of a throw, in the order they are drawn.
    void Augen_wechseln(const Dreier& Wurf);
    void Wertquadrate_zeichnen(const Dreier& Reihenfolge, const Dreier& Wurf);
    void Histogramm_zeichnen();
    void Markierungen_zeichnen(const Dreier& Wurf, int Pasch_Zahl, double Bild_links);

    Zeichenflaeche& m_fenster;
};
