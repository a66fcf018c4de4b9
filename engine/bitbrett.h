// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Boards as bits, in the layout of Raster (cell (z, s) is bit 10 * (z - 1) + (s - 1), the tenth
// bit of each row always empty), where stones come to stand, and the straight windows in which a
// line can stand.
//
// The line search (reihen.cpp) and the rule of thumb (faustregel.cpp) both take their windows
// from the one list here, so the two cannot disagree on what makes a line.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/spielzustand.h"

// --- Layout ---------------------------------------------------------------------------------

inline constexpr Bitbrett Eins = 1;
inline constexpr int Bitzahl = 90;  // nine rows of ten bits

constexpr Bitbrett Zeilenmaske(int Zeile) {
    Bitbrett m = 0;
    for (int s = 1; s <= Brettgroesse; ++s) m |= Eins << Raster::Bit(Zeile, s);
    return m;
}
inline constexpr Bitbrett Ganzes_Brett = [] {
    Bitbrett m = 0;
    for (int z = 1; z <= Brettgroesse; ++z) m |= Zeilenmaske(z);
    return m;
}();
inline constexpr Bitbrett Grundlinie = Zeilenmaske(Brettgroesse);

inline int Steinzahl(Bitbrett b) {
    return std::popcount(static_cast<std::uint64_t>(b)) +
           std::popcount(static_cast<std::uint64_t>(b >> 64));
}
inline int Niedrigstes_Bit(Bitbrett b) {
    const auto unten = static_cast<std::uint64_t>(b);
    return unten != 0 ? std::countr_zero(unten)
                      : 64 + std::countr_zero(static_cast<std::uint64_t>(b >> 64));
}
inline int Hoechstes_Bit(Bitbrett b) {
    const auto oben = static_cast<std::uint64_t>(b >> 64);
    return oben != 0 ? 127 - std::countl_zero(oben)
                     : 63 - std::countl_zero(static_cast<std::uint64_t>(b));
}

// The cells of each column 1 to 9; none at index 0.
inline constexpr std::array<Bitbrett, Brettgroesse + 1> Spaltenmasken = [] {
    std::array<Bitbrett, Brettgroesse + 1> a{};
    for (int s = 1; s <= Brettgroesse; ++s)
        for (int z = 1; z <= Brettgroesse; ++z)
            a[static_cast<std::size_t>(s)] |= Eins << Raster::Bit(z, s);
    return a;
}();

// Empty cells resting on the base line or on a stone: on a board without gaps, the one cell
// each column offers.
inline Bitbrett Setzbar(Bitbrett Belegt) {
    return ~Belegt & Ganzes_Brett & (Grundlinie | (Belegt >> 10));
}
// Where a thrown number's blue stone comes to rest in its column (1 to 9): the lowest free cell.
// The row, or 0 when the column is full and takes no stone. The one rule by which the throw
// (Spiel::Wuerfeln), the replay of a turn (Wurf_fallen_lassen) and the look-ahead (Abwerfen)
// drop their stones, each number in throw order on the board the ones before it left.
inline int Fallzeile(Bitbrett Belegt, int Spalte) {
    const Bitbrett Frei = ~Belegt & Spaltenmasken[static_cast<std::size_t>(Spalte)];
    return Frei == 0 ? 0 : Hoechstes_Bit(Frei) / 10 + 1;
}
// The cells a second stone may not take: above, left and right of the first (below it lies a
// stone anyway). The unused tenth bit of each row keeps left and right inside the row.
inline Bitbrett Verbotene_Nachbarn(Bitbrett Stein) {
    return ((Stein >> 10) | (Stein >> 1) | (Stein << 1)) & Ganzes_Brett;
}

// --- Lines ----------------------------------------------------------------------------------

inline constexpr int Rote_Reihe = 5;   // red stones that win
inline constexpr int Blaue_Reihe = 4;  // blue stones that win for the dice

// The directions a line runs in, as (rows, columns) per step: along a row, down a column, the
// falling and the rising diagonal. A step moves 10 * rows + columns bits.
inline constexpr std::array<std::array<int, 2>, 4> Richtungen{{{0, 1}, {1, 0}, {1, 1}, {-1, 1}}};

struct Fenster {
    Bitbrett Maske;
    int Zeile1, Spalte1, Zeile2, Spalte2;  // first and last cell; the line is drawn between them
};

// Every window of length n, in the order the line search tests and draws them:
//   pass 1, for i = 1..9: the horizontal windows of row i (left ends at columns 1..S), then the
//           vertical windows of column i (top ends at rows 1..S);
//   pass 2, for j = 1..S: the falling diagonals starting in row j (columns 1..S), then the
//           rising diagonals starting in column j (bottom ends at rows 9 down to n);
// with S = 10 - n. Each window runs from its first cell to its last.
template <int n>
constexpr auto Fensterfolge() {
    constexpr int S = 10 - n;
    constexpr int m = n - 1;
    constexpr std::size_t Anzahl = 2 * 9 * S + 2 * S * S;
    std::array<Fenster, Anzahl> Folge{};
    std::size_t k = 0;
    auto Hinzu = [&](int z, int s, int dz, int ds) {
        Bitbrett Maske = 0;
        for (int t = 0; t <= m; ++t) Maske |= Eins << Raster::Bit(z + t * dz, s + t * ds);
        Folge[k++] = {Maske, z, s, z + m * dz, s + m * ds};
    };
    for (int i = 1; i <= 9; ++i) {
        for (int s = 1; s <= S; ++s) Hinzu(i, s, 0, 1);
        for (int z = 1; z <= S; ++z) Hinzu(z, i, 1, 0);
    }
    for (int j = 1; j <= S; ++j) {
        for (int s = 1; s <= S; ++s) Hinzu(j, s, 1, 1);
        for (int z = 9; z >= n; --z) Hinzu(z, j, -1, 1);
    }
    return Folge;
}

template <int n>
inline constexpr auto Fenster_in_Suchfolge = Fensterfolge<n>();

namespace bitbrett_detail {
constexpr int Vorzeichen(int x) {
    return (x > 0) - (x < 0);
}
constexpr std::size_t Richtung_von(const Fenster& f) {
    const std::array<int, 2> d{Vorzeichen(f.Zeile2 - f.Zeile1), Vorzeichen(f.Spalte2 - f.Spalte1)};
    return static_cast<std::size_t>(std::find(Richtungen.begin(), Richtungen.end(), d) -
                                    Richtungen.begin());
}
}  // namespace bitbrett_detail

// The same windows listed by the cells they pass through. A cell lies in at most n windows per
// direction. Within a cell they go by direction (as in Richtungen), then by first cell row by
// row: the rule of thumb takes the first window that fits, so this order is part of its play.
template <int n>
struct Fenster_je_Zelle {
    static constexpr int Hoechstens = 4 * n;
    std::array<std::array<Bitbrett, Hoechstens>, Bitzahl> Masken{};
    std::array<int, Bitzahl> Anzahl{};
};

template <int n>
constexpr Fenster_je_Zelle<n> Nach_Zellen_ordnen() {
    constexpr auto& Folge = Fenster_in_Suchfolge<n>;
    std::array<std::size_t, Fenster_in_Suchfolge<n>.size()> Reihe{};
    for (std::size_t i = 0; i < Reihe.size(); ++i) Reihe[i] = i;
    auto Schluessel = [&](std::size_t i) {
        const Fenster& f = Folge[i];
        return bitbrett_detail::Richtung_von(f) * 100 + static_cast<std::size_t>(f.Zeile1 * 10) +
               static_cast<std::size_t>(f.Spalte1);
    };
    std::sort(Reihe.begin(), Reihe.end(),
              [&](std::size_t a, std::size_t b) { return Schluessel(a) < Schluessel(b); });
    Fenster_je_Zelle<n> t{};
    for (std::size_t i : Reihe) {
        for (int Bit = 0; Bit < Bitzahl; ++Bit) {
            if ((Folge[i].Maske >> Bit) & 1U) t.Masken[Bit][t.Anzahl[Bit]++] = Folge[i].Maske;
        }
    }
    return t;
}

inline constexpr auto Fuenfer = Nach_Zellen_ordnen<Rote_Reihe>();
inline constexpr auto Vierer = Nach_Zellen_ordnen<Blaue_Reihe>();

namespace bitbrett_detail {
// Every window stands once under each of its n cells, and nowhere else.
template <int n>
constexpr bool Jedes_Fenster_unter_jeder_Zelle(const Fenster_je_Zelle<n>& t) {
    int Eintraege = 0;
    for (int Bit = 0; Bit < Bitzahl; ++Bit) {
        for (int i = 0; i < t.Anzahl[Bit]; ++i)
            if (((t.Masken[Bit][i] >> Bit) & 1U) == 0) return false;
        Eintraege += t.Anzahl[Bit];
    }
    return Eintraege == n * static_cast<int>(Fenster_in_Suchfolge<n>.size());
}
}  // namespace bitbrett_detail
static_assert(bitbrett_detail::Jedes_Fenster_unter_jeder_Zelle(Fuenfer));
static_assert(bitbrett_detail::Jedes_Fenster_unter_jeder_Zelle(Vierer));

// Whether one more stone at Bit gives the side with stones Eigene a full window.
template <int n>
bool Vollendet(const Fenster_je_Zelle<n>& t, Bitbrett Eigene, int Bit) {
    const Bitbrett Feld = Eins << Bit;
    for (int i = 0; i < t.Anzahl[Bit]; ++i)
        if ((t.Masken[Bit][i] & ~Eigene) == Feld) return true;
    return false;
}
