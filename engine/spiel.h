// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's three entry points: a new game, a throw, a stone set by the player; and, beside the
// designed game, a stone taken back.

#include <optional>
#include <vector>

#include "engine/zug.h"
#include "engine/spielanzeige.h"
#include "engine/spielbuch.h"
#include "engine/spielverlauf.h"
#include "engine/spielzustand.h"
#include "engine/wuerfel.h"

class Spiel {
public:
    // Everything is held by reference and owned by the caller (the session): the state and the
    // record live as long as the program.
    Spiel(Spielzustand& Zustand, Spielbuch& Buch, Spielanzeige& Anzeige, Zufallsquelle& Zufall)
        : Z(Zustand), B(Buch), A(Anzeige), m_zufall(Zufall) {}

    void Neues_Spiel();
    // Both give how the game ended, or offen when it goes on (a refused press included).
    Spielausgang Wuerfeln();
    Spielausgang Stein_setzen(int Zeile, int Spalte);

    // Takes back the last red stone set since the last throw, newest first: the state is then
    // exactly what it was before that stone, and the display is told so. Never across a throw
    // (the dice have spoken), never once a game is decided or between games. The freed cell, or
    // nothing when there is nothing to take back.
    std::optional<Zelle> Zuruecknehmen();
    bool Zuruecknehmen_moeglich() const { return !m_spiel_endet && !m_vor_dem_stein.empty(); }
    // From a game's decided outcome until the last window of its end is closed.
    bool Spiel_endet() const { return m_spiel_endet; }

    // Where the game tells its turns as they happen; none: nowhere.
    void Verlauf_fuehren(Verlaufsbuch* Buch) { m_verlauf = Buch; }

    // For the end of the program: a game that is being ended has its stake settled now, so that
    // the record written at exit holds it; the rest of that game's end settles nothing more.
    void Offenen_Einsatz_abrechnen();
    // From a game's decided outcome until its stake is settled: a stake changed then would
    // alter a payment whose outcome is already known.
    bool Einsatz_steht() const { return m_offen != Spielausgang::offen; }
    // For a save of the desktop session while the game goes on: the record kept as the end of
    // the program would keep it now; the game itself settles nothing yet.
    void Stand_sichern() { B.Spielende_sichern(m_offen); }

private:
    // The four endings (lost, drawn by a throw, won, drawn by a stone) in one order; an ending
    // by a throw lets pending window events run before it shows its message.
    Spielausgang Spiel_beenden(Spielausgang Ausgang, bool Durch_Wurf);
    // Settles the stake of the ended game, if it has not been settled yet and is above 0: the
    // credit then.
    std::optional<std::int32_t> Einsatz_abrechnen();

    Spielzustand& Z;
    Spielbuch& B;
    Spielanzeige& A;
    Zufallsquelle& m_zufall;
    // True while a game is being ended: its windows are shown and pending events run, and a
    // throw among them must not play on the finished board.
    bool m_spiel_endet = false;
    // The outcome whose stake is still to be settled: gewonnen or verloren, else offen.
    Spielausgang m_offen = Spielausgang::offen;
    // Each stone set since the last throw, oldest first, with the whole state before it: what a
    // take back restores.
    struct Gesetzter_Stein {
        Zelle Feld;
        Spielzustand Vorher;
    };
    std::vector<Gesetzter_Stein> m_vor_dem_stein;
    Verlaufsbuch* m_verlauf = nullptr;
};
