#pragma once

// What the user is told about a data file: the system's reason for a failure in the current
// language, and the file's path without "." or ".." steps.

#include <filesystem>
#include <string>

// The reason for the errno Fehlernummer as a short phrase with a capital letter and no final
// full stop, in German when Tysk is true, else in English, e.g. "Keine Berechtigung" /
// "Permission denied". The errnos a data file commonly meets (permissions, read-only or full
// file system, quota, wrong kind of file, missing folder, link loops, device errors, limits)
// have our own wording in both languages; any other is the C library's English text with its
// number ("Systemfehler 71: Protocol error" in German). Never depends on the process's locale.
std::string Fehlergrund(int Fehlernummer, bool Tysk);

// Pfad made absolute against the working directory and free of "." and ".." steps, for showing
// to the user: "/home/x/./Gorma_.dat.unlesbar" becomes "/home/x/Gorma_.dat.unlesbar". Symbolic
// links are left as they are. When the working directory cannot be found, Pfad is only
// normalised.
std::filesystem::path Voller_Pfad(const std::filesystem::path& Pfad);
