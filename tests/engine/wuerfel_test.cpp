// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/feste_wuerfe.h"
#include "engine/wuerfel.h"
#include "protokoll.h"

namespace {

TEST(Wuerfel, ZahlNimmtDenWuerfelZuerstUndDieSeiteZweitens) {
    // Die 2 carries 1, 3, 4, 5, 8, 9; face 2 of die 1 is 2, of die 3 is 3.
    EXPECT_EQ(Wuerfel_Zahl(2, 2), 3);
    EXPECT_EQ(Wuerfel_Zahl(1, 2), 2);
    EXPECT_EQ(Wuerfel_Zahl(3, 6), 8);
    EXPECT_EQ(Wuerfel_Zahl(1, 6), 9);
}

struct Wurffall {
    const char* Name;
    std::vector<double> Ziehungen;
    Dreier Reihenfolge, Wurf;
    std::size_t Verbraucht;
};
void PrintTo(const Wurffall& f, std::ostream* os) {
    *os << f.Name;
}

class Wurfregel : public ::testing::TestWithParam<Wurffall> {};

TEST_P(Wurfregel, ZiehungenErgebenReihenfolgeUndZahlen) {
    const Wurffall& f = GetParam();
    Feste_Ziehungen Zufall;
    for (double d : f.Ziehungen) Zufall.Anhaengen({d});
    Spielzustand z;
    Wuerfel_werfen(z, Zufall);
    EXPECT_EQ(z.Reihenfolge.Werte, f.Reihenfolge.Werte);
    EXPECT_EQ(z.Wurf.Werte, f.Wurf.Werte);
    EXPECT_EQ(Zufall.Verbraucht(), f.Verbraucht) << "a throw draws nothing more than it needs";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Wurfregel,
    ::testing::Values(
        // The second die is drawn again while it equals the first.
        Wurffall{"Wiederholung", {0.1, 0.2, 0.5, 0.0, 0.99, 0.4}, {{1, 2, 3}}, {{1, 9, 4}}, 6},
        // Draws just below 1 give die 3 and face 6, never one past; 0 gives die 1 and face 1.
        Wurffall{"Raender",
                 {0.9999999999, 0.0, 0.9999999999, 0.0, 0.9999999999, 0.7},
                 {{3, 1, 2}},
                 {{8, 1, 9}},
                 5},
        Wurffall{"DreiMalGleich",
                 {0.5, 0.5, 0.5, 0.5, 0.9, 0.0, 0.0, 0.0},
                 {{2, 3, 1}},
                 {{1, 2, 1}},
                 8}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Wuerfel, UhrZufallLiefertNurZahlenAusDemHalboffenenIntervall) {
    Uhr_Zufall Zufall;
    for (int i = 0; i < 100000; ++i) {
        const double r = Zufall.Ziehen();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

// Replays and the advisor rest on this: a seed, given at the start or sown later, fixes every
// draw after it, and another seed gives other draws.
TEST(Wuerfel, SaatZufallZiehtNachGleicherSaatDasGleiche) {
    auto Ziehungen = [](Saat_Zufall& Zufall) {
        std::vector<double> d(64);
        for (double& x : d) x = Zufall.Ziehen();
        return d;
    };
    Saat_Zufall Frisch(4711), Gesaet(99);
    const std::vector<double> Erste = Ziehungen(Frisch);
    Ziehungen(Gesaet);
    Gesaet.Saeen(4711);
    EXPECT_EQ(Ziehungen(Gesaet), Erste);
    Gesaet.Saeen(4712);
    EXPECT_NE(Ziehungen(Gesaet), Erste);
    for (double x : Erste) {
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST(Wuerfel, VieleWuerfeHabenJedeReihenfolgeUndNieDreiGleiche) {
    Uhr_Zufall Zufall;
    std::set<std::array<std::int16_t, 3>> Reihenfolgen;
    std::array<int, 10> Haeufigkeit{};
    for (int i = 0; i < 20000; ++i) {
        Spielzustand z;
        Wuerfel_werfen(z, Zufall);
        Reihenfolgen.insert(z.Reihenfolge.Werte);
        auto r = z.Reihenfolge.Werte;
        std::sort(r.begin(), r.end());
        ASSERT_EQ(r, (std::array<std::int16_t, 3>{1, 2, 3}));
        ASSERT_FALSE(z.Wurf(1) == z.Wurf(2) && z.Wurf(2) == z.Wurf(3));
        for (int j = 1; j <= 3; ++j) {
            ASSERT_EQ(z.Wurf(j), [&] {
                for (int s = 1; s <= 6; ++s)
                    if (Wuerfel_Zahl(z.Reihenfolge(j), s) == z.Wurf(j)) return z.Wurf(j);
                return std::int16_t{0};
            }()) << "each number must stand on the die that threw it";
            ++Haeufigkeit[static_cast<std::size_t>(z.Wurf(j))];
        }
    }
    EXPECT_EQ(Reihenfolgen.size(), 6u);
    // Every number is on two of eighteen faces: 1/9 of 60000 numbers, far from either side.
    for (int n = 1; n <= 9; ++n) {
        EXPECT_GT(Haeufigkeit[static_cast<std::size_t>(n)], 6000) << "number " << n;
        EXPECT_LT(Haeufigkeit[static_cast<std::size_t>(n)], 7400) << "number " << n;
    }
}

// Chosen throws come out as written, in order, and then the dice go on as the source after them
// draws: the first throw of an unchosen game.
TEST(Wuerfel, GewaehlteWuerfeKommenInIhrerReihenfolge) {
    std::string Falsch;
    const std::vector<Dreier> Gewaehlt = Wuerfe_lesen("687 1,3,4;\t918 123 552", Falsch);
    ASSERT_EQ(Falsch, "");
    ASSERT_EQ(Gewaehlt.size(), 5u);
    Feste_Wuerfe Zufall(Gewaehlt, std::make_unique<Saat_Zufall>(7));
    Saat_Zufall Ohne_Wahl(7);
    Spielzustand z, danach;
    for (const Dreier& w : Gewaehlt) {
        Wuerfel_werfen(z, Zufall);
        EXPECT_EQ(z.Wurf.Werte, w.Werte);
        std::set<int> Wuerfel(z.Reihenfolge.Werte.begin(), z.Reihenfolge.Werte.end());
        EXPECT_EQ(Wuerfel, (std::set<int>{1, 2, 3})) << "three different dice";
        for (int i = 1; i <= 3; ++i) {
            const int k = z.Reihenfolge(i);
            bool auf_dem_Wuerfel = false;
            for (int Seite = 1; Seite <= 6; ++Seite)
                auf_dem_Wuerfel |= Wuerfel_Zahl(k, Seite) == z.Wurf(i);
            EXPECT_TRUE(auf_dem_Wuerfel) << z.Wurf(i) << " on die " << k;
        }
    }
    Wuerfel_werfen(z, Zufall);
    Wuerfel_werfen(danach, Ohne_Wahl);
    EXPECT_EQ(z.Wurf.Werte, danach.Wurf.Werte);
    EXPECT_EQ(z.Reihenfolge.Werte, danach.Reihenfolge.Werte);
}

TEST(Wuerfel, WasKeinWurfIstWirdGenannt) {
    struct Fall {
        const char* Text;
        const char* Falsch;
    };
    for (const Fall& f : {
             Fall{"", ""},
             Fall{" ; ", ""},
             Fall{"687 68", "68"},
             Fall{"6877", "6877"},
             Fall{"607", "607"},
             Fall{"6,,87", "6,,87"},
             Fall{",687", ",687"},
             Fall{"687,", "687,"},
             Fall{"6.8.7", "6.8.7"},
             Fall{"111", "111"},  // every number is on two dice only
             Fall{"195", "195"},  // 1, 9 and 5 stand on the same two dice
         }) {
        std::string Falsch = "?";
        EXPECT_TRUE(Wuerfe_lesen(f.Text, Falsch).empty()) << f.Text;
        EXPECT_EQ(Falsch, f.Falsch) << f.Text;
    }
}

}  // namespace
