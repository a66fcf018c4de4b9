// SPDX-License-Identifier: GPL-3.0-or-later
// A writer killed at any moment leaves the record whole, and the next start leaves no trace of it.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <random>

#include "../temp_ordner.h"
#include "als_benutzer.h"
#include "records/spielerdaten.h"

namespace {

namespace fs = std::filesystem;

constexpr int Runden = 300;

// The record of step i: all seven values alike, short and long in turn, so that an old and a new
// content mixed would show.
Spielerdaten Satz(int i) {
    const std::int32_t w = i % 2 == 0 ? i : -2000000000 - i;
    return {w, w, w, w, w, w, w};
}

bool Ist_ein_Satz(const Spielerdaten& d) {
    const std::int32_t w = d.gewonnene_partien;
    return d == Spielerdaten{w, w, w, w, w, w, w} &&
           (w >= 0 ? w % 2 == 0 : (-2000000000 - std::int64_t{w}) % 2 == 1);
}

// Writes records from Beginn on until killed; says "los" once the first write is done.
[[noreturn]] void Schreiben_bis_zum_Tod(const fs::path& Ordner, int Beginn, int Rohr) {
    const Datenablage a(Ordner);
    for (int i = Beginn;; ++i) {
        (void)a.Datei_schreiben(Satz(i), Spielerdatei);
        if (i == Beginn) (void)!::write(Rohr, "los", 3);
    }
}

std::vector<std::string> Zwischendateien(const fs::path& Ordner) {
    std::vector<std::string> Reste;
    for (const auto& e : fs::directory_iterator(Ordner))
        if (Ist_Zwischendatei(e.path().filename().string(), Spielerdatei))
            Reste.push_back(e.path().filename().string());
    return Reste;
}

struct Art_des_Schreibens {
    const char* Name;
    int Ordnermodus;  // 0: as made; 0555: not writable, every write goes in place; 0333: not
                      // to be listed, so the clean-up must name what it removes
};

class Absturz : public ::testing::TestWithParam<Art_des_Schreibens> {};

TEST_P(Absturz, NachJedemKillIstDieDateiGanz) {
    Temp_Ordner o;
    Dem_Benutzer_geben(o.Pfad());
    ASSERT_TRUE(Datenablage(o.Pfad()).Datei_schreiben(Satz(0), Spielerdatei));
    Dem_Benutzer_geben(o / "Gorma_.dat");
    const int Modus = GetParam().Ordnermodus;
    if (Modus != 0) fs::permissions(o.Pfad(), fs::perms(Modus));
    if (Modus != 0 && ::geteuid() != 0) GTEST_SKIP() << "needs root to drop";

    std::mt19937 Zufall(20261212);
    std::uniform_int_distribution<int> Wartezeit_us(0, 3000);
    int Beginn = 1, Gewechselt = 0;
    std::string Vorher = o.Lesen("Gorma_.dat");
    for (int Runde = 0; Runde < Runden; ++Runde) {
        int Rohr[2];
        ASSERT_EQ(::pipe(Rohr), 0);
        const pid_t Kind = ::fork();
        ASSERT_GE(Kind, 0);
        if (Kind == 0) {
            ::close(Rohr[0]);
            if (Modus != 0 && (::setgid(Niemand) != 0 || ::setuid(Niemand) != 0)) ::_exit(3);
            Schreiben_bis_zum_Tod(o.Pfad(), Beginn, Rohr[1]);
        }
        ::close(Rohr[1]);
        char los[3];
        ASSERT_EQ(::read(Rohr[0], los, 3), 3) << "the writer did not start";
        ::close(Rohr[0]);
        ::usleep(static_cast<useconds_t>(Wartezeit_us(Zufall)));
        ::kill(Kind, SIGKILL);
        int Status = 0;
        ::waitpid(Kind, &Status, 0);
        ASSERT_TRUE(WIFSIGNALED(Status)) << "round " << Runde;
        Beginn += 100000;

        // Whole: exactly the bytes of one record (in place, old bytes after the seventh line
        // are allowed, as the loader never reads them).
        const std::string Inhalt = o.Lesen("Gorma_.dat");
        const std::optional<Spielerdaten> d =
            Dateianfang_lesen(Inhalt.substr(0, Lesegrenze), Inhalt.size() <= Lesegrenze);
        ASSERT_TRUE(d && Ist_ein_Satz(*d))
            << "round " << Runde << ": " << testing::PrintToString(Inhalt);
        if (Modus != 0555) {
            ASSERT_EQ(Inhalt, Dateiinhalt(*d)) << "round " << Runde;
        }
        Gewechselt += Inhalt != Vorher;
        Vorher = Inhalt;

        // The next start clears what the killed write left, as the user that wrote.
        const auto Starten = [&] {
            Spielerdaten Daten;
            if (Runde % 2 == 0)
                (void)Datenablage(o.Pfad()).Datei_laden(Daten);
            else
                Datenablage(o.Pfad()).Reste_entfernen();
            return Daten;
        };
        std::string Grund;
        const auto Geladen =
            Modus != 0 ? Als_Benutzer<Spielerdaten>(Starten, Grund) : std::optional(Starten());
        ASSERT_TRUE(Geladen) << Grund;
        if (Runde % 2 == 0) {
            EXPECT_EQ(*Geladen, *d) << "round " << Runde;
        }
        ASSERT_EQ(Zwischendateien(o.Pfad()), std::vector<std::string>{}) << "round " << Runde;
    }
    // Each round saw at least its first write through; most saw more.
    EXPECT_EQ(Gewechselt, Runden);
}

INSTANTIATE_TEST_SUITE_P(Schreiben, Absturz,
                         ::testing::Values(Art_des_Schreibens{"ueber_Zwischendatei", 0},
                                           Art_des_Schreibens{"am_Ort", 0555},
                                           Art_des_Schreibens{"ungelistet", 0333}),
                         [](const auto& i) { return std::string(i.param.Name); });

}  // namespace
