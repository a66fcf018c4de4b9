// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas/brettansicht.h"

#include <cmath>

#include "ui/canvas/farben.h"

namespace {
constexpr double Steinradius = 180;
}

void Brettansicht::Gitter_und_Steine_zeichnen() {
    m_bild.setFuellstil(Fuellstil::durchsichtig);
    m_bild.setStiftbreite(1);
    m_bild.Massstab_setzen(Brettgroesse * Feldgroesse, Brettgroesse * Feldgroesse);
    Bild_Hoehe = m_bild.Massstab_Hoehe();
    Bild_Breite = m_bild.Massstab_Breite();

    for (int i = 1; i <= Brettgroesse - 1; ++i) {
        m_bild.Linie(i * Feldgroesse, 0, i * Feldgroesse, Bild_Hoehe);
        m_bild.Linie(0, i * Feldgroesse, Bild_Breite, i * Feldgroesse);
    }
    // The border stands 10 units inside the right and bottom edges so its thick pen shows.
    m_bild.setStiftbreite(3);
    m_bild.Rechteck(0, 0, 4490, 4490);
    Steine_zeichnen();
}

void Brettansicht::Steine_zeichnen() {
    for (int Spalte = 1; Spalte <= Brettgroesse; ++Spalte) {
        for (int Zeile = 1; Zeile <= Brettgroesse; ++Zeile) {
            if (m_zustand.Feld_Spieler(Zeile, Spalte) == 1)
                Stein_zeichnen(Zeile, Spalte, Spielerstein);
            if (m_zustand.Feld_Wuerfel(Zeile, Spalte) == 1)
                Stein_zeichnen(Zeile, Spalte, Wuerfelstein);
        }
    }
}

void Brettansicht::Stein_zeichnen(int Zeile, int Spalte, int Besitzer) {
    m_bild.setFuellstil(Fuellstil::voll);
    m_bild.setFuellfarbe(Besitzer == Spielerstein ? Farbe::Rot : Farbe::Blau);
    m_bild.setStiftbreite(3);
    m_bild.Kreis(Mitte(Spalte), Mitte(Zeile), Steinradius, Farbe::Schwarz);
}

void Brettansicht::Reihe_zeichnen(int Zeile1, int Spalte1, int Zeile2, int Spalte2) {
    m_bild.Linie(Mitte(Spalte1), Mitte(Zeile1), Mitte(Spalte2), Mitte(Zeile2));
}

std::pair<int, int> Brettansicht::Feld_unter(double x, double y) const {
    // A press comes at a whole device pixel; the first pixel inside a cell edge maps back onto
    // the edge itself, up to rounding (at 1.25 or 1.75, 264 pixels are 3999.99... units), which
    // must not drop it into the cell before. A millionth of a unit is far below a pixel.
    constexpr double Rundung = 1e-6;
    return {static_cast<int>(std::floor(y / Feldgroesse + Rundung)) + 1,
            static_cast<int>(std::floor(x / Feldgroesse + Rundung)) + 1};
}
