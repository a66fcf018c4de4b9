// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the game says, beside its designed words, of a stone taken back and of the look back on a
// game, in both languages. %1, %2, ... are filled in where the text is used. Spoken texts go
// without punctuation that a reader would say as a word.

#include "texts/sprache.h"

namespace Rueckblicktext {
// clang-format off
inline constexpr Zweisprachig Zurueckgenommen{"Stein in Zeile %1, Spalte %2 zurückgenommen", "Stone in row %1, column %2 taken back"};

// clang-format on
}  // namespace Rueckblicktext
