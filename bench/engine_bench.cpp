// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the engine on its own, without windows: the line search, the throw, and whole
// games played by a random player through the same entry points the main window uses.
//
// Build in Release and run:
//     cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_BENCH=ON
//           -DVARNEL_TESTS=OFF
//     ninja -C build-bench engine_bench && build-bench/bench/engine_bench

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>

#include "engine/reihen.h"
#include "engine/spiel.h"
#include "engine/spielzustand.h"
#include "engine/wuerfel.h"

namespace {

// Hands out a given list of draws, over and over; used to try every possible throw.
class Vorgegebener_Zufall final : public Zufallsquelle {
public:
    std::array<double, 5> Werte{};
    double Ziehen() override { return Werte[m_naechster++ % Werte.size()]; }
    void Zuruecksetzen() { m_naechster = 0; }

private:
    std::size_t m_naechster = 0;
};

// Everything a Spiel needs, owned in one place, and how its games ended.
struct Tisch {
    Spielzustand Z;
    Stilles_Spielbuch Buch;
    Stumme_Anzeige A;
    // Fixed seed: every run plays the same games, so runs can be compared.
    Saat_Zufall Zufall{0x5661726E656CULL};
    Spiel S{Z, Buch, A, Zufall};

    std::int64_t gewonnen = 0;
    std::int64_t verloren = 0;
    std::int64_t remis = 0;
    // Counts what an entry point gave; true when the game ended.
    bool Vorbei(Spielausgang a) {
        gewonnen += a == Spielausgang::gewonnen;
        verloren += a == Spielausgang::verloren;
        remis += a == Spielausgang::remis;
        return a != Spielausgang::offen;
    }
    std::int64_t Beendet() const { return gewonnen + verloren + remis; }
};

int Steine(const Spielzustand& Z) {
    const Bitbrett b = Z.Feld_Spieler.Bits() | Z.Feld_Wuerfel.Bits();
    return std::popcount(static_cast<std::uint64_t>(b)) +
           std::popcount(static_cast<std::uint64_t>(b >> 64));
}

// Colours in runs of at most two in every direction: the colour repeats every four columns and
// flips from row to row, which breaks up both diagonals as well.
bool Rot_im_Muster(int Zeile, int Spalte) {
    return (Spalte + 2 * Zeile) % 4 < 2;
}

// Columns filled from the base line up to the given top row, coloured by the pattern.
Spielzustand Brett_im_Muster(const std::array<int, Brettgroesse>& Oberste_Zeile) {
    Spielzustand Z;
    for (int Spalte = 1; Spalte <= Brettgroesse; ++Spalte) {
        for (int Zeile = Brettgroesse; Zeile >= Oberste_Zeile[Spalte - 1]; --Zeile) {
            if (Rot_im_Muster(Zeile, Spalte))
                Z.Feld_Spieler.setzen(Zeile, Spalte);
            else
                Z.Feld_Wuerfel.setzen(Zeile, Spalte);
        }
    }
    return Z;
}

// A late game in which neither side has a line yet: rows 6 to 9 full, row 5 half full.
Spielzustand Spaetes_Spiel() {
    return Brett_im_Muster({5, 6, 5, 6, 5, 6, 5, 6, 5});
}

// A middle game of about thirty stones on which no throw ends the game (checked before it is
// timed): no column is high enough to reach row 1, and the blue stones sit where three more
// cannot complete a line of four.
Spielzustand Mittleres_Spiel() {
    return Brett_im_Muster({6, 6, 6, 8, 8, 6, 7, 6, 6});
}

// The late game with row 5 completed as five red and four blue, and four blue on top of the
// red ones: both searches find a line and have to walk all their windows in order.
Spielzustand Spaetes_Spiel_mit_Reihen() {
    Spielzustand Z = Brett_im_Muster({6, 6, 6, 6, 6, 6, 6, 6, 6});
    for (int Spalte = 1; Spalte <= Brettgroesse; ++Spalte) {
        if (Spalte <= 5)
            Z.Feld_Spieler.setzen(5, Spalte);
        else
            Z.Feld_Wuerfel.setzen(5, Spalte);
    }
    for (int Spalte = 1; Spalte <= 4; ++Spalte) Z.Feld_Wuerfel.setzen(4, Spalte);
    return Z;
}

// --- Line search ----------------------------------------------------------------------------

// One scan of one board. The board passes through DoNotOptimize in every iteration so that the
// compiler cannot treat it as constant and hoist the scan out of the loop.
template <bool (*Pruefen)(const Spielzustand&, Spielanzeige&)>
void Scan_messen(benchmark::State& state, Spielzustand Z, bool Reihe_erwartet) {
    Stumme_Anzeige A;
    if (Pruefen(Z, A) != Reihe_erwartet) {
        state.SkipWithError(Reihe_erwartet ? "the board should hold a line"
                                           : "the board should hold no line");
        return;
    }
    state.counters["Steine"] = Steine(Z);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Z);
        bool Gefunden = Pruefen(Z, A);
        benchmark::DoNotOptimize(Gefunden);
    }
}

void BM_Vierer_leer(benchmark::State& state) {
    Scan_messen<Vierer_pruefen>(state, Spielzustand{}, false);
}
void BM_Fuenfer_leer(benchmark::State& state) {
    Scan_messen<Fuenfer_pruefen>(state, Spielzustand{}, false);
}
void BM_Vierer_spaet_ohne_Reihe(benchmark::State& state) {
    Scan_messen<Vierer_pruefen>(state, Spaetes_Spiel(), false);
}
void BM_Fuenfer_spaet_ohne_Reihe(benchmark::State& state) {
    Scan_messen<Fuenfer_pruefen>(state, Spaetes_Spiel(), false);
}
// Slow path: the board has a line, so all 180 (four) or 140 (five) windows are tested in order.
void BM_Vierer_mit_Reihe(benchmark::State& state) {
    Scan_messen<Vierer_pruefen>(state, Spaetes_Spiel_mit_Reihen(), true);
}
void BM_Fuenfer_mit_Reihe(benchmark::State& state) {
    Scan_messen<Fuenfer_pruefen>(state, Spaetes_Spiel_mit_Reihen(), true);
}
BENCHMARK(BM_Vierer_leer);
BENCHMARK(BM_Fuenfer_leer);
BENCHMARK(BM_Vierer_spaet_ohne_Reihe);
BENCHMARK(BM_Fuenfer_spaet_ohne_Reihe);
BENCHMARK(BM_Vierer_mit_Reihe);
BENCHMARK(BM_Fuenfer_mit_Reihe);

// --- The throw ------------------------------------------------------------------------------
//
// A throw changes the state, so every iteration has to start again from a throw-due state.
// Pausing the timer around that costs far more than the throw, so the reset is timed with it
// and measured on its own as well; the throw itself is the difference:
//
//   BM_Neues_Spiel                 a new game: the board cleared, four display calls
//   BM_Wuerfeln_mit_Neues_Spiel    a new game and then a throw onto the empty board
//                                  -> the throw alone = this minus BM_Neues_Spiel
//   BM_Zustand_kopieren/...        copying a prepared throw-due state over the game's state
//   BM_Wuerfeln_auf_Kopie/...      that copy and then a throw onto it
//                                  -> the throw alone = this minus BM_Zustand_kopieren

void BM_Neues_Spiel(benchmark::State& state) {
    Tisch T;
    for (auto _ : state) {
        T.S.Neues_Spiel();
        benchmark::DoNotOptimize(T.Z);
    }
}

void BM_Wuerfeln_mit_Neues_Spiel(benchmark::State& state) {
    Tisch T;
    for (auto _ : state) {
        T.S.Neues_Spiel();
        T.Vorbei(T.S.Wuerfeln());
        benchmark::DoNotOptimize(T.Z);
    }
    if (T.Beendet() != 0) state.SkipWithError("a throw onto an empty board ended");
}

// The prepared states, by the benchmark's argument.
Spielzustand Vorlage(std::int64_t Nummer) {
    return Nummer == 0 ? Spielzustand{} : Mittleres_Spiel();
}

// Whether some throw onto the state would end the game: every order of the dice and every
// face of each is played through the engine on a copy.
bool Ein_Wurf_beendet(const Spielzustand& Start) {
    Spielzustand Z;
    Stilles_Spielbuch Buch;
    Stumme_Anzeige A;
    Vorgegebener_Zufall Zufall;
    Spiel S{Z, Buch, A, Zufall};
    auto Mitte = [](int k, int Anzahl) { return (k - 0.5) / Anzahl; };
    for (int k1 = 1; k1 <= 3; ++k1)
        for (int k2 = 1; k2 <= 3; ++k2)
            for (int s1 = 1; s1 <= 6; ++s1)
                for (int s2 = 1; s2 <= 6; ++s2)
                    for (int s3 = 1; s3 <= 6; ++s3) {
                        if (k2 == k1) continue;
                        Zufall.Werte = {Mitte(k1, 3), Mitte(k2, 3), Mitte(s1, 6), Mitte(s2, 6),
                                        Mitte(s3, 6)};
                        Zufall.Zuruecksetzen();
                        Z = Start;
                        if (S.Wuerfeln() != Spielausgang::offen) return true;
                    }
    return false;
}

void BM_Zustand_kopieren(benchmark::State& state) {
    Tisch T;
    const Spielzustand Start = Vorlage(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(&Start);
        T.Z = Start;
        benchmark::DoNotOptimize(T.Z);
    }
}

void BM_Wuerfeln_auf_Kopie(benchmark::State& state) {
    Tisch T;
    const Spielzustand Start = Vorlage(state.range(0));
    // A throw that ends the game would add a whole new game to some iterations.
    if (Ein_Wurf_beendet(Start)) {
        state.SkipWithError("some throw ends the game on this board");
        return;
    }
    state.counters["Steine"] = Steine(Start);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&Start);
        T.Z = Start;
        T.S.Wuerfeln();
        benchmark::DoNotOptimize(T.Z);
    }
}

BENCHMARK(BM_Neues_Spiel);
BENCHMARK(BM_Wuerfeln_mit_Neues_Spiel);
// Argument 0: the empty board of a fresh game; 1: a middle game.
BENCHMARK(BM_Zustand_kopieren)->Arg(0)->Arg(1);
BENCHMARK(BM_Wuerfeln_auf_Kopie)->Arg(0)->Arg(1);

// --- Whole games ----------------------------------------------------------------------------

// Plays legal stones at random. Columns never have gaps (blue stones fall, red ones must rest
// on something), so the only cell open in a column is the one right above its top stone; the
// player picks among those and leaves out the ones touching its first stone of the turn, as
// the engine would refuse them.
class Zufallsspieler {
public:
    std::int64_t Wuerfe = 0;

    // Plays until the current game ends; false if the engine refused a move, which would mean
    // this player and the engine disagree on the rules.
    bool Partie_spielen(Tisch& T) {
        const std::int64_t Vorher = T.Beendet();
        auto Vorbei = [&] { return T.Beendet() != Vorher; };
        for (;;) {
            ++Wuerfe;
            if (T.Vorbei(T.S.Wuerfeln())) return true;
            if (!T.Z.Spieler) return false;

            if (!Stein_setzen(T, false)) return false;
            if (Vorbei()) return true;
            if (!T.Z.Zweiter_Zug) return false;

            if (!Stein_setzen(T, true)) return false;
            if (Vorbei()) return true;
            if (T.Z.Spieler) return false;
        }
    }

private:
    static constexpr std::array<Bitbrett, Brettgroesse> Spaltenmasken = [] {
        std::array<Bitbrett, Brettgroesse> m{};
        for (int Spalte = 1; Spalte <= Brettgroesse; ++Spalte)
            for (int Zeile = 1; Zeile <= Brettgroesse; ++Zeile)
                m[Spalte - 1] |= Bitbrett{1} << Raster::Bit(Zeile, Spalte);
        return m;
    }();

    static int Hoehe(Bitbrett Belegt, int Spalte) {
        const Bitbrett b = Belegt & Spaltenmasken[Spalte - 1];
        return std::popcount(static_cast<std::uint64_t>(b)) +
               std::popcount(static_cast<std::uint64_t>(b >> 64));
    }

    bool Stein_setzen(Tisch& T, bool Zweiter) {
        const Spielzustand& Z = T.Z;
        const Bitbrett Belegt = Z.Feld_Spieler.Bits() | Z.Feld_Wuerfel.Bits();
        std::array<int, Brettgroesse> Spalten{};
        std::array<int, Brettgroesse> Zeilen{};
        int Anzahl = 0;
        for (int Spalte = 1; Spalte <= Brettgroesse; ++Spalte) {
            const int Zeile = Brettgroesse - Hoehe(Belegt, Spalte);
            if (Zeile < 1) continue;
            if (Zweiter) {
                if (Spalte == Z.Zug1_Spalte && Zeile == Z.Zug1_Zeile - 1) continue;
                if (Zeile == Z.Zug1_Zeile && std::abs(Spalte - Z.Zug1_Spalte) == 1) continue;
            }
            Spalten[Anzahl] = Spalte;
            Zeilen[Anzahl] = Zeile;
            ++Anzahl;
        }
        if (Anzahl == 0) return false;
        const auto i = static_cast<std::size_t>(
            (static_cast<std::uint64_t>(m_generator()) * static_cast<std::uint64_t>(Anzahl)) >> 32);
        const Bitbrett Rot_vorher = Z.Feld_Spieler.Bits();
        T.Vorbei(T.S.Stein_setzen(Zeilen[i], Spalten[i]));
        // A game that ends clears the board, so "the red stones changed" covers that too.
        return Z.Feld_Spieler.Bits() != Rot_vorher;
    }

    std::mt19937 m_generator{20240611U};
};

// Whole games, start to end, through Wuerfeln and Stein_setzen with a stake of 0.
// items_per_second is games per second; the counters give the share of each ending and the
// average length of a game in turns (one turn = one throw).
void BM_Ganze_Partien(benchmark::State& state) {
    Tisch T;
    Zufallsspieler Spieler;
    T.S.Neues_Spiel();
    std::int64_t Partien = 0;
    for (auto _ : state) {
        if (!Spieler.Partie_spielen(T)) {
            state.SkipWithError("the engine refused a move of the random player");
            return;
        }
        ++Partien;
    }
    state.SetItemsProcessed(Partien);
    if (Partien > 0) {
        const double n = static_cast<double>(Partien);
        state.counters["gewonnen"] = static_cast<double>(T.gewonnen) / n;
        state.counters["verloren"] = static_cast<double>(T.verloren) / n;
        state.counters["remis"] = static_cast<double>(T.remis) / n;
        state.counters["Wuerfe"] = static_cast<double>(Spieler.Wuerfe) / n;
    }
}
BENCHMARK(BM_Ganze_Partien);

}  // namespace
