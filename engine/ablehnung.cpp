// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ablehnung.h"

#include <cstdlib>

Ablehnung Ablehnung_fuer(const Spielzustand& Z, int Zeile, int Spalte) {
    if (Zeile < 1 || Zeile > Brettgroesse || Spalte < 1 || Spalte > Brettgroesse)
        return Ablehnung::Ausserhalb;
    if (!Z.Spieler) return Ablehnung::Kein_Stein_faellig;
    if (!Z.Leer(Zeile, Spalte)) return Ablehnung::Besetzt;
    if (Z.Zweiter_Zug) {
        // The two stones of a turn may not touch along a column or a row; diagonally they may.
        if (Spalte == Z.Zug1_Spalte && std::abs(Zeile - Z.Zug1_Zeile) == 1)
            return Ablehnung::Neben_dem_ersten;
        if (Zeile == Z.Zug1_Zeile && std::abs(Spalte - Z.Zug1_Spalte) == 1)
            return Ablehnung::Neben_dem_ersten;
    }
    if (Zeile < Brettgroesse && Z.Leer(Zeile + 1, Spalte)) return Ablehnung::Ohne_Halt;
    return Ablehnung::Keine;
}
