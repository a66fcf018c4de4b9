// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The advisor's one statement of what a move is worth. The hint's chances, the look back's
// chances of the player's move and of the advisor's, and a what-if move in the look back all come
// from Zug_einschaetzen, so the same move in the same position always gets the same numbers.
//
// A move that ends the game is exact. Any other is looked at one throw ahead (every throw of the
// dice, each answered by the table's best move) and stated through the table's two pairs of
// curves: those measured on the advisor's answers, then those measured on the hint's. The hint
// chooses its moves by simulated games (engine/berater.h); the curves are what its chosen moves
// have been seen to win, and a move of the player is put on the same scale, so that a difference
// between two moves is one between two numbers of one kind.

#include <optional>

#include "engine/faustregel.h"
#include "engine/spielzustand.h"
#include "engine/vorausschau.h"
#include "engine/wertetafel.h"

struct Aussicht {
    double Gewinn = 0;
    double Remis = 0;
    double Verlust = 0;
    // The score in points: won 100, drawn 50.
    double Punkte() const { return 100 * (Gewinn + Remis / 2); }
    friend bool operator==(const Aussicht&, const Aussicht&) = default;
};

// A chance as the percentage shown and said, rounded once here for the hint and the look back.
int Prozentzahl(double Anteil);

// From the table's sums to chances that add up to 1: each bound to [0, 1], both scaled down when
// together above 1, the draw what is left. The table's sums are not bound by themselves; this is
// the one place that binds them.
Aussicht Aussicht_aus(Chancen c);
Aussicht Endaussicht(Spielausgang Ende);

// The chances of a move on a board whose first stone is due (Rot and Blau after the throw), the
// move as the engine's move list has it (engine/vorausschau.h, Zuege_sammeln).
Aussicht Zug_einschaetzen(const Wertetafel& Tafel, Bitbrett Blau, const Zugfolge& Folge);

// The same for a move given by its cells on a state in which a stone is due. When the second
// stone is due, z.Erster is that stone and z.Zweiter is ignored. Nothing when the engine would not
// take the stones.
std::optional<Zugfolge> Zugfolge_von(const Spielzustand& Zustand, const Zug& z);
std::optional<Aussicht> Zug_einschaetzen(const Wertetafel& Tafel, const Spielzustand& Zustand,
                                         const Zug& z);

Zug Zug_aus(const Zugfolge& Folge);
// Two moves are the same when they leave the same red stones and the same end: a pair set in
// either order, unless one of its stones ends the game alone.
inline bool Gleiche_Folge(const Zugfolge& a, const Zugfolge& b) {
    return a.Rot == b.Rot && a.Ende == b.Ende;
}
