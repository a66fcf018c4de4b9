// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the command line prints: the help, the version's licence lines and the messages for a
// call it cannot follow. English only, as command-line programs speak; the game's language
// switch does not reach them, since they are printed before any window exists. %1, %2 are filled
// in where the text is used: the program's name first where it stands in a message.

#include <string_view>

namespace Befehlszeilentext {
// The installed command, as the texts name it; also the name of the user's data folder.
inline constexpr std::string_view Programm = "varnel";

inline constexpr std::string_view Beschreibung =
    "Varnel, a board game: set five red stones in a line before three dice set four blue "
    "ones.\nWithout options the record (Gorma_.dat) is kept in the working directory.";
// The help's first line; the parser's own names a program it does not know.
inline constexpr std::string_view Aufruf = "Usage: %1 [options]";

inline constexpr std::string_view Hilfe = "Show this help and exit.";
inline constexpr std::string_view Version = "Show the version and exit.";
inline constexpr std::string_view Datenordner =
    "Keep the record files in DIR, created when missing.";
inline constexpr std::string_view Datenordner_Wert = "DIR";
// %1: the folder as shown.
inline constexpr std::string_view Nutzerordner =
    "Keep the record files in the user's data folder (now %1).";
inline constexpr std::string_view Nutzerordner_unbekannt =
    "Keep the record files in the user's data folder (unknown now: neither XDG_DATA_HOME nor "
    "HOME is set).";
inline constexpr std::string_view Sofort = "Start, save the record and quit at once.";
inline constexpr std::string_view Wuerfe =
    "Throw these dice first, then at random: each throw three numbers as the game shows them, "
    "e.g. \"687 134 258\". For tests, and to play a reported game again.";
inline constexpr std::string_view Wuerfe_Wert = "THROWS";

// After the version, as GNU programs print it.
inline constexpr std::string_view Lizenzhinweis =
    "Copyright 2026 The Varnel developers.\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later "
    "<https://www.gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// A call that cannot be followed: %1 the program, %2 what is wrong.
inline constexpr std::string_view Aufruffehler = "%1: %2\nTry '%1 --help' for more information.\n";
// %1: the first argument that is no option.
inline constexpr std::string_view Unerwartetes_Argument = "Unexpected argument '%1'.";
inline constexpr std::string_view Zwei_Orte =
    "--data-dir and --user-data name two places for one record.";
inline constexpr std::string_view Datenordner_mehrfach = "--data-dir is given more than once.";
inline constexpr std::string_view Datenordner_leer = "--data-dir needs a folder.";
inline constexpr std::string_view Wuerfe_leer = "--dice needs at least one throw.";
// %1: the piece of --dice's value that is no throw.
inline constexpr std::string_view Kein_Wurf =
    "--dice: '%1' is not a throw of the game's dice (three numbers, each on a die of its own).";
// %1: the program.
inline constexpr std::string_view Nutzerordner_fehlt =
    "%1: --user-data needs XDG_DATA_HOME or HOME to find the user's data folder, and neither is "
    "set.\n";
// %1: the program, %2: the folder's full path as shown, %3: the system's reason.
inline constexpr std::string_view Ordner_unbrauchbar =
    "%1: cannot use '%2' as the folder for the record: %3\n";
}  // namespace Befehlszeilentext
