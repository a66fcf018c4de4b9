// SPDX-License-Identifier: GPL-3.0-or-later
// A writer killed at any moment leaves the record whole, and the next start leaves no trace of it.

#include <gtest/gtest.h>

#include <grp.h>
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

// What the next start finds: the record and how its load went (on a start that loads).
struct Start {
    Spielerdaten Daten;
    Ladeergebnis::Art Art = Ladeergebnis::Art::gelesen;
};

Start Starten_in(const fs::path& Ordner, bool Laden) {
    Start s;
    if (Laden)
        s.Art = Datenablage(Ordner).Datei_laden(s.Daten).Ergebnis;
    else
        Datenablage(Ordner).Reste_entfernen();
    return s;
}

// The starts after the kills, each as the user that wrote (als_benutzer.h): one child of that
// user, made once, starts whenever asked, rather than a child made for every round.
class Starter {
public:
    explicit Starter(const fs::path& Ordner) {
        int Auftrag[2], Antwort[2];
        if (::pipe(Auftrag) != 0 || ::pipe(Antwort) != 0) throw std::runtime_error("pipe failed");
        m_kind = ::fork();
        if (m_kind == 0) {
            ::close(Auftrag[1]);
            ::close(Antwort[0]);
            if (::geteuid() == 0 &&
                (::setgroups(0, nullptr) != 0 || ::setgid(Niemand) != 0 || ::setuid(Niemand) != 0))
                ::_exit(3);
            for (char Laden; ::read(Auftrag[0], &Laden, 1) == 1;) {
                const Start s = Starten_in(Ordner, Laden != 0);
                if (::write(Antwort[1], &s, sizeof s) != sizeof s) ::_exit(4);
            }
            ::_exit(0);  // _exit: no leak check or test teardown in the child
        }
        ::close(Auftrag[0]);
        ::close(Antwort[1]);
        m_auftrag = Auftrag[1];
        m_antwort = Antwort[0];
    }
    ~Starter() {
        ::close(m_auftrag);
        ::close(m_antwort);
        ::waitpid(m_kind, nullptr, 0);
    }

    std::optional<Start> Starten(bool Laden, std::string& Grund) {
        const char c = Laden;
        Start s;
        if (::write(m_auftrag, &c, 1) == 1 && ::read(m_antwort, &s, sizeof s) == sizeof s) return s;
        int Status = 0;
        ::waitpid(m_kind, &Status, 0);
        Grund = WIFEXITED(Status) && WEXITSTATUS(Status) == 3
                    ? "cannot drop root privileges to uid 65534 here"
                    : "the starting child ended (status " + std::to_string(Status) + ")";
        return std::nullopt;
    }

private:
    pid_t m_kind = -1;
    int m_auftrag = -1;
    int m_antwort = -1;
};

struct Art_des_Schreibens {
    const char* Name;
    int Ordnermodus;  // 0: as made; 0555: not writable, every write goes in place; 0333: not
                      // to be listed, so the clean-up must name what it removes
};

class Absturz : public ::testing::TestWithParam<Art_des_Schreibens> {};

// The folder of the record: in memory where there is a file system there, since a kill, unlike
// a power cut, loses nothing of what a process wrote, and a write that does not wait for a disk
// leaves more rounds per second.
fs::path Im_Speicher() {
    std::error_code f;
    return fs::is_directory("/dev/shm", f) && ::access("/dev/shm", W_OK | X_OK) == 0
               ? fs::path("/dev/shm")
               : fs::temp_directory_path();
}

TEST_P(Absturz, NachJedemKillIstDieDateiGanz) {
    Temp_Ordner o(Im_Speicher());
    Dem_Benutzer_geben(o.Pfad());
    ASSERT_TRUE(Datenablage(o.Pfad()).Datei_schreiben(Satz(0), Spielerdatei));
    Dem_Benutzer_geben(o / "Gorma_.dat");
    const int Modus = GetParam().Ordnermodus;
    if (Modus != 0) fs::permissions(o.Pfad(), fs::perms(Modus));
    if (Modus != 0 && ::geteuid() != 0) GTEST_SKIP() << "needs root to drop";

    // A start asked of a child that could not drop its rights fails; its SIGPIPE would end the
    // test instead.
    ::signal(SIGPIPE, SIG_IGN);
    std::optional<Starter> Als_Benutzer;
    if (Modus != 0) Als_Benutzer.emplace(o.Pfad());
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
        const bool Laden = Runde % 2 == 0;
        std::string Grund;
        const std::optional<Start> Geladen = Als_Benutzer ? Als_Benutzer->Starten(Laden, Grund)
                                                          : Starten_in(o.Pfad(), Laden);
        ASSERT_TRUE(Geladen) << Grund;
        if (Laden) {
            EXPECT_EQ(Geladen->Art, Ladeergebnis::Art::gelesen) << "round " << Runde;
            EXPECT_EQ(Geladen->Daten, *d) << "round " << Runde;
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
