// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The turns of one game as they were played: for each throw, the position the dice fell on, the
// throw, and the red stones that stood after it when the next throw came (or the game ended).
// Enough to replay the game through the engine and to look at every turn again; kept in memory
// only, never written.
//
// The game tells its turns as they happen to a Verlaufsbuch (Spiel::Verlauf_fuehren); the run
// keeps the game in progress and the last finished one (sitzung/sitzung.h).

#include <vector>

#include "engine/zug.h"
#include "engine/spielbuch.h"
#include "engine/spielzustand.h"

struct Spielrunde {
    Raster Rot;   // before the throw
    Raster Blau;  // before the throw: its stones are not among them yet
    Dreier Wurf;
    Dreier Reihenfolge;
    std::vector<Zelle> Steine;  // in the order set; a stone taken back is not among them

    friend bool operator==(const Spielrunde&, const Spielrunde&) = default;
};

struct Spielverlauf {
    std::vector<Spielrunde> Runden;
    Spielausgang Ausgang = Spielausgang::offen;  // offen while the game goes on

    friend bool operator==(const Spielverlauf&, const Spielverlauf&) = default;
};

class Verlaufsbuch {
public:
    virtual ~Verlaufsbuch() = default;
    virtual void Neues_Spiel() = 0;
    // The throw has fallen: Vorher is the state as the dice found it, the throw in it.
    virtual void Geworfen(const Spielzustand& Vorher) = 0;
    virtual void Gesetzt(Zelle Feld) = 0;
    virtual void Zurueckgenommen() = 0;
    // Told when the outcome is known, before the game's end is shown.
    virtual void Beendet(Spielausgang Ausgang) = 0;
};

// The board after a turn's throw, and which of its blue stones the throw dropped.
struct Nach_dem_Wurf {
    Raster Blau;
    Raster Neu;
};
Nach_dem_Wurf Wurf_fallen_lassen(const Spielrunde& r);
