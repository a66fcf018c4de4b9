// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look back on a game: each turn's move of the player beside the advisor's move for the same
// position, and what the difference cost.
//
// Both moves are valued by one evaluator in one way: the board the move leads to, looked at one
// throw ahead (every throw of the dice, each answered by the table's best move) and stated
// through the table's curves, or exactly when the move ends the game. The advisor's move is the
// best of every move by that value, the player's among them: a move equal to the advisor's costs
// 0, and none can show a gain over it. (The hint chooses by simulated games, which are noisy and
// slower; their choice could show a gain over its own stated value.) Costs are in points of the
// score, the statistics' percentage, a draw counting half.

#include <cstdint>
#include <optional>
#include <stop_token>

#include "engine/faustregel.h"
#include "engine/spielverlauf.h"

class Wertetafel;

struct Aussicht {
    double Gewinn = 0;
    double Remis = 0;
    double Verlust = 0;
    // The score in points: won 100, drawn 50.
    double Punkte() const { return 100 * (Gewinn + Remis / 2); }
};

struct Rundenwertung {
    // The throw itself ended the game: there was no move to make.
    bool Wurf_beendete = false;
    // The player's move, once it was whole (two stones, or one that ended the game).
    std::optional<Zug> Gespielt;
    Aussicht Nach_dem_Spieler;
    Zug Rat;
    Aussicht Nach_dem_Rat;
    // Points the player's move gave away against the advisor's, rounded; 0 without a move.
    int Kosten = 0;
};

// Values one turn. Faeden: threads, the calling one included. Nothing when stopped.
std::optional<Rundenwertung> Runde_bewerten(const Wertetafel& Tafel, const Spielrunde& Runde,
                                            std::stop_token Halt = {}, int Faeden = 2);
