// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game on bare boards, fast enough to look at every throw and every answer: what a throw
// drops and how it ends, which moves a turn has, and the best of them by a value table.
//
// The same rules as Wuerfeln and Stein_setzen (engine/spiel.cpp), without display, record or
// messages. The board after a throw does not depend on the order of the dice: each column takes
// as many stones as numbers name it, as far as it has room, and the outcome is read from the
// board after the third stone. So a throw is the set of its three numbers, and the 216 equally
// likely faces of the three dice come down to 135 such sets.

#include <cstdint>
#include <vector>

#include "engine/bitbrett.h"
#include "engine/zug.h"
#include "engine/spielbuch.h"
#include "engine/wertetafel.h"

struct Wurfmenge {
    std::array<std::uint8_t, 3> Spalten;  // 1 to 9
    int Gewicht;                          // faces of the dice that show it, of 216
};

// Every distinct throw once, with its weight; the weights add up to 216.
const std::vector<Wurfmenge>& Wurfmengen();
inline constexpr int Wurfgewicht_gesamt = 216;

// Drops the throw's stones onto Blau. The result: offen, verloren (four blue stones in a line)
// or remis (a blue stone in row 1 and no four).
Spielausgang Abwerfen(Bitbrett Rot, Bitbrett& Blau, const std::array<std::uint8_t, 3>& Spalten);

// A move of the player and where it leads: the end it makes at once, or else the red stones
// after it (the blue ones stay).
struct Zugfolge {
    int Erster = -1;  // bits
    int Zweiter = -1;
    Spielausgang Ende = Spielausgang::offen;
    Bitbrett Rot = 0;
};

// Every move worth telling apart on a board whose stones are due: when the first stone is due,
// pairs (one order of two stones that lead to the same board, a stone that ends the game alone
// as a move of its own, a stone in row 1 only as the second of a pair); when the second is due
// (Erster_gesetzt >= 0, already among the red stones), single stones.
void Zuege_sammeln(Bitbrett Rot, Bitbrett Blau, int Erster_gesetzt, std::vector<Zugfolge>& Zuege);

// The chances a finished move stands for: exact at an end, else the table's value of the board
// on which the next throw is due.
Chancen Zugchancen(const Wertetafel& Tafel, const Zugfolge& z, Bitbrett Blau);
inline Chancen Endchancen(Spielausgang e) {
    return {e == Spielausgang::gewonnen ? 1.0F : 0.0F, e == Spielausgang::verloren ? 1.0F : 0.0F};
}

// The best move after a throw, with the first stone due, by the table alone. Rot_danach gets the
// red stones after it (unchanged when the move ends the game). Geeicht: moves compared by their
// chances through the table's curves (the advisor), not as the table gives them (its training).
// Ganz_lesen: every board read whole (Merkmale_lesen), as when the shipped table was learnt;
// the shortcut (Brettbewertung) adds the same numbers in another order, which may round
// otherwise and so take another of two near-equal moves: the training keeps the whole reading, so
// that its seed still gives the shipped table byte for byte.
Chancen Bester_Zug(const Wertetafel& Tafel, Bitbrett Rot, Bitbrett Blau, Bitbrett* Rot_danach,
                   Spielausgang* Ende, bool Geeicht = false, bool Ganz_lesen = false);

// The chances of a board on which a throw is due, looked one throw ahead: every throw, each
// answered by its best move by the table and its curves; the chances as the table gives them.
Chancen Vorausschauen(const Wertetafel& Tafel, Bitbrett Rot, Bitbrett Blau);

Zelle Zelle_aus_Bit(int Bit);
