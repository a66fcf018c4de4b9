// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The state of the one game in progress.

#include <array>
#include <cstdint>

inline constexpr int Brettgroesse = 9;  // rows and columns, each numbered 1 to 9

// Owner of a stone.
inline constexpr int Spielerstein = 1;  // red
inline constexpr int Wuerfelstein = 2;  // blue

__extension__ using Bitbrett = unsigned __int128;

// One side's stones on the 9 x 9 board, indexed (Zeile, Spalte) from 1. Row 1 is the top line,
// row 9 the base line.
//
// Bit layout: cell (z, s) is bit 10 * (z - 1) + (s - 1). Each row has one unused bit after its
// ninth column, so a shift by one step along a row never carries a stone into the next row:
//
//     bit  0 ..  8   row 1, columns 1..9      bit  9  always 0
//     bit 10 .. 18   row 2                    bit 19  always 0
//     ...
//     bit 80 .. 88   row 9
class Raster {
public:
    static constexpr int Bit(int Zeile, int Spalte) { return 10 * (Zeile - 1) + (Spalte - 1); }

    int operator()(int Zeile, int Spalte) const {
        return static_cast<int>((m_bits >> Bit(Zeile, Spalte)) & 1U);
    }
    void setzen(int Zeile, int Spalte) { m_bits |= Bitbrett{1} << Bit(Zeile, Spalte); }
    void leeren() { m_bits = 0; }
    Bitbrett Bits() const { return m_bits; }

    friend bool operator==(const Raster&, const Raster&) = default;

private:
    Bitbrett m_bits = 0;
};

// Three values indexed 1 to 3 (a throw, or the order of the dice in it).
struct Dreier {
    std::array<std::int16_t, 3> Werte{};
    std::int16_t operator()(int i) const { return Werte[static_cast<std::size_t>(i - 1)]; }
    std::int16_t& operator()(int i) { return Werte[static_cast<std::size_t>(i - 1)]; }
    friend bool operator==(const Dreier&, const Dreier&) = default;
};

// Turn state, from the two flags:
//   Spieler  Zweiter_Zug
//   false    false        throw due
//   true     false        first stone due
//   true     true         second stone due
struct Spielzustand {
    Raster Feld_Spieler;
    Raster Feld_Wuerfel;
    bool Spieler = false;
    bool Zweiter_Zug = false;
    int Zug1_Spalte = 0;
    int Zug1_Zeile = 0;
    Dreier Wurf;         // the numbers of the last throw, in throw order
    Dreier Reihenfolge;  // Wurf(i) came from die Reihenfolge(i)

    bool Leer(int Zeile, int Spalte) const {
        return Feld_Spieler(Zeile, Spalte) == 0 && Feld_Wuerfel(Zeile, Spalte) == 0;
    }
    friend bool operator==(const Spielzustand&, const Spielzustand&) = default;
};
