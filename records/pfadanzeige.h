// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A data file's path as the user is shown it: absolute, without "." or ".." steps, and with
// every byte that is not printable text escaped.

#include <filesystem>
#include <string>
#include <string_view>

// Pfad made absolute against the working directory and free of "." and ".." steps, for showing
// to the user: "/home/x/./Gorma_.dat.unlesbar" becomes "/home/x/Gorma_.dat.unlesbar". Symbolic
// links are left as they are. When the working directory cannot be found, Pfad is only
// normalised.
std::filesystem::path Voller_Pfad(const std::filesystem::path& Pfad);

// Bytes (a path, an argument) as text that is safe to show: valid UTF-8 stays as it is, every
// byte that is not part of one shows as \xE9, control and direction characters as \x0A or
// \u202E, and a backslash as \\. The result is valid UTF-8 on one line.
std::string Sichtbar(std::string_view Bytes);
