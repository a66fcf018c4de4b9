// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names around a data file: where its name leads through symbolic links, the temporary
// names a replacement writes under and the clean-up of those a killed write left behind, and the
// name a damaged file is moved aside to. Paths are taken as in dateizugriff.h, relative to the
// folder open in Basis.

#include <filesystem>
#include <string_view>

// Not an errno: a symbolic link that another user planted in a sticky folder anyone may write
// to (like /tmp), which is not followed, as the kernel's protected_symlinks rule has it. It
// stands where an errno would.
inline constexpr int Fremde_Verknuepfung = 100001;

// Where Ziel leads after following symbolic links in its last component (Ziel itself when it is
// no link). Fails with ELOOP after 40 links, as the kernel does, and with Fremde_Verknuepfung
// at a link that the kernel's protected_symlinks rule would not follow. A dangling link leads
// to the missing file it names.
std::filesystem::path Verknuepfung_folgen(int Basis, const std::filesystem::path& Ziel,
                                          int& Fehlernummer);

// Moves Datei (whatever it is; a link is moved, not its target) to the first free name of
// "<Datei>.unlesbar", "<Datei>.unlesbar.2", ... without ever replacing an existing entry.
// Returns 0 and the new name in Neu, or the errno.
int Beiseite_legen(int Basis, const std::filesystem::path& Datei, std::filesystem::path& Neu);

// Creates a new temporary file for Datei beside it, open for writing in fd, named Name: one of
// the fixed names, or a random one when all of those are taken. Returns 0 or the errno.
int Zwischendatei_anlegen(int Basis, const std::filesystem::path& Datei,
                          std::filesystem::path& Name, int& fd);

// Whether Name is one of the temporary names Datei_ersetzen makes for a file called Dateiname.
bool Ist_Zwischendatei(std::string_view Name, std::string_view Dateiname);

// Removes the temporary files for Dateiname in Ordner that a killed or crashed write left
// behind: only regular files of the user with our temporary name that no running write holds.
// In a folder the user may write but not list, those of the fixed names.
void Zwischendateien_entfernen(int Basis, const std::filesystem::path& Ordner,
                               std::string_view Dateiname);
