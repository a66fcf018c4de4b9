// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The advisor: which stone to set.
//
// It looks one throw ahead. Every move (a single stone when the second stone of a turn is due,
// a pair when the first is due) leads to a board on which the dice throw next; a learned value
// table (engine/wertetafel.h) rates those boards, and the few moves it rates best are then
// looked at throw by throw: for each of the dice's throws, weighted by how often the dice show
// it, the game's end it makes or the best answer to it by the table. The move with the best
// expected won minus lost is advised, the order of the score percentage (a draw counts half)
// and of the money game alike, and the chances shown are those of that expectation.
//
// Or it plays the rest of the game many times over from each candidate (Simulieren), the player
// by the rule of thumb (engine/faustregel.h), the dice from the advisor's own seed, through the
// engine's own Stein_setzen and Wuerfeln, and advises the move that did best; the hint asks that
// way (Beratung_des_Tipps). The chances of that move are then stated by the one statement of a
// move's chances (engine/einschaetzung.h), the table's look ahead through curves measured on the
// hint's own games: the rule of thumb is the weaker player, so the share of the simulated games
// won understates them. The look back states every move by the same function.
//
// The table is read from its file on the first question, not before. When the file is missing
// or does not pass its checks, the advisor says so once on the standard error and answers by
// simulated games alone, their chances their own. That way stays as Berater_simulieren.
//
// Nothing here touches a window; the advisor may run on any thread and is stopped through a
// std::stop_token, which it looks at between two candidates or two simulated games.

#include <cstdint>
#include <stop_token>
#include <string>

#include "engine/faustregel.h"
#include "engine/spielzustand.h"

class Wertetafel;

struct Beratung {
    // Moves, those the table rates best, that are looked at throw by throw. The default answers
    // in 30 to 60 ms at the 95th percentile on two busy cores (bench/berater_bench.cpp, zeiten);
    // every move (100) wins a point more on the strength bench in about twice the time.
    int Vorausblick = 8;
    // The table to ask; none: the one read from its file on the first question.
    const Wertetafel* Tafel = nullptr;
    // Play out games instead (as without a table), with the settings below.
    bool Simulieren = false;

    // Simulated games in all, spread over the candidates. The default takes 110 to 150 ms at the
    // 95th percentile on two busy cores, and up to 350 ms while builds run beside.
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
    // Estimated chances of the advised move, by Zug_einschaetzen (engine/einschaetzung.h) also
    // when the simulated games chose the move, from the simulated games only without a
    // table, exact when the move ends the game at once; they add up to 1.
    double Gewinn = 0;
    double Remis = 0;
    double Verlust = 0;
    int Simulationen = 0;  // simulated games behind the choice; 0 when the move ends the game
                           // or when the table's look ahead chose it
    // Stopped early: the advice is the best found so far and may rest on few games or on the
    // table alone (or on the rule of thumb alone, with all chances 0, when no game was finished).
    bool Abgebrochen = false;
};

// The settings the hint asks with (ui/main/tipp.h), and so the advisor the benchmarks measure
// as the hint (bench/berater_bench.cpp): the simulated games choose the move, and the table's look
// ahead states its chances. On the strength bench the simulated games still win more often than
// the look ahead's own choice (64% against 60 to 61% of 1000 games), though the look ahead
// answers in a fifth of their time.
Beratung Beratung_des_Tipps();

// Deterministic: the same state and settings give the same advice, whatever the number of
// threads and however they are scheduled.
Rat Berater_fragen(const Spielzustand& Zustand, const Beratung& Einstellungen = {},
                   std::stop_token Halt = {});
// The advisor without its table: simulated games only.
Rat Berater_simulieren(const Spielzustand& Zustand, const Beratung& Einstellungen = {},
                       std::stop_token Halt = {});

// The advisor's table, read on the first call from the first of these files that exists: the
// installed one (share/varnel/ beside the program's folder), then the one in the source tree. Null
// when neither can be used; the reason is then in Wertetafel_Hinweis() and was written once to the
// standard error.
const Wertetafel* Wertetafel_des_Beraters();
const std::string& Wertetafel_Hinweis();
