// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A learned value of a board on which the next throw is due: the chances of winning and of
// losing from there, as the sum of small lookup tables over the board's windows.
//
// Every window of five (the red lines) and of four (the blue lines) reads its cells, each as one
// of five kinds: empty and out of reach, empty one above a cell a stone may take, empty and open
// now, red, blue. The kinds give an index into the table of the window's group; windows that run
// the same way from the same row share one group, since the dice hit every column equally often
// and only the height of a line tells them apart. Each entry holds two numbers, one for winning
// and one for losing, and the value is their sums over all windows.
//
// The tables are learned from games the value plays against the dice (training/), and loaded
// from a file (wertetafel_datei.cpp) that carries its own length and checksum: a table that does
// not fit is refused, never half used.
//
// The file also carries two curves that turn the chances the advisor works out into the share
// of games it actually wins and loses from such answers: the table learns the value of its own
// greedy play, and the advisor, looking a throw further, plays better than that. The curves are
// measured after the training, on games of their own (training/berater_lernen.cpp, "eichen").

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/bitbrett.h"

// The chances from a board with a throw due; a draw is what is left of 1.
struct Chancen {
    float Gewinn = 0;
    float Verlust = 0;
    // What a move is chosen by: won minus lost, as the advisor has always ranked.
    float Wert() const { return Gewinn - Verlust; }
};

inline constexpr int Zellarten = 5;
inline constexpr int Fenster_je_Brett = 140 + 180;  // windows of five, then of four

// Where a board's windows read their entries: one index per window.
using Merkmale = std::array<std::uint32_t, Fenster_je_Brett>;

// A rising curve through a few points, and on from the first to (0, 0) and from the last to
// (1, 1).
struct Eichkurve {
    static constexpr int Punkte = 10;
    std::array<float, Punkte> x{}, y{};
    // The line y = x.
    Eichkurve();
    float operator()(float p) const;
};

class Wertetafel {
public:
    // Entries, each two numbers (winning, losing), plus the two constants at the end.
    static std::size_t Eintraege();
    // The file: an 8-byte mark, the format, the number of floats, the FNV-1a checksum of the
    // floats, then the floats (little-endian IEEE 754): the entries, then the x and the y of the
    // winning curve, then those of the losing curve, then (format 3) those of the hint's winning
    // and losing curves. A file of format 2 has no hint's curves: they are then y = x.
    static constexpr std::size_t Kopfgroesse = 8 + 4 + 4 + 8;

    // All zero: every board worth a draw.
    Wertetafel();

    static void Merkmale_lesen(Bitbrett Rot, Bitbrett Blau, Merkmale& m);
    Chancen Schaetzen(const Merkmale& m) const;
    Chancen Schaetzen(Bitbrett Rot, Bitbrett Blau) const {
        Merkmale m;
        Merkmale_lesen(Rot, Blau, m);
        return Schaetzen(m);
    }
    // Moves the two sums towards the given chances, each entry by Schritt times the error.
    void Lernen(const Merkmale& m, Chancen Ziel, float Schritt);

    // Empty when the file is read whole and fits; otherwise why not, in a line for the log.
    std::optional<std::string> Laden(const std::filesystem::path& Datei);
    bool Speichern(const std::filesystem::path& Datei) const;
    std::uint64_t Pruefsumme() const;

    // From the chances the advisor works out to those it states.
    Eichkurve Gewinn_eichung, Verlust_eichung;
    Chancen Geeicht(Chancen c) const;
    // From the chances the look ahead states (through the curves above) for a move the simulated
    // games chose to those the hint states: the simulated games choose better moves than the
    // look ahead in some positions, and those moves win more often than the table says.
    Eichkurve Tipp_gewinn_eichung, Tipp_verlust_eichung;
    Chancen Tipp_geeicht(Chancen c) const;

private:
    friend class Brettbewertung;
    std::vector<float> Alle_Zahlen() const;
    std::vector<float> m_werte;  // entry i: [2 i] winning, [2 i + 1] losing
};

// The values of the boards one move leads to from one board: a move changes few cells (its stones,
// and above each the cell that comes into reach and the one above that), so only the windows
// through those are read again, a third of all or less. The same values as Schaetzen, up to the
// order in which the floats are added.
class Brettbewertung {
public:
    Brettbewertung(const Wertetafel& Tafel, Bitbrett Rot, Bitbrett Blau);
    // The value with red stones added at the bits a and, when not negative, b (b resting on the
    // board after a).
    Chancen Mit(int a, int b) const;

private:
    const Wertetafel& m_tafel;
    std::array<std::uint8_t, Bitzahl> m_zelle{};
    Merkmale m_merkmale{};
    float m_gewinn = 0, m_verlust = 0;
};

// FNV-1a over bytes: a damaged byte anywhere changes it.
std::uint64_t Pruefsumme_von(const unsigned char* Daten, std::size_t Laenge);
