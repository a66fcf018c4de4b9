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
// The verdict on a turn, and on a what-if move. Noise: the valuation's own error in points.
inline constexpr Zweisprachig Wie_der_Tipp{"Wie der Tipp", "As the hint"};
inline constexpr Zweisprachig Wie_der_Berater_gesagt{"wie der Berater", "as the advisor"};
inline constexpr Zweisprachig Etwa_gleich{"etwa gleich gut", "about as good"};
inline constexpr Zweisprachig Zug_wie_der_Tipp{"Zug %1 wie der Tipp", "Turn %1 as the hint"};
inline constexpr Zweisprachig Zug_etwa_gleich{"Zug %1 etwa gleich gut", "Turn %1 about as good"};
inline constexpr Zweisprachig Zug_besser{"Zug %1 besser bewertet als der Rat", "Turn %1 valued above the advice"};
inline constexpr Zweisprachig Kostete_ungefaehr{"Zug %1 kostete %2 Punkte, plus minus %3", "Turn %1 cost %2 points, give or take %3"};
inline constexpr Zweisprachig Kostete_einen_ungefaehr{"Zug %1 kostete 1 Punkt, plus minus %2", "Turn %1 cost 1 point, give or take %2"};
inline constexpr Zweisprachig Dieser_Zug_wie_der_Tipp{"Dieser Zug wie der Tipp", "This move as the hint"};
inline constexpr Zweisprachig Dieser_Zug_etwa_gleich{"Dieser Zug etwa gleich gut", "This move about as good"};
inline constexpr Zweisprachig Dieser_Zug_besser{"Dieser Zug besser bewertet als der Rat", "This move valued above the advice"};
inline constexpr Zweisprachig Dieser_Zug_kostete{"Dieser Zug kostete %1 Punkte, plus minus %2", "This move costs %1 points, give or take %2"};
inline constexpr Zweisprachig Dieser_Zug_kostete_einen{"Dieser Zug kostete 1 Punkt, plus minus %1", "This move costs 1 point, give or take %1"};
// A verdict and its reason as one sentence.
inline constexpr Zweisprachig Denn{"%1, denn %2", "%1, because %2"};

// The lines a reason names; "in %1" stands before them in German.
inline constexpr Zweisprachig Linie_Zeile{"Zeile %1", "row %1"};
inline constexpr Zweisprachig Linie_Spalte{"Spalte %1", "column %1"};
inline constexpr Zweisprachig Linie_fallend{"der fallenden Diagonale ab Zeile %1, Spalte %2", "the falling diagonal from row %1, column %2"};
inline constexpr Zweisprachig Linie_steigend{"der steigenden Diagonale ab Zeile %1, Spalte %2", "the rising diagonal from row %1, column %2"};
// The dice's numbers that close a line: one ("eine 4 schließt sie"), or several ("4 und 6 schließen sie").
inline constexpr Zweisprachig Eine_Zahl{"eine %1", "a %1"};
inline constexpr Zweisprachig Eine_Acht{"eine 8", "an 8"};
inline constexpr Zweisprachig Zahlen_und{"%1 und %2", "%1 and %2"};
inline constexpr Zweisprachig Schliesst{"%1 schließt sie", "%1 closes it"};
inline constexpr Zweisprachig Schliessen{"%1 schließen sie", "%1 close it"};

// Why: the one thing that mattered most between the two moves.
inline constexpr Zweisprachig Blau_droht{"Blau droht in %1: %2, %3 %", "Blue threatens %1: %2, %3 %"};
inline constexpr Zweisprachig Blau_droht_beim_Rat{"Nach dem Rat droht Blau in %1: %2, %3 %", "After the advice blue threatens %1: %2, %3 %"};
inline constexpr Zweisprachig Blau_drohte{"Blau drohte in %1: %2, %3 %", "Blue threatened %1: %2, %3 %"};
inline constexpr Zweisprachig Rot_vollendet_Ihr_Zug{"Ihr Zug vollendet Rot in %1", "Your move completes red in %1"};
inline constexpr Zweisprachig Rot_vollendet_der_Rat{"Der Rat vollendet Rot in %1", "The advice completes red in %1"};
inline constexpr Zweisprachig Rot_vier_Ihr_Zug{"Ihr Zug bringt Rot in %1 auf vier", "Your move brings red to four in %1"};
inline constexpr Zweisprachig Rot_vier_der_Rat{"Der Rat bringt Rot in %1 auf vier", "The advice brings red to four in %1"};
inline constexpr Zweisprachig Oberste_Zeile_droht{"Die oberste Zeile droht: der nächste Wurf erreicht sie, %1 %", "The top row is in danger: the next throw reaches it, %1 %"};
inline constexpr Zweisprachig Oberste_Zeile_beim_Rat{"Nach dem Rat droht die oberste Zeile, %1 %", "After the advice the top row is in danger, %1 %"};
inline constexpr Zweisprachig Oberste_Zeile_drohte{"Die oberste Zeile drohte, %1 %", "The top row was in danger, %1 %"};
inline constexpr Zweisprachig Wurf_vollendete_Blau{"Dieser Wurf vollendete Blau in %1, so ein Wurf kommt mit %2 %", "This throw completed blue in %1, such a throw comes at %2 %"};
inline constexpr Zweisprachig Wurf_erreichte_oben{"Dieser Wurf erreichte die oberste Zeile, so ein Wurf kommt mit %1 %", "This throw reached the top row, such a throw comes at %1 %"};
// clang-format on
}  // namespace Rueckblicktext
