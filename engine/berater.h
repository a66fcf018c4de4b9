// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The advisor: which stone to set, found by playing the rest of the game many times over.
//
// Every candidate (a single stone when the second stone of a turn is due, an ordered pair of
// stones when the first is due) is played on a copy of the state through the engine's own
// Stein_setzen and Wuerfeln, with a display that shows nothing, a record book that keeps
// nothing and the advisor's own seeded dice; after it, both sides play on, the player by the
// rule of thumb (engine/faustregel.h), until the game ends. The candidate with the best mean of won
// minus lost games is advised: that order is the order of the score percentage (a draw counts half)
// and of the money game alike.
//
// Nothing here touches a window or a file; the advisor may run on any thread and is stopped
// through a std::stop_token, which it looks at between two simulated games.

#include <cstdint>
#include <stop_token>

#include "engine/faustregel.h"
#include "engine/spielzustand.h"

struct Beratung {
    // Simulated games in all, spread over the candidates. The default answers in well under
    // 200 ms on two cores (see bench/berater_bench.cpp).
    int Simulationen = 6000;
    // Only this many of the candidate moves, those the rule of thumb rates best, are simulated
    // (0: all of them).
    int Kandidaten = 12;
    std::uint64_t Saat = 0x5661726E656CULL;  // the same seed gives the same advice
    int Faeden = 2;                          // threads, the calling one included
};

struct Rat {
    bool Gueltig = false;  // false while a throw is due: there is nothing to advise
    Zug Vorschlag;
    // Estimated chances of the advised move, from its simulated games (exact when the move ends
    // the game at once); they add up to 1.
    double Gewinn = 0;
    double Remis = 0;
    double Verlust = 0;
    int Simulationen = 0;  // games behind these chances; 0 when the move ends the game
    // Stopped early: the advice is the best found so far and may rest on few games (or on the
    // rule of thumb alone, with all chances 0, when no game was finished).
    bool Abgebrochen = false;
};

// Deterministic: the same state and settings give the same advice, whatever the number of
// threads and however they are scheduled.
Rat Berater_fragen(const Spielzustand& Zustand, const Beratung& Einstellungen = {},
                   std::stop_token Halt = {});
