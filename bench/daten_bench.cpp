// SPDX-License-Identifier: GPL-3.0-or-later
// The player file at start and at exit: a load is bounded whatever the file's size, and a save
// costs what its two fsyncs cost.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>

#include "records/spielerdaten.h"

namespace {

namespace fs = std::filesystem;

class Ordner {
public:
    Ordner() {
        std::string Muster = (fs::temp_directory_path() / "varnel-bench-XXXXXX").string();
        if (::mkdtemp(Muster.data()) == nullptr) std::abort();
        m_pfad = Muster;
    }
    ~Ordner() { fs::remove_all(m_pfad); }
    const fs::path& Pfad() const { return m_pfad; }

private:
    fs::path m_pfad;
};

long Hoechster_Speicher_kB() {
    struct rusage r {};
    ::getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// A valid record followed by Groesse bytes (sparse: nothing is written to disk).
void Laden(benchmark::State& Zustand) {
    Ordner o;
    const fs::path Datei = o.Pfad() / "Gorma_.dat";
    std::ofstream(Datei, std::ios::binary) << Dateiinhalt(Spielerdaten{3, 1, 2, 6, 5120, 20, 0});
    if (const off_t Groesse = Zustand.range(0); Groesse > 0) {
        const int fd = ::open(Datei.c_str(), O_WRONLY);
        if (fd < 0 || ::ftruncate(fd, Groesse) != 0) std::abort();
        ::close(fd);
    }
    Datenablage Ablage(o.Pfad());
    const long Vorher = Hoechster_Speicher_kB();
    for (auto _ : Zustand) {
        Spielerdaten d;
        if (Ablage.Datei_laden(d).Ergebnis != Ladeergebnis::Art::gelesen) std::abort();
        benchmark::DoNotOptimize(d);
    }
    Zustand.counters["Dateigroesse_MiB"] = static_cast<double>(fs::file_size(Datei)) / (1 << 20);
    Zustand.counters["Speicher_dazu_kB"] = static_cast<double>(Hoechster_Speicher_kB() - Vorher);
}
BENCHMARK(Laden)->Arg(0)->Arg(std::int64_t{2} << 30)->Unit(benchmark::kMicrosecond);

void Schreiben(benchmark::State& Zustand) {
    Ordner o;
    const Datenablage Ablage(o.Pfad());
    Spielerdaten d;
    for (auto _ : Zustand) {
        ++d.gewonnene_partien;
        if (!Ablage.Datei_schreiben(d, Spielerdatei)) std::abort();
    }
}
BENCHMARK(Schreiben)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
