// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four lines of the money rules window, in both languages.

#include <array>

#include "texts/sprache.h"

// clang-format off
inline constexpr std::array<Zweisprachig, 4> Geldregeln{{
    {"Nur wenn Sie einen Einsatz geben, Spielen Sie mit!", "Only, if you give a bet, you can play this game!"},
    {"Mit der linken Maustaste erhöhen Sie den Einsatz um 10", "With the left Mouse-Click you raise the bet with 10"},
    {"Mit der rechten Maustaste verringern Sie den Einsatz um 10", "With the right Mouse-Click you minus the bet with 10"},
    {"Ist Ihr Kredit erschöpft, dann...", "If your credit is empty, then..."},
}};
// clang-format on
