// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the player is told when the game cannot start: no display to open a window on, or a
// record that another running game holds. Every run starts in German, so these are too; the
// English forms stand beside them for the language switch's sake.

#include <string>
#include <string_view>

#include "texts/sprache.h"

// Pfad: the record's full path as the player is shown it.
std::string Belegthinweis(std::string_view Pfad, Sprache s);
// The record is a link to a file that another running game holds as its record (Ziel, as
// shown), reached from another folder.
std::string Dateibelegthinweis(std::string_view Pfad, std::string_view Ziel, Sprache s);
// Where others may write the record too, a process that may write it holds its lock: a game of
// another user, or one that cannot be told from such a game.
std::string Anders_belegt_hinweis(std::string_view Pfad, Sprache s);

// No window system to open the game on: which of DISPLAY and WAYLAND_DISPLAY was set (their
// values as shown (Sichtbar), the empty text for an unset one), or, when one was set, that it
// could not be reached. One line, ended by a line feed.
std::string Keine_Anzeige(std::string_view Display, std::string_view Wayland_Display, Sprache s);
