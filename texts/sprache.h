// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language of every word the user sees. Whoever shows a text reads the language at that
// moment, so a switch reaches the next text shown.

#include <string_view>

enum class Sprache { Deutsch, Englisch };

constexpr Sprache Andere_Sprache(Sprache s) {
    return s == Sprache::Deutsch ? Sprache::Englisch : Sprache::Deutsch;
}

// One text in both languages.
struct Zweisprachig {
    std::string_view Deutsch;
    std::string_view Englisch;
    constexpr std::string_view operator()(Sprache s) const {
        return s == Sprache::Deutsch ? Deutsch : Englisch;
    }
};
