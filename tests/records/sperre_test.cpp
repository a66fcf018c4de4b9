// SPDX-License-Identifier: GPL-3.0-or-later
// The record's lock against another local user, and against two folders that reach one record
// file through links.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "../temp_ordner.h"
#include "fremde_sperre.h"
#include "records/spielerdaten.h"

namespace {

namespace fs = std::filesystem;
using Stand = Ordnersperre::Stand;

// Whether a game in another process of this user is refused the record in Ordner.
bool Im_anderen_Prozess_belegt(const fs::path& Ordner) {
    const pid_t Kind = ::fork();
    if (Kind == 0) ::_exit(Ordnersperre(Ordner, Spielerdatei).belegt() ? 0 : 1);
    int Status = 0;
    ::waitpid(Kind, &Status, 0);
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

// Another user binds the lock's names before the game starts (they are listed for anyone in
// /proc/net/unix): the game passes over them and holds the record all the same, and its own
// second game is still refused. Only when every spare name is taken too does it run unguarded,
// and then it says who holds them.
TEST(Ordnersperre, NamenEinesAnderenBenutzersHaltenNichtAuf) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    Temp_Ordner o;
    const std::vector<std::string> Namen = Neue_Namen_waehrend([&](auto Ablesen) {
        const Ordnersperre Sperre(o.Pfad(), Spielerdatei);
        Ablesen();
    });
    ASSERT_EQ(Namen.size(), 2u) << "a folder's name and its file's";

    struct Fall {
        const char* Name;
        std::vector<std::string> Besetzt;
        Stand Erwartet;
    };
    for (const Fall& f : {
             Fall{"the two names", Namen, Stand::gehalten},
             Fall{"every spare of the folder's name", Mit_Ersatznamen({Namen[0]}),
                  Stand::fremd_belegt},
             Fall{"every name", Mit_Ersatznamen(Namen), Stand::fremd_belegt},
         }) {
        SCOPED_TRACE(f.Name);
        const Fremder_Prozess Fremder([&] {
            bool alle = true;
            for (const std::string& n : f.Besetzt) alle = Abstrakt_binden(n) && alle;
            return alle;
        });
        ASSERT_TRUE(Fremder.Bereit());
        ASSERT_TRUE(Fremder.Gelungen()) << "the other user could not bind the names";
        const Ordnersperre Sperre(o.Pfad(), Spielerdatei);
        EXPECT_EQ(Sperre.Lage(), f.Erwartet);
        EXPECT_FALSE(Sperre.belegt());
        EXPECT_EQ(Sperre.Fremder(), Niemand);
        if (f.Erwartet == Stand::gehalten) {
            EXPECT_TRUE(Im_anderen_Prozess_belegt(o.Pfad()))
                << "a second game of the user must still be refused";
        }
    }
    EXPECT_EQ(Ordnersperre(o.Pfad(), Spielerdatei).Lage(), Stand::gehalten)
        << "free again once the other user's process is gone";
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
