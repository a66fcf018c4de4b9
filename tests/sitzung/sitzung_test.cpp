// SPDX-License-Identifier: GPL-3.0-or-later
// One run without a window, driven through the session's operations: what it writes to the
// player file, what it asks the view to tell the player, and the words it gives the engine's
// reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../engine/protokoll.h"
#include "../temp_ordner.h"
#include "records/spielerdaten.h"
#include "sitzung/sitzung.h"

namespace {

// A display that logs what the engine reports in the words of the session's language of the
// moment, as the window would.
class Sitzungsanzeige : public Protokollanzeige {
public:
    const Sitzung* Lauf = nullptr;
    void Meldung_setzen(Statusmeldung m) override {
        Tysk = Lauf->Tysk();
        Protokollanzeige::Meldung_setzen(m);
    }
    void Zug_setzen(Zugmeldung m) override {
        Tysk = Lauf->Tysk();
        Protokollanzeige::Zug_setzen(m);
    }
};

struct Umgebung {
    Temp_Ordner Ordner;
    Sitzungsanzeige A;
    Feste_Ziehungen* Zufall = nullptr;  // owned by the session
    std::unique_ptr<Sitzung> S;
    std::vector<int> Gemeldet;  // errno of each failed write the player was to be told of

    void Starten() {
        auto z = std::make_unique<Feste_Ziehungen>();
        Zufall = z.get();
        S = std::make_unique<Sitzung>(A, std::move(z), Ordner.Pfad());
        A.Lauf = S.get();
        S->Schreibfehler_melden = [this](const Schreibergebnis& e) {
            Gemeldet.push_back(e.Fehlernummer);
        };
    }
    // A folder at the record's name: no write can replace it.
    void Schreiben_verhindern() const {
        std::filesystem::remove(Ordner / "Gorma_.dat");
        std::filesystem::create_directory(Ordner / "Gorma_.dat");
    }
    void Schreiben_erlauben() const { std::filesystem::remove(Ordner / "Gorma_.dat"); }
};

// Four red stones in the base row and the first stone of a turn due: a stone at (9, 5) wins.
void Vor_dem_Sieg(Spielzustand& Z) {
    for (int Spalte = 1; Spalte <= 4; ++Spalte) Z.Feld_Spieler.setzen(9, Spalte);
    Z.Spieler = true;
}

struct Fall {
    const char* Name;
    std::optional<std::string> Datei_vorher;
    std::function<void(Umgebung&)> Ablauf;
    Ladeergebnis::Art Geladen;
    std::string Datei_nachher;
    int Meldungen;  // failed writes the player is told of
    std::function<void(Umgebung&)> Pruefen = [](Umgebung&) {};
};

TEST(Sitzung, LaeuftOhneFenster) {
    const Spielerdaten Vorher{3, 0, 0, 3, 4960, 40, 0};
    const std::vector<Fall> Faelle = {
        {"an unreadable record at the start is kept aside and the run starts afresh", "kaputt\n",
         [](Umgebung&) {}, Ladeergebnis::Art::beiseitegelegt, Dateiinhalt(Spielerdaten{}), 0,
         [](Umgebung& u) {
             EXPECT_EQ(u.S->Laden().Inhalt, Mangel::kein_Datensatz);
             EXPECT_EQ(u.Ordner.Lesen(u.S->Laden().Beiseite.filename().string()), "kaputt\n");
             EXPECT_EQ(u.S->Daten(), Spielerdaten{});
         }},
        {"a write that fails twice is told once; working again, the next failure is told",
         Dateiinhalt(Vorher),
         [](Umgebung& u) {
             u.Schreiben_verhindern();
             u.S->Einsatz_sichern();
             u.S->Einsatz_sichern();
             u.Schreiben_erlauben();
             u.S->Einsatz_sichern();
             u.Schreiben_verhindern();
             u.S->Einsatz_sichern();
             u.Schreiben_erlauben();
             u.S->Daten().Einsatz = 50;
             u.S->Einsatz_sichern();
         },
         Ladeergebnis::Art::gelesen, Dateiinhalt({3, 0, 0, 3, 4960, 50, 0}), 2,
         [](Umgebung& u) {
             EXPECT_NE(u.Gemeldet.at(0), 0);
             EXPECT_EQ(u.Gemeldet.at(0), u.Gemeldet.at(1));
         }},
        {"a quit while a won game's statistics are up settles its stake once", Dateiinhalt(Vorher),
         [](Umgebung& u) {
             std::optional<Schreibergebnis> Ende;
             u.A.Bei_Statistik = [&] { Ende = u.S->Beenden(); };
             Vor_dem_Sieg(u.S->Zustand());
             EXPECT_EQ(u.S->Stein_setzen(9, 5), Spielausgang::gewonnen);
             ASSERT_TRUE(Ende.has_value());
             EXPECT_TRUE(*Ende);
             EXPECT_TRUE(u.S->Beendet());
             // Nothing is shown once the program is ending, and the credit is not paid twice.
             EXPECT_EQ(u.S->Daten().Kredit, 5000);
             u.S->Einsatz_sichern();
         },
         // The games in all as the statistics window sums them, though it never painted.
         Ladeergebnis::Art::gelesen, Dateiinhalt({4, 0, 0, 4, 5000, 40, 0}), 0},
        {"a language switch mid-game words the next reports anew and keeps the board",
         Dateiinhalt(Vorher),
         [](Umgebung& u) {
             u.Zufall->Anhaengen({});
             for (double d : Ziehungen_fuer({{{1, 1}, {2, 9}, {3, 4}}})) u.Zufall->Anhaengen({d});
             u.S->Wuerfeln();
             const Raster Blau = u.S->Zustand().Feld_Wuerfel;
             u.S->Sprache_wechseln();
             EXPECT_EQ(u.S->Tysk(), Sprache::Englisch);
             u.A.Aufrufe.clear();
             u.S->Stein_setzen(9, 2);
             EXPECT_EQ(u.A.Nur("Zug_setzen"), std::vector<std::string>{"Zug_setzen(second draw)"});
             EXPECT_EQ(u.S->Zustand().Feld_Wuerfel, Blau);
         },
         Ladeergebnis::Art::gelesen, Dateiinhalt(Vorher), 0},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        Umgebung u;
        if (f.Datei_vorher) u.Ordner.Schreiben("Gorma_.dat", *f.Datei_vorher);
        u.Starten();
        EXPECT_EQ(u.S->Laden().Ergebnis, f.Geladen);
        f.Ablauf(u);
        f.Pruefen(u);
        EXPECT_EQ(u.Ordner.Lesen("Gorma_.dat"), f.Datei_nachher);
        EXPECT_EQ(static_cast<int>(u.Gemeldet.size()), f.Meldungen);
    }
}

// The session's save for the desktop writes the record as the end would, and answers each save,
// not once: the session manager is waiting for it.
TEST(Sitzung, StandSichernAntwortetJedesMal) {
    Umgebung u;
    u.Ordner.Schreiben("Gorma_.dat", Dateiinhalt({3, 0, 0, 3, 4960, 40, 0}));
    u.Starten();
    u.S->Daten().Einsatz = 20;
    EXPECT_FALSE(u.S->Stand_sichern().has_value());
    EXPECT_EQ(u.Ordner.Lesen("Gorma_.dat"), Dateiinhalt({3, 0, 0, 3, 4960, 20, 0}));
    u.Schreiben_verhindern();
    EXPECT_TRUE(u.S->Stand_sichern().has_value());
    EXPECT_TRUE(u.S->Stand_sichern().has_value());
    EXPECT_TRUE(u.Gemeldet.empty()) << "a save's failure is the caller's to say";
    // Once the program is ending, a save writes nothing more.
    u.Schreiben_erlauben();
    (void)u.S->Beenden();
    u.S->Daten().Einsatz = 90;
    EXPECT_FALSE(u.S->Stand_sichern().has_value());
    EXPECT_EQ(u.Ordner.Lesen("Gorma_.dat"), Dateiinhalt({3, 0, 0, 3, 4960, 20, 0}));
}

// A save of the session and the end of the program write one fourth line: the one the record
// was read with while no game has ended (the statistics window never painted), the sum once one
// has.
TEST(Sitzung, SicherungUndEndeSchreibenDieselbeVierteZeile) {
    for (const bool Spiel_beendet : {false, true}) {
        SCOPED_TRACE(Spiel_beendet ? "after a won game" : "no game ended");
        Umgebung u;
        u.Ordner.Schreiben("Gorma_.dat", Dateiinhalt({3, 1, 2, 50, 0, 5000, 0}));
        u.Starten();
        if (Spiel_beendet) {
            Vor_dem_Sieg(u.S->Zustand());
            ASSERT_EQ(u.S->Stein_setzen(9, 5), Spielausgang::gewonnen);
        }
        EXPECT_FALSE(u.S->Stand_sichern().has_value());
        const std::string Gesichert = u.Ordner.Lesen("Gorma_.dat");
        EXPECT_TRUE(u.S->Beenden());
        EXPECT_EQ(u.Ordner.Lesen("Gorma_.dat"), Gesichert);
        const auto Datei = Dateiinhalt_lesen(Gesichert);
        ASSERT_TRUE(Datei);
        EXPECT_EQ(Datei->gesamte_partien, Spiel_beendet ? 7 : 50);
    }
}

}  // namespace
