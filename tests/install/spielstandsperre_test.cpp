// SPDX-License-Identifier: GPL-3.0-or-later
// The program started on a record that another local user has reached out for first: whatever
// that user holds, the game starts, or says what is true.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "records/spielerdaten.h"
#include "tests/install/programmlauf.h"
#include "tests/records/fremde_sperre.h"
#include "tests/temp_ordner.h"

namespace {

namespace fs = std::filesystem;

const std::string Anfangsstand = "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n";

int Modus(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

std::string Lesen(const fs::path& Pfad) {
    std::ifstream f(Pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// What the game itself says on standard error, without what Qt says.
std::string Eigene_Zeilen(const std::string& Fehler) {
    std::istringstream Zeilen(Fehler);
    std::string Zeile, Eigene;
    while (std::getline(Zeilen, Zeile))
        if (Zeile.rfind("varnel: ", 0) == 0) Eigene += Zeile + "\n";
    return Eigene;
}

// flock (or a read lock, as fcntl takes it) on a file opened for reading, held by the process.
bool Sperren(const fs::path& Pfad, bool Mit_fcntl) {
    const int fd = ::open(Pfad.c_str(), O_RDONLY);
    if (fd < 0) return false;
    if (!Mit_fcntl) return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    struct flock l {};
    l.l_type = F_RDLCK;
    l.l_whence = SEEK_SET;
    return ::fcntl(fd, F_SETLK, &l) == 0;
}

TEST(Programm, AndererBenutzerHaeltDieSperreVorDemSpiel) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Ordnerart {
        const char* Name;
        int Modus;  // of the folder given by --data-dir, 0 for --user-data
    };
    struct Angriff {
        const char* Name;
        std::function<bool(const fs::path& Ordner, const std::vector<std::string>& Namen)> Tat;
        bool Gesagt;  // the game says who holds its lock
    };
    const Angriff Angriffe[] = {
        {"the lock's names",
         [](const fs::path&, const std::vector<std::string>& n) {
             bool alle = true;
             for (const std::string& Name : n) alle = Abstrakt_binden(Name) && alle;
             return alle;
         },
         false},
        {"every name and its spares",
         [](const fs::path&, const std::vector<std::string>& n) {
             bool alle = true;
             for (const std::string& Name : Mit_Ersatznamen(n))
                 alle = Abstrakt_binden(Name) && alle;
             return alle;
         },
         true},
        {"a flock on the folder",
         [](const fs::path& o, const std::vector<std::string>&) { return Sperren(o, false); },
         false},
        {"a flock on the record",
         [](const fs::path& o, const std::vector<std::string>&) {
             return Sperren(o / "Gorma_.dat", false);
         },
         false},
        {"a read lock on the record",
         [](const fs::path& o, const std::vector<std::string>&) {
             return Sperren(o / "Gorma_.dat", true);
         },
         false},
    };
    for (const Ordnerart& Art :
         {Ordnerart{"a plain folder", 0755}, Ordnerart{"a folder to write but not list", 0333},
          Ordnerart{"the user's data folder in a private home", 0}}) {
        SCOPED_TRACE(Art.Name);
        Temp_Ordner Heim;
        fs::path Ordner = Heim / "spiel";
        QStringList Argumente{"--quit-after-start"};
        if (Art.Modus != 0) {
            // The other user can reach the folder, as in a shared home.
            fs::permissions(Heim.Pfad(), fs::perms(0711));
            fs::create_directory(Ordner);
            fs::permissions(Ordner, fs::perms(Art.Modus));
            Argumente << "--data-dir" << QString::fromStdString(Ordner.string());
        } else {
            Ordner = Heim / ".local/share/varnel";
            Argumente << "--user-data";
        }
        // The player has played there before.
        const Lauf Zuvor = Starten(Argumente, Heim.Pfad(), Offscreen(Heim));
        ASSERT_EQ(Zuvor.Rueckgabe, 0) << Zuvor.Fehler;
        if (Art.Modus == 0) {
            for (const fs::path& p : {Heim / ".local", Heim / ".local/share", Ordner})
                EXPECT_EQ(Modus(p), 0700) << p << ": a folder the game made is the player's alone";
        }
        // What the other user can read in /proc/net/unix while a game runs there.
        const std::vector<std::string> Namen = Neue_Namen_waehrend([&](auto Ablesen) {
            const Ordnersperre Sperre(Ordner, Spielerdatei);
            Ablesen();
        });
        ASSERT_EQ(Namen.size(), 2u);

        for (const Angriff& a : Angriffe) {
            SCOPED_TRACE(a.Name);
            const Fremder_Prozess Fremder([&] { return a.Tat(Ordner, Namen); });
            ASSERT_TRUE(Fremder.Bereit());
            const Lauf l = Starten(Argumente, Heim.Pfad(), Offscreen(Heim));
            EXPECT_EQ(l.Rueckgabe, 0) << l.Fehler;
            if (a.Gesagt && Fremder.Gelungen()) {
                const std::string Pfad = (Ordner / "Gorma_.dat").string();
                EXPECT_EQ(Eigene_Zeilen(l.Fehler),
                          "varnel: Die Sperre des Spielstands „" + Pfad +
                              "“ halten Programme des Benutzers nobody. Dieses Varnel läuft "
                              "trotzdem, doch ein zweites Varnel auf demselben Spielstand bliebe "
                              "unbemerkt.\n");
            } else {
                EXPECT_EQ(Eigene_Zeilen(l.Fehler), "") << l.Fehler;
            }
            EXPECT_EQ(Lesen(Ordner / "Gorma_.dat"), Anfangsstand);
        }
    }
}

// Two folders whose records are links to one file: while a game runs on the first, one on the
// second is refused, told which file the two share, and writes nothing; the first keeps the
// file. Hard links are no such pair: the second game runs.
TEST(Programm, ZweiOrdnerMitVerknuepfungenAufEinenSpielstand) {
    const std::string Stand = "0\r\n2\r\n0\r\n2\r\n0\r\n5000\r\n0\r\n";
    for (const bool Symbolisch : {true, false}) {
        SCOPED_TRACE(Symbolisch ? "symbolic links" : "hard links");
        Temp_Ordner o;
        for (const char* d : {"A", "B", "X"}) fs::create_directory(o / d);
        o.Schreiben("X/echt.dat", Stand);
        for (const char* d : {"A/Gorma_.dat", "B/Gorma_.dat"}) {
            if (Symbolisch)
                fs::create_symlink("../X/echt.dat", o / d);
            else
                fs::create_hard_link(o / "X/echt.dat", o / d);
        }
        QProcess Erstes;
        Erstes.setProcessEnvironment(Offscreen(o));
        Erstes.start(VARNEL_PROGRAMM, {"--data-dir", QString::fromStdString((o / "A").string())});
        ASSERT_TRUE(Erstes.waitForStarted());
        for (int i = 0; i < 600 && !Ordnersperre(o / "A", Spielerdatei).belegt(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(Ordnersperre(o / "A", Spielerdatei).belegt()) << "the first game did not start";

        const Lauf Zweites = Starten(
            {"--data-dir", QString::fromStdString((o / "B").string()), "--quit-after-start"},
            o.Pfad(), Offscreen(o));
        if (Symbolisch) {
            EXPECT_EQ(Zweites.Rueckgabe, 1) << Zweites.Fehler;
            EXPECT_EQ(Eigene_Zeilen(Zweites.Fehler),
                      "varnel: Der Spielstand „" + (o / "B/Gorma_.dat").string() +
                          "“ führt zur Datei „" + (o / "X/echt.dat").string() +
                          "“, die schon ein anderes laufendes Varnel als seinen Spielstand "
                          "benutzt. Dieses Varnel endet, ohne etwas zu speichern.\n");
        } else {
            EXPECT_EQ(Zweites.Rueckgabe, 0) << Zweites.Fehler;
            EXPECT_EQ(o.Lesen("B/Gorma_.dat"), Stand);
        }
        Erstes.terminate();
        ASSERT_TRUE(Erstes.waitForFinished());
        EXPECT_EQ(Erstes.exitCode(), 0);
        EXPECT_EQ(o.Lesen("A/Gorma_.dat"), Stand);
        EXPECT_EQ(o.Lesen("X/echt.dat"), Stand);
    }
}

}  // namespace
