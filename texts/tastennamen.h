// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the modifier and special keys as a menu shows them beside a command: in German
// as German keyboards label them. Qt's own English names, looked up by them.

#include <array>
#include <string_view>

namespace Tastenname {
struct Name {
    std::string_view Qt_Name;
    std::string_view Deutsch;
};
// clang-format off
inline constexpr std::array<Name, 8> Deutsch{{
    {"Ctrl", "Strg"}, {"Shift", "Umschalt"}, {"Home", "Pos1"}, {"End", "Ende"},
    {"PgUp", "Bild auf"}, {"PgDown", "Bild ab"}, {"Del", "Entf"}, {"Ins", "Einfg"},
}};
// clang-format on
}  // namespace Tastenname
