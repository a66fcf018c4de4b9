// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's command line: what to do before (and instead of) opening the game's window.

#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/spielzustand.h"

struct Startauftrag {
    // Spielen: open the game with its record in Ordner. Beenden: print and exit with Rueckgabe.
    enum class Art { Spielen, Beenden };
    Art Was = Art::Spielen;
    int Rueckgabe = 0;
    std::string Ausgabe;  // for standard output
    std::string Fehler;   // for standard error
    std::filesystem::path Ordner = ".";
    bool Sofort_beenden = false;  // start, write the record and quit at once (smoke tests)
    std::vector<Dreier> Wuerfe;   // the first throws, chosen (engine/feste_wuerfe.h)
};

// Exit statuses besides 0. 1 also when there is no display, or when another running game holds
// the record.
constexpr int Rueckgabe_Ordnerfehler = 1;
constexpr int Rueckgabe_Startfehler = 1;
constexpr int Rueckgabe_Aufruffehler = 2;

// Reads the arguments, the program's name first, each with its raw bytes one to a character
// (QString::fromLatin1), so that a folder's name reaches the file layer byte for byte whatever
// its encoding. It runs before any window system is touched, so --help and --version work
// without a display. Qt's own options for graphical programs (-platform, -style, ...) pass
// through to QApplication. Nutzerdaten is the user's data folder that --user-data stands for;
// none when the environment names none, which makes --user-data an error.
Startauftrag Befehlszeile_auswerten(const QStringList& Argumente,
                                    const std::optional<std::filesystem::path>& Nutzerdaten);

// $XDG_DATA_HOME/varnel, or $HOME/.local/share/varnel; none when neither is set to an absolute
// path.
std::optional<std::filesystem::path> Nutzerdatenordner();

// Makes sure the record's folder exists, creating it with its parents; the message for the
// user when it cannot be used.
std::optional<std::string> Datenordner_anlegen(const std::filesystem::path& Ordner);
