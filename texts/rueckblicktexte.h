// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game says, beside its designed words, of a stone taken back and of the look back on a
// game, in both languages. %1, %2, ... are filled in where the text is used. Spoken texts go
// without punctuation that a reader would say as a word.

#include "texts/sprache.h"

namespace Rueckblicktext {
// clang-format off
inline constexpr Zweisprachig Zurueckgenommen{"Stein in Zeile %1, Spalte %2 zurückgenommen", "Stone in row %1, column %2 taken back"};

// The look back's window. Its turn text stands in lines; a reader hears the same as one sentence.
inline constexpr Zweisprachig Laufendes_Spiel{"Laufendes Spiel", "Game in progress"};
inline constexpr Zweisprachig Gewonnen{"gewonnen", "won"};
inline constexpr Zweisprachig Verloren{"verloren", "lost"};
inline constexpr Zweisprachig Unentschieden{"unentschieden", "drawn"};
inline constexpr Zweisprachig Kein_Spiel{"Noch kein Zug, auf den sich zurückblicken ließe", "No turn yet to look back on"};
inline constexpr Zweisprachig Zug_von{"Zug %1 von %2", "Turn %1 of %2"};
inline constexpr Zweisprachig Ihr_Zug{"Ihr Zug: %1", "Your move: %1"};
inline constexpr Zweisprachig Ihr_Zug_gesagt{"Ihr Zug %1", "Your move %1"};
inline constexpr Zweisprachig Berater{"Berater: %1", "Advisor: %1"};
inline constexpr Zweisprachig Berater_gesagt{"Berater %1", "Advisor %1"};
inline constexpr Zweisprachig Chancen{"Gewinnchance %1 %, remis %2 %", "Chance of winning %1 %, draw %2 %"};
inline constexpr Zweisprachig Kostete{"Zug %1 kostete %2 Punkte", "Turn %1 cost %2 points"};
inline constexpr Zweisprachig Kostete_einen{"Zug %1 kostete 1 Punkt", "Turn %1 cost 1 point"};
inline constexpr Zweisprachig Wie_der_Berater{"Zug %1 war so gut wie der des Beraters", "Turn %1 was as good as the advisor's"};
inline constexpr Zweisprachig Kein_ganzer_Zug{"Noch kein ganzer Zug gesetzt", "No whole move set yet"};
inline constexpr Zweisprachig Wurf_beendete{"Dieser Wurf beendete das Spiel", "This throw ended the game"};
inline constexpr Zweisprachig Wird_bewertet{"Wird bewertet", "Being valued"};
inline constexpr Zweisprachig Ohne_Tafel{"Ohne die Wertetafel des Beraters bleiben die Züge unbewertet.", "Without the advisor's value table the moves stay unvalued."};
inline constexpr Zweisprachig Am_teuersten{"Am teuersten: %1.", "Costliest: %1."};
inline constexpr Zweisprachig Nichts_gekostet{"Kein Zug kostete Punkte.", "No move cost points."};
inline constexpr Zweisprachig Bewertet_von{"Bewertet: %1 von %2 Zügen", "Valued: %1 of %2 turns"};
inline constexpr Zweisprachig Punkte_erklaert{"Punkte: Prozentpunkte des Ergebnisses, ein Remis zählt halb, nach Ihrem Zug gegen den des Beraters.", "Points: percentage points of the score, a draw counting half, after your move against the advisor's."};
inline constexpr Zweisprachig Bedienung{"Pfeiltasten auf der Kurve und Bild auf, Bild ab blättern durch die Züge, Pos1 und Ende springen zum ersten und letzten, Tab führt zum Brett.", "Arrow keys on the graph and Page Up, Page Down step through the turns, Home and End jump to the first and the last, Tab leads to the board."};
// clang-format on
}  // namespace Rueckblicktext
