// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look back's words for a game: a turn shown in lines or said as one sentence, the summary,
// and the name of a game to choose. Built from the turns and their valuations as they stand;
// nothing here keeps anything.

#include <QString>
#include <optional>
#include <vector>

#include "engine/rueckblick.h"
#include "engine/spielverlauf.h"
#include "texts/sprache.h"

struct Rueckblicklage {
    const Spielverlauf& Verlauf;
    const std::vector<std::optional<Rundenwertung>>& Wertungen;
    bool Ohne_Tafel = false;  // the advisor has no table: nothing is valued
    Sprache Tysk = Sprache::Deutsch;
};

// A turn (from 0): shown, its parts in lines; said (Gesagt), one sentence that says whether it
// is the first or the last turn.
QString Rundentext(const Rueckblicklage& Lage, int Runde, bool Gesagt);
QString Zusammenfassung(const Rueckblicklage& Lage);
// "Game 3, won", or the game in progress.
QString Spielname(const Spielverlauf& Verlauf, std::optional<int> Nummer, Sprache Tysk);
// A move's stones in the order set.
std::vector<Zelle> Steine_von(const Zug& z);
// The turn where the game turned (engine/rueckblick.h, Wendepunkt); none while none is valued.
std::optional<int> Wende(const std::vector<std::optional<Rundenwertung>>& Wertungen);
