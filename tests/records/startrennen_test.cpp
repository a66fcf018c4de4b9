// SPDX-License-Identifier: GPL-3.0-or-later
// Two games of the player started at the same moment on one record, as a double click starts
// them, many times over, while another user does to the lock's name whatever that user can, as
// fast as it can: never do both run, never are both refused.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <optional>
#include <random>

#include "../temp_ordner.h"
#include "fremde_sperre.h"
#include "namensraum.h"
#include "records/sperrdatei.h"
#include "records/spielerdaten.h"
#include "sperrproben.h"

namespace {

namespace fs = std::filesystem;
using Stand = Ordnersperre::Stand;

constexpr uid_t Anderer = 65533;
constexpr int Paare = 40;

// The pipes between the test and the games of one pair: [0] the end to read, [1] to write.
struct Rohre {
    int Los[2], Antwort[2], Ende[2];
    bool Offen() { return ::pipe(Los) == 0 && ::pipe(Antwort) == 0 && ::pipe(Ende) == 0; }
};

// One game's start in a child of the player (65534 when we are root): it waits until Los closes,
// takes the guard on Ordner as the game does, tells its state through Antwort and keeps the
// guard until Ende closes. Durch_Namensraum: as through unshare -Ur.
pid_t Spiel_starten(const fs::path& Ordner, bool Durch_Namensraum, const Rohre& r) {
    const pid_t Kind = ::fork();
    if (Kind != 0) return Kind;
    const int Los = r.Los[0], Antwort = r.Antwort[1], Ende = r.Ende[0];
    for (const int fd : {r.Los[1], r.Antwort[0], r.Ende[1]}) ::close(fd);
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(Niemand) != 0 || ::setuid(Niemand) != 0))
        ::_exit(3);
    char c = 0;
    if (Durch_Namensraum && !Namensraum_betreten()) c = 'x';
    char Warten;
    (void)!::read(Los, &Warten, 1);
    if (c == 0) {
        const Ordnersperre Sperre(Ordner, Spielerdatei);
        c = Sperre.Lage() == Stand::gehalten ? 'h' : Sperre.belegt() ? 'b' : 'n';
        (void)!::write(Antwort, &c, 1);
        (void)!::read(Ende, &Warten, 1);
        ::_exit(0);
    }
    (void)!::write(Antwort, &c, 1);
    ::_exit(0);
}

struct Zaehlung {
    int beide_laufen = 0, beide_abgewiesen = 0, sonst = 0;
    std::string Sonstiges;
};

// Paare pairs of starts, the second on Zweiter_Ordner (a name that leads to the same folder).
Zaehlung Rennen(const fs::path& Ordner, const fs::path& Zweiter_Ordner, bool Zweiter_im_Namensraum,
                const std::function<void()>& Zwischen_den_Paaren) {
    Zaehlung z;
    for (int i = 0; i < Paare; ++i) {
        Zwischen_den_Paaren();
        Rohre r;
        if (!r.Offen()) {
            z.Sonstiges = "pipe";
            return z;
        }
        const pid_t a = Spiel_starten(Ordner, false, r);
        const pid_t b = Spiel_starten(Zweiter_Ordner, Zweiter_im_Namensraum, r);
        for (int fd : {r.Los[0], r.Antwort[1], r.Ende[0]}) ::close(fd);
        ::close(r.Los[1]);  // both go at once
        char x = 0, y = 0;
        const bool gelesen = ::read(r.Antwort[0], &x, 1) == 1 && ::read(r.Antwort[0], &y, 1) == 1;
        ::close(r.Ende[1]);
        ::close(r.Antwort[0]);
        ::waitpid(a, nullptr, 0);
        ::waitpid(b, nullptr, 0);
        if (gelesen && x == 'h' && y == 'h') {
            ++z.beide_laufen;
        } else if (gelesen && x == 'b' && y == 'b') {
            ++z.beide_abgewiesen;
        } else if (!gelesen || (x != 'h' && x != 'b') || (y != 'h' && y != 'b')) {
            ++z.sonst;
            z.Sonstiges = std::string("answers ") + x + y;
        }
    }
    return z;
}

// The other user's tireless hand at the lock's name in folder D, until the process is killed:
// a file only it may open, one anyone may open and that it locks (Sperren; not where it may
// replace the record: there its lock counts as its game's), a link, a pipe, then away again (its
// own files only, in a sticky folder; whatever is there, in a shared one).
[[noreturn]] void Umschalten(const fs::path& D, bool Sperren) {
    const fs::path Name = D / Sperrdateiname(Spielerdatei), Weg = D / "weg";
    std::minstd_rand Zufall(42);
    int Gesperrt = -1;  // the open file of the last lock, closed with the next
    for (unsigned i = 0;; ++i) {
        if (Gesperrt >= 0) ::close(Gesperrt);
        Gesperrt = -1;
        switch (i % 4) {
            case 0:
                ::close(::open(Name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
                break;
            case 1:
                Gesperrt = ::open(Name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                if (Sperren && Gesperrt >= 0) {
                    (void)::fchmod(Gesperrt, 0666);
                    (void)Ofd_sperren(Gesperrt, F_WRLCK);
                }
                break;
            case 2:
                (void)!::symlink("Gorma_.dat", Name.c_str());
                break;
            case 3:
                (void)::mkfifo(Name.c_str(), 0666);
                break;
        }
        ::usleep(Zufall() % 1500);
        // Moved aside first: a name taken by the player's game in a shared folder goes too.
        if (::rename(Name.c_str(), Weg.c_str()) == 0) ::unlink(Weg.c_str());
        ::usleep(Zufall() % 500);
    }
}

// Whether the player may enter a user namespace here (a container's filter may forbid it).
bool Namensraum_moeglich() {
    const pid_t Kind = ::fork();
    if (Kind == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Niemand) != 0 || ::setuid(Niemand) != 0))
            ::_exit(1);
        ::_exit(Namensraum_betreten() ? 0 : 1);
    }
    int Status = 0;
    ::waitpid(Kind, &Status, 0);
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

TEST(Startrennen, NieBeideNieKeiner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two other users";
    struct Fall {
        const char* Name;
        mode_t Modus;
        bool Verknuepft;  // the second game starts through a link to the folder
        bool Namensraum;  // the second game starts through a user namespace
        bool Umschalter;  // another user toggles the lock's name meanwhile
    };
    Temp_Ordner o, Heim;
    fs::permissions(o.Pfad(), fs::perms(0711));
    Dem_Benutzer_geben(Heim.Pfad());
    const Heim_fuer_Sperren Heimat(Heim.Pfad());
    int Nummer = 0;
    for (const Fall& f : {
             Fall{"a folder of the player", 0755, false, false, false},
             Fall{"the second through a linked folder", 0755, true, false, false},
             Fall{"the second through a user namespace", 0755, false, true, false},
             Fall{"a sticky folder, another user toggling the name", 01777, false, false, true},
             Fall{"a shared folder, another user toggling the name", 0777, false, false, true},
             Fall{"a shared folder toggled, the second in a namespace", 0777, false, true, true},
         }) {
        SCOPED_TRACE(f.Name);
        if (f.Namensraum && !Namensraum_moeglich()) {
            std::cout << "no user namespace here: " << f.Name << " left out\n";
            continue;
        }
        const fs::path D = o / ("d" + std::to_string(++Nummer)),
                       V = o / ("v" + std::to_string(Nummer));
        fs::create_directory(D);
        if (f.Modus == 0755) Dem_Benutzer_geben(D);
        ASSERT_EQ(::chmod(D.c_str(), f.Modus), 0);
        fs::create_directory_symlink(D, V);
        std::optional<Fremder_Prozess> Fremder;
        // The hand runs in a child of the other user's process, and ends with it.
        if (f.Umschalter)
            Fremder.emplace(
                [&] {
                    const pid_t Hand = ::fork();
                    if (Hand == 0) {
                        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                        Umschalten(D, (f.Modus & S_ISVTX) != 0);
                    }
                    return Hand > 0;
                },
                Anderer);
        const fs::path Name = D / Sperrdateiname(Spielerdatei);
        const Zaehlung z = Rennen(D, f.Verknuepft ? V : D, f.Namensraum, [&] {
            // A lock file the player made is taken away between the pairs, so that the other
            // user may put its own at the name before the next.
            struct stat st {};
            if (f.Umschalter && ::lstat(Name.c_str(), &st) == 0 && st.st_uid == Niemand)
                ::unlink(Name.c_str());
        });
        EXPECT_EQ(z.beide_laufen, 0);
        EXPECT_EQ(z.beide_abgewiesen, 0);
        EXPECT_EQ(z.sonst, 0) << z.Sonstiges;
    }
}

// The holder killed with SIGKILL: the next game gets the record at once, with no wait.
TEST(Startrennen, NachKillSofortFrei) {
    Temp_Ordner o;
    Dem_Benutzer_geben(o.Pfad());
    for (int i = 0; i < 20; ++i) {
        Rohre r;
        ASSERT_TRUE(r.Offen());
        ::close(r.Los[1]);
        r.Los[1] = -1;
        const pid_t Halter = Spiel_starten(o.Pfad(), false, r);
        char c = 0;
        ASSERT_EQ(::read(r.Antwort[0], &c, 1), 1);
        ASSERT_EQ(c, 'h');
        ::kill(Halter, SIGKILL);
        ::waitpid(Halter, nullptr, 0);
        EXPECT_EQ(Ordnersperre(o.Pfad(), Spielerdatei).Lage(), Stand::gehalten) << "start " << i;
        for (int fd : {r.Antwort[0], r.Antwort[1], r.Ende[0], r.Ende[1], r.Los[0]}) ::close(fd);
    }
}

}  // namespace
