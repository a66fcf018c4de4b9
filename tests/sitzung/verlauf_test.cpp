// SPDX-License-Identifier: GPL-3.0-or-later
// The turns the run keeps: random games played through the session, with stones taken back now
// and then, replay through a fresh game to the same board and the same outcome.

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <random>
#include <string>

#include "../engine/protokoll.h"
#include "../temp_ordner.h"
#include "engine/faustregel.h"
#include "engine/spiel.h"
#include "sitzung/sitzung.h"

namespace {

std::string Text(const Spielzustand& z) {
    std::string s;
    for (const std::string& Zeile : Als_Text(z)) s += Zeile + "/";
    return s + (z.Spieler ? " Spieler" : "") + (z.Zweiter_Zug ? " Zweiter_Zug" : "");
}

// A display that keeps the board as the game's end shows it, before the next game clears it.
struct Endanzeige : Protokollanzeige {
    const Spielzustand* Zustand = nullptr;
    Spielzustand Am_Ende;
    Endanzeige() {
        Bei_Statistik = [this] { Am_Ende = *Zustand; };
    }
    void Stein_zeichnen(int, int, int) override {}  // the log stays small over many games
    void Meldung_setzen(Statusmeldung) override {}
    void Zug_setzen(Zugmeldung) override {}
};

struct Nachgespielt {
    Spielzustand Zustand;  // at the end (as shown then) or now, when the game goes on
    Spielausgang Ausgang = Spielausgang::offen;
    std::vector<Spielzustand> Vor_den_Wuerfen;
};

// The kept turns through a game of their own: each throw drawn to fall as recorded, each stone
// set as recorded.
Nachgespielt Nachspielen(const Spielverlauf& v) {
    Nachgespielt n;
    Spielzustand Z;
    Stilles_Spielbuch B;
    Endanzeige A;
    A.Zustand = &Z;
    Feste_Ziehungen R;
    Spiel S(Z, B, A, R);
    S.Neues_Spiel();
    for (const Spielrunde& r : v.Runden) {
        n.Vor_den_Wuerfen.push_back(Z);
        for (double d : Ziehungen_fuer({{{r.Reihenfolge(1), r.Wurf(1)},
                                         {r.Reihenfolge(2), r.Wurf(2)},
                                         {r.Reihenfolge(3), r.Wurf(3)}}}))
            R.Anhaengen({d});
        n.Ausgang = S.Wuerfeln();
        for (const Zelle& f : r.Steine) n.Ausgang = S.Stein_setzen(f.Zeile, f.Spalte);
    }
    n.Zustand = n.Ausgang == Spielausgang::offen ? Z : A.Am_Ende;
    return n;
}

struct Lauf {
    Temp_Ordner Ordner;
    Endanzeige A;
    std::unique_ptr<Sitzung> S;
    explicit Lauf(std::uint64_t Saat) {
        S = std::make_unique<Sitzung>(A, std::make_unique<Saat_Zufall>(Saat), Ordner.Pfad());
        A.Zustand = &S->Zustand();
    }
};

// Plays on until the game ends or Wuerfe throws have been made: every stone a random one the
// rules allow, and now and then one taken back and set anew (after a throw, a take back is
// refused). Counts the stones taken back.
Spielausgang Zufaellig_spielen(Sitzung& S, std::mt19937& Zufall, int& Zurueckgenommen,
                               int Wuerfe = 1000) {
    std::bernoulli_distribution Zuruecknehmen(0.2);
    for (int Wurf = 0; Wurf < Wuerfe; ++Wurf) {
        if (const Spielausgang a = S.Wuerfeln(); a != Spielausgang::offen) return a;
        if (Zuruecknehmen(Zufall)) {
            EXPECT_FALSE(S.Zuruecknehmen()) << "across the throw";
        }
        while (S.Zustand().Spieler) {
            const std::vector<Zelle> Frei = Erlaubte_Steine(S.Zustand());
            const Zelle f =
                Frei[std::uniform_int_distribution<std::size_t>(0, Frei.size() - 1)(Zufall)];
            if (const Spielausgang a = S.Stein_setzen(f.Zeile, f.Spalte); a != Spielausgang::offen)
                return a;
            // Also the turn's second stone, with the throw already due.
            if (Zuruecknehmen(Zufall)) {
                EXPECT_TRUE(S.Zuruecknehmen());
                ++Zurueckgenommen;
            }
        }
    }
    return Spielausgang::offen;
}

TEST(Verlauf, ZufallsspieleSpielenSichNachDemVerlaufGleichNach) {
    int Zurueckgenommen = 0;
    for (std::uint64_t Saat = 1; Saat <= 200; ++Saat) {
        SCOPED_TRACE("seed " + std::to_string(Saat));
        Lauf l(Saat);
        std::mt19937 Zufall(static_cast<std::uint32_t>(Saat));
        l.S->Neues_Spiel();
        const Spielausgang Ausgang = Zufaellig_spielen(*l.S, Zufall, Zurueckgenommen);
        ASSERT_NE(Ausgang, Spielausgang::offen);
        ASSERT_TRUE(l.S->Letzte_Partie());
        const Spielverlauf& v = *l.S->Letzte_Partie();
        EXPECT_EQ(v.Ausgang, Ausgang);
        EXPECT_TRUE(l.S->Laufende_Partie().Runden.empty());
        EXPECT_EQ(&l.S->Rueckblick(), &v);

        const Nachgespielt n = Nachspielen(v);
        EXPECT_EQ(n.Ausgang, Ausgang);
        EXPECT_EQ(Text(n.Zustand), Text(l.A.Am_Ende));
        // Each kept position before a throw is the one the replay reached.
        for (std::size_t i = 0; i < v.Runden.size(); ++i) {
            EXPECT_EQ(v.Runden[i].Rot, n.Vor_den_Wuerfen[i].Feld_Spieler) << "turn " << i + 1;
            EXPECT_EQ(v.Runden[i].Blau, n.Vor_den_Wuerfen[i].Feld_Wuerfel) << "turn " << i + 1;
        }
    }
    EXPECT_GT(Zurueckgenommen, 200) << "the games took stones back";
}

// A game in progress replays to the very state on the board, flags and first stone included;
// one left for a new game is forgotten, and the last finished one stays.
TEST(Verlauf, LaufendesSpielUndVerlasseneSpiele) {
    Lauf l(7);
    std::mt19937 Zufall(7);
    int Zurueckgenommen = 0;
    l.S->Neues_Spiel();
    ASSERT_NE(Zufaellig_spielen(*l.S, Zufall, Zurueckgenommen), Spielausgang::offen);
    const Spielverlauf Beendet = *l.S->Letzte_Partie();

    int Geprueft = 0;
    for (int Zuege : {1, 3, 5}) {
        l.S->Neues_Spiel();
        if (Zufaellig_spielen(*l.S, Zufall, Zurueckgenommen, Zuege) != Spielausgang::offen)
            continue;
        // The first stone of the next turn too, for the flags and Zug1 to differ.
        if (l.S->Wuerfeln() != Spielausgang::offen) continue;
        const Zelle f = Erlaubte_Steine(l.S->Zustand()).front();
        if (l.S->Stein_setzen(f.Zeile, f.Spalte) != Spielausgang::offen) continue;

        const Spielverlauf& Laufend = l.S->Laufende_Partie();
        EXPECT_EQ(Laufend.Ausgang, Spielausgang::offen);
        EXPECT_EQ(Laufend.Runden.size(), static_cast<std::size_t>(Zuege + 1));
        const Nachgespielt n = Nachspielen(Laufend);
        EXPECT_EQ(Text(n.Zustand), Text(l.S->Zustand()));
        EXPECT_TRUE(n.Zustand == l.S->Zustand()) << "after " << Zuege << " throws";
        EXPECT_TRUE(*l.S->Letzte_Partie() == Beendet) << "a game left unfinished is not kept";
        ++Geprueft;
    }
    EXPECT_GT(Geprueft, 0);
    l.S->Neues_Spiel();
    EXPECT_TRUE(l.S->Laufende_Partie().Runden.empty());
}

// Every game finished in the run stays, in the order it finished, beside the one in progress;
// the last of them is the last finished game.
TEST(Verlauf, JedesBeendeteSpielBleibt) {
    Lauf l(11);
    std::mt19937 Zufall(11);
    int Zurueckgenommen = 0;
    std::vector<Spielverlauf> Gespielt;
    for (int Spiel = 0; Spiel < 3; ++Spiel) {
        l.S->Neues_Spiel();
        ASSERT_NE(Zufaellig_spielen(*l.S, Zufall, Zurueckgenommen), Spielausgang::offen);
        Gespielt.push_back(*l.S->Letzte_Partie());
        // A game left unfinished between them is not kept.
        l.S->Neues_Spiel();
        if (Zufaellig_spielen(*l.S, Zufall, Zurueckgenommen, 1) != Spielausgang::offen)
            Gespielt.push_back(*l.S->Letzte_Partie());
    }
    ASSERT_EQ(l.S->Beendete_Partien().size(), Gespielt.size());
    for (std::size_t i = 0; i < Gespielt.size(); ++i)
        EXPECT_TRUE(l.S->Beendete_Partien()[i] == Gespielt[i]) << "game " << i + 1;
    EXPECT_EQ(l.S->Letzte_Partie(), &l.S->Beendete_Partien().back());
    EXPECT_NE(Gespielt[0], Gespielt[1]);
}

// Before any game has finished, the look back shows the game in progress.
TEST(Verlauf, OhneBeendetesSpielZeigtDerRueckblickDasLaufende) {
    Lauf l(3);
    std::mt19937 Zufall(3);
    int Zurueckgenommen = 0;
    l.S->Neues_Spiel();
    ASSERT_EQ(Zufaellig_spielen(*l.S, Zufall, Zurueckgenommen, 2), Spielausgang::offen);
    EXPECT_FALSE(l.S->Letzte_Partie());
    EXPECT_EQ(&l.S->Rueckblick(), &l.S->Laufende_Partie());
    EXPECT_EQ(l.S->Rueckblick().Runden.size(), 2u);
}

}  // namespace
