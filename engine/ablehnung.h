// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a stone may be set on a cell, and if not, why: the rules Stein_setzen sets a stone by,
// and what those who cannot see that nothing happened are told. The first rule broken, in this
// order, is the one named. (A press on the board's very last pixel can map one past the board.)

#include "engine/spielzustand.h"

enum class Ablehnung {
    Keine,               // the stone would be set
    Kein_Stein_faellig,  // a throw is due
    Besetzt,             // a stone lies there
    Neben_dem_ersten,    // beside or on top of the turn's first stone
    Ohne_Halt,           // the cell below is empty
    Ausserhalb,          // not a cell of the board
};

Ablehnung Ablehnung_fuer(const Spielzustand& Zustand, int Zeile, int Spalte);
