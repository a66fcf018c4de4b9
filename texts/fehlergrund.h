// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's reason for a failed file operation, in the language of the moment.

#include <string>

#include "texts/sprache.h"

// The reason for the errno Fehlernummer as a short phrase with a capital letter and no final
// full stop, e.g. "Keine Berechtigung" / "Permission denied". The errnos a data file commonly
// meets (permissions, read-only or full file system, quota, wrong kind of file, missing folder,
// link loops, device errors, limits) have our own wording in both languages; any other is the
// C library's English text with its number ("Systemfehler 71: Protocol error" in German).
// Never depends on the process's locale.
std::string Fehlergrund(int Fehlernummer, Sprache s);
