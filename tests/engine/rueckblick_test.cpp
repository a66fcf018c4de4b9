// SPDX-License-Identifier: GPL-3.0-or-later
// The look back's valuation: the advisor's own move costs nothing, a move that leaves blue a four
// at once costs much, a throw that ends the game leaves no move to value.

#include <gtest/gtest.h>

#include <random>
#include <stop_token>

#include "engine/berater.h"
#include "engine/rueckblick.h"
#include "engine/wertetafel.h"
#include "partie.h"

namespace {

const Wertetafel& Tafel() {
    const Wertetafel* t = Wertetafel_des_Beraters();
    if (t == nullptr) throw std::runtime_error("the advisor's table is missing");
    return *t;
}

Spielrunde Runde(const std::array<std::string_view, 9>& Vorher, std::array<int, 3> Wurf,
                 std::vector<Zelle> Steine) {
    const Spielzustand z = Brett(Vorher);
    Spielrunde r{z.Feld_Spieler, z.Feld_Wuerfel, {}, {}, std::move(Steine)};
    for (int i = 1; i <= 3; ++i) {
        r.Wurf(i) = static_cast<std::int16_t>(Wurf[static_cast<std::size_t>(i - 1)]);
        r.Reihenfolge(i) = static_cast<std::int16_t>(i);
    }
    return r;
}

std::vector<Zelle> Steine_von(const Zug& z) {
    std::vector<Zelle> s{z.Erster};
    if (z.Zweiter) s.push_back(*z.Zweiter);
    return s;
}

// Three blue stones in the base line with both ends open; the throw (9, 9, 8) adds none to them.
const std::array<std::string_view, 9> Zwei_Enden_offen = {".........", ".........", ".........",
                                                          ".........", ".........", ".........",
                                                          ".........", ".........", ".BBB.R..."};

TEST(Rueckblick, EinZugWieDerDesBeratersKostetNichts) {
    // Positions from a game the rule of thumb played, an early and a later one.
    std::vector<Spielrunde> Runden{Runde(Zwei_Enden_offen, {9, 9, 8}, {})};
    for (std::uint64_t Saat = 11; Runden.size() < 3; ++Saat) {
        Spielzustand Z;
        Stilles_Spielbuch B;
        Stumme_Anzeige A;
        Saat_Zufall R(Saat);
        Spiel S(Z, B, A, R);
        S.Neues_Spiel();
        for (int Wurf = 0; Wurf < 12; ++Wurf) {
            const Spielzustand Vorher = Z;
            if (S.Wuerfeln() != Spielausgang::offen) break;
            if (Wurf == 1 + static_cast<int>(Saat % 4))
                Runden.push_back(
                    {Vorher.Feld_Spieler, Vorher.Feld_Wuerfel, Z.Wurf, Z.Reihenfolge, {}});
            const Zug z = Faustregel(Z);
            if (S.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte) != Spielausgang::offen) break;
            if (z.Zweiter &&
                S.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte) != Spielausgang::offen)
                break;
        }
    }
    ASSERT_EQ(Runden.size(), 3u);
    for (const Spielrunde& r : Runden) {
        const std::optional<Rundenwertung> Ohne = Runde_bewerten(Tafel(), r);
        ASSERT_TRUE(Ohne);
        ASSERT_FALSE(Ohne->Gespielt) << "no stones: nothing played yet";
        // The advisor's stones in their order, and the other way round where both are open.
        std::vector<std::vector<Zelle>> Wie_der_Rat{Steine_von(Ohne->Rat)};
        if (Wie_der_Rat[0].size() == 2)
            Wie_der_Rat.push_back({Wie_der_Rat[0][1], Wie_der_Rat[0][0]});
        for (const std::vector<Zelle>& Steine : Wie_der_Rat) {
            Spielrunde Gespielt = r;
            Gespielt.Steine = Steine;
            const std::optional<Rundenwertung> w = Runde_bewerten(Tafel(), Gespielt);
            ASSERT_TRUE(w && w->Gespielt);
            EXPECT_EQ(w->Kosten, 0);
            EXPECT_EQ(w->Nach_dem_Spieler.Punkte(), w->Nach_dem_Rat.Punkte());
            EXPECT_EQ(w->Nach_dem_Rat.Punkte(), Ohne->Nach_dem_Rat.Punkte());
        }
    }
}

TEST(Rueckblick, EinOffenerBlauerViererKostetViel) {
    // Neither end closed: any 1 or 5 of the next throw, 5 in 9 of them, completes four.
    const std::optional<Rundenwertung> w =
        Runde_bewerten(Tafel(), Runde(Zwei_Enden_offen, {9, 9, 8}, {{9, 7}, {8, 8}}));
    ASSERT_TRUE(w && w->Gespielt);
    EXPECT_GE(w->Nach_dem_Spieler.Verlust, 0.5);
    EXPECT_GE(w->Kosten, 25) << "after the move " << w->Nach_dem_Spieler.Punkte()
                             << " points, after the advisor's " << w->Nach_dem_Rat.Punkte();
    // The advisor closes both ends.
    const std::vector<Zelle> Rat = Steine_von(w->Rat);
    EXPECT_EQ(Rat.size(), 2u);
    for (const Zelle& Ende : {Zelle{9, 1}, Zelle{9, 5}})
        EXPECT_NE(std::find(Rat.begin(), Rat.end(), Ende), Rat.end())
            << "(" << Ende.Zeile << ", " << Ende.Spalte << ")";
}

TEST(Rueckblick, EinWurfDerDasSpielBeendetLaesstKeinenZug) {
    const std::optional<Rundenwertung> w =
        Runde_bewerten(Tafel(), Runde(Zwei_Enden_offen, {1, 9, 8}, {}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Wurf_beendete);
    EXPECT_FALSE(w->Gespielt);
}

TEST(Rueckblick, EinHaltVorDemErstenZugGibtNichts) {
    std::stop_source Halt;
    Halt.request_stop();
    EXPECT_FALSE(Runde_bewerten(Tafel(), Runde(Zwei_Enden_offen, {9, 9, 8}, {}), Halt.get_token()));
}

}  // namespace
