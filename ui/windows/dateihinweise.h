// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the player is told about the data files, in the language of the moment: what the record
// found (operation, errno or its own reason, path) put into the words of texts/. The file's
// full path and the reason stand in one language, never a system text inside a sentence of the
// other.

#include <string>
#include <string_view>

#include "records/spielerdaten.h"
#include "texts/sprache.h"

// After loading the player file: what went wrong and what the game does about it; empty when
// the file was read or created without a problem.
std::string Ladehinweis(const Ladeergebnis& Laden, const Datenablage& Ablage, Sprache s);

// After a failed write of a data file (the player file at exit, the statistics file at the
// statistics' clear).
std::string Schreibhinweis(std::string_view Dateiname, const Schreibergebnis& Ergebnis,
                           const Datenablage& Ablage, Sprache s);

// The reason for a failed operation: an errno, or the record's own refusal of a foreign link.
std::string Grund(int Fehlernummer, Sprache s);
// Why the content of the player file could not be used, as a short phrase like Grund's; empty
// for Mangel::keiner.
std::string Mangelgrund(Mangel Art, Sprache s);
