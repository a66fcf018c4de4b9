// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a stone back: newest first, never across a throw, never once the game is decided.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>

#include "partie.h"

namespace {

// The whole state, readable in a failure message.
std::string Beschreibung(const Spielzustand& z) {
    // Builds one line from the board text and the fields the board does not show, so two states
    // that differ can be told apart in the failure output.
    std::ostringstream o;
    // Each board row is followed by '/', which keeps the rows apart within the single line.
    for (const std::string& Zeile : Als_Text(z)) o << Zeile << '/';
    o << " Spieler " << z.Spieler << " Zweiter_Zug " << z.Zweiter_Zug << " Zug1 (" << z.Zug1_Zeile
      << ", " << z.Zug1_Spalte << ") Wurf " << z.Wurf(1) << z.Wurf(2) << z.Wurf(3)
      << " Reihenfolge " << z.Reihenfolge(1) << z.Reihenfolge(2) << z.Reihenfolge(3);
    return o.str();
}

// Gives a take back's answer as "(row, column)" or "nichts", so a failed comparison of two
// optional cells prints both sides readably.
std::string Text(const std::optional<Zelle>& f) {
    return f ? "(" + std::to_string(f->Zeile) + ", " + std::to_string(f->Spalte) + ")" : "nichts";
}

// Blue stones fall to (9, 1), (9, 3) and (9, 8).
void Werfen(Partie& p) {
    // After this throw the next Stein_setzen is the first stone of the player's turn; every case
    // that sets stones after Werfen relies on that.
    p.Wurf({{{1, 1}, {2, 3}, {3, 8}}});
}

// Four red stones in the base line: (9, 5) wins.
const std::array<std::string_view, 9> Vier_rote = {".........", ".........", ".........",
                                                   ".........", ".........", ".........",
                                                   ".........", ".........", "RRRR....."};

// One scenario: a board, whether the player moves first, the steps before and after the snapshot,
// and what each take back must answer and show.
struct Fall {
    const char* Name;
    std::array<std::string_view, 9> Brett;
    // Passed to the Partie constructor; only the Vier_rote case sets it, and there (9, 5) is set
    // without a throw before it.
    bool Spieler_am_Zug;
    std::function<void(Partie&)> Vor_dem_Bild;   // the snapshot is taken after this
    std::function<void(Partie&)> Nach_dem_Bild;  // then this, then the take backs
    std::vector<std::optional<Zelle>> Zurueck;   // each take back's answer, in order
    Zeilen Aufrufe;                              // what the take backs showed
    bool Noch_einer = false;                     // a stone is left to take back
};

TEST(Zuruecknehmen, StelltDenGanzenStandVorDemSteinWiederHer) {
    const Zeilen Wieder_erster = {"Meldung_setzen(Sie müssen ziehen)", "Zug_setzen(Erster Zug)"};
    const Zeilen Wieder_zweiter = {"Meldung_setzen(Sie müssen ziehen)", "Zug_setzen(Zweiter Zug)"};
    const std::vector<Fall> Faelle = {
        {"after the first stone, that stone",
         Leeres_Brett,
         false,
         Werfen,
         [](Partie& p) { p.S.Stein_setzen(9, 5); },
         {Zelle{9, 5}},
         Zeilen{"Stein_entfernen(9,5)"} + Wieder_erster},
        {"after the second stone, the second",
         Leeres_Brett,
         false,
         [](Partie& p) {
             Werfen(p);
             p.S.Stein_setzen(9, 5);
         },
         [](Partie& p) { p.S.Stein_setzen(9, 7); },
         {Zelle{9, 7}},
         Zeilen{"Stein_entfernen(9,7)"} + Wieder_zweiter,
         true},
        {"twice after the second, both, newest first, and never further back",
         Leeres_Brett,
         false,
         Werfen,
         [](Partie& p) {
             p.S.Stein_setzen(9, 5);
             p.S.Stein_setzen(9, 7);
         },
         {Zelle{9, 7}, Zelle{9, 5}, std::nullopt},
         Zeilen{"Stein_entfernen(9,7)"} + Wieder_zweiter + Zeilen{"Stein_entfernen(9,5)"} +
             Wieder_erster},
        {"after a throw, refused: the throw stays",
         Leeres_Brett,
         false,
         [](Partie& p) {
             Werfen(p);
             p.S.Stein_setzen(9, 5);
             p.S.Stein_setzen(9, 7);
             // A new throw after both stones closes the turn, so the one take back here must be
             // refused and the state must equal the snapshot taken after this throw.
             p.Wurf({{{1, 2}, {2, 3}, {3, 4}}});
         },
         [](Partie&) {},
         {std::nullopt},
         {}},
        {"after the turn's stones, before the throw: the second",
         Leeres_Brett,
         false,
         [](Partie& p) {
             Werfen(p);
             p.S.Stein_setzen(9, 5);
         },
         [](Partie& p) {
             p.S.Stein_setzen(9, 7);
             // Refused for the stake: no throw, so the stone may still come back.
             p.D.Einsatz = 6000;
             p.S.Wuerfeln();
             p.D.Einsatz = 0;
         },
         {Zelle{9, 7}},
         Zeilen{"Stein_entfernen(9,7)"} + Wieder_zweiter,
         true},
        {"after a stone that decides the game, refused",
         Vier_rote,
         true,
         [](Partie& p) { p.S.Stein_setzen(9, 5); },
         [](Partie&) {},
         {std::nullopt},
         {}},
        {"after a new game, refused",
         Leeres_Brett,
         false,
         [](Partie& p) {
             Werfen(p);
             p.S.Stein_setzen(9, 5);
             // A new game after a stone; no take back may reach into the game before it.
             p.S.Neues_Spiel();
         },
         [](Partie&) {},
         {std::nullopt},
         {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        Partie p(f.Brett, f.Spieler_am_Zug);
        // What the turn before left: the take back of a first stone must bring it back.
        p.Z.Zug1_Zeile = 8;
        p.Z.Zug1_Spalte = 2;
        f.Vor_dem_Bild(p);
        // The snapshot is the full state after Vor_dem_Bild; the take backs must return exactly to
        // it, not only to what Beschreibung prints.
        const Spielzustand Bild = p.Z;
        f.Nach_dem_Bild(p);
        // The player data are captured after Nach_dem_Bild, so whatever those steps changed is
        // expected; only the take backs must leave them alone.
        const Spielerdaten Stand = p.D;
        // The record file's presence and write time are noted so the take backs can be shown
        // neither to create nor to rewrite it.
        const bool Datei_da = std::filesystem::exists(p.Ordner / "Gorma_.dat");
        const auto Zeit = Datei_da ? std::filesystem::last_write_time(p.Ordner / "Gorma_.dat")
                                   : std::filesystem::file_time_type{};
        p.A.Aufrufe.clear();

        // One take back per expected answer; a nullopt answer is a refusal, so the third call in
        // the "twice" case checks that the turn's throw is never crossed.
        for (const std::optional<Zelle>& Erwartet : f.Zurueck)
            EXPECT_EQ(Text(p.S.Zuruecknehmen()), Text(Erwartet));
        EXPECT_EQ(Beschreibung(p.Z), Beschreibung(Bild));
        EXPECT_TRUE(p.Z == Bild) << "the whole state, beyond what the description shows";
        EXPECT_EQ(p.S.Zuruecknehmen_moeglich(), f.Noch_einer);
        EXPECT_EQ(p.A.Aufrufe, f.Aufrufe);
        EXPECT_EQ(p.D, Stand) << "record, stake and credit stay as they are";
        EXPECT_EQ(std::filesystem::exists(p.Ordner / "Gorma_.dat"), Datei_da);
        if (Datei_da) {
            EXPECT_EQ(std::filesystem::last_write_time(p.Ordner / "Gorma_.dat"), Zeit);
        }
    }
}

}  // namespace
