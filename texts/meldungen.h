// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The messages of the status lines and the money window, in both languages.

#include "texts/sprache.h"

namespace Meldung {
inline constexpr Zweisprachig Wuerfeln{"Würfeln Sie endlich", "Play dice"};
inline constexpr Zweisprachig Ziehen{"Sie müssen ziehen", "Move your stones"};
inline constexpr Zweisprachig Erster_Zug{"Erster Zug", "first draw"};
inline constexpr Zweisprachig Zweiter_Zug{"Zweiter Zug", "second draw"};
inline constexpr Zweisprachig Gewonnen{"Sie haben gewonnen", "You win"};
inline constexpr Zweisprachig Verloren{"Sie haben verloren!", "You lost !"};
inline constexpr Zweisprachig Remis{"unendschieden!", "remis!"};
inline constexpr Zweisprachig Einsatz_zu_hoch{"Einsatz zu hoch!!!", "Einsatz zu hoch!!!"};
}  // namespace Meldung
