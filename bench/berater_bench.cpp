// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor: how long it takes to answer, and how well it plays.
//
// Build in Release and run:
//     cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_BENCH=ON
//           -DVARNEL_TESTS=OFF
//     ninja -C build-bench berater_bench
//     build-bench/bench/berater_bench                 answer times (Google Benchmark)
//     build-bench/bench/berater_bench staerke [Partien] [Simulationen] [Kandidaten]
//                                                     whole games by the random player, the
//                                                     rule of thumb and the advisor, side by side
//
// The answer times use the advisor's default settings, on two threads. The strength run plays
// every game with the same dice for all three players (game k has seed k), two games at a
// time, with the advisor on one thread each and, by default, 2000 simulated games per answer
// instead of the default's 6000 so that the run ends within the hour.

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/berater.h"
#include "engine/spiel.h"
#include "engine/spielzustand.h"
#include "engine/wuerfel.h"

namespace {

// Everything a Spiel needs; the record book keeps nothing.
struct Tisch {
    explicit Tisch(std::uint64_t Saat) : Zufall(Saat) {}
    Spielzustand Z;
    Stilles_Spielbuch Buch;
    Sprache Tysk = Sprache::Deutsch;
    Stumme_Anzeige A;
    Saat_Zufall Zufall;
    Spiel S{Z, Buch, Tysk, A, Zufall};
};

int Steine(const Spielzustand& Z) {
    const Bitbrett b = Z.Feld_Spieler.Bits() | Z.Feld_Wuerfel.Bits();
    return std::popcount(static_cast<std::uint64_t>(b)) +
           std::popcount(static_cast<std::uint64_t>(b >> 64));
}

// A player answers a state in which a stone is due with the stones to set.
using Spieler = std::function<Zug(const Spielzustand&, int Zug_nummer)>;

// Plays one game from the start; the result is the game's ending (1 won, 0 drawn, -1 lost).
// Stop_bei, when given, is called before every move and may end the game early by returning true.
int Partie(std::uint64_t Saat, const Spieler& Wer,
           const std::function<bool(const Spielzustand&)>& Stop_bei = {}) {
    Tisch T(Saat);
    T.S.Neues_Spiel();
    Spielausgang a = Spielausgang::offen;
    for (int n = 0;; ++n) {
        if ((a = T.S.Wuerfeln()) != Spielausgang::offen) break;
        if (Stop_bei && Stop_bei(T.Z)) return 2;
        const Zug z = Wer(T.Z, n);
        if ((a = T.S.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte)) != Spielausgang::offen) break;
        if (!z.Zweiter) std::abort();  // a move that does not end the game has two stones
        if ((a = T.S.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte)) != Spielausgang::offen)
            break;
        if (T.Z.Spieler) std::abort();  // a stone was refused
    }
    return a == Spielausgang::gewonnen ? 1 : a == Spielausgang::verloren ? -1 : 0;
}

Zug Nach_Faustregel(const Spielzustand& Z, int) {
    return Faustregel(Z);
}

// --- Answer times ---------------------------------------------------------------------------

// The first state, in games played by the rule of thumb from seeds 1, 2, ..., with a first stone
// due, at least the given number of stones on the board, no stone possible in row 1 and no
// move that wins at once.
Spielzustand Stellung_mit(int Mindestens) {
    for (std::uint64_t Saat = 1;; ++Saat) {
        Spielzustand Gefunden;
        Partie(Saat, Nach_Faustregel, [&](const Spielzustand& Z) {
            if (Steine(Z) < Mindestens) return false;
            // A stone in row 1 would end the game drawn; where one is possible, a losing
            // position is answered by that at once, without simulating.
            for (const Zelle& c : Erlaubte_Steine(Z))
                if (c.Zeile == 1) return true;
            // So is a win; the advisor then plays no game, which one game is enough to see.
            Beratung Ein_Spiel;
            Ein_Spiel.Simulationen = 1;
            if (Berater_fragen(Z, Ein_Spiel).Simulationen == 0) return true;
            Gefunden = Z;
            return true;
        });
        if (Gefunden.Spieler) return Gefunden;
    }
}

void BM_Rat(benchmark::State& state, int Mindestens) {
    const Spielzustand Z = Stellung_mit(Mindestens);
    Rat r;
    for (auto _ : state) {
        r = Berater_fragen(Z);
        benchmark::DoNotOptimize(r);
    }
    state.counters["Steine"] = Steine(Z);
    state.counters["Gewinn"] = r.Gewinn;
    state.counters["Remis"] = r.Remis;
    state.counters["Verlust"] = r.Verlust;
    state.counters["Spiele_Rat"] = r.Simulationen;
}
// Early: right after the first throw; middle: about a quarter of the board; crowded: half.
BENCHMARK_CAPTURE(BM_Rat, frueh, 3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Rat, mitte, 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Rat, voll, 40)->Unit(benchmark::kMillisecond)->UseRealTime();

// One simulated game from the middle position: the unit of the advisor's work.
void BM_Faustregel_Partie(benchmark::State& state) {
    std::uint64_t Saat = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Partie(++Saat, Nach_Faustregel));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Faustregel_Partie);

// --- Strength -------------------------------------------------------------------------------

struct Bilanz {
    std::int64_t Gewonnen = 0, Remis = 0, Verloren = 0;
    std::int64_t Partien() const { return Gewonnen + Remis + Verloren; }
};

// Share and Wilson's 95% interval, as "12.3% (11.7-12.9)".
std::string Anteil(std::int64_t k, std::int64_t n) {
    const double z = 1.959964, p = static_cast<double>(k) / n, nn = static_cast<double>(n);
    const double Mitte = (p + z * z / (2 * nn)) / (1 + z * z / nn);
    const double Breite =
        z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / (1 + z * z / nn);
    char Text[64];
    std::snprintf(Text, sizeof Text, "%5.1f%% (%4.1f-%4.1f)", 100 * p, 100 * (Mitte - Breite),
                  100 * (Mitte + Breite));
    return Text;
}

// Games 1 to Partien, two at a time; the sum does not depend on which thread played which game.
Bilanz Spielen(int Partien, const Spieler& Wer) {
    std::atomic<int> Naechste{1};
    std::array<Bilanz, 2> Je_Faden{};
    auto Arbeiten = [&](Bilanz& B) {
        for (int k; (k = Naechste.fetch_add(1)) <= Partien;) {
            const int e = Partie(static_cast<std::uint64_t>(k), Wer);
            (e > 0 ? B.Gewonnen : e < 0 ? B.Verloren : B.Remis)++;
        }
    };
    {
        std::jthread Zweiter(Arbeiten, std::ref(Je_Faden[1]));
        Arbeiten(Je_Faden[0]);
    }
    return {Je_Faden[0].Gewonnen + Je_Faden[1].Gewonnen, Je_Faden[0].Remis + Je_Faden[1].Remis,
            Je_Faden[0].Verloren + Je_Faden[1].Verloren};
}

int Staerke(int Partien, int Simulationen, int Kandidaten) {
    const std::vector<std::pair<const char*, Spieler>> Spielerliste = {
        {"random",
         [](const Spielzustand& Z, int n) {
             // Its own numbers, from the position, so that the dice stay the same as for the
             // others.
             std::mt19937_64 g(Z.Feld_Spieler.Bits() ^ (Z.Feld_Wuerfel.Bits() >> 7) ^
                               static_cast<std::uint64_t>(n));
             auto Zufaellig = [&](const Spielzustand& S) {
                 const std::vector<Zelle> e = Erlaubte_Steine(S);
                 return e[g() % e.size()];
             };
             Zug z{Zufaellig(Z), std::nullopt};
             Spielzustand Nach = Z;
             Nach.Feld_Spieler.setzen(z.Erster.Zeile, z.Erster.Spalte);
             Nach.Zweiter_Zug = true;
             Nach.Zug1_Zeile = z.Erster.Zeile;
             Nach.Zug1_Spalte = z.Erster.Spalte;
             if (z.Erster.Zeile > 1) z.Zweiter = Zufaellig(Nach);
             return z;
         }},
        {"rule of thumb", Nach_Faustregel},
        {"advisor",
         [Simulationen, Kandidaten](const Spielzustand& Z, int n) {
             Beratung E;
             E.Simulationen = Simulationen;
             E.Kandidaten = Kandidaten;
             E.Faeden = 1;
             E.Saat = Z.Feld_Spieler.Bits() ^ (Z.Feld_Wuerfel.Bits() >> 7) ^
                      static_cast<std::uint64_t>(n);
             return Berater_fragen(Z, E).Vorschlag;
         }},
    };
    std::printf(
        "%d games each, the same dice for every player; advisor with %d simulated games "
        "over at most %d candidates per answer.\nShares with 95%% intervals (Wilson).\n\n",
        Partien, Simulationen, Kandidaten);
    std::printf("%-14s %-22s %-22s %-22s %s\n", "player", "won", "drawn", "lost", "seconds");
    for (const auto& [Name, Wer] : Spielerliste) {
        // 0 simulations: the two quick players only.
        if (Simulationen <= 0 && Name == std::string_view("advisor")) continue;
        const auto Anfang = std::chrono::steady_clock::now();
        const Bilanz B = Spielen(Partien, Wer);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Anfang).count();
        std::printf("%-14s %-22s %-22s %-22s %.0f\n", Name, Anteil(B.Gewonnen, B.Partien()).c_str(),
                    Anteil(B.Remis, B.Partien()).c_str(), Anteil(B.Verloren, B.Partien()).c_str(),
                    s);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "staerke") {
        const int Partien = argc >= 3 ? std::atoi(argv[2]) : 10000;
        const int Simulationen = argc >= 4 ? std::atoi(argv[3]) : 2000;
        const int Kandidaten = argc >= 5 ? std::atoi(argv[4]) : Beratung{}.Kandidaten;
        return Staerke(Partien, Simulationen, Kandidaten);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
