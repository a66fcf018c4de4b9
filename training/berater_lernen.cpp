// SPDX-License-Identifier: GPL-3.0-or-later
// Learns the advisor's value table (engine/wertetafel.h) from games it plays against the dice.
//
//     berater_lernen PARTIEN SAAT DATEI
//
// Temporal-difference learning on the boards after the player's move: each such board's value is
// moved towards the value of the board after the next move, or towards the end the throw between
// them made. The player always takes the move the table rates best (won minus lost); the dice
// give all the variety the games need. One thread, the dice from the seed and nothing else: the
// same arguments give the same file, byte for byte, on the same build.
//
// Every 100,000 games it plays 2,000 games on fixed dice without learning and prints the shares,
// so the progress can be followed.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/vorausschau.h"
#include "engine/wertetafel.h"
#include "engine/wuerfel.h"

namespace {

// The 216 faces of the dice, each as its set of columns: a draw picks one.
std::array<std::array<std::uint8_t, 3>, 216> Wuerfe() {
    std::array<std::array<std::uint8_t, 3>, 216> w{};
    std::size_t k = 0;
    for (const Wurfmenge& m : Wurfmengen())
        for (int i = 0; i < m.Gewicht; ++i) w[k++] = m.Spalten;
    return w;
}

struct Ergebnis {
    int Gewonnen = 0, Remis = 0, Verloren = 0;
};

// One game from the empty board; learns on the way when Schritt is above 0.
Spielausgang Partie(Wertetafel& T, Saat_Zufall& Z, float Schritt) {
    static const auto Alle = Wuerfe();
    Bitbrett Rot = 0, Blau = 0;
    Merkmale Vorher;
    bool Hat_vorher = false;
    for (;;) {
        const auto& w = Alle[static_cast<std::size_t>(216 * Z.Ziehen())];
        const Spielausgang e = Abwerfen(Rot, Blau, w);
        if (e != Spielausgang::offen) {
            if (Hat_vorher && Schritt > 0) T.Lernen(Vorher, Endchancen(e), Schritt);
            return e;
        }
        Bitbrett Danach = Rot;
        Spielausgang Ende = Spielausgang::offen;
        const Chancen c = Bester_Zug(T, Rot, Blau, &Danach, &Ende);
        if (Hat_vorher && Schritt > 0) T.Lernen(Vorher, c, Schritt);
        if (Ende != Spielausgang::offen) return Ende;
        Rot = Danach;
        Wertetafel::Merkmale_lesen(Rot, Blau, Vorher);
        Hat_vorher = true;
    }
}

Ergebnis Pruefen(Wertetafel& T, int Partien) {
    Ergebnis E;
    for (int k = 1; k <= Partien; ++k) {
        Saat_Zufall Z(Mischen(static_cast<std::uint64_t>(k)));
        const Spielausgang a = Partie(T, Z, 0);
        (a == Spielausgang::gewonnen   ? E.Gewonnen
         : a == Spielausgang::verloren ? E.Verloren
                                       : E.Remis)++;
    }
    return E;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: berater_lernen PARTIEN SAAT DATEI\n");
        return 2;
    }
    const long Partien = std::atol(argv[1]);
    const std::uint64_t Saat = std::strtoull(argv[2], nullptr, 0);
    Wertetafel T;
    Saat_Zufall Z(Saat);
    // The step per entry: a whole board moves by the share below of its error, as every window
    // and the constant take the same step. Smaller towards the end, to settle.
    constexpr float Je_Brett[] = {0.05F, 0.02F, 0.008F};
    const auto Anfang = std::chrono::steady_clock::now();
    for (long k = 1; k <= Partien; ++k) {
        const float Anteil = static_cast<float>(k) / static_cast<float>(Partien);
        const float Schritt = (Anteil < 0.4F   ? Je_Brett[0]
                               : Anteil < 0.7F ? Je_Brett[1]
                                               : Je_Brett[2]) /
                              (Fenster_je_Brett + 1);
        Partie(T, Z, Schritt);
        if (k % 100000 == 0 || k == Partien) {
            const Ergebnis E = Pruefen(T, 2000);
            const double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - Anfang).count();
            std::printf("%ld games, %.0f s: won %.1f%%, drawn %.1f%%, lost %.1f%%\n", k, s,
                        E.Gewonnen / 20.0, E.Remis / 20.0, E.Verloren / 20.0);
            std::fflush(stdout);
        }
    }
    if (!T.Speichern(argv[3])) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("%s: %zu floats, checksum %016llx\n", argv[3], 2 * Wertetafel::Eintraege(),
                static_cast<unsigned long long>(T.Pruefsumme()));
    return 0;
}
