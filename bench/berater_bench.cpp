// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor: how long it takes to answer, how well it plays, and how honest its chances are.
//
// Build in Release and run:
//     cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_BENCH=ON
//           -DVARNEL_TESTS=OFF
//     ninja -C build-bench berater_bench
//     build-bench/bench/berater_bench                 answer times (Google Benchmark)
//     build-bench/bench/berater_bench zeiten [Partien] [hint|table|simulating]
//                                                     answer times over every position of
//                                                     that many games, early, middle and late,
//                                                     with two busy threads beside it: median,
//                                                     95th percentile, slowest; of the settings
//                                                     the hint asks with unless told otherwise
//     build-bench/bench/berater_bench staerke [Partien] [Simulationen] [Kandidaten] [Spieler]
//                                                     whole games by the random player, the
//                                                     rule of thumb, the simulated games, the
//                                                     value table's look ahead and the advisor
//                                                     as the hint asks it, side by side; then
//                                                     each advisor's stated chances of winning
//                                                     against its wins. Spieler, e.g.
//                                                     "rule,table", plays only those named
//                                                     (random, rule, simulating, table, hint)
//     build-bench/bench/berater_bench rueckblick [Partien]
//                                                     the look back (bench/rueckblick_bench.cpp):
//                                                     the longest of that many games played for
//                                                     time valued whole, and 20 of their turns in
//                                                     a row; the what-if answer; the look back's
//                                                     advisor against the hint, turn by turn, and
//                                                     the hint's move played; its costs against
//                                                     paired play-outs over 80 turns of games by
//                                                     the rule of thumb and a random player
//
// The answer times use two threads. The strength run plays every game with the same dice for all
// players (game k has seed k), two games at a time, each advisor on one thread; the simulating
// one with 2000 simulated games per answer (Simulationen; 0 leaves it out) over the Kandidaten
// best moves by the rule of thumb, the hint with its own settings (Beratung_des_Tipps).
//
// To try other settings of the table's look ahead, or another table, on the "table" row and in
// "zeiten ... table": VARNEL_RAT="v=16" (Vorausblick) and VARNEL_TAFEL=path/to/file.gewichte.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/bench_tisch.h"
#include "engine/berater.h"
#include "engine/vorausschau.h"

namespace {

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
            // So is a win, without looking further.
            std::vector<Zugfolge> Zuege;
            Zuege_sammeln(Z.Feld_Spieler.Bits(), Z.Feld_Wuerfel.Bits(), -1, Zuege);
            for (const Zugfolge& f : Zuege)
                if (f.Ende == Spielausgang::gewonnen) return true;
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

// --- Answer times over many positions ------------------------------------------------------

// Every position with a first stone due in games 1 to Partien played by the advisor itself,
// asked again with the default settings (two threads) while two other threads keep both cores
// busy: the hint's answer on a machine that is doing something else.
}  // namespace

int Zeiten(int Partien, std::string_view Wie) {
    Beratung Fuer_die_Zeit = Beratung_des_Tipps();
    if (Wie == "table") {
        Fuer_die_Zeit.Simulieren = false;
        Anpassen(Fuer_die_Zeit);
    }
    if (Wie == "simulating") Fuer_die_Zeit.Simulieren = true;
    std::vector<Spielzustand> Stellungen;
    for (int k = 1; k <= Partien; ++k)
        Partie(static_cast<std::uint64_t>(k), [&](const Spielzustand& Z, int) {
            Stellungen.push_back(Z);
            Beratung E;
            E.Faeden = 1;
            return Berater_fragen(Z, E).Vorschlag;
        });
    std::atomic<bool> Ende{false};
    std::vector<std::jthread> Last;
    for (int i = 0; i < 2; ++i)
        Last.emplace_back([&] {
            volatile std::uint64_t x = 1;
            while (!Ende) x = x * 6364136223846793005ULL + 1;
        });
    // Early: up to 15 stones; middle: up to 35; late: more.
    std::array<std::vector<double>, 3> ms;
    for (const Spielzustand& Z : Stellungen) {
        const auto a = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Berater_fragen(Z, Fuer_die_Zeit));
        const double t =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
        const int n = Steine(Z);
        ms[n <= 15 ? 0 : n <= 35 ? 1 : 2].push_back(t);
    }
    Ende = true;
    std::printf(
        "Answer times of the %s on two threads, two other busy threads beside, over the "
        "positions of %d games played by the table's look ahead.\n\n",
        Fuer_die_Zeit.Simulieren ? "simulated games" : "table's look ahead", Partien);
    std::printf("%-22s %9s %9s %9s %9s\n", "stones on the board", "answers", "median", "95%",
                "slowest");
    const char* Namen[] = {"early (up to 15)", "middle (16 to 35)", "late (36 and more)"};
    std::vector<double> Alle;
    auto Zeile = [](const char* Name, std::vector<double> v) {
        if (v.empty()) return;
        std::sort(v.begin(), v.end());
        auto Q = [&](double q) {
            return v[std::min(v.size() - 1, static_cast<std::size_t>(q * v.size()))];
        };
        std::printf("%-22s %9zu %6.1f ms %6.1f ms %6.1f ms\n", Name, v.size(), Q(0.5), Q(0.95),
                    v.back());
    };
    for (std::size_t i = 0; i < 3; ++i) {
        Zeile(Namen[i], ms[i]);
        Alle.insert(Alle.end(), ms[i].begin(), ms[i].end());
    }
    Zeile("all", Alle);
    return 0;
}

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "staerke") {
        const int Partien = argc >= 3 ? std::atoi(argv[2]) : 1000;
        const int Simulationen = argc >= 4 ? std::atoi(argv[3]) : 2000;
        const int Kandidaten = argc >= 5 ? std::atoi(argv[4]) : Beratung{}.Kandidaten;
        return Staerke(Partien, Simulationen, Kandidaten, argc >= 6 ? argv[5] : "");
    }
    if (argc >= 2 && std::string_view(argv[1]) == "rueckblick")
        return Rueckblick(argc >= 3 ? std::atoi(argv[2]) : 40);
    if (argc >= 2 && std::string_view(argv[1]) == "zeiten")
        return Zeiten(argc >= 3 ? std::atoi(argv[2]) : 40, argc >= 4 ? argv[3] : "hint");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
