// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A game with everything it needs, for the tests of the entry points.

#include <array>
#include <string>
#include <vector>

#include "../temp_ordner.h"
#include "engine/spiel.h"
#include "protokoll.h"
#include "records/spielerbuch.h"

using Zeilen = std::vector<std::string>;

// The display calls of Neues_Spiel.
inline const Zeilen Neues_Spiel_Aufrufe = {"Meldung_setzen()", "Zug_setzen()", "Spielfeld_leeren()",
                                           "Geldmenue_freigeben(1)"};

inline Zeilen operator+(Zeilen a, const Zeilen& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline const std::array<std::string_view, 9> Leeres_Brett = {".........", ".........", ".........",
                                                             ".........", ".........", ".........",
                                                             ".........", ".........", "........."};

// One game with everything it needs: state, record, data folder, display and fixed draws.
struct Partie {
    Temp_Ordner Ordner;
    Spielzustand Z;
    Spielerdaten D;
    Datenablage Ablage{Ordner.Pfad()};
    Spielerbuch Buch{D, Ablage};
    Protokollanzeige A;  // its Tysk: the language of the words logged
    Feste_Ziehungen R;
    Spiel S{Z, Buch, A, R};

    explicit Partie(const std::array<std::string_view, 9>& Zeilen = Leeres_Brett,
                    bool Spieler_am_Zug = false) {
        Z = Brett(Zeilen);
        Z.Spieler = Spieler_am_Zug;
    }
    void Wurf(std::array<std::pair<int, int>, 3> w) {
        for (double d : Ziehungen_fuer(w)) R.Anhaengen({d});
        S.Wuerfeln();
    }
};

// Column 5 holds eight stones without a line of either colour; row 1 above it is free.
inline const std::array<std::string_view, 9> Spalte_fast_voll = {
    ".........", "....B....", "....R....", "....B....", "....R....",
    "....B....", "....R....", "....B....", "BBB.R...."};
