#pragma once

// What the player is told about the data files, in the language of the moment: the file's full
// path and the system's reason, in one language, never a system text inside a sentence of the
// other.

#include <string>
#include <string_view>

#include "records/spielerdaten.h"

// After loading the player file: what went wrong and what the game does about it; empty when
// the file was read or created without a problem.
std::string Ladehinweis(const Ladeergebnis& Laden, const Datenablage& Ablage, bool Tysk);

// After a failed write of a data file (the player file at exit, the statistics file at the
// statistics' clear).
std::string Schreibhinweis(std::string_view Dateiname, const Schreibergebnis& Ergebnis,
                           const Datenablage& Ablage, bool Tysk);
