// SPDX-License-Identifier: GPL-3.0-or-later
// How long the game takes to show its main window, against a bare Qt main window of the same
// client size started the same way: the difference is what the game itself adds.
//
//     start_bench varnel [D] one start of the game's window, its data in folder D (a fresh
//                            empty one when not given); prints its times, then quits
//     start_bench bare       the same for a plain QMainWindow (menu bar, 495 x 400 client)
//     start_bench compare N  runs both N times each, alternately, as child processes, and
//                            prints the medians and the ratio varnel / bare
//
// Build in Release and run, on X (the realistic case) and on the offscreen platform:
//     cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNEL_BENCH=ON
//           -DVARNEL_TESTS=OFF
//     ninja -C build-bench start_bench
//     xvfb-run -a -s "-screen 0 1280x1024x24" build-bench/bench/start_bench compare 15
//     QT_QPA_PLATFORM=offscreen build-bench/bench/start_bench compare 15
//
// Two times per start. "main": from the first statement of main to the end of the first paint of
// the central widget. "process": from just before the driver spawns the child to the same
// moment, so loading the shared libraries counts too; both clocks are CLOCK_MONOTONIC, which
// all processes share.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ui/main/frm_varnel.h"

extern char** environ;

namespace {

using Uhr = std::chrono::steady_clock;

// Marks the child's line among whatever Qt writes to stderr, which shares the pipe.
constexpr const char* Kennung = "start_bench:";

std::int64_t Nanosekunden(Uhr::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// Notices the first paint of a widget. The paint event is only seen on its way in; a call queued
// from there runs once the paint, and the flush of the window's backing store that follows it in
// the same dispatch, are done.
class Erster_Anstrich final : public QObject {
public:
    explicit Erster_Anstrich(Uhr::time_point Beginn) : m_beginn(Beginn) {}

    bool eventFilter(QObject*, QEvent* Ereignis) override {
        if (Ereignis->type() == QEvent::Paint && !m_gesehen) {
            m_gesehen = true;
            QTimer::singleShot(0, this, [this] {
                const Uhr::time_point Ende = Uhr::now();
                const auto Dauer =
                    std::chrono::duration_cast<std::chrono::nanoseconds>(Ende - m_beginn);
                std::printf("%s %lld %lld %s\n", Kennung, static_cast<long long>(Dauer.count()),
                            static_cast<long long>(Nanosekunden(Ende)),
                            qPrintable(QGuiApplication::platformName()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    Uhr::time_point m_beginn;
    bool m_gesehen = false;
};

// A data folder of the benchmark's own, so that no player's real record is read or written.
class Leerer_Ordner {
public:
    Leerer_Ordner() {
        std::string Muster =
            (std::filesystem::temp_directory_path() / "varnel-start-XXXXXX").string();
        if (::mkdtemp(Muster.data()) != nullptr) m_pfad = Muster;
    }
    ~Leerer_Ordner() {
        std::error_code Fehler;
        if (!m_pfad.empty()) std::filesystem::remove_all(m_pfad, Fehler);
    }
    Leerer_Ordner(const Leerer_Ordner&) = delete;
    Leerer_Ordner& operator=(const Leerer_Ordner&) = delete;
    const std::filesystem::path& Pfad() const { return m_pfad; }

private:
    std::filesystem::path m_pfad;
};

int Fenster_starten(Uhr::time_point Beginn, std::string_view Art, const char* Datenordner, int argc,
                    char** argv) {
    QApplication App(argc, argv);
    Erster_Anstrich Beobachter(Beginn);
    // A window that never paints must not hang the driver.
    QTimer::singleShot(std::chrono::seconds(20), &App, [] {
        std::fprintf(stderr, "no paint within 20 s\n");
        QCoreApplication::exit(1);
    });

    std::optional<Leerer_Ordner> Eigener_Ordner;
    if (Datenordner == nullptr) Datenordner = Eigener_Ordner.emplace().Pfad().c_str();
    std::unique_ptr<QMainWindow> Fenster;
    if (Art == "varnel") {
        Fenster = std::make_unique<frm_Varnel>(nullptr, Datenordner);
    } else {
        Fenster = std::make_unique<QMainWindow>();
        Fenster->setWindowTitle("Varnel");
        Fenster->menuBar()->setNativeMenuBar(false);
        Fenster->menuBar()->addMenu("&Spiel")->addAction("&Beenden");
        auto* Mitte = new QWidget;
        Mitte->setFixedSize(495, 400);
        Fenster->setCentralWidget(Mitte);
    }
    Fenster->centralWidget()->installEventFilter(&Beobachter);
    Fenster->show();
    return App.exec();
}

struct Messung {
    double Main_ms = 0;
    double Prozess_ms = 0;
    std::string Plattform;
};

std::optional<Messung> Kind_messen(const char* Programm, const char* Art,
                                   const std::filesystem::path& Datenordner) {
    int Rohr[2];
    if (::pipe(Rohr) != 0) return std::nullopt;
    posix_spawn_file_actions_t Aktionen;
    posix_spawn_file_actions_init(&Aktionen);
    posix_spawn_file_actions_adddup2(&Aktionen, Rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&Aktionen, Rohr[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&Aktionen, Rohr[0]);
    posix_spawn_file_actions_addclose(&Aktionen, Rohr[1]);
    char* Argumente[] = {const_cast<char*>(Programm), const_cast<char*>(Art),
                         const_cast<char*>(Datenordner.c_str()), nullptr};

    const Uhr::time_point Start = Uhr::now();
    pid_t Kind = 0;
    const int Fehler = posix_spawn(&Kind, Programm, &Aktionen, nullptr, Argumente, environ);
    posix_spawn_file_actions_destroy(&Aktionen);
    ::close(Rohr[1]);
    if (Fehler != 0) {
        ::close(Rohr[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", Programm, std::strerror(Fehler));
        return std::nullopt;
    }

    std::string Ausgabe;
    char Puffer[256];
    for (ssize_t n; (n = ::read(Rohr[0], Puffer, sizeof Puffer)) > 0;)
        Ausgabe.append(Puffer, static_cast<std::size_t>(n));
    ::close(Rohr[0]);
    int Status = 0;
    ::waitpid(Kind, &Status, 0);

    long long Main_ns = 0, Ende_ns = 0;
    char Plattform[64] = {};
    const std::size_t Zeile = Ausgabe.find(Kennung);
    if (!WIFEXITED(Status) || WEXITSTATUS(Status) != 0 || Zeile == std::string::npos ||
        std::sscanf(Ausgabe.c_str() + Zeile + std::strlen(Kennung), "%lld %lld %63s", &Main_ns,
                    &Ende_ns, Plattform) != 3) {
        std::fprintf(stderr, "%s: no measurement (status %d); its output:\n%s\n", Art, Status,
                     Ausgabe.c_str());
        return std::nullopt;
    }
    return Messung{Main_ns / 1e6, (Ende_ns - Nanosekunden(Start)) / 1e6, Plattform};
}

double Median(std::vector<double> Werte) {
    std::sort(Werte.begin(), Werte.end());
    const std::size_t n = Werte.size();
    return n % 2 == 1 ? Werte[n / 2] : (Werte[n / 2 - 1] + Werte[n / 2]) / 2;
}

int Vergleichen(const char* Programm, int Runden) {
    // One start of each first, not counted: it fills the file and font caches for both alike,
    // and the game's first start writes the player record that every later start reads, as
    // every start but a player's very first does.
    const Leerer_Ordner Ordner;
    if (!Kind_messen(Programm, "varnel", Ordner.Pfad()) ||
        !Kind_messen(Programm, "bare", Ordner.Pfad()))
        return 1;

    std::string Plattform;
    std::vector<double> Varnel_main, Varnel_prozess, Bare_main, Bare_prozess;
    for (int i = 0; i < Runden; ++i) {
        // Alternating, so that a slow spell of the machine hits both alike.
        const auto v = Kind_messen(Programm, "varnel", Ordner.Pfad());
        const auto b = Kind_messen(Programm, "bare", Ordner.Pfad());
        if (!v || !b) return 1;
        Plattform = v->Plattform;
        Varnel_main.push_back(v->Main_ms);
        Varnel_prozess.push_back(v->Prozess_ms);
        Bare_main.push_back(b->Main_ms);
        Bare_prozess.push_back(b->Prozess_ms);
    }

    std::printf("platform %s, %d starts each, medians in ms\n", Plattform.c_str(), Runden);
    std::printf("%-28s %10s %10s %8s\n", "", "varnel", "bare", "ratio");
    const double vm = Median(Varnel_main), bm = Median(Bare_main);
    const double vp = Median(Varnel_prozess), bp = Median(Bare_prozess);
    std::printf("%-28s %10.2f %10.2f %8.2f\n", "main -> first paint", vm, bm, vm / bm);
    std::printf("%-28s %10.2f %10.2f %8.2f\n", "spawn -> first paint", vp, bp, vp / bp);
    std::printf("min main -> first paint      %10.2f %10.2f\n",
                *std::min_element(Varnel_main.begin(), Varnel_main.end()),
                *std::min_element(Bare_main.begin(), Bare_main.end()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Uhr::time_point Beginn = Uhr::now();

    const std::string_view Art = argc > 1 ? argv[1] : "";
    if (Art == "varnel" || Art == "bare") {
        const char* Datenordner = argc > 2 ? argv[2] : nullptr;
        return Fenster_starten(Beginn, Art, Datenordner, argc, argv);
    }
    if (Art == "compare") {
        const int Runden = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
        std::error_code Fehler;
        const std::string Programm = std::filesystem::read_symlink("/proc/self/exe", Fehler);
        return Vergleichen(Fehler ? argv[0] : Programm.c_str(), Runden);
    }
    std::fprintf(stderr, "usage: %s varnel | bare | compare [N]\n", argv[0]);
    return 2;
}
