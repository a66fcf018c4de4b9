// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games by each player on the same dice, and how honest each advisor's stated chances are.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/bench_tisch.h"
#include "engine/faustregel.h"

namespace {

// --- Strength -------------------------------------------------------------------------------

struct Bilanz {
    std::int64_t Gewonnen = 0, Remis = 0, Verloren = 0;
    std::int64_t Partien() const { return Gewonnen + Remis + Verloren; }
};

// Share and Wilson's 95% interval, as "12.3% (11.7-12.9)".
std::string Anteil(std::int64_t k, std::int64_t n) {
    // Wilson's score interval for k of n at 95% (z is the two-sided normal quantile): the centre
    // is pulled towards one half and the width stays above zero even when k is 0 or n. For k = 0,
    // n = 100: centre = 0.0192 / 1.0384 ≈ 0.0185 and width ≈ 1.96 × 0.0098 / 1.0384 ≈ 0.0185, so
    // the text reads "0.0% (0.0-3.7)".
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
    // Slot i holds the stated chances from i/10 up to (i+1)/10; Summe gives their mean, and
    // Gewonnen counts those whose game ended won.
    std::array<std::int64_t, 10> Anzahl{}, Gewonnen{};
    std::array<double, 10> Summe{};
    void Zaehlen(double p, bool gewonnen) {
        // The clamp puts a chance of exactly 1.0 (index 10) into the top slot and anything below 0
        // into slot 0; 0.37 lands in slot 3.
        const auto i = static_cast<std::size_t>(std::clamp(static_cast<int>(p * 10), 0, 9));
        ++Anzahl[i];
        Summe[i] += p;
        Gewonnen[i] += gewonnen;
    }
    // Merges one thread's tallies into another, slot by slot.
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
    // Starting at 1 numbers the games 1 to Partien; each number goes to exactly one thread and
    // serves as the game's seed, which is how every player gets the same dice.
    std::atomic<int> Naechste{1};
    // Each thread counts into its own slot, so no count is shared while both run; the slots are
    // added up only after the join.
    std::array<Bilanz, 2> Je_Faden{};
    std::array<Eichung, 2> Eich_je_Faden{};
    auto Arbeiten = [&](std::size_t f) {
        Bilanz& B = Je_Faden[f];
        for (int k; (k = Naechste.fetch_add(1)) <= Partien;) {
            // Angesagt is per thread, so clearing it here leaves only the chances stated during
            // this game, which the advisor closures push on the same thread.
            Angesagt.clear();
            const int e = Partie(static_cast<std::uint64_t>(k), Wer);
            (e > 0 ? B.Gewonnen : e < 0 ? B.Verloren : B.Remis)++;
            // Every chance stated in the game is scored against the same outcome: whether this
            // game was won.
            for (double p : Angesagt) Eich_je_Faden[f].Zaehlen(p, e > 0);
        }
    };
    {
        // The jthread joins when this block ends, so the sums below see both threads' games.
        std::jthread Zweiter(Arbeiten, std::size_t{1});
        Arbeiten(0);
    }
    Eich += Eich_je_Faden[0];
    Eich += Eich_je_Faden[1];
    return {Je_Faden[0].Gewonnen + Je_Faden[1].Gewonnen, Je_Faden[0].Remis + Je_Faden[1].Remis,
            Je_Faden[0].Verloren + Je_Faden[1].Verloren};
}

void Eichung_drucken(const char* Name, const Eichung& E) {
    std::printf("\n%s: stated chance of winning against the share of those games won\n", Name);
    std::printf("%-10s %8s %8s %-22s %s\n", "stated", "answers", "mean", "won", "off by");
    for (std::size_t i = 0; i < 10; ++i) {
        if (E.Anzahl[i] == 0) continue;
        const double Mittel = E.Summe[i] / E.Anzahl[i];
        const double Beob = static_cast<double>(E.Gewonnen[i]) / E.Anzahl[i];
        // "off by" is the share won minus the mean stated chance, in percentage points; positive
        // means the advisor undersold its chances.
        std::printf("%3zu-%3zu%%   %8lld %7.1f%% %-22s %+5.1f%s\n", 10 * i, 10 * i + 10,
                    static_cast<long long>(E.Anzahl[i]), 100 * Mittel,
                    Anteil(E.Gewonnen[i], E.Anzahl[i]).c_str(), 100 * (Beob - Mittel),
                    E.Anzahl[i] < 50 ? "  (fewer than 50)" : "");
    }
}

struct Eintrag {
    const char* Name;
    Spieler Wer;
    bool Eichen;
};

// The players named in Wer_spielt (all when empty), each with whether its chances are checked.
std::vector<Eintrag> Spieler_waehlen(int Simulationen, int Kandidaten,
                                     std::string_view Wer_spielt) {
    // The seed comes only from the two boards and the turn number, so an answer does not depend on
    // which thread asked.
    auto Saat_aus = [](const Spielzustand& Z, int n) {
        return Z.Feld_Spieler.Bits() ^ (Z.Feld_Wuerfel.Bits() >> 7) ^ static_cast<std::uint64_t>(n);
    };
    // Each answer copies the settings and runs on one thread with a seed from the position, and
    // records the stated chance of winning before returning the move.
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
    // A substring test: "rule,hint" selects both of those players, and an empty Wer_spielt selects
    // every player.
    auto Mit = [&](std::string_view Name) {
        return Wer_spielt.empty() || Wer_spielt.find(Name) != std::string_view::npos;
    };
    std::vector<Eintrag> Spielerliste;
    if (Mit("random")) Spielerliste.push_back({"random", Zufallszug, false});
    if (Mit("rule")) Spielerliste.push_back({"rule of thumb", Nach_Faustregel, false});
    // The simulating player is left out entirely when no simulations are asked for.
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
    return Spielerliste;
}

}  // namespace

int Staerke(int Partien, int Simulationen, int Kandidaten, std::string_view Wer_spielt) {
    const std::vector<Eintrag> Spielerliste = Spieler_waehlen(Simulationen, Kandidaten, Wer_spielt);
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
        // Flushing makes each player's row appear as soon as its games finish.
        std::fflush(stdout);
        // Only advisors state chances; the random and rule-of-thumb players get no calibration
        // table.
        if (Eichen) Eichungen.emplace_back(Name, Eich);
    }
    for (const auto& [Name, E] : Eichungen) Eichung_drucken(Name, E);
    return 0;
}
