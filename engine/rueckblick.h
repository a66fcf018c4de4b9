// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look back on a game: each turn's move of the player beside the advisor's move for the same
// position, what the difference cost, how sure that is, and why.
//
// The advisor's move is the hint's own: the advisor asked with the hint's settings
// (Beratung_des_Tipps) on the turn's position, deterministic, so it is the move the hint gave or
// would have given there. Every move, the player's, the advisor's and a what-if, is valued by the
// one statement of chances (engine/einschaetzung.h), the one the hint shows. A player who set the
// hint's stones is never charged.
//
// A cost is the advisor's points less the player's, in points of the score (the statistics'
// percentage, a draw counting half). The valuation has an error of its own: a difference within
// it (Rauschen) is "about as good", not a cost, unless the player's move missed a red five the
// advisor's completes or leaves a blue four the next throw is sure to complete.

#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/berater.h"
#include "engine/einschaetzung.h"
#include "engine/faustregel.h"
#include "engine/spielverlauf.h"
#include "engine/warum.h"

class Wertetafel;

// The verdict on a player's move against the advisor's.
enum class Urteil {
    kein_Zug,      // no whole move to judge: the throw ended the game, or the turn was not finished
    wie_der_Tipp,  // the player set the advisor's (the hint's) own move: never charged
    etwa_gleich,   // the difference lies within the valuation's noise: "about as good"
    kostete,       // the player's move cost Kosten points, beyond the noise (or never hidden)
    besser,        // the player's move is valued above the advisor's, beyond the noise
};

// The valuation's noise, in points of a difference between two moves of one turn: measured as the
// spread of the look back's costs about independent paired play-outs (bench/berater_bench.cpp,
// rueckblick).
inline constexpr double Grundrauschen = 3.0;

struct Rundenwertung {
    // The throw itself ended the game: there was no move to make. Warum names the line.
    bool Wurf_beendete = false;
    // The player's move, once it was whole (two stones, or one that ended the game).
    std::optional<Zug> Gespielt;
    // Chances after the player's move (as the statement of chances gives them; the game's outcome
    // when the throw ended it; equal to Nach_dem_Rat without a whole move). For the graph.
    Aussicht Nach_dem_Spieler;
    // The advisor's move, the hint's own; unset (and Nach_dem_Rat the outcome) when the throw
    // ended the game.
    Zug Rat;
    Aussicht Nach_dem_Rat;
    // The advisor's points less the player's, unrounded; may be below 0. 0 without a move.
    double Differenz = 0;
    // The noise of Differenz in points: a difference no larger than this is not told apart.
    double Rauschen = Grundrauschen;
    // Points the player's move gave away, rounded: above 0 only when Bewertung is kostete.
    int Kosten = 0;
    Urteil Bewertung = Urteil::kein_Zug;
    // Kostete though within the noise: the player's move missed a red five the advisor's
    // completes, or leaves a blue four the next throw is sure to complete that the advisor's
    // does not.
    bool Nie_verborgen = false;
    // The one thing that mattered most between the two moves (or what the advisor's move
    // answered when they are the same; the line the throw completed when it ended the game).
    Grund Warum;
};

// Values one turn with the hint's settings (Beratung_des_Tipps), the given table and threads
// (Faeden, the calling one included). Nothing when stopped.
std::optional<Rundenwertung> Runde_bewerten(const Wertetafel& Tafel, const Spielrunde& Runde,
                                            std::stop_token Halt = {}, int Faeden = 2);
// The same with the advisor's settings given (Einstellungen.Tafel must be set): tests and the
// bench ask a smaller advisor; the window asks the hint's.
std::optional<Rundenwertung> Runde_bewerten(const Spielrunde& Runde, const Beratung& Einstellungen,
                                            std::stop_token Halt = {});

// What-if: any move of the turn's position valued as the player's move is, against the turn's
// advisor's move (Wertung, from Runde_bewerten of the same turn). One stone that does not end the
// game is taken with the second stone the statement of chances values best beside it
// (Ergaenzt). Nothing when the engine would not take the stones there, or the throw ended the
// game. A few milliseconds: no simulated games.
struct Zugwertung {
    Zug Gesetzt;            // the move valued, its second stone filled in when Ergaenzt
    bool Ergaenzt = false;  // the second stone was not given, the best one was taken
    Aussicht Danach;
    double Differenz = 0;  // the advisor's points less this move's
    double Rauschen = Grundrauschen;
    int Kosten = 0;  // as Rundenwertung::Kosten
    Urteil Bewertung = Urteil::kein_Zug;
    bool Nie_verborgen = false;
    Grund Warum;  // between this move and the advisor's
};
std::optional<Zugwertung> Zug_bewerten(const Wertetafel& Tafel, const Spielrunde& Runde,
                                       const Rundenwertung& Wertung, const Zug& Was_waere);

// The turn where the game turned: the costliest turn charged (Bewertung kostete), else the turn
// whose player's move lowered the chances (points after it against before) the most, the throw's
// end counting as such a turn. Nothing when no turn is valued yet.
std::optional<std::size_t> Wendepunkt(const std::vector<std::optional<Rundenwertung>>& Wertungen);
