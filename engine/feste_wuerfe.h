// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Throws chosen beforehand: the dice of a reported game thrown again, or of a test that needs a
// game to end or to last. Each throw is written as the game shows it, its three numbers in
// order ("687"); the dice that show them are found from the faces.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/spielzustand.h"
#include "engine/wuerfel.h"

// Throws Zuerst in order, then goes on as Danach draws.
class Feste_Wuerfe final : public Zufallsquelle {
public:
    Feste_Wuerfe(const std::vector<Dreier>& Zuerst, std::unique_ptr<Zufallsquelle> Danach);
    double Ziehen() override;

private:
    std::vector<double> m_ziehungen;  // as Wuerfel_werfen draws them
    std::size_t m_gezogen = 0;
    std::unique_ptr<Zufallsquelle> m_danach;
};

// The game's dice: Zuerst, then the clock's; the clock's alone when Zuerst is empty.
std::unique_ptr<Zufallsquelle> Wuerfel_mit(const std::vector<Dreier>& Zuerst);

// Reads throws apart by blanks or semicolons, each three digits, commas between them allowed
// ("687 134", "6,8,7;1,3,4"). Nothing, with the piece that is no throw of these dice in Falsch
// (empty when there is no throw at all), when one cannot be read.
std::vector<Dreier> Wuerfe_lesen(std::string_view Text, std::string& Falsch);
