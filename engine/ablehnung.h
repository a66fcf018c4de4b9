// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why Stein_setzen would refuse a stone on a cell, for those who cannot see that nothing
// happened. The checks come in Stein_setzen's order, so the first rule broken is the one named.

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
