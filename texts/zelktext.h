// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The text of the dice information window in both languages, as the steps that print it: an
// empty line ends the line without text, a text line is written five character positions in and
// then ends the line. The lines marked "own wording" are ours; publisher, town, book numbers,
// names and telephone number in them are placeholders.

#include <array>
#include <string_view>

enum class Schritt { Leerzeile, Text };

struct Infoschritt {
    Schritt Art;
    std::string_view Text;  // empty for an empty line
};

inline constexpr Infoschritt Leerzeile{Schritt::Leerzeile, {}};
constexpr Infoschritt Textzeile(std::string_view Text) {
    return {Schritt::Text, Text};
}

// clang-format off
inline constexpr std::array<Infoschritt, 27> Zelktext_Deutsch{{
    Leerzeile,
    Textzeile("Die Tessim'schen Würfel:                                              25.9.1998"),
    Leerzeile,
    Textzeile("Die Tessim'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,"),
    Textzeile("sie enthalten jede Zahl von 1 - 9 zweimal."),
    Textzeile("Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5."),
    Textzeile("Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11."),
    Leerzeile,
    Textzeile("Die drei Tessim'schen Würfel sind derart gestaltet, daß es nach Wahl eines"),
    Textzeile("beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit"),
    Textzeile("von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen"),
    Textzeile("Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III)."),
    Leerzeile,
    Textzeile("Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh."),
    Textzeile("um 1/36 weniger als 1/3."),
    Textzeile("Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36."),
    Leerzeile,
    Textzeile("Es gibt über hundert Spiele mit den Tessim'schen Würfeln"),
    Textzeile("Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte"),
    Textzeile("Strategie-Spiele"),
    Leerzeile,
    Textzeile("91 dieser Spiele finden Sie, zusammen mit einem Satz der Würfel, in einem Buch:"),  // own wording
    Textzeile("\"Das Tessim-Würfelbuch\", Verlag Spielkiste, Musterstadt, Buch Nr. 4711"),  // own wording
    Textzeile("und in \"Tessim am Brett\": 12 Brettspiele auf und um ein 9 x 9 Lederbrett."),  // own wording
    Leerzeile,
    Textzeile("Viel Spaß beim Spielen wünscht Ihnen M. Muster, Tel. 555-0147"),  // own wording
    Leerzeile,
}};

inline constexpr std::array<Infoschritt, 27> Zelktext_Englisch{{
    Leerzeile,
    Leerzeile,
    Textzeile("Tessim Dice"),
    Leerzeile,
    Textzeile("The Tessim'ian Dice are a set of 3 different dice."),
    Textzeile("The Tessim'ian Dice contain all numbers from 1 to 9, each twice."),
    Textzeile("The sum of numbers of each die is 30, the mean value is 5."),
    Textzeile("The numbers in opposite have the sum 9 or 10 or 11."),
    Leerzeile,
    Textzeile("The concept of the 3 Tessim'ian Dice is that after choosing one die there is always"),
    Textzeile("another die which wins with a chance of 17 to 16 to throw a higher number. "),
    Textzeile("Therefore cyclical die (III) wins against die (IV), die (IV) against die (V)"),
    Textzeile("and die (V) against die (III). The chance to get a special number thrown is at 11/36,"),
    Textzeile("i.e. 1/36 less than 1/3. The chance to get a number twice is 1/36."),
    Leerzeile,
    Textzeile("There are more than 100 games with the Tessim'ian Dice."),
    Textzeile("Simple games of chance, nasty parlor games, word games and tricky strategy games."),
    Leerzeile,
    Textzeile("91 games and a set of the dice come with a book written in German:"),  // own wording
    Textzeile("\"Das Tessim-Würfelbuch\" (The Tessim Dice Book), Spielkiste Press,"),  // own wording
    Textzeile("Musterweg 1, Musterstadt, book no. 4711"),  // own wording
    Textzeile("\"Tessim am Brett\" (Tessim at the Board): 12 board games played on"),  // own wording
    Textzeile("and around a leather board of 9 x 9 squares."),  // own wording
    Leerzeile,
    Textzeile("Have a nice time!"),
    Leerzeile,
    Textzeile("M. Muster, phone 555-0147"),  // own wording
}};
// clang-format on
