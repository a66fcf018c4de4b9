// SPDX-License-Identifier: GPL-3.0-or-later
// One throw as the player sees it: from a press of the throw button until the board and the
// dice panel stand repainted on the window, and, as the yardstick, the same two repaints with
// nothing new to show.
//
// Build in Release and run:
//     cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_BENCH=ON
//           -DVARNEL_TESTS=OFF
//     ninja -C build-bench throw_bench && build-bench/bench/throw_bench
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include "engine/wuerfel.h"
#include "ui/main/frm_varnel.h"

namespace {

frm_Varnel* Fenster = nullptr;

// After a throw the player must set stones before the next one; a fresh game makes the throw
// due again. Whatever the last step left queued is handled here too, so that it is not timed
// as part of the next step.
void Wurf_faellig_machen() {
    if (Fenster->Lauf().Zustand().Spieler) Fenster->Lauf().Neues_Spiel();
    QCoreApplication::processEvents();
}

// Timed by hand, so that the preparation between steps costs nothing in the figures.
template <typename Schritt>
void Messen(benchmark::State& state, Schritt&& schritt) {
    using Uhr = std::chrono::steady_clock;
    for (auto _ : state) {
        Wurf_faellig_machen();
        const Uhr::time_point Beginn = Uhr::now();
        schritt();
        const Uhr::time_point Ende = Uhr::now();
        state.SetIterationTime(std::chrono::duration<double>(Ende - Beginn).count());
    }
}

void Neu_zeichnen() {
    Fenster->Elemente().Flaeche->repaint();
    Fenster->Elemente().Bild->repaint();
}

void BM_Wurf(benchmark::State& state) {
    Messen(state, [] {
        Fenster->Elemente().cmd_Wuerfeln->click();
        Neu_zeichnen();
    });
}

// The same throw as the running program has it: the repaints come from the event loop.
void BM_Wurf_mit_Ereignisschleife(benchmark::State& state) {
    Messen(state, [] {
        Fenster->Elemente().cmd_Wuerfeln->click();
        QCoreApplication::processEvents();
    });
}

void BM_nur_Neuzeichnen(benchmark::State& state) {
    Messen(state, Neu_zeichnen);
}

BENCHMARK(BM_Wurf)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Wurf_mit_Ereignisschleife)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_nur_Neuzeichnen)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// A data folder of the run's own, so that no player record is read or left behind.
std::filesystem::path Leerer_Ordner() {
    std::string Muster = (std::filesystem::temp_directory_path() / "varnel-throw-XXXXXX").string();
    return ::mkdtemp(Muster.data()) != nullptr ? std::filesystem::path(Muster)
                                               : std::filesystem::temp_directory_path();
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    const std::filesystem::path Ordner = Leerer_Ordner();
    {
        // Fixed seed: every run throws the same dice, so runs can be compared.
        frm_Varnel Varnel(std::make_unique<Saat_Zufall>(0x5661726E656CULL), Ordner);
        Fenster = &Varnel;
        Varnel.show();
        // Timing starts on a window that is on screen and painted once, as the player has it.
        const auto Frist = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((Varnel.windowHandle() == nullptr || !Varnel.windowHandle()->isExposed()) &&
               std::chrono::steady_clock::now() < Frist)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();

        benchmark::RunSpecifiedBenchmarks();
        Fenster = nullptr;
    }
    benchmark::Shutdown();

    std::error_code Fehler;
    if (Ordner != std::filesystem::temp_directory_path())
        std::filesystem::remove_all(Ordner, Fehler);
    return 0;
}
