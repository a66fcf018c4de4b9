// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three special dice and the throw.

#include <cstdint>

#include "engine/spielzustand.h"

// Faces of the dice, indexed (face 1..6, die 1..3). Every number 1..9 stands on exactly two dice,
// so a throw holds at most one pair and never three equal numbers.
inline constexpr std::int16_t Wuerfel_Augen[6][3] = {
    {1, 1, 2}, {2, 3, 3}, {5, 4, 4}, {6, 5, 6}, {7, 8, 7}, {9, 9, 8},
};

// Note the order: the die comes first here, the face first in the table.
constexpr std::int16_t Wuerfel_Zahl(int Wuerfel, int Seite) {
    return Wuerfel_Augen[Seite - 1][Wuerfel - 1];
}

namespace wuerfel_detail {
constexpr bool Jede_Zahl_auf_zwei_Wuerfeln() {
    for (int Zahl = 1; Zahl <= 9; ++Zahl) {
        for (int w = 1; w <= 3; ++w) {
            int Treffer = 0;
            for (int s = 1; s <= 6; ++s) Treffer += Wuerfel_Zahl(w, s) == Zahl;
            if (Treffer > 1) return false;
        }
        int Wuerfel_mit_Zahl = 0;
        for (int w = 1; w <= 3; ++w)
            for (int s = 1; s <= 6; ++s) Wuerfel_mit_Zahl += Wuerfel_Zahl(w, s) == Zahl;
        if (Wuerfel_mit_Zahl != 2) return false;
    }
    return true;
}
constexpr bool Jeder_Wuerfel_summiert_30() {
    for (int w = 1; w <= 3; ++w) {
        int Summe = 0;
        for (int s = 1; s <= 6; ++s) Summe += Wuerfel_Zahl(w, s);
        if (Summe != 30) return false;
    }
    return true;
}
}  // namespace wuerfel_detail
static_assert(wuerfel_detail::Jede_Zahl_auf_zwei_Wuerfeln());
static_assert(wuerfel_detail::Jeder_Wuerfel_summiert_30());

// The doubles of a throw: the number that came more than once, or 0 when all three differ.
inline int Pasch(const Dreier& Wurf) {
    if (Wurf(1) == Wurf(2) || Wurf(1) == Wurf(3)) return Wurf(1);
    return Wurf(2) == Wurf(3) ? Wurf(2) : 0;
}

// Uniformly distributed numbers in [0, 1).
class Zufallsquelle {
public:
    virtual ~Zufallsquelle() = default;
    virtual double Ziehen() = 0;
};

// splitmix64's finaliser: neighbouring inputs give unrelated outputs.
constexpr std::uint64_t Mischen(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// A generator with a given seed: the same draws on every run (replays, benchmarks, the
// advisor's simulated games). splitmix64: its whole state is one number, so a new seed costs
// nothing, and the advisor starts it afresh for each of its thousands of games.
class Saat_Zufall : public Zufallsquelle {
public:
    explicit Saat_Zufall(std::uint64_t Saat = 0) : m_stand(Saat) {}
    void Saeen(std::uint64_t Saat) { m_stand = Saat; }
    double Ziehen() override;

private:
    std::uint64_t m_stand;
};

// The game's generator, seeded once from the clock.
class Uhr_Zufall final : public Saat_Zufall {
public:
    Uhr_Zufall();
};

// Throws the dice: fills Reihenfolge and Wurf of the state. Draws, in this order: one for the
// first die, one or more for the second (until it differs from the first), one for each face.
void Wuerfel_werfen(Spielzustand& Zustand, Zufallsquelle& Zufall);
