// SPDX-License-Identifier: GPL-3.0-or-later
// The reason given for a refused stone: the rule that refuses it, and never a reason for a
// stone that Stein_setzen takes (nor none for one it refuses).

#include <gtest/gtest.h>

#include "engine/ablehnung.h"
#include "partie.h"

namespace {

struct Fall {
    const char* Name;
    bool Spieler, Zweiter_Zug;
    int Zeile, Spalte;
    Ablehnung Erwartet;
};

// First stone of the turn at (9, 5); blue at (9, 4) and (9, 9) to rest on.
const std::array<std::string_view, 9> Brett_9_5 = {".........", ".........", ".........",
                                                   ".........", ".........", ".........",
                                                   ".........", ".........", "...BR...B"};

TEST(Ablehnung, NenntDieRegelUndStimmtMitSteinSetzenUeberein) {
    const Fall Faelle[] = {
        {"WurfFaellig", false, false, 9, 1, Ablehnung::Kein_Stein_faellig},
        {"AufRot", true, true, 9, 5, Ablehnung::Besetzt},
        {"AufBlau", true, false, 9, 9, Ablehnung::Besetzt},
        {"OhneHalt", true, false, 7, 4, Ablehnung::Ohne_Halt},
        {"UeberDemErsten", true, true, 8, 5, Ablehnung::Neben_dem_ersten},
        {"RechtsNeben", true, true, 9, 6, Ablehnung::Neben_dem_ersten},
        {"DiagonalOhneHalt", true, true, 8, 6, Ablehnung::Ohne_Halt},
        {"Diagonal", true, true, 8, 4, Ablehnung::Keine},
        {"ErsterAufDerGrundlinie", true, false, 9, 1, Ablehnung::Keine},
        {"Ausserhalb", true, false, 10, 5, Ablehnung::Ausserhalb},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        Partie p(Brett_9_5, f.Spieler);
        p.Z.Zweiter_Zug = f.Zweiter_Zug;
        p.Z.Zug1_Zeile = 9;
        p.Z.Zug1_Spalte = 5;
        EXPECT_EQ(int(Ablehnung_fuer(p.Z, f.Zeile, f.Spalte)), int(f.Erwartet));
        const auto vorher = Als_Text(p.Z);
        p.S.Stein_setzen(f.Zeile, f.Spalte);
        EXPECT_EQ(Als_Text(p.Z) != vorher, f.Erwartet == Ablehnung::Keine);
    }
}

}  // namespace
