// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "partie.h"
#include "records/konto.h"

namespace {

// One case of a click the engine must refuse: the board as nine rows of text, whether a stone is
// due rather than a throw (Spieler), whether the turn's second stone is due, and the clicked row
// and column. Name doubles as the test's suffix through the instantiation's lambda.
struct Klickfall {
    const char* Name;
    std::array<std::string_view, 9> Brett;
    bool Spieler, Zweiter_Zug;
    int Zeile, Spalte;
};
// Lets gtest name a failing parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const Klickfall& f, std::ostream* os) {
    *os << f.Name;
}

class AbgelehnterKlick : public ::testing::TestWithParam<Klickfall> {};

// A refused click must leave the state as it was and send nothing to the display. An empty call
// log Aufrufe means no drawing and no message happened.
TEST_P(AbgelehnterKlick, AendertNichtsUndZeigtNichts) {
    const Klickfall& f = GetParam();
    Partie p(f.Brett, f.Spieler);
    p.Z.Zweiter_Zug = f.Zweiter_Zug;
    // The first stone is recorded at (9, 5) for every case, which matches the red stone of
    // Erster_Stein_9_5, so the second-stone cases measure their neighbours from it.
    p.Z.Zug1_Zeile = 9;
    p.Z.Zug1_Spalte = 5;
    // A copy taken before the click, so the comparisons below see any change the click made.
    const Spielzustand vorher = p.Z;
    p.S.Stein_setzen(f.Zeile, f.Spalte);
    EXPECT_EQ(p.A.Aufrufe, Zeilen{});
    EXPECT_EQ(Als_Text(p.Z), Als_Text(vorher));
    // The two turn flags are checked on their own as well as through the text form.
    EXPECT_EQ(p.Z.Spieler, vorher.Spieler);
    EXPECT_EQ(p.Z.Zweiter_Zug, vorher.Zweiter_Zug);
}

// Red at (9, 5) and blue at (9, 9) on the base line; every other cell is empty.
const std::array<std::string_view, 9> Erster_Stein_9_5 = {".........", ".........", ".........",
                                                          ".........", ".........", ".........",
                                                          ".........", ".........", "....R...B"};

// Refused for different reasons: a throw is due (Spieler false), the cell is taken, (8, 4) has no
// stone under it, the second stone sits straight above or beside the first, or the cell lies
// outside rows and columns 1 to 9.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AbgelehnterKlick,
    ::testing::Values(Klickfall{"WurfFaellig", Leeres_Brett, false, false, 9, 5},
                      Klickfall{"AufRot", Erster_Stein_9_5, true, false, 9, 5},
                      Klickfall{"AufBlau", Erster_Stein_9_5, true, false, 9, 9},
                      Klickfall{"NichtsDarunter", Erster_Stein_9_5, true, false, 8, 4},
                      Klickfall{"Darueber", Erster_Stein_9_5, true, true, 8, 5},
                      Klickfall{"Links", Erster_Stein_9_5, true, true, 9, 4},
                      Klickfall{"Rechts", Erster_Stein_9_5, true, true, 9, 6},
                      // Presses on the board's last pixel map one past it.
                      Klickfall{"ZeileZehn", Leeres_Brett, true, false, 10, 5},
                      Klickfall{"SpalteZehn", Leeres_Brett, true, false, 9, 10},
                      Klickfall{"Null", Leeres_Brett, true, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// A second stone's cell and whether the engine must accept it.
struct Zugfall {
    int Zeile, Spalte;
    bool angenommen;
};

// Blue at (9, 4) and (9, 6) gives (8, 4) and (8, 6) support, so they are accepted as diagonal
// neighbours of (9, 5). (9, 3) and (9, 7) do not touch the first stone and are accepted too. (8,
// 5) is straight above and is refused. (7, 4) is refused because (8, 4) is empty.
TEST(SteinSetzen, ZweiterSteinDarfDenErstenNurDiagonalBeruehren) {
    // First stone at (9, 5) with blue stones on both sides of it to rest on.
    for (const Zugfall& f : {Zugfall{8, 5, false}, Zugfall{8, 4, true}, Zugfall{8, 6, true},
                             Zugfall{9, 3, true}, Zugfall{9, 7, true}, Zugfall{7, 4, false}}) {
        // A fresh game for each case, so no case sees another case's stones.
        Partie p({".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "...B.B..."},
                 true);
        p.S.Stein_setzen(9, 5);
        // A failed ASSERT here ends the whole test, not only this case.
        ASSERT_TRUE(p.Z.Zweiter_Zug);
        p.A.Aufrufe.clear();
        p.S.Stein_setzen(f.Zeile, f.Spalte);
        // The board holds 1 where red stands and 0 where the cell is empty.
        EXPECT_EQ(p.Z.Feld_Spieler(f.Zeile, f.Spalte), f.angenommen ? 1 : 0)
            << f.Zeile << "," << f.Spalte;
        // An accepted second stone hands the turn to the throw, so Spieler drops to false; a
        // refused one leaves it true.
        EXPECT_EQ(p.Z.Spieler, !f.angenommen);
    }
}

// Only the texts change with the language; the calls and their order stay the same. (9, 2) does
// not touch (9, 5), so the second stone is accepted.
TEST(SteinSetzen, GewoehnlicherZugInBeidenSprachen) {
    struct Fall {
        Sprache Tysk;
        const char *Zweiter, *Wuerfeln;
    };
    for (const Fall& s : {Fall{Sprache::Deutsch, "Zweiter Zug", "Würfeln Sie endlich"},
                          Fall{Sprache::Englisch, "second draw", "Play dice"}}) {
        Partie p(Leeres_Brett, true);
        p.A.Tysk = s.Tysk;
        p.S.Stein_setzen(9, 5);
        EXPECT_EQ(p.A.Aufrufe,
                  (Zeilen{"Stein_zeichnen(9,5,1)", std::string("Zug_setzen(") + s.Zweiter + ")"}));
        EXPECT_EQ(p.Z.Zug1_Zeile, 9);
        EXPECT_EQ(p.Z.Zug1_Spalte, 5);
        p.A.Aufrufe.clear();
        p.S.Stein_setzen(9, 2);
        EXPECT_EQ(p.A.Aufrufe,
                  (Zeilen{"Stein_zeichnen(9,2,1)",
                          std::string("Meldung_setzen(") + s.Wuerfeln + ")", "Zug_setzen()"}));
        EXPECT_FALSE(p.Z.Spieler);
        EXPECT_FALSE(p.Z.Zweiter_Zug);
    }
}

// (9, 5) completes red from (9, 1) to (9, 5). The game is won on the first stone, without waiting
// for a second. The second-draw label is still shown before the win is found. With the language
// left as constructed, the texts come out in German.
TEST(SteinSetzen, ErsterSteinMitFuenfGewinntSofort) {
    Partie p({".........", ".........", ".........", ".........", ".........", ".........",
              ".........", ".........", "RRRR....."},
             true);
    p.S.Stein_setzen(9, 5);
    EXPECT_EQ(p.A.Aufrufe,
              (Zeilen{"Stein_zeichnen(9,5,1)", "Zug_setzen(Zweiter Zug)", "Reihe_zeichnen(9,1,9,5)",
                      "Meldung_setzen(Sie haben gewonnen)", "Zug_setzen()", "Statistik_zeigen()"} +
               Neues_Spiel_Aufrufe));
    EXPECT_EQ(p.D.gewonnene_partien, 1);
    EXPECT_FALSE(p.Z.Spieler);
    // The new game leaves the board empty.
    EXPECT_EQ(p.Z.Feld_Spieler, Raster{});
}

// A stone in row 1 draws whether it is the turn's first or second stone. The exception is a stone
// that makes five: in Rot_darunter, red at rows 2 to 5 of column 5 plus (1, 5) is five, so it wins
// and the stake of 50 is paid: 5000 + 50 = 5050.
TEST(SteinSetzen, SteinInZeileEinsIstRemisAusserErMachtFuenf) {
    struct Fall {
        const char* Name;
        std::array<std::string_view, 9> Brett;
        bool Zweiter;  // the stone in row 1 is the turn's second
        bool gewonnen;
    };
    const std::array<std::string_view, 9> Rot_darunter = {".........", "....R....", "....R....",
                                                          "....R....", "....R....", "....B....",
                                                          "....R....", "....B....", "....R...."};
    for (const Fall& f : {Fall{"ErsterStein", Spalte_fast_voll, false, false},
                          Fall{"ZweiterStein", Spalte_fast_voll, true, false},
                          Fall{"MitFuenf", Rot_darunter, false, true}}) {
        Partie p(f.Brett, true);
        p.D.Einsatz = 50;
        // Plays a first stone at (9, 8), so the stone in row 1 becomes the turn's second.
        if (f.Zweiter) p.S.Stein_setzen(9, 8);
        p.A.Aufrufe.clear();
        p.S.Stein_setzen(1, 5);
        EXPECT_EQ(p.D.remis_partien, f.gewonnen ? 0 : 1) << f.Name;
        EXPECT_EQ(p.D.gewonnene_partien, f.gewonnen ? 1 : 0) << f.Name;
        EXPECT_EQ(p.D.Kredit, f.gewonnen ? 5050 : 5000) << f.Name;
        EXPECT_EQ(p.A.Nur("Meldung_setzen").front(), f.gewonnen
                                                         ? "Meldung_setzen(Sie haben gewonnen)"
                                                         : "Meldung_setzen(unendschieden!)")
            << f.Name;
        EXPECT_EQ(p.A.Nur("Ereignisse_abarbeiten"), Zeilen{}) << f.Name;
        // Whatever the end, the log closes with the money menu enabled.
        EXPECT_EQ(p.A.Aufrufe.back(), "Geldmenue_freigeben(1)") << "a new game follows";
    }
}

// A win adds the stake to the credit. A credit above 5000000 resets the whole record. 4999950 + 50
// = 5000000 stays, while 4999960 + 50 = 5000010 resets to 5000. Max + 10 must not wrap: the credit
// shown is Max itself, and it is then reset.
TEST(SteinSetzen, GewinnRechnetDenEinsatzAbUndSetztUeberDerGrenzeZurueck) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    struct Fall {
        std::int32_t Kredit, Einsatz;
        Zeilen Geld;          // the money calls after the statistics window; a reset shows the
                              // reset credit in the open money window
        bool zurueckgesetzt;  // the record back to its initial values, and so is the file
    };
    for (const Fall& f : {
             Fall{5000, 0, {}, false},
             Fall{5000, 50, {"Kredit_anzeigen(5050)", "Geld_zeigen(0)"}, false},
             Fall{4999950, 50, {"Kredit_anzeigen(5000000)", "Geld_zeigen(0)"}, false},
             Fall{4999960,
                  50,
                  {"Kredit_anzeigen(5000010)", "Geld_zeigen(0)", "Kredit_anzeigen(5000)"},
                  true},
             // A credit from an edited file at the 32-bit limit must not overflow.
             Fall{Max,
                  10,
                  {"Kredit_anzeigen(" + std::to_string(Max) + ")", "Geld_zeigen(0)",
                   "Kredit_anzeigen(5000)"},
                  true},
         }) {
        Partie p({".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "RRRR....."},
                 true);
        p.D = {3, 2, 1, 6, f.Kredit, f.Einsatz, 7};
        // Stale content, so the test can see that the game's end overwrites the file.
        p.Ordner.Schreiben("Gorma_.dat", "old\r\n");
        p.S.Stein_setzen(9, 5);
        // Keeps the calls between Statistik_zeigen() and the last four calls of the log.
        const Zeilen nach_statistik(
            std::find(p.A.Aufrufe.begin(), p.A.Aufrufe.end(), "Statistik_zeigen()") + 1,
            p.A.Aufrufe.end() - 4);
        EXPECT_EQ(nach_statistik, f.Geld) << f.Kredit;
        if (f.zurueckgesetzt) {
            EXPECT_EQ(p.D, Spielerdaten{}) << f.Kredit;
            // A reset record is written as seven CRLF lines, with 5000 on the sixth.
            EXPECT_EQ(p.Ordner.Lesen("Gorma_.dat"), "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n");
        } else {
            // The game's end books the games in all at once, so any later write has them.
            EXPECT_EQ(p.D, (Spielerdaten{4, 2, 1, 7, f.Kredit + f.Einsatz, f.Einsatz, 7}));
            // The file holds the record after Partien_zusammenzaehlen, applied here to a copy; p.D
            // itself was compared unchanged above.
            Spielerdaten Gezeigt = p.D;
            Partien_zusammenzaehlen(Gezeigt);
            EXPECT_EQ(p.Ordner.Lesen("Gorma_.dat"), Dateiinhalt(Gezeigt))
                << "the game's end writes, with the games in all the statistics show";
        }
    }
}

// Whole games through the three entry points, as a window would play them, then the record
// written as the end of the program writes it.
class GanzePartien : public ::testing::Test {
protected:
    Partie p;
    // Plays one turn and stops at the first stone that ends the game. An ASSERT or FAIL here
    // leaves only this helper; the calling test goes on.
    void Ziehen(int z1, int s1, int z2, int s2) {
        ASSERT_TRUE(p.Z.Spieler && !p.Z.Zweiter_Zug) << "a first stone should be due";
        p.S.Stein_setzen(z1, s1);
        if (!p.Z.Spieler) return;  // the game ended
        ASSERT_TRUE(p.Z.Zweiter_Zug) << "stone (" << z1 << "," << s1 << ") was refused";
        p.S.Stein_setzen(z2, s2);
        if (!p.Z.Spieler) return;
        FAIL() << "stone (" << z2 << "," << s2 << ") was refused";
    }
};

// The record starts as a newly created file with a stake of 30. The loss costs 30 (5000 to 4970),
// and the win earns it back (5000). Each Wurf pair is a die and the column it drops into.
TEST_F(GanzePartien, VerlustSiegUndRemisLandenImDatensatzUndInDerDatei) {
    ASSERT_EQ(p.Ablage.Datei_laden(p.D).Ergebnis, Ladeergebnis::Art::neu_angelegt);
    p.D.Einsatz = 30;
    p.S.Neues_Spiel();

    // Lost: blue 1, 2, 3 along the base line, then the 4.
    p.Wurf({{{1, 1}, {3, 2}, {2, 3}}});
    // The throw has put blue at (9, 1) to (9, 3), and red stays clear of (9, 4). The next throw's
    // 4 makes blue four.
    Ziehen(9, 6, 9, 8);
    p.Wurf({{{2, 4}, {1, 9}, {3, 8}}});
    EXPECT_EQ(p.D.verlorene_partien, 1);
    EXPECT_EQ(p.D.Kredit, 4970);

    // Won: red fills the base line from the left while the dice stack up on the right.
    p.Wurf({{{1, 6}, {3, 7}, {2, 8}}});
    Ziehen(9, 1, 9, 3);
    p.Wurf({{{1, 6}, {3, 7}, {2, 8}}});
    Ziehen(9, 2, 9, 4);
    p.Wurf({{{1, 6}, {3, 7}, {2, 8}}});
    // (9, 5) completes five on the first stone, so (0, 0) is never clicked.
    Ziehen(9, 5, 0, 0);
    EXPECT_EQ(p.D.gewonnene_partien, 1);
    EXPECT_EQ(p.D.Kredit, 5000);

    // Drawn: doubles stack column 5 up to the top row, red in between.
    p.Wurf({{{1, 5}, {2, 5}, {3, 2}}});
    // Column 5 fills from the bottom: blue, blue, red (7, 5), blue, blue, red (4, 5), blue, blue.
    // The last throw's 5 then lands in row 1.
    Ziehen(7, 5, 9, 8);
    p.Wurf({{{1, 5}, {2, 5}, {3, 8}}});
    Ziehen(4, 5, 9, 1);
    p.Wurf({{{1, 5}, {2, 5}, {3, 3}}});
    Ziehen(9, 4, 9, 6);
    p.Wurf({{{1, 5}, {2, 3}, {3, 7}}});
    EXPECT_EQ(p.D.remis_partien, 1);
    EXPECT_EQ(p.D.Kredit, 5000) << "a draw settles nothing";
    EXPECT_EQ(p.R.Uebrig(), 0u);

    ASSERT_TRUE(p.Ablage.Datei_schreiben(p.D, Spielerdatei));
    // After one loss, one win and one draw, the fourth line counts the three games and the fifth
    // holds the stake of 30.
    EXPECT_EQ(p.Ordner.Lesen("Gorma_.dat"), "1\r\n1\r\n1\r\n3\r\n30\r\n5000\r\n0\r\n");
    Spielerdaten wieder;
    // Reading the file back gives the same record.
    ASSERT_EQ(p.Ablage.Datei_laden(wieder).Ergebnis, Ladeergebnis::Art::gelesen);
    EXPECT_EQ(wieder, p.D);
}

}  // namespace
