// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys overview, in both languages: the keys and mouse actions that no menu carries, and the
// words around those the menus carry (which the window reads from the menus themselves, so a
// shortcut added to a menu is listed without a line here). %1 and %2 are filled in where the
// text is used.

#include <array>

#include "texts/sprache.h"

namespace Tastentext {

// One line of the overview: what to press, and what it does. A line with no key is a heading,
// one with neither is a gap.
struct Zeile {
    Zweisprachig Taste;
    Zweisprachig Wirkung;
};

// clang-format off
inline constexpr Zweisprachig Strg{"Strg", "Ctrl"};
inline constexpr Zweisprachig Umschalt{"Umschalt", "Shift"};
inline constexpr Zweisprachig Menue{"Menü %1", "%1 menu"};
inline constexpr Zweisprachig Im_Menue{"%1 (Menü %2)", "%1 (%2 menu)"};
inline constexpr Zweisprachig Menues{"Menüs", "Menus"};

// Before the menus' own lines.
inline constexpr std::array<Zeile, 13> Vor_den_Menues{{
    {{"", ""}, {"Spielen", "Playing"}},
    {{"Würfeln, Leertaste", "Throw Dice, Space"}, {"wirft die drei Würfel", "throws the three dice"}},
    {{"Klick auf ein Feld", "Click on a cell"}, {"setzt einen Stein, jede Maustaste", "sets a stone, any mouse button"}},
    {{"Tab, Umschalt+Tab", "Tab, Shift+Tab"}, {"zwischen Würfeln und dem Brett", "between Throw Dice and the board"}},
    {{"", ""}, {"", ""}},
    {{"", ""}, {"Auf dem Brett", "On the board"}},
    {{"Pfeiltasten", "Arrow keys"}, {"wählen ein Feld", "choose a cell"}},
    {{"Pos1, Ende", "Home, End"}, {"erstes, letztes Feld für einen Stein", "first, last cell a stone may take"}},
    {{"N", "N"}, {"nächstes Feld für einen Stein", "next cell a stone may take"}},
    {{"Eingabe, Leertaste", "Enter, Space"}, {"setzt den Stein", "sets the stone"}},
    {{"Z oder R", "R or Z"}, {"sagt die Zeile", "reads the row"}},
    {{"S oder C", "C or S"}, {"sagt die Spalte", "reads the column"}},
    {{"H", "H"}, {"sagt die Hilfe des Bretts", "reads the board's help"}},
}};

// After them.
inline constexpr std::array<Zeile, 8> Nach_den_Menues{{
    {{"", ""}, {"", ""}},
    {{"", ""}, {"Sonst", "Elsewhere"}},
    {{"Klick auf das Grün", "Click on the green"}, {"färbt das Fenster dunkelblau", "turns the window dark blue"}},
    {{"Klick auf die Meldung", "Click on the message"}, {"zeigt das Emblem groß", "shows the emblem large"}},
    {{"Geld, Klick, Leertaste", "Money, click, Space"}, {"Einsatz 10 mehr", "bet 10 more"}},
    {{"Geld, rechts, Minus", "Money, right, Minus"}, {"Einsatz 10 weniger", "bet 10 less"}},
    {{"Rückblick, Pfeile", "Review, arrows"}, {"Züge, mit Pos1 und Ende", "turns, with Home and End"}},
    {{"Esc", "Esc"}, {"schließt ein Nebenfenster", "closes a secondary window"}},
}};
// clang-format on

}  // namespace Tastentext
