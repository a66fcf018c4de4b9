// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cells a stone may take now, and the rule of thumb: a cheap player that picks stones by
// points, used by the advisor to play its simulated games on, and to sift its candidates.

#include <vector>

#include "engine/spielzustand.h"
#include "engine/zug.h"

// The cells where Stein_setzen takes a stone now, by column from the left; none while a throw is
// due. Columns have no gaps, so each column offers at most the cell above its top stone.
std::vector<Zelle> Erlaubte_Steine(const Spielzustand& Zustand);

// The rule of thumb, usable as a player of its own: a stone or pair that wins at once;
// otherwise, stone by stone, the cell that best blocks the dice's lines of four and extends the
// player's lines of five without raising a column under a blue threat. Needs a stone to be due
// (Spieler true).
Zug Faustregel(const Spielzustand& Zustand);

// The rule of thumb's points for a move on the state, each stone rated as Faustregel rates it
// (more is better). For moves it did not pick itself, so that they can be ranked against it.
int Punkte(const Spielzustand& Zustand, const Zug& z);
