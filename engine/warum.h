// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why one move of a turn differs from another: the one line (or the top row) that mattered most
// between the board after the player's move and the board after the advisor's, as facts a window
// can draw and put in words. The lines are the engine's own windows (engine/bitbrett.h), the
// throw the engine's own dice-drop (engine/vorausschau.h, Abwerfen).
//
// What counts most, each weighed in points of the score by what it changes between the two
// boards:
//   a red five one move completes and the other does not        (the whole game);
//   a blue line the next throw could complete, on one board more than on the other
//                                                              (100 times the change of its chance);
//   the top row, which the next throw could reach on one board more than on the other
//                                                              (50 times the change of its chance);
//   a red line of four with its fifth cell free that one move builds and the other does not
//                                                              (a fixed, smaller weight).
// When the two moves are the same, the reason is what that move answered: the same weighing
// between the board before the turn's stones and the board after them.

#include <vector>

#include "engine/faustregel.h"
#include "engine/spielbuch.h"
#include "engine/spielzustand.h"

enum class Grundart {
    keiner,          // nothing on the board told the two moves apart
    Blau_droht,      // a blue line of four the next throw could complete
    Rot_vollendet,   // a red line of five that a move completed: the game won
    Rot_baut,        // a red line of four stones whose fifth cell is free
    Oberste_Zeile,   // the next throw could drop a stone into row 1: the game drawn
    Wurf_Vierer,     // the turn's throw completed a blue four: the game lost
    Wurf_Remis,      // the turn's throw dropped a stone into row 1: the game drawn
};

// Whose board the reason was read on.
enum class Grund_bei {
    Spieler,  // the board after the player's move (the line is open there, or built there)
    Rat,      // the board after the advisor's move
    Vorher,   // the board before the turn's stones: what the move (the same for both) answered
    Wurf,     // the throw's own board (Wurf_Vierer, Wurf_Remis)
};

// How a line runs, to name it: "Zeile 9", "Spalte 4", or a diagonal from its first cell.
enum class Linienlage { Zeile, Spalte, Diagonale_fallend, Diagonale_steigend };

struct Grund {
    Grundart Art = Grundart::keiner;
    Grund_bei Bei = Grund_bei::Spieler;
    // The line's cells, from its first to its last, as the board's line search draws it (all of
    // them: stones and free cells). Empty for Oberste_Zeile and Wurf_Remis, which name Offen.
    std::vector<Zelle> Zellen;
    Linienlage Lage = Linienlage::Zeile;
    // Row (Zeile) or column (Spalte) of the line; for a diagonal, Zellen.front() names it.
    int Nummer = 0;
    // The cells of the line still free (Blau_droht, Rot_baut), or the cells of row 1 the throw
    // reaches (Oberste_Zeile) or reached (Wurf_Remis), by column.
    std::vector<Zelle> Offen;
    // The dice's numbers that close the line, smallest first; a number twice when its column
    // needs two stones (Blau_droht, Oberste_Zeile, Wurf_Vierer: the throw's numbers that did).
    std::vector<int> Zahlen;
    // The chance that one throw of the dice does it from the board named by Bei (Blau_droht,
    // Oberste_Zeile), or that a throw did so from the turn's board before it (Wurf_Vierer,
    // Wurf_Remis); 0 to 1, exact over the dice's 216 faces.
    double Chance = 0;
    // The same chance on the other move's board (Blau_droht, Oberste_Zeile); 0 elsewhere.
    double Chance_anders = 0;
    // How much it mattered, in points of the score; what the reasons are ranked by.
    double Gewicht = 0;
    friend bool operator==(const Grund&, const Grund&) = default;
};

// The reason between the boards after two moves of one turn, both with the next throw due (or the
// game ended by the move). Spieler_Ende and Rat_Ende: how each move ended the game, offen if not.
// Rot_vorher: the red stones before the turn's stones.
struct Zwei_Bretter {
    Bitbrett Blau = 0;  // after the turn's throw
    Bitbrett Rot_vorher = 0;
    Bitbrett Rot_Spieler = 0;
    Spielausgang Ende_Spieler = Spielausgang::offen;
    Bitbrett Rot_Rat = 0;
    Spielausgang Ende_Rat = Spielausgang::offen;
};
Grund Grund_finden(const Zwei_Bretter& b);

// The reason of a turn whose throw ended the game: the blue four it completed (or the stones it
// dropped into row 1) and the chance of such a throw from the board before it.
Grund Grund_des_Wurfs(Bitbrett Rot, Bitbrett Blau_vorher, const Dreier& Wurf);
