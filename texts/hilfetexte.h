// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What keyboard play, the screen reader and the hint tell the user, in both languages. %1, %2
// and %3 are filled in where the text is used.

#include "texts/sprache.h"

namespace Hilfetext {
// clang-format off
inline constexpr Zweisprachig Brett{"Spielbrett", "Board"};
// %1 is the row and %2 the column. The English starts in lower case so the cell can follow other
// words, while the German noun keeps its capital.
inline constexpr Zweisprachig Feld{"Zeile %1, Spalte %2", "row %1, column %2"};
inline constexpr Zweisprachig Leer{"leer", "empty"};
inline constexpr Zweisprachig Roter_Stein{"roter Stein", "red stone"};
inline constexpr Zweisprachig Blauer_Stein{"blauer Stein", "blue stone"};
// The keys for row and column differ by language, Z and S in German and R and C in English, so
// each text names its own letters.
inline constexpr Zweisprachig Brett_bedienen{"Pfeiltasten wählen ein Feld, Pos1 und Ende das erste und das letzte, auf das ein Stein darf, N das nächste. Eingabe oder Leertaste setzt den Stein. Z sagt die Zeile, S die Spalte, H diese Hilfe. Strg+H gibt einen Tipp, Strg+Z nimmt den letzten Stein zurück, F1 zeigt alle Tasten.", "Arrow keys choose a cell, Home and End the first and the last one a stone may take, N the next one. Enter or Space sets the stone. R reads the row, C the column, H this help. Ctrl+H gives a hint, Ctrl+Z takes back the last stone, F1 shows every key."};
// A row or a column of the board in one sentence, for the keys of keyboard play.
inline constexpr Zweisprachig Zeile_ueberblick{"Zeile %1, %2", "row %1, %2"};
// This text and the pieces below it, down to Blau, start in lower case, so they can stand after
// the comma of such a sentence.
inline constexpr Zweisprachig Spalte_ueberblick{"Spalte %1, %2", "column %1, %2"};
inline constexpr Zweisprachig Rot_in{"rot in Spalte %1", "red in column %1"};
inline constexpr Zweisprachig Blau_in{"blau in Spalte %1", "blue in column %1"};
inline constexpr Zweisprachig Von_unten{"von unten %1", "from the bottom %1"};
inline constexpr Zweisprachig Rot{"rot", "red"};
inline constexpr Zweisprachig Blau{"blau", "blue"};
inline constexpr Zweisprachig Wuerfeln{"Wirft die drei Würfel. Danach setzen Sie zwei Steine.", "Throws the three dice. Then you set two stones."};
inline constexpr Zweisprachig Meldungszeile{"Was als Nächstes zu tun ist, oder wie das Spiel ausging", "What to do next, or how the game ended"};
inline constexpr Zweisprachig Zugzeile{"Welcher der beiden Steine fällig ist", "Which of the two stones is due"};

// The '%' after %2 and after %3 is not followed by a digit, so Einsetzen keeps it. The values
// {"A", "40", "10"} give "Hint: A\nChance of winning 40 %, draw 10 %".
inline constexpr Zweisprachig Tipp{"Tipp: %1\nGewinnchance %2 %, remis %3 %", "Hint: %1\nChance of winning %2 %, draw %3 %"};
// A joiner with a comma in front and a blank behind, for setting one part after another inside a
// text.
inline constexpr Zweisprachig Dann{", dann ", ", then "};
inline constexpr Zweisprachig Kein_Tipp{"Einen Tipp gibt es, wenn Sie ziehen müssen.", "A hint is given when your stones are due."};
// What a screen reader says, without punctuation that it would read out as a word (a colon, a
// dash, a semicolon): short enough to be heard whole before the next key.
inline constexpr Zweisprachig Gewuerfelt{"Gewürfelt %1", "Thrown %1"};
inline constexpr Zweisprachig Spalte_voll{"Spalte %1 ist voll", "column %1 is full"};
inline constexpr Zweisprachig Gesetzt{"Roter Stein in Zeile %1, Spalte %2", "Red stone in row %1, column %2"};
// The spoken form of Tipp, with a comma for the colon and a full stop for the line break, by the
// rule above.
inline constexpr Zweisprachig Tipp_gesagt{"Tipp, %1. Gewinnchance %2 %, remis %3 %", "Hint, %1. Chance of winning %2 %, draw %3 %"};
// %1 joins "hier" with no blank between them, so its value must bring its own leading blank, or be
// empty to end the phrase at "here".
inline constexpr Zweisprachig Tipp_hier{"Tipp hier%1. Gewinnchance %2 %, remis %3 %", "Hint here%1. Chance of winning %2 %, draw %3 %"};
// A full stop follows %1, so the value goes in without one.
inline constexpr Zweisprachig Gewonnen_mit{"Sie haben gewonnen, fünf rote Steine %1.", "You win, five red stones %1."};
inline constexpr Zweisprachig Verloren_mit{"Sie haben verloren, vier blaue Steine %1.", "You lost, four blue stones %1."};
inline constexpr Zweisprachig Remis_blau{"Unentschieden, ein blauer Stein in der obersten Zeile.", "Draw, a blue stone in the top row."};
inline constexpr Zweisprachig Remis_rot{"Unentschieden, ein roter Stein in der obersten Zeile.", "Draw, a red stone in the top row."};
// %1 is the menu's name, placed before the word in both languages.
inline constexpr Zweisprachig Menue{"%1 Menü", "%1 menu"};
inline constexpr Zweisprachig Nicht_verfuegbar{"%1 ist jetzt nicht verfügbar", "%1 is not available now"};
inline constexpr Zweisprachig Geloescht{"Gelöscht", "Cleared"};
inline constexpr Zweisprachig In_Zeile{"in Zeile %1", "in row %1"};
inline constexpr Zweisprachig In_Spalte{"in Spalte %1", "in column %1"};
// Takes four values in this order: the start row and column, then the end row and column.
inline constexpr Zweisprachig Schraeg{"schräg von Zeile %1, Spalte %2 bis Zeile %3, Spalte %4", "diagonally from row %1, column %2 to row %3, column %4"};
// Which of this text and the next is used depends on how many of the two stones are still to be
// set: two or one.
inline constexpr Zweisprachig Erst_zwei_Steine{"Erst setzen Sie zwei Steine, dann würfeln Sie.", "Set your two stones first, then throw."};
inline constexpr Zweisprachig Erst_ein_Stein{"Erst setzen Sie noch einen Stein, dann würfeln Sie.", "Set one more stone first, then throw."};
// What the reader's review commands find again of the dice panel.
inline constexpr Zweisprachig Wuerfel_zeigen{"Die Würfel zeigen %1", "The dice show %1"};
inline constexpr Zweisprachig Zahlen_gewuerfelt{"Zahlen gewürfelt %1", "Numbers thrown %1"};
inline constexpr Zweisprachig Pasche_gewuerfelt{"Pasch %1", "Doubles %1"};
// Both languages keep %1 before %2; German puts an article in front.
inline constexpr Zweisprachig Mal{"die %1 %2 mal", "%1 %2 times"};
inline constexpr Zweisprachig Markiert{"Markiert Spalte %1", "Marked column %1"};
inline constexpr Zweisprachig Pasch_markiert{"Pasch über Spalte %1", "Double over column %1"};
// Besetzt, Ohne_Halt and Neben_dem_ersten give the reasons here why a cell takes no stone. The
// third is the rule from Regelzeilen: the two stones of a move may lie diagonally, but not side by
// side or one above the other.
inline constexpr Zweisprachig Besetzt{"Das Feld ist besetzt.", "The cell is taken."};
inline constexpr Zweisprachig Ohne_Halt{"Unter dem Feld liegt kein Stein.", "There is no stone below the cell."};
inline constexpr Zweisprachig Neben_dem_ersten{"Der zweite Stein darf nicht neben, über oder unter dem ersten liegen.", "The second stone may not lie beside, above or below the first."};
// The same steps of 10 as in Geldregeln, with the minus key added beside the right mouse button.
inline constexpr Zweisprachig Einsatz_senken{"Klicken erhöht den Einsatz um 10. Die rechte Maustaste oder die Minustaste senkt ihn um 10.", "Click raises the bet by 10. The right mouse button or the minus key lowers it by 10."};
// clang-format on
}  // namespace Hilfetext
