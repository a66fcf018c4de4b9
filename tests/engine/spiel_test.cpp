#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "../temp_ordner.h"
#include "engine/spiel.h"
#include "protokoll.h"

namespace {

using Zeilen = std::vector<std::string>;

// The display calls of Neues_Spiel.
const Zeilen Neues_Spiel_Aufrufe = {"Meldung_setzen()", "Zug_setzen()", "Spielfeld_leeren()",
                                    "Geldmenue_freigeben(1)"};

Zeilen operator+(Zeilen a, const Zeilen& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::array<std::string_view, 9> Leeres_Brett = {".........", ".........", ".........",
                                                      ".........", ".........", ".........",
                                                      ".........", ".........", "........."};

// One game with everything it needs: state, record, data folder, display and fixed draws.
struct Partie {
    Temp_Ordner Ordner;
    Spielzustand Z;
    Spielerdaten D;
    Datenablage Ablage{Ordner.Pfad()};
    bool Tysk = true;
    Protokollanzeige A;
    Feste_Ziehungen R;
    Spiel S{Z, D, Ablage, Tysk, A, R};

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

TEST(NeuesSpiel, LeertBrettUndFlaggenUndMeldetDasDerAnzeige) {
    Partie p({"........R", ".........", ".........", ".........", ".........", ".........",
              ".........", "....B....", "...RB...."},
             true);
    p.Z.Zweiter_Zug = true;
    p.D.gewonnene_partien = 4;
    p.S.Neues_Spiel();
    EXPECT_EQ(Als_Text(p.Z), Als_Text(Brett(Leeres_Brett)));
    EXPECT_FALSE(p.Z.Spieler);
    EXPECT_FALSE(p.Z.Zweiter_Zug);
    EXPECT_EQ(p.A.Aufrufe, Neues_Spiel_Aufrufe);
    EXPECT_EQ(p.D.gewonnene_partien, 4) << "an abandoned game counts nowhere";

    const Spielzustand nach_einem = p.Z;
    p.S.Neues_Spiel();
    EXPECT_EQ(p.Z.Feld_Spieler, nach_einem.Feld_Spieler);
    EXPECT_EQ(p.Z.Feld_Wuerfel, nach_einem.Feld_Wuerfel);
}

TEST(Wuerfeln, WirftZeigtUndLaesstDreiSteineInDieSpaltenFallen) {
    Partie p({".........", ".........", ".........", ".........", ".........", ".........",
              ".........", "...R.....", "...B....."});
    p.R.Anhaengen({0.1, 0.2, 0.5, 0.0, 0.99, 0.4});  // (1, 9, 4) from dice (1, 2, 3)
    p.S.Wuerfeln();
    EXPECT_EQ(p.A.Aufrufe,
              (Zeilen{"Geldmenue_freigeben(0)", "Geld_Meldung_setzen()", "Wurf_zeigen(1,2,3,1,9,4)",
                      "Meldung_setzen(Sie müssen ziehen)", "Zug_setzen(Erster Zug)",
                      "Stein_zeichnen(9,1,2)", "Stein_zeichnen(9,9,2)", "Stein_zeichnen(7,4,2)"}));
    EXPECT_TRUE(p.Z.Spieler);
    EXPECT_FALSE(p.Z.Zweiter_Zug);
    EXPECT_EQ(Als_Text(p.Z)[6], "...B.....");
}

TEST(Wuerfeln, WaehrendSteineFaelligSindNurGeldmenueUndKreditpruefung) {
    struct Fall {
        std::int32_t Kredit, Einsatz;
        Zeilen Aufrufe;
    };
    for (const Fall& f : {Fall{5000, 0, {"Geldmenue_freigeben(0)", "Geld_Meldung_setzen()"}},
                          Fall{0,
                               10,
                               {"Geldmenue_freigeben(0)", "Geld_Meldung_setzen(Einsatz zu hoch!!!)",
                                "Geld_zeigen(0)"}}}) {
        Partie p(Leeres_Brett, true);
        p.D.Kredit = f.Kredit;
        p.D.Einsatz = f.Einsatz;
        p.S.Wuerfeln();
        EXPECT_EQ(p.A.Aufrufe, f.Aufrufe);
        EXPECT_EQ(p.R.Verbraucht(), 0u);
        EXPECT_TRUE(p.Z.Spieler);
    }
}

TEST(Wuerfeln, EinsatzUeberKreditVerhindertDenWurfGleicherEinsatzNicht) {
    struct Fall {
        std::int32_t Kredit, Einsatz;
        bool geworfen;
    };
    for (const Fall& f :
         {Fall{0, 10, false}, Fall{40, 50, false}, Fall{50, 50, true}, Fall{5000, 0, true}}) {
        Partie p;
        p.D.Kredit = f.Kredit;
        p.D.Einsatz = f.Einsatz;
        p.Tysk = false;  // the message is German in both languages
        p.Wurf({{{1, 1}, {2, 3}, {3, 8}}});
        EXPECT_EQ(!p.A.Nur("Wurf_zeigen").empty(), f.geworfen) << f.Kredit << " " << f.Einsatz;
        EXPECT_EQ(p.A.Nur("Geld_Meldung_setzen"),
                  Zeilen{f.geworfen ? "Geld_Meldung_setzen()"
                                    : "Geld_Meldung_setzen(Einsatz zu hoch!!!)"});
        EXPECT_EQ(p.A.Nur("Geld_zeigen"), f.geworfen ? Zeilen{} : Zeilen{"Geld_zeigen(0)"});
        EXPECT_EQ(p.Z.Spieler, f.geworfen);
    }
}

// Column 5 holds eight stones without a line of either colour; row 1 above it is free.
const std::array<std::string_view, 9> Spalte_fast_voll = {".........", "....B....", "....R....",
                                                          "....B....", "....R....", "....B....",
                                                          "....R....", "....B....", "BBB.R...."};

struct Endfall {
    const char* Name;
    std::int32_t Einsatz;
    std::array<std::pair<int, int>, 3> Wurf;  // (die, number) in throw order
    Zeilen Aufrufe;                           // after the two calls of every press
    int verloren, remis;
    std::int32_t Kredit;
};
void PrintTo(const Endfall& f, std::ostream* os) {
    *os << f.Name;
}

class Wurfende : public ::testing::TestWithParam<Endfall> {};

TEST_P(Wurfende, VerlustVorRemisMitAbrechnungUndNeuemSpiel) {
    const Endfall& f = GetParam();
    Partie p(Spalte_fast_voll);
    p.D.Einsatz = f.Einsatz;
    p.Wurf(f.Wurf);
    EXPECT_EQ(p.A.Aufrufe, (Zeilen{"Geldmenue_freigeben(0)", "Geld_Meldung_setzen()"} + f.Aufrufe +
                            Neues_Spiel_Aufrufe));
    EXPECT_EQ(p.D.verlorene_partien, f.verloren);
    EXPECT_EQ(p.D.remis_partien, f.remis);
    EXPECT_EQ(p.D.Kredit, f.Kredit);
    EXPECT_EQ(Als_Text(p.Z), Als_Text(Brett(Leeres_Brett)));
    EXPECT_FALSE(p.Z.Spieler);
}

const Zeilen Ende_Verloren = {"Ereignisse_abarbeiten()", "Meldung_setzen(Sie haben verloren!)",
                              "Zug_setzen()", "Statistik_zeigen()"};
const Zeilen Ende_Remis = {"Ereignisse_abarbeiten()", "Meldung_setzen(unendschieden!)",
                           "Zug_setzen()", "Statistik_zeigen()"};
const Zeilen Wurf_4_9_8 = {"Wurf_zeigen(2,1,3,4,9,8)", "Meldung_setzen(Sie müssen ziehen)",
                           "Zug_setzen(Erster Zug)"};

INSTANTIATE_TEST_SUITE_P(
    Faelle, Wurfende,
    ::testing::Values(
        // The first die completes the line: it is drawn after each die, the other stones still
        // fall, and the game is lost once.
        Endfall{"VerlorenOhneEinsatz",
                0,
                {{{2, 4}, {1, 9}, {3, 8}}},
                Wurf_4_9_8 +
                    Zeilen{"Stein_zeichnen(9,4,2)", "Reihe_zeichnen(9,1,9,4)",
                           "Stein_zeichnen(9,9,2)", "Reihe_zeichnen(9,1,9,4)",
                           "Stein_zeichnen(9,8,2)", "Reihe_zeichnen(9,1,9,4)"} +
                    Ende_Verloren,
                1,
                0,
                5000},
        Endfall{"VerlorenMitEinsatz",
                50,
                {{{2, 4}, {1, 9}, {3, 8}}},
                Wurf_4_9_8 +
                    Zeilen{"Stein_zeichnen(9,4,2)", "Reihe_zeichnen(9,1,9,4)",
                           "Stein_zeichnen(9,9,2)", "Reihe_zeichnen(9,1,9,4)",
                           "Stein_zeichnen(9,8,2)", "Reihe_zeichnen(9,1,9,4)"} +
                    Ende_Verloren + Zeilen{"Kredit_anzeigen(4950)", "Geld_zeigen(1)"},
                1,
                0,
                4950},
        // A double into the nearly full column: the first stone lands in row 1, the second finds
        // no room; the stake stays.
        Endfall{"RemisDurchPasch",
                50,
                {{{1, 5}, {2, 5}, {3, 7}}},
                Zeilen{"Wurf_zeigen(1,2,3,5,5,7)", "Meldung_setzen(Sie müssen ziehen)",
                       "Zug_setzen(Erster Zug)", "Stein_zeichnen(1,5,2)", "Stein_zeichnen(9,7,2)"} +
                    Ende_Remis,
                0,
                1,
                5000},
        // Four in a line and a stone in row 1 in the same throw: lost, not drawn.
        Endfall{
            "VerlustVorRemis",
            0,
            {{{1, 5}, {3, 4}, {2, 9}}},
            Zeilen{"Wurf_zeigen(1,3,2,5,4,9)", "Meldung_setzen(Sie müssen ziehen)",
                   "Zug_setzen(Erster Zug)", "Stein_zeichnen(1,5,2)", "Stein_zeichnen(9,4,2)",
                   "Reihe_zeichnen(9,1,9,4)", "Stein_zeichnen(9,9,2)", "Reihe_zeichnen(9,1,9,4)"} +
                Ende_Verloren,
            1,
            0,
            5000}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Wuerfeln, EinWurfWaehrendDasSpielEndetWirdIgnoriert) {
    Partie p(Spalte_fast_voll);
    p.A.Bei_Ereignissen = [&] { p.S.Wuerfeln(); };
    p.A.Bei_Statistik = [&] { p.S.Wuerfeln(); };  // cannot happen while modal, but harmless
    p.Wurf({{{2, 4}, {1, 9}, {3, 8}}});
    EXPECT_EQ(p.A.Nur("Wurf_zeigen").size(), 1u);
    EXPECT_EQ(p.A.Nur("Geldmenue_freigeben"),
              (Zeilen{"Geldmenue_freigeben(0)", "Geldmenue_freigeben(1)"}));
    EXPECT_EQ(p.D.verlorene_partien, 1);

    // Afterwards throws work again.
    p.A.Bei_Ereignissen = nullptr;
    p.Wurf({{{1, 1}, {2, 3}, {3, 8}}});
    EXPECT_TRUE(p.Z.Spieler);
}

struct Klickfall {
    const char* Name;
    std::array<std::string_view, 9> Brett;
    bool Spieler, Zweiter_Zug;
    int Zeile, Spalte;
};
void PrintTo(const Klickfall& f, std::ostream* os) {
    *os << f.Name;
}

class AbgelehnterKlick : public ::testing::TestWithParam<Klickfall> {};

TEST_P(AbgelehnterKlick, AendertNichtsUndZeigtNichts) {
    const Klickfall& f = GetParam();
    Partie p(f.Brett, f.Spieler);
    p.Z.Zweiter_Zug = f.Zweiter_Zug;
    p.Z.Zug1_Zeile = 9;
    p.Z.Zug1_Spalte = 5;
    const Spielzustand vorher = p.Z;
    p.S.Stein_setzen(f.Zeile, f.Spalte);
    EXPECT_EQ(p.A.Aufrufe, Zeilen{});
    EXPECT_EQ(Als_Text(p.Z), Als_Text(vorher));
    EXPECT_EQ(p.Z.Spieler, vorher.Spieler);
    EXPECT_EQ(p.Z.Zweiter_Zug, vorher.Zweiter_Zug);
}

const std::array<std::string_view, 9> Erster_Stein_9_5 = {".........", ".........", ".........",
                                                          ".........", ".........", ".........",
                                                          ".........", ".........", "....R...B"};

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

struct Zugfall {
    int Zeile, Spalte;
    bool angenommen;
};

TEST(SteinSetzen, ZweiterSteinDarfDenErstenNurDiagonalBeruehren) {
    // First stone at (9, 5) with blue stones on both sides of it to rest on.
    for (const Zugfall& f : {Zugfall{8, 5, false}, Zugfall{8, 4, true}, Zugfall{8, 6, true},
                             Zugfall{9, 3, true}, Zugfall{9, 7, true}, Zugfall{7, 4, false}}) {
        Partie p({".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "...B.B..."},
                 true);
        p.S.Stein_setzen(9, 5);
        ASSERT_TRUE(p.Z.Zweiter_Zug);
        p.A.Aufrufe.clear();
        p.S.Stein_setzen(f.Zeile, f.Spalte);
        EXPECT_EQ(p.Z.Feld_Spieler(f.Zeile, f.Spalte), f.angenommen ? 1 : 0)
            << f.Zeile << "," << f.Spalte;
        EXPECT_EQ(p.Z.Spieler, !f.angenommen);
    }
}

TEST(SteinSetzen, GewoehnlicherZugInBeidenSprachen) {
    struct Sprache {
        bool Tysk;
        const char *Zweiter, *Wuerfeln;
    };
    for (const Sprache& s : {Sprache{true, "Zweiter Zug", "Würfeln Sie endlich"},
                             Sprache{false, "second draw", "Play dice"}}) {
        Partie p(Leeres_Brett, true);
        p.Tysk = s.Tysk;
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
    EXPECT_EQ(p.Z.Feld_Spieler, Raster{});
}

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
        EXPECT_EQ(p.A.Aufrufe.back(), "Geldmenue_freigeben(1)") << "a new game follows";
    }
}

TEST(SteinSetzen, GewinnRechnetDenEinsatzAbUndSetztUeberDerGrenzeZurueck) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    struct Fall {
        std::int32_t Kredit, Einsatz;
        Zeilen Geld;          // the money calls after the statistics window
        bool zurueckgesetzt;  // the record back to its initial values, and so is the file
    };
    for (const Fall& f : {
             Fall{5000, 0, {}, false},
             Fall{5000, 50, {"Kredit_anzeigen(5050)", "Geld_zeigen(0)"}, false},
             Fall{4999950, 50, {"Kredit_anzeigen(5000000)", "Geld_zeigen(0)"}, false},
             Fall{4999960, 50, {"Kredit_anzeigen(5000010)", "Geld_zeigen(0)"}, true},
             // A credit from an edited file at the 32-bit limit must not overflow.
             Fall{
                 Max, 10, {"Kredit_anzeigen(" + std::to_string(Max) + ")", "Geld_zeigen(0)"}, true},
         }) {
        Partie p({".........", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "RRRR....."},
                 true);
        p.D = {3, 2, 1, 6, f.Kredit, f.Einsatz, 7};
        p.Ordner.Schreiben("Gorma_.dat", "old\r\n");
        p.S.Stein_setzen(9, 5);
        const Zeilen nach_statistik(
            std::find(p.A.Aufrufe.begin(), p.A.Aufrufe.end(), "Statistik_zeigen()") + 1,
            p.A.Aufrufe.end() - 4);
        EXPECT_EQ(nach_statistik, f.Geld) << f.Kredit;
        if (f.zurueckgesetzt) {
            EXPECT_EQ(p.D, Spielerdaten{}) << f.Kredit;
            EXPECT_EQ(p.Ordner.Lesen("Gorma_.dat"), "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n");
        } else {
            EXPECT_EQ(p.D, (Spielerdaten{4, 2, 1, 6, f.Kredit + f.Einsatz, f.Einsatz, 7}));
            EXPECT_EQ(p.Ordner.Lesen("Gorma_.dat"), "old\r\n") << "only the reset writes";
        }
    }
}

// Whole games through the three entry points, as a window would play them, then the record
// written as the end of the program writes it.
class GanzePartien : public ::testing::Test {
protected:
    Partie p;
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

TEST_F(GanzePartien, VerlustSiegUndRemisLandenImDatensatzUndInDerDatei) {
    ASSERT_EQ(p.Ablage.Datei_laden(p.D).Ergebnis, Ladeergebnis::Art::neu_angelegt);
    p.D.Einsatz = 30;
    p.S.Neues_Spiel();

    // Lost: blue 1, 2, 3 along the base line, then the 4.
    p.Wurf({{{1, 1}, {3, 2}, {2, 3}}});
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
    Ziehen(9, 5, 0, 0);
    EXPECT_EQ(p.D.gewonnene_partien, 1);
    EXPECT_EQ(p.D.Kredit, 5000);

    // Drawn: doubles stack column 5 up to the top row, red in between.
    p.Wurf({{{1, 5}, {2, 5}, {3, 2}}});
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
    EXPECT_EQ(p.Ordner.Lesen("Gorma_.dat"), "1\r\n1\r\n1\r\n0\r\n30\r\n5000\r\n0\r\n");
    Spielerdaten wieder;
    ASSERT_EQ(p.Ablage.Datei_laden(wieder).Ergebnis, Ladeergebnis::Art::gelesen);
    EXPECT_EQ(wieder, p.D);
}

}  // namespace
