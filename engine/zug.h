// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A cell of the board and a move of the player: the words the game, its history, the run and
// the advisor all speak, apart from any one of them.

#include <optional>

// A cell, (Zeile, Spalte), each 1 to 9: row 1 the top line, row 9 the base line.
struct Zelle {
    int Zeile = 0;
    int Spalte = 0;
    friend bool operator==(const Zelle&, const Zelle&) = default;
};

// What the player sets next: the stone that is due and, when it is the first of the turn and
// does not end the game, the second stone after it.
struct Zug {
    Zelle Erster;
    std::optional<Zelle> Zweiter;
    friend bool operator==(const Zug&, const Zug&) = default;
};
