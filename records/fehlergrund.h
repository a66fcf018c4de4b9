#pragma once

// What the user is told about a data file: the system's reason for a failure in the current
// language, and the file's path without "." or ".." steps.

#include <filesystem>
#include <string>
#include <string_view>

// Not an errno: a symbolic link that another user planted in a sticky folder anyone may write
// to (like /tmp), which is not followed, as the kernel's protected_symlinks rule has it.
inline constexpr int Fremde_Verknuepfung = 100001;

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

// Bytes (a path, an argument) as text that is safe to show: valid UTF-8 stays as it is, every
// byte that is not part of one shows as \xE9, control and direction characters as \x0A or
// \u202E, and a backslash as \\. The result is valid UTF-8 on one line.
std::string Sichtbar(std::string_view Bytes);
