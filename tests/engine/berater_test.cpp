// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stop_token>

#include "engine/berater.h"
#include "partie.h"

namespace {

// Both ways of advising: looking a throw ahead with the table, and simulated games.
constexpr std::array<bool, 2> Beide_Wege = {false, true};

// Small budgets: the cases below are decided by far more than the noise of a few hundred games.
Beratung Knapp(std::uint64_t Saat = 7, bool Simulieren = true) {
    Beratung E;
    E.Simulieren = Simulieren;
    E.Simulationen = 600;
    E.Kandidaten = 8;
    E.Saat = Saat;
    return E;
}

std::int64_t Beendet(const Spielerdaten& D) {
    return std::int64_t{D.gewonnene_partien} + D.verlorene_partien + D.remis_partien;
}

// Sets the move's stones through the engine. False as soon as one is refused.
bool Setzen(Partie& p, const Zug& z) {
    const std::int64_t Vorher = Beendet(p.D);
    for (const std::optional<Zelle>& c : {std::optional<Zelle>(z.Erster), z.Zweiter}) {
        if (!c || Beendet(p.D) != Vorher) break;
        const Raster Rot = p.Z.Feld_Spieler;
        p.S.Stein_setzen(c->Zeile, c->Spalte);
        if (Beendet(p.D) == Vorher && p.Z.Feld_Spieler == Rot) return false;
    }
    return true;
}

std::string Text(const Zug& z) {
    std::string s =
        "(" + std::to_string(z.Erster.Zeile) + "," + std::to_string(z.Erster.Spalte) + ")";
    if (z.Zweiter)
        s +=
            " (" + std::to_string(z.Zweiter->Zeile) + "," + std::to_string(z.Zweiter->Spalte) + ")";
    return s;
}

// The states of a few games with random throws and stones by the rule of thumb: each state in
// which a stone is due, the first and the second, and some with a throw due.
std::vector<Spielzustand> Stellungen_aus_Partien(int Partien) {
    std::vector<Spielzustand> Stellungen;
    std::mt19937 g(4711);
    for (int n = 0; n < Partien; ++n) {
        Partie p;
        p.S.Neues_Spiel();
        while (Beendet(p.D) == 0) {
            std::array<int, 3> Reihenfolge = {1, 2, 3};
            std::shuffle(Reihenfolge.begin(), Reihenfolge.end(), g);
            std::array<std::pair<int, int>, 3> w;
            for (std::size_t i = 0; i < 3; ++i)
                w[i] = {Reihenfolge[i],
                        Wuerfel_Zahl(Reihenfolge[i], static_cast<int>(g() % 6) + 1)};
            Stellungen.push_back(p.Z);
            p.Wurf(w);
            if (Beendet(p.D) != 0) break;
            Stellungen.push_back(p.Z);
            const Zug z = Faustregel(p.Z);
            p.S.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte);
            if (Beendet(p.D) != 0) break;
            Stellungen.push_back(p.Z);
            if (!z.Zweiter) break;
            p.S.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte);
        }
    }
    return Stellungen;
}

TEST(Berater, ErlaubteSteineSindGenauDieZellenDieStein_setzenNimmt) {
    Temp_Ordner Ordner;
    const Datenablage Ablage{Ordner.Pfad()};
    Protokollanzeige A;
    Feste_Ziehungen R;
    for (const Spielzustand& Start : Stellungen_aus_Partien(6)) {
        const std::vector<Zelle> Erlaubt = Erlaubte_Steine(Start);
        for (int z = 1; z <= 9; ++z) {
            for (int s = 1; s <= 9; ++s) {
                Spielzustand Z = Start;
                Spielerdaten D;
                Spielerbuch Buch{D, Ablage};
                Spiel S{Z, Buch, A, R};
                S.Stein_setzen(z, s);
                const bool genommen = Beendet(D) != 0 || Z.Feld_Spieler != Start.Feld_Spieler;
                const bool erlaubt =
                    std::find(Erlaubt.begin(), Erlaubt.end(), Zelle{z, s}) != Erlaubt.end();
                ASSERT_EQ(erlaubt, genommen)
                    << "cell (" << z << "," << s << ") on\n"
                    << ::testing::PrintToString(Als_Text(Start)) << " Spieler " << Start.Spieler
                    << " Zweiter_Zug " << Start.Zweiter_Zug;
            }
        }
    }
}

TEST(Berater, RatUndFaustregelSetzenNurSteineDieDieEngineNimmt) {
    int Beraten = 0;
    const std::vector<Spielzustand> Stellungen = Stellungen_aus_Partien(8);
    for (std::size_t i = 0; i < Stellungen.size(); ++i) {
        const Spielzustand& Start = Stellungen[i];
        if (!Start.Spieler) {
            EXPECT_FALSE(Berater_fragen(Start, Knapp()).Gueltig);
            continue;
        }
        Partie Gierig;
        Gierig.Z = Start;
        EXPECT_TRUE(Setzen(Gierig, Faustregel(Start))) << ::testing::PrintToString(Als_Text(Start));
        // The advisor is slower: every fifth state is enough to meet the early, middle and late
        // game.
        if (i % 5 != 0) continue;
        for (bool Simulieren : Beide_Wege) {
            const Rat r = Berater_fragen(Start, Knapp(i, Simulieren));
            ++Beraten;
            ASSERT_TRUE(r.Gueltig);
            EXPECT_FALSE(r.Abgebrochen);
            EXPECT_NEAR(r.Gewinn + r.Remis + r.Verlust, 1.0, 1e-9);
            EXPECT_GE(std::min({r.Gewinn, r.Remis, r.Verlust}), 0.0);
            Partie p;
            p.Z = Start;
            EXPECT_TRUE(Setzen(p, r.Vorschlag))
                << Text(r.Vorschlag) << " on " << ::testing::PrintToString(Als_Text(Start));
            // A first stone comes with a second unless it ends the game.
            if (!Start.Zweiter_Zug && !r.Vorschlag.Zweiter) {
                EXPECT_EQ(Beendet(p.D), 1);
            }
        }
    }
    EXPECT_GT(Beraten, 20);
}

// A board, and the turn's first stone when the second is due.
struct Stellung {
    const char* Name;
    std::array<std::string_view, 9> Brett;
    std::optional<Zelle> Erster_Stein;
};
void PrintTo(const Stellung& f, std::ostream* os) {
    *os << f.Name;
}

// Sets the first stone of the turn, if the case has one.
void Ersten_setzen(Partie& p, const Stellung& f) {
    if (f.Erster_Stein) {
        p.S.Stein_setzen(f.Erster_Stein->Zeile, f.Erster_Stein->Spalte);
        if (!p.Z.Zweiter_Zug) throw std::invalid_argument("the first stone was not taken");
    }
}

class GewinnWirdGefunden : public ::testing::TestWithParam<Stellung> {};

TEST_P(GewinnWirdGefunden, RatGewinntSofort) {
    for (bool Simulieren : Beide_Wege) {
        Partie p(GetParam().Brett, true);
        Ersten_setzen(p, GetParam());
        const Rat r = Berater_fragen(p.Z, Knapp(7, Simulieren));
        ASSERT_TRUE(r.Gueltig);
        EXPECT_EQ(r.Gewinn, 1.0);
        EXPECT_EQ(r.Verlust, 0.0);
        ASSERT_TRUE(Setzen(p, r.Vorschlag)) << Text(r.Vorschlag);
        EXPECT_EQ(p.D.gewonnene_partien, 1) << Text(r.Vorschlag) << " simulating " << Simulieren;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bretter, GewinnWirdGefunden,
    ::testing::Values(Stellung{"EinSteinWaagerecht",
                               {".........", ".........", ".........", ".........", ".........",
                                ".........", ".........", ".........", "RRRR....."},
                               std::nullopt},
                      // Rising diagonal from (9, 1); the last cell rests on a blue stone.
                      Stellung{"EinSteinDiagonal",
                               {".........", ".........", ".........", ".........", ".........",
                                "...RB....", "..RBR....", ".RBBB....", "RRRRB...."},
                               std::nullopt},
                      Stellung{"ZweiterSteinSenkrecht",
                               {".........", ".........", ".........", ".........", ".........",
                                "..R......", "..R......", "..R......", "..R......"},
                               Zelle{9, 7}},
                      // Two gaps that do not touch: the turn's two stones fill both.
                      Stellung{"PaarMitZweiLuecken",
                               {".........", ".........", ".........", ".........", ".........",
                                ".........", ".........", ".........", ".RRR.B..."},
                               std::nullopt},
                      // A stone in row 1 that makes five wins instead of drawing.
                      Stellung{"InZeileEins",
                               {".........", "....R....", "....R....", "....R....", "....R....",
                                "....B....", "....R....", "....B....", "....R...."},
                               std::nullopt}),
    [](const auto& info) { return std::string(info.param.Name); });

class AbgelehnteZelle : public ::testing::TestWithParam<std::pair<Stellung, Zelle>> {};

// The only cell that would make five touches the turn's first stone: it is refused, so the
// advice must be some other cell, which the engine takes.
TEST_P(AbgelehnteZelle, WirdNieGeraten) {
    const auto& [f, Verboten] = GetParam();
    Partie p(f.Brett, true);
    Ersten_setzen(p, f);
    for (std::uint64_t Saat = 1; Saat <= 4; ++Saat) {
        // The table's way ignores the seed: once is enough.
        const Rat r = Berater_fragen(p.Z, Knapp(Saat, Saat != 4));
        ASSERT_TRUE(r.Gueltig);
        EXPECT_NE(r.Vorschlag.Erster, Verboten);
        EXPECT_EQ(r.Gewinn < 1.0, true);
        Partie q(f.Brett, true);
        Ersten_setzen(q, f);
        EXPECT_TRUE(Setzen(q, r.Vorschlag)) << Text(r.Vorschlag);
        EXPECT_EQ(q.D.gewonnene_partien, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bretter, AbgelehnteZelle,
    ::testing::Values(
        std::pair{Stellung{"Daneben",
                           {".........", ".........", ".........", ".........", ".........",
                            ".........", ".........", ".........", "BBRRR...."},
                           Zelle{9, 6}},
                  Zelle{9, 7}},
        std::pair{Stellung{"Darueber",
                           {".........", ".........", ".........", ".........", ".........",
                            ".........", "....R....", "....R....", "....R...."},
                           Zelle{6, 5}},
                  Zelle{5, 5}}),
    [](const auto& info) { return std::string(info.param.first.Name); });

// Three blue stones along the base line and three up column 7: if either is left open, the next
// throw loses about one game in three. Only the pair that closes both saves the turn.
TEST(Berater, SchliesstZweiBlaueDreier) {
    Partie p({".........", ".........", ".........", ".........", ".........", ".........",
              "......B..", "......B..", "BBB...B.."},
             true);
    for (bool Simulieren : Beide_Wege) {
        const Rat r = Berater_fragen(p.Z, Knapp(7, Simulieren));
        ASSERT_TRUE(r.Vorschlag.Zweiter);
        std::array<Zelle, 2> Gesetzt = {r.Vorschlag.Erster, *r.Vorschlag.Zweiter};
        std::sort(Gesetzt.begin(), Gesetzt.end(),
                  [](Zelle a, Zelle b) { return a.Spalte < b.Spalte; });
        EXPECT_EQ(Gesetzt[0], (Zelle{9, 4})) << Text(r.Vorschlag) << " simulating " << Simulieren;
        EXPECT_EQ(Gesetzt[1], (Zelle{6, 7})) << Text(r.Vorschlag) << " simulating " << Simulieren;
    }
}

TEST(Berater, GleicheSaatGibtGleichenRatMitEinemOderZweiFaeden) {
    const Spielzustand Mitte = [] {
        Partie p({".........", ".........", ".........", ".........", ".........", "...B.....",
                  "..RRB.B..", ".BBRR.RB.", "RRBBRBBRB"},
                 true);
        return p.Z;
    }();
    auto Vergleichbar = [](const Rat& r) {
        return std::tuple(Text(r.Vorschlag), r.Gewinn, r.Remis, r.Verlust, r.Simulationen);
    };
    for (bool Simulieren : Beide_Wege) {
        Beratung E = Knapp(99, Simulieren);
        const Rat Erster = Berater_fragen(Mitte, E);
        EXPECT_EQ(Erster.Simulationen > 0, Simulieren);
        EXPECT_EQ(Vergleichbar(Berater_fragen(Mitte, E)), Vergleichbar(Erster));
        E.Faeden = 1;
        EXPECT_EQ(Vergleichbar(Berater_fragen(Mitte, E)), Vergleichbar(Erster));
    }
}

TEST(Berater, AngehaltenGibtEinenSpielbarenRat) {
    Partie p({".........", ".........", ".........", ".........", ".........", ".........",
              ".........", "..B......", "..RB.R..."},
             true);
    std::stop_source Halt;
    Halt.request_stop();
    for (bool Simulieren : Beide_Wege) {
        const Rat r = Berater_fragen(p.Z, Knapp(7, Simulieren), Halt.get_token());
        EXPECT_TRUE(r.Gueltig);
        EXPECT_TRUE(r.Abgebrochen);
        Partie q;
        q.Z = p.Z;
        EXPECT_TRUE(Setzen(q, r.Vorschlag)) << Text(r.Vorschlag);
    }
}

}  // namespace
