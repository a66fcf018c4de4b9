// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look back's own controls, in both languages: its buttons, the choice of a game, the graph
// of the chances and its board read cell by cell. %1, %2, ... are filled in where the text is
// used. Spoken texts go without punctuation that a reader would say as a word.

#include "texts/sprache.h"

namespace Rueckblickfenstertext {
// clang-format off
inline constexpr Zweisprachig Erster{"|< Erster", "|< First"};
inline constexpr Zweisprachig Zurueck{"< Zurück", "< Back"};
inline constexpr Zweisprachig Vor{"Vor >", "Forward >"};
inline constexpr Zweisprachig Letzter{"Letzter >|", "Last >|"};
// What a reader says of the buttons, without the arrows drawn in their captions.
inline constexpr Zweisprachig Erster_gesagt{"Erster Zug", "First turn"};
inline constexpr Zweisprachig Zurueck_gesagt{"Zug zurück", "Turn back"};
inline constexpr Zweisprachig Vor_gesagt{"Zug vor", "Turn forward"};
inline constexpr Zweisprachig Letzter_gesagt{"Letzter Zug", "Last turn"};

inline constexpr Zweisprachig Spielwahl{"Spiel", "Game"};
inline constexpr Zweisprachig Beendetes_Spiel{"Spiel %1, %2", "Game %1, %2"};
// Said after a turn's number: where it stands among the turns.
inline constexpr Zweisprachig Der_erste{"der erste", "the first"};
inline constexpr Zweisprachig Der_letzte{"der letzte", "the last"};

// What if: a move of one's own on the turn's board, valued beside the player's and the advisor's.
inline constexpr Zweisprachig Waswaere{"Was wäre mit %1, %2", "What if %1, %2"};
inline constexpr Zweisprachig Waswaere_nicht{"Dort nimmt das Spiel keinen Stein", "The game takes no stone there"};
inline constexpr Zweisprachig Waswaere_ergaenzt{"%1, dazu bestenfalls %2", "%1, with at best %2"};

// The graph: the chance of winning (and of a draw) turn by turn.
inline constexpr Zweisprachig Graph{"Gewinnchance Zug für Zug", "Chance of winning turn by turn"};
inline constexpr Zweisprachig Legende{"Rot Ihr Zug, schwarz der Berater; Linie Gewinn, Punkte remis; ▲ die Wende", "Red your move, black the advisor; line win, dots draw; ▲ the turning point"};
inline constexpr Zweisprachig Punkt{"Zug %1, nach Ihrem Zug %2 % Gewinn und %3 % remis, nach dem des Beraters %4 % und %5 %", "Turn %1, after your move %2 % win and %3 % draw, after the advisor's %4 % and %5 %"};
inline constexpr Zweisprachig Punkt_ohne_Zug{"Zug %1, nach dem Zug des Beraters %2 % Gewinn und %3 % remis", "Turn %1, after the advisor's move %2 % win and %3 % draw"};
inline constexpr Zweisprachig Punkt_offen{"Zug %1, noch nicht bewertet", "Turn %1, not valued yet"};
inline constexpr Zweisprachig Wende{"Hier wendete sich das Spiel", "Here the game turned"};

// The board read cell by cell.
inline constexpr Zweisprachig Brett{"Brett des Zuges", "Board of the turn"};
inline constexpr Zweisprachig Stein_des_Wurfs{"Stein dieses Wurfs", "stone of this throw"};
inline constexpr Zweisprachig Ihr_Stein{"Ihr Stein %1", "your stone %1"};
inline constexpr Zweisprachig Stein_des_Beraters{"Stein des Beraters", "advisor's stone"};
inline constexpr Zweisprachig Wurf_kurz{"Wurf", "throw"};
inline constexpr Zweisprachig Ihr_kurz{"Ihr Stein", "yours"};
inline constexpr Zweisprachig Berater_kurz{"Berater", "advisor"};
inline constexpr Zweisprachig Brett_bedienen{"Pfeiltasten wählen ein Feld, Eingabe bewertet einen Zug dorthin. Z sagt die Zeile, S die Spalte, Bild auf und Bild ab blättern durch die Züge, H diese Hilfe.", "Arrow keys choose a cell, Enter values a move there. R reads the row, C the column, Page Up and Page Down step through the turns, H this help."};
// clang-format on
}  // namespace Rueckblickfenstertext
