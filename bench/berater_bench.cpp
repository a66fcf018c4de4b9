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
//                                                     the look back's valuation of whole games
//                                                     played by the table's look ahead, every
//                                                     turn as the look back values it on two
//                                                     threads: time per game and per 20 turns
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
#include "engine/rueckblick.h"
#include "engine/spiel.h"
#include "engine/spielzustand.h"
#include "engine/vorausschau.h"
#include "engine/wuerfel.h"
#include "sitzung/partienverlauf.h"

namespace {

// Everything a Spiel needs; the record book keeps nothing.
struct Tisch {
    explicit Tisch(std::uint64_t Saat) : Zufall(Saat) {}
    Spielzustand Z;
    Stilles_Spielbuch Buch;
    Stumme_Anzeige A;
    Saat_Zufall Zufall;
    Spiel S{Z, Buch, A, Zufall};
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

// Another table than the advisor's own, from VARNEL_TAFEL, for the "table" row.
const Wertetafel* Eigene_Tafel() {
    static const Wertetafel* t = []() -> const Wertetafel* {
        const char* d = std::getenv("VARNEL_TAFEL");
        if (!d) return nullptr;
        static Wertetafel w;
        if (auto f = w.Laden(d)) {
            std::fprintf(stderr, "%s\n", f->c_str());
            std::exit(1);
        }
        return &w;
    }();
    return t;
}

// Settings of the "table" row from VARNEL_RAT, e.g. "v=16": v Vorausblick, s Simulieren (0 or
// 1), n Simulationen.
void Anpassen(Beratung& E) {
    E.Tafel = Eigene_Tafel();
    const char* t = std::getenv("VARNEL_RAT");
    if (!t) return;
    std::string s(t);
    for (std::size_t i = 0; i + 2 < s.size() + 1;) {
        const char k = s[i];
        const std::size_t j = s.find(' ', i);
        const std::string w =
            s.substr(i + 2, j == std::string::npos ? std::string::npos : j - i - 2);
        if (k == 'v') E.Vorausblick = std::atoi(w.c_str());
        if (k == 's') E.Simulieren = w == "1";
        if (k == 'n') E.Simulationen = std::atoi(w.c_str());
        if (j == std::string::npos) break;
        i = j + 1;
    }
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

// --- The look back ------------------------------------------------------------------------

int Rueckblick(int Partien) {
    const Wertetafel* Tafel = Wertetafel_des_Beraters();
    if (Tafel == nullptr) return 1;
    std::vector<double> Je_Partie, Je_20, Je_Runde;
    std::vector<int> Runden;
    for (int k = 1; k <= Partien; ++k) {
        Tisch T(static_cast<std::uint64_t>(k));
        Partienverlauf V;
        T.S.Verlauf_fuehren(&V);
        T.S.Neues_Spiel();
        Beratung E;
        E.Faeden = 1;
        while (!V.Letzte()) {
            if (T.S.Wuerfeln() != Spielausgang::offen) break;
            const Zug z = Berater_fragen(T.Z, E).Vorschlag;
            if (T.S.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte) != Spielausgang::offen) break;
            if (z.Zweiter) T.S.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte);
        }
        const Spielverlauf& v = *V.Letzte();
        double s = 0;
        for (const Spielrunde& r : v.Runden) {
            const auto a = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Runde_bewerten(*Tafel, r));
            Je_Runde.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
            s += Je_Runde.back();
        }
        Je_Partie.push_back(s);
        Je_20.push_back(s / static_cast<double>(v.Runden.size()) * 20);
        Runden.push_back(static_cast<int>(v.Runden.size()));
    }
    auto Zeile = [](const char* Name, std::vector<double> v, const char* Einheit) {
        std::sort(v.begin(), v.end());
        auto Q = [&](double q) {
            return v[std::min(v.size() - 1, static_cast<std::size_t>(q * v.size()))];
        };
        std::printf("%-28s %8.2f %s %8.2f %s %8.2f %s\n", Name, Q(0.5), Einheit, Q(0.95), Einheit,
                    v.back(), Einheit);
    };
    std::printf(
        "The look back's valuation of %d whole games played by the table's look ahead, "
        "every move of each turn looked a throw ahead, on two threads.\n\n",
        Partien);
    std::printf("%-28s %10s %10s %10s\n", "", "median", "95%", "slowest");
    Zeile("turns a game", std::vector<double>(Runden.begin(), Runden.end()), "  ");
    Zeile("a whole game", Je_Partie, "s ");
    Zeile("20 turns, at each game's rate", Je_20, "s ");
    // Games this long are rare: the 20 slowest turns of all games, as one game, bound any.
    std::sort(Je_Runde.rbegin(), Je_Runde.rend());
    double Langsamste = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(20, Je_Runde.size()); ++i)
        Langsamste += Je_Runde[i];
    std::printf("%-28s %10s %10s %8.2f s\n", "the 20 slowest turns of all", "", "", Langsamste);
    return 0;
}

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

// The chances of winning a player stated during the game being played on this thread.
thread_local std::vector<double> Angesagt;

// Stated chances by tenths: how many, their mean, and how many of their games were won.
struct Eichung {
    std::array<std::int64_t, 10> Anzahl{}, Gewonnen{};
    std::array<double, 10> Summe{};
    void Zaehlen(double p, bool gewonnen) {
        const auto i = static_cast<std::size_t>(std::clamp(static_cast<int>(p * 10), 0, 9));
        ++Anzahl[i];
        Summe[i] += p;
        Gewonnen[i] += gewonnen;
    }
    Eichung& operator+=(const Eichung& e) {
        for (std::size_t i = 0; i < 10; ++i) {
            Anzahl[i] += e.Anzahl[i];
            Gewonnen[i] += e.Gewonnen[i];
            Summe[i] += e.Summe[i];
        }
        return *this;
    }
};

// Games 1 to Partien, two at a time; the sum does not depend on which thread played which game.
Bilanz Spielen(int Partien, const Spieler& Wer, Eichung& Eich) {
    std::atomic<int> Naechste{1};
    std::array<Bilanz, 2> Je_Faden{};
    std::array<Eichung, 2> Eich_je_Faden{};
    auto Arbeiten = [&](std::size_t f) {
        Bilanz& B = Je_Faden[f];
        for (int k; (k = Naechste.fetch_add(1)) <= Partien;) {
            Angesagt.clear();
            const int e = Partie(static_cast<std::uint64_t>(k), Wer);
            (e > 0 ? B.Gewonnen : e < 0 ? B.Verloren : B.Remis)++;
            for (double p : Angesagt) Eich_je_Faden[f].Zaehlen(p, e > 0);
        }
    };
    {
        std::jthread Zweiter(Arbeiten, std::size_t{1});
        Arbeiten(0);
    }
    Eich += Eich_je_Faden[0];
    Eich += Eich_je_Faden[1];
    return {Je_Faden[0].Gewonnen + Je_Faden[1].Gewonnen, Je_Faden[0].Remis + Je_Faden[1].Remis,
            Je_Faden[0].Verloren + Je_Faden[1].Verloren};
}

Zug Zufallszug(const Spielzustand& Z, int n) {
    // Its own numbers, from the position, so that the dice stay the same as for the others.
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
}

void Eichung_drucken(const char* Name, const Eichung& E) {
    std::printf("\n%s: stated chance of winning against the share of those games won\n", Name);
    std::printf("%-10s %8s %8s %-22s %s\n", "stated", "answers", "mean", "won", "off by");
    for (std::size_t i = 0; i < 10; ++i) {
        if (E.Anzahl[i] == 0) continue;
        const double Mittel = E.Summe[i] / E.Anzahl[i];
        const double Beob = static_cast<double>(E.Gewonnen[i]) / E.Anzahl[i];
        std::printf("%3zu-%3zu%%   %8lld %7.1f%% %-22s %+5.1f%s\n", 10 * i, 10 * i + 10,
                    static_cast<long long>(E.Anzahl[i]), 100 * Mittel,
                    Anteil(E.Gewonnen[i], E.Anzahl[i]).c_str(), 100 * (Beob - Mittel),
                    E.Anzahl[i] < 50 ? "  (fewer than 50)" : "");
    }
}

int Staerke(int Partien, int Simulationen, int Kandidaten, std::string_view Wer_spielt) {
    auto Saat_aus = [](const Spielzustand& Z, int n) {
        return Z.Feld_Spieler.Bits() ^ (Z.Feld_Wuerfel.Bits() >> 7) ^ static_cast<std::uint64_t>(n);
    };
    struct Eintrag {
        const char* Name;
        Spieler Wer;
        bool Eichen;
    };
    auto Beratend = [=](Beratung E) -> Spieler {
        return [=](const Spielzustand& Z, int n) {
            Beratung F = E;
            F.Faeden = 1;
            F.Saat = Saat_aus(Z, n);
            const Rat r = Berater_fragen(Z, F);
            Angesagt.push_back(r.Gewinn);
            return r.Vorschlag;
        };
    };
    auto Mit = [&](std::string_view Name) {
        return Wer_spielt.empty() || Wer_spielt.find(Name) != std::string_view::npos;
    };
    std::vector<Eintrag> Spielerliste;
    if (Mit("random")) Spielerliste.push_back({"random", Zufallszug, false});
    if (Mit("rule")) Spielerliste.push_back({"rule of thumb", Nach_Faustregel, false});
    if (Simulationen > 0 && Mit("simulating")) {
        Beratung E;
        E.Simulieren = true;
        E.Simulationen = Simulationen;
        E.Kandidaten = Kandidaten;
        Spielerliste.push_back({"simulating", Beratend(E), true});
    }
    if (Mit("table")) {
        Beratung E;
        E.Simulieren = false;
        Anpassen(E);
        Spielerliste.push_back({"table", Beratend(E), true});
    }
    if (Mit("hint")) Spielerliste.push_back({"hint", Beratend(Beratung_des_Tipps()), true});
    const Wertetafel* T = Wertetafel_des_Beraters();
    const Beratung Tipp = Beratung_des_Tipps();
    std::printf(
        "%d games each, the same dice for every player. table: %s, looking %d moves a throw "
        "ahead;\nsimulating: %d simulated games over at most %d candidates per answer; hint: the "
        "settings the hint asks with (%s).\nShares with 95%% intervals (Wilson).\n\n",
        Partien, T ? "the value table" : "NO value table (simulating instead)",
        Beratung{}.Vorausblick, Simulationen, Kandidaten,
        Tipp.Simulieren ? (std::to_string(Tipp.Simulationen) + " simulated games").c_str()
                        : "the table's look ahead");
    std::printf("%-14s %-22s %-22s %-22s %s\n", "player", "won", "drawn", "lost", "seconds");
    std::vector<std::pair<const char*, Eichung>> Eichungen;
    for (const auto& [Name, Wer, Eichen] : Spielerliste) {
        const auto Anfang = std::chrono::steady_clock::now();
        Eichung Eich;
        const Bilanz B = Spielen(Partien, Wer, Eich);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Anfang).count();
        std::printf("%-14s %-22s %-22s %-22s %.0f\n", Name, Anteil(B.Gewonnen, B.Partien()).c_str(),
                    Anteil(B.Remis, B.Partien()).c_str(), Anteil(B.Verloren, B.Partien()).c_str(),
                    s);
        std::fflush(stdout);
        if (Eichen) Eichungen.emplace_back(Name, Eich);
    }
    for (const auto& [Name, E] : Eichungen) Eichung_drucken(Name, E);
    return 0;
}

}  // namespace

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
