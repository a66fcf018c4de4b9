// SPDX-License-Identifier: GPL-3.0-or-later
// The record's lock against another local user, and against two folders that reach one record
// file through links.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

#include "../temp_ordner.h"
#include "fremde_sperre.h"
#include "namensraum.h"
#include "records/sperrdatei.h"
#include "records/spielerdaten.h"
#include "sperrproben.h"

namespace {

namespace fs = std::filesystem;
using Stand = Ordnersperre::Stand;

constexpr uid_t Anderer = 65533;  // another user beside the player (65534 in root's tests)
constexpr int Kein_Namensraum = 99;

// What F returns (an int), computed in a child process; -1 when the child did not report.
template <class F>
int Im_Kind(F&& Aufgabe) {
    int Rohr[2];
    if (::pipe(Rohr) != 0) return -1;
    const pid_t Kind = ::fork();
    if (Kind == 0) {
        const int Wert = Aufgabe();
        (void)!::write(Rohr[1], &Wert, sizeof Wert);
        ::_exit(0);
    }
    ::close(Rohr[1]);
    int Wert = -1;
    if (::read(Rohr[0], &Wert, sizeof Wert) != sizeof Wert) Wert = -1;
    ::close(Rohr[0]);
    ::waitpid(Kind, nullptr, 0);
    return Wert;
}

// Whether a game in another process of this user is refused the record in Ordner.
bool Im_anderen_Prozess_belegt(const fs::path& Ordner) {
    return Im_Kind([&] { return Ordnersperre(Ordner, Spielerdatei).belegt() ? 1 : 0; }) == 1;
}

struct Befund {
    int Erste;          // the player's game
    int Zweite;         // a second game of the player in another process, while the first runs
    int Im_Namensraum;  // the same through a user namespace (as unshare -Ur), or Kein_Namensraum
};

// The player's first game, a second one and one through a user namespace, on the record in D.
Befund Drei_Starten(const fs::path& D) {
    Befund b{};
    const Ordnersperre Erste(D, Spielerdatei);
    b.Erste = static_cast<int>(Erste.Lage());
    b.Zweite = Im_Kind([&] { return static_cast<int>(Ordnersperre(D, Spielerdatei).Lage()); });
    b.Im_Namensraum = Im_Kind([&] {
        if (!Namensraum_betreten()) return Kein_Namensraum;
        return static_cast<int>(Ordnersperre(D, Spielerdatei).Lage());
    });
    return b;
}

struct Tat {
    const char* Name;
    std::function<bool(const fs::path& D)> Tun;
    bool Nach_dem_ersten_Spiel;  // once the lock file is there
    bool Zaehlt_im_geteilten;    // a lock that counts where the record is shared
};

// What the other user does in the folder D.
std::vector<Tat> Taten_des_Anderen() {
    const fs::path Name = Sperrdateiname(Spielerdatei);
    return {
        {"an unopenable file at the lock's name",
         [=](const fs::path& D) { return Datei_hinlegen(D / Name, 0600, false); }, false, false},
        {"an open file at the lock's name, locked",
         [=](const fs::path& D) { return Datei_hinlegen(D / Name, 0666, true); }, false, true},
        {"a link at the lock's name",
         [=](const fs::path& D) {
             return ::symlink((D / Spielerdatei).c_str(), (D / Name).c_str()) == 0;
         },
         false, false},
        {"a pipe at the lock's name",
         [=](const fs::path& D) { return ::mkfifo((D / Name).c_str(), 0666) == 0; }, false, false},
        {"every lock on the folder, the record and the lock file",
         [=](const fs::path& D) {
             bool etwas = false;
             for (const fs::path& p : {D, D / Spielerdatei, D / Name})
                 etwas = Alles_sperren(p) || etwas;
             return etwas;
         },
         true, true},
    };
}

// The player's first game on D (a record, a lock file) before the other user comes.
void Zuvor_gespielt(const fs::path& D) {
    std::string Grund;
    ASSERT_TRUE((Als_Benutzer<int>(
        [&] {
            ::close(::open((D / Spielerdatei).c_str(), O_CREAT | O_WRONLY, 0644));
            return static_cast<int>(Ordnersperre(D, Spielerdatei).Lage());
        },
        Grund)))
        << Grund;
}

// Another user, before the player's game comes, puts something at the lock file's name or locks
// whatever it can; the player is 65534 and plays in a folder of each kind. In a folder where the
// other user may replace the record anyway (writable, not sticky), that user's lock counts as a
// game of theirs and the player is told the record is in use; nowhere else does anything of
// theirs count. Whatever was done, the player's second game, plain or through a user namespace,
// is refused.
TEST(Ordnersperre, AndererBenutzerKannSieNichtBelegen) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two other users";
    struct Ordnerart {
        const char* Name;
        mode_t Modus;
        bool Dem_Spieler;  // the player owns it, else root
        bool Geteilt;      // others may replace the record in it
    };
    Temp_Ordner o, Heim;
    fs::permissions(o.Pfad(), fs::perms(0711));
    Dem_Benutzer_geben(Heim.Pfad());
    const Heim_fuer_Sperren Heimat(Heim.Pfad());
    int Nummer = 0;
    for (const Ordnerart& Art : {Ordnerart{"a folder of the player", 0755, true, false},
                                 Ordnerart{"a shared folder", 0777, false, true},
                                 Ordnerart{"a sticky folder anyone may write", 01777, false, false},
                                 Ordnerart{"a folder to write but not list", 0333, true, true}}) {
        for (const Tat& t : Taten_des_Anderen()) {
            SCOPED_TRACE(std::string(Art.Name) + ", " + t.Name);
            const fs::path D = o / ("d" + std::to_string(++Nummer));
            fs::create_directory(D);
            if (Art.Dem_Spieler) Dem_Benutzer_geben(D);
            ASSERT_EQ(::chmod(D.c_str(), Art.Modus), 0);
            if (t.Nach_dem_ersten_Spiel) Zuvor_gespielt(D);
            std::string Grund;
            const Fremder_Prozess Fremder([&] { return t.Tun(D); }, Anderer);
            ASSERT_TRUE(Fremder.Bereit());
            const auto b = Als_Benutzer<Befund>([&] { return Drei_Starten(D); }, Grund);
            ASSERT_TRUE(b) << Grund;
            const bool Zaehlt = Art.Geteilt && t.Zaehlt_im_geteilten && Fremder.Gelungen();
            const int Erwartet = static_cast<int>(Zaehlt ? Stand::anders_belegt : Stand::gehalten);
            const int Zweite = static_cast<int>(Zaehlt ? Stand::anders_belegt : Stand::belegt);
            EXPECT_EQ(b->Erste, Erwartet) << "the other user did it: " << Fremder.Gelungen();
            EXPECT_EQ(b->Zweite, Zweite);
            if (b->Im_Namensraum != Kein_Namensraum) {
                EXPECT_EQ(b->Im_Namensraum, Zweite);
            }
        }
    }
}

// Folders whose records are links to one file: a game on the second is refused while one on the
// first runs, and told which file they share; a folder whose record only looks alike (its own
// file, or the shared file's folder with a record of its own) is not.
TEST(Ordnersperre, ZweiOrdnerEineDateiUeberVerknuepfungen) {
    Temp_Ordner o;
    for (const char* d : {"A", "B", "C", "X"}) fs::create_directory(o / d);
    o.Schreiben("X/echt.dat", "");
    fs::create_symlink("../X/echt.dat", o / "A/Gorma_.dat");
    fs::create_symlink(o / "X/echt.dat", o / "B/Gorma_.dat");
    // C's record is a link to A's link: it still ends at the same file.
    fs::create_symlink("../A/Gorma_.dat", o / "C/Gorma_.dat");

    const Ordnersperre Erste(o / "A", Spielerdatei);
    ASSERT_EQ(Erste.Lage(), Stand::gehalten);
    for (const char* d : {"B", "C"}) {
        SCOPED_TRACE(d);
        const Ordnersperre Zweite(o / d, Spielerdatei);
        EXPECT_EQ(Zweite.Lage(), Stand::Datei_belegt);
        EXPECT_TRUE(Zweite.belegt());
        EXPECT_EQ(fs::canonical(Zweite.Ziel()), fs::canonical(o / "X/echt.dat"));
        EXPECT_TRUE(Im_anderen_Prozess_belegt(o / d));
    }
    EXPECT_EQ(Ordnersperre(o / "X", Spielerdatei).Lage(), Stand::gehalten)
        << "X's own record is another file";
    EXPECT_EQ(Ordnersperre(o / "A", Spielerdatei).Lage(), Stand::belegt)
        << "the same folder is told as the same record";
    // A game on the shared file's folder whose record is that file: then the link's game is the
    // second.
    fs::rename(o / "X/echt.dat", o / "X/Gorma_.dat");
    for (const char* d : {"A", "B", "C"}) fs::remove(o / d / "Gorma_.dat");
    fs::create_symlink("../X/Gorma_.dat", o / "B/Gorma_.dat");
    const Ordnersperre Auf_X(o / "X", Spielerdatei);
    ASSERT_EQ(Auf_X.Lage(), Stand::gehalten);
    EXPECT_EQ(Ordnersperre(o / "B", Spielerdatei).Lage(), Stand::Datei_belegt);
}

// Folders whose records are hard links to one file: each game holds its own folder, and the
// first write gives each folder a file of its own, so neither loses the other's games.
TEST(Ordnersperre, HarteVerknuepfungTeiltSichBeimErstenSchreiben) {
    Temp_Ordner o;
    fs::create_directory(o / "A");
    fs::create_directory(o / "B");
    o.Schreiben("A/Gorma_.dat", Dateiinhalt(Spielerdaten{}));
    fs::create_hard_link(o / "A/Gorma_.dat", o / "B/Gorma_.dat");

    const Ordnersperre Sperre_A(o / "A", Spielerdatei), Sperre_B(o / "B", Spielerdatei);
    EXPECT_EQ(Sperre_A.Lage(), Stand::gehalten);
    EXPECT_EQ(Sperre_B.Lage(), Stand::gehalten);
    const Spielerdaten Spiele_A{2, 1, 0, 3, 10, 5010, 0}, Spiele_B{0, 0, 4, 4, 20, 5000, 0};
    ASSERT_TRUE(Datenablage(o / "A", Sperre_A).Datei_schreiben(Spiele_A, Spielerdatei));
    ASSERT_TRUE(Datenablage(o / "B", Sperre_B).Datei_schreiben(Spiele_B, Spielerdatei));
    EXPECT_EQ(o.Lesen("A/Gorma_.dat"), Dateiinhalt(Spiele_A));
    EXPECT_EQ(o.Lesen("B/Gorma_.dat"), Dateiinhalt(Spiele_B));
}

}  // namespace
