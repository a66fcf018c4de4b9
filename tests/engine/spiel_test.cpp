// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cerrno>

#include "partie.h"
#include "records/konto.h"

namespace {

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
        p.A.Tysk = Sprache::Englisch;  // the message is German in both languages
        p.Wurf({{{1, 1}, {2, 3}, {3, 8}}});
        EXPECT_EQ(!p.A.Nur("Wurf_zeigen").empty(), f.geworfen) << f.Kredit << " " << f.Einsatz;
        EXPECT_EQ(p.A.Nur("Geld_Meldung_setzen"),
                  Zeilen{f.geworfen ? "Geld_Meldung_setzen()"
                                    : "Geld_Meldung_setzen(Einsatz zu hoch!!!)"});
        EXPECT_EQ(p.A.Nur("Geld_zeigen"), f.geworfen ? Zeilen{} : Zeilen{"Geld_zeigen(0)"});
        EXPECT_EQ(p.Z.Spieler, f.geworfen);
    }
}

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

// Every way a game can end, from the moment before the deciding action.
struct Spielende {
    const char* Name;
    std::array<std::string_view, 9> Brett;
    bool Spieler_am_Zug;
    std::function<void(Partie&)> Entscheiden;
    int Vorzeichen;  // what the stake does to the credit: +1 won, -1 lost, 0 a draw
};

const std::vector<Spielende>& Alle_Spielenden() {
    static const std::vector<Spielende> Faelle{
        {"VerlorenDurchWurf", Leeres_Brett, false,
         [](Partie& p) {
             p.Wurf({{{2, 4}, {1, 9}, {3, 8}}});
         },
         -1},
        {"RemisDurchWurf", Spalte_fast_voll, false,
         [](Partie& p) {
             p.Wurf({{{2, 5}, {1, 1}, {3, 8}}});
         },
         0},
        {"GewonnenDurchStein",
         {".........", ".........", ".........", ".........", ".........", ".........", ".........",
          ".........", "RRRR....."},
         true,
         [](Partie& p) { p.S.Stein_setzen(9, 5); },
         +1},
        {"RemisDurchStein",
         {".........", "....B....", "....R....", "....B....", "....R....", "....B....", "....R....",
          "....B....", "BBB.R...."},
         true,
         [](Partie& p) { p.S.Stein_setzen(1, 5); },
         0},
    };
    return Faelle;
}

// While a game's end shows its windows, a throw must not play on the finished board, and an
// exit in that moment settles the stake exactly once.
TEST(Spielende, WurfWaehrendDerFensterUndBeendenMittendrin) {
    for (const Spielende& f : Alle_Spielenden()) {
        for (const bool Beenden : {false, true}) {
            Partie p(f.Brett, f.Spieler_am_Zug);
            if (f.Vorzeichen == -1) {
                // Three blue stones wait in the bottom row for the fourth.
                p.Z.Feld_Wuerfel.setzen(9, 1);
                p.Z.Feld_Wuerfel.setzen(9, 2);
                p.Z.Feld_Wuerfel.setzen(9, 3);
            }
            p.D.Einsatz = 40;
            p.A.Bei_Statistik = [&] {
                p.S.Wuerfeln();
                if (Beenden) p.S.Offenen_Einsatz_abrechnen();
            };
            f.Entscheiden(p);
            const std::string Fall = std::string(f.Name) + (Beenden ? " beendet" : "");
            // Only the deciding throw, if it was one, is shown.
            EXPECT_EQ(p.A.Nur("Wurf_zeigen").size(), f.Spieler_am_Zug ? 0u : 1u) << Fall;
            EXPECT_EQ(p.D.Kredit, 5000 + 40 * f.Vorzeichen) << Fall;
            EXPECT_EQ(p.D.gewonnene_partien + p.D.verlorene_partien + p.D.remis_partien, 1) << Fall;
            EXPECT_EQ(Als_Text(p.Z), Als_Text(Brett(Leeres_Brett))) << Fall;
            // A stake settled at the exit is not shown again afterwards.
            EXPECT_EQ(p.A.Nur("Geld_zeigen").size(), !Beenden && f.Vorzeichen != 0 ? 1u : 0u)
                << Fall;

            // Once the game is over, settling finds nothing open.
            p.S.Offenen_Einsatz_abrechnen();
            EXPECT_EQ(p.D.Kredit, 5000 + 40 * f.Vorzeichen) << Fall;
        }
    }
}

// A crash once a game has ended loses nothing of it: from the moment its statistics are shown,
// the file holds the game counted, the games in all those statistics show and its stake
// settled, the very bytes the exit would write.
TEST(Spielende, DieDateiHaeltJedesBeendeteSpiel) {
    for (const Spielende& f : Alle_Spielenden()) {
        Partie p(f.Brett, f.Spieler_am_Zug);
        if (f.Vorzeichen == -1) {
            p.Z.Feld_Wuerfel.setzen(9, 1);
            p.Z.Feld_Wuerfel.setzen(9, 2);
            p.Z.Feld_Wuerfel.setzen(9, 3);
        }
        // A games-in-all the statistics window has not yet put right.
        p.D = {3, 2, 1, 50, 5000, 40, 7};
        p.Ordner.Schreiben("Gorma_.dat", Dateiinhalt(p.D));
        std::vector<Schreibergebnis> Gesichert;
        p.Buch.Nach_dem_Sichern = [&](const Schreibergebnis& e) { Gesichert.push_back(e); };
        std::string Beim_Absturz;
        p.A.Bei_Statistik = [&] {
            Beim_Absturz = p.Ordner.Lesen("Gorma_.dat");
            Partien_zusammenzaehlen(p.D);  // what the window does as it paints
        };
        f.Entscheiden(p);

        const Spielerdaten Erwartet{3 + (f.Vorzeichen == 1),
                                    2 + (f.Vorzeichen == -1),
                                    1 + (f.Vorzeichen == 0),
                                    7,
                                    5000 + 40 * f.Vorzeichen,
                                    40,
                                    7};
        EXPECT_EQ(Beim_Absturz, Dateiinhalt(Erwartet)) << f.Name;
        EXPECT_EQ(p.Ordner.Lesen("Gorma_.dat"), Dateiinhalt(p.D)) << f.Name;
        ASSERT_EQ(Gesichert.size(), 1u) << f.Name;
        EXPECT_TRUE(Gesichert[0]) << f.Name << ": "
                                  << "errno " << Gesichert[0].Fehlernummer;
    }
}

// A write that fails is reported, and the game goes on.
TEST(Spielende, EinFehlgeschlagenesSichernWirdGemeldet) {
    Partie p(Spalte_fast_voll);
    std::filesystem::create_directory(p.Ordner / "Gorma_.dat");
    std::vector<Schreibergebnis> Gesichert;
    p.Buch.Nach_dem_Sichern = [&](const Schreibergebnis& e) { Gesichert.push_back(e); };
    p.Wurf({{{1, 5}, {2, 5}, {3, 7}}});
    ASSERT_EQ(Gesichert.size(), 1u);
    EXPECT_EQ(Gesichert[0].Fehlernummer, EISDIR);
    EXPECT_EQ(p.D.remis_partien, 1);
    EXPECT_EQ(p.A.Aufrufe.back(), "Geldmenue_freigeben(1)") << "a new game follows";
}

}  // namespace
