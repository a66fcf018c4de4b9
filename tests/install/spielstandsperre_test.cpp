// SPDX-License-Identifier: GPL-3.0-or-later
// The program started on a record that another local user has reached out for first, and beside
// a game already running on it: the game starts, or says what is true and writes nothing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "records/sperrdatei.h"
#include "records/spielerdaten.h"
#include "tests/install/programmlauf.h"
#include "tests/records/fremde_sperre.h"
#include "tests/records/sperrproben.h"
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

const std::string Belegt_de =
    "“ wird schon von einem anderen laufenden Varnel benutzt. Dieses "
    "Varnel endet, ohne etwas zu speichern.\n";
const std::string Anders_de =
    "“ wird schon benutzt: Ein anderes Programm, das ihn schreiben darf, "
    "hält seine Sperre. Dieses Varnel endet, ohne etwas zu speichern.\n";

struct Angriff {
    const char* Name;
    std::function<bool(const fs::path& Ordner)> Tat;
    bool Vor_dem_ersten_Spiel;  // before there is a record or a lock file
    bool Zaehlt_im_geteilten;   // a lock of one who may replace the record
};

std::vector<Angriff> Angriffe() {
    const std::string Sperrname = Sperrdateiname(Spielerdatei);
    return {
        {"a flock on the folder", [](const fs::path& o) { return Sperren(o, false); }, false,
         false},
        {"a flock on the record",
         [](const fs::path& o) { return Sperren(o / "Gorma_.dat", false); }, false, false},
        {"a read lock on the record",
         [](const fs::path& o) { return Sperren(o / "Gorma_.dat", true); }, false, false},
        {"an unopenable file at the lock's name",
         [=](const fs::path& o) { return Datei_hinlegen(o / Sperrname, 0600, false); }, true,
         false},
        {"every lock on the lock file",
         [=](const fs::path& o) { return Alles_sperren(o / Sperrname); }, false, true},
    };
}

// The folder of the record for a folder of mode Modus in Heim, or the user's data folder for 0,
// and the arguments that start the game on it.
fs::path Spielordner(const Temp_Ordner& Heim, int Modus, QStringList& Argumente) {
    if (Modus == 0) {
        Argumente << "--user-data";
        return Heim / ".local/share/varnel";
    }
    // The other user can reach the folder, as in a shared home.
    const fs::path Ordner = Heim / "spiel";
    fs::permissions(Heim.Pfad(), fs::perms(0711));
    fs::create_directory(Ordner);
    fs::permissions(Ordner, fs::perms(Modus));
    Argumente << "--data-dir" << QString::fromStdString(Ordner.string());
    return Ordner;
}

// Another user, before the player's game starts, locks what it can or puts a file at the lock's
// name, in folders of each kind. The game starts and writes, except where that user may replace
// the record anyway (a folder anyone may write to) and holds its lock: then it is told the
// record is in use, and writes nothing.
TEST(Programm, AndererBenutzerHaeltDieSperreVorDemSpiel) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    struct Ordnerart {
        const char* Name;
        int Modus;  // of the folder given by --data-dir, 0 for --user-data
    };
    for (const Ordnerart& Art :
         {Ordnerart{"a plain folder", 0755}, Ordnerart{"a folder to write but not list", 0333},
          Ordnerart{"the user's data folder in a private home", 0}}) {
        for (const Angriff& a : Angriffe()) {
            SCOPED_TRACE(std::string(Art.Name) + ", " + a.Name);
            Temp_Ordner Heim;
            QStringList Argumente{"--quit-after-start"};
            const fs::path Ordner = Spielordner(Heim, Art.Modus, Argumente);
            std::optional<Fremder_Prozess> Fremder;
            if (a.Vor_dem_ersten_Spiel) Fremder.emplace([&] { return a.Tat(Ordner); });
            // The player has played there before.
            const Lauf Zuvor = Starten(Argumente, Heim.Pfad(), Offscreen(Heim));
            ASSERT_EQ(Zuvor.Rueckgabe, 0) << Zuvor.Fehler;
            if (Art.Modus == 0) {
                for (const fs::path& p : {Heim / ".local", Heim / ".local/share", Ordner})
                    EXPECT_EQ(Modus(p), 0700)
                        << p << ": a folder the game made is the player's alone";
            }
            const std::string Vorher = Lesen(Ordner / "Gorma_.dat");
            if (!a.Vor_dem_ersten_Spiel) Fremder.emplace([&] { return a.Tat(Ordner); });
            ASSERT_TRUE(Fremder->Bereit());
            const bool Zaehlt = Art.Modus == 0333 && a.Zaehlt_im_geteilten && Fremder->Gelungen();
            const Lauf l = Starten(Argumente, Heim.Pfad(), Offscreen(Heim));
            const std::string Pfad = (Ordner / "Gorma_.dat").string();
            EXPECT_EQ(l.Rueckgabe, Zaehlt ? 1 : 0) << l.Fehler;
            EXPECT_EQ(Eigene_Zeilen(l.Fehler),
                      Zaehlt ? "varnel: Der Spielstand „" + Pfad + Anders_de : "")
                << l.Fehler;
            EXPECT_EQ(Vorher, Anfangsstand);
            EXPECT_EQ(Lesen(Ordner / "Gorma_.dat"), Anfangsstand);
        }
    }
}

// The player's second game while the first runs, started plainly, through a link to the folder
// and through a user namespace (unshare -Ur); and another user's game on a record both may
// write. The second is refused, says why, writes nothing; the first keeps the record, and once
// it is killed, the next game starts at once.
TEST(Programm, ZweitesSpielNebenDemErsten) {
    struct Fall {
        const char* Name;
        QStringList Vorsatz;
        bool Ueber_Verknuepfung;
        bool Geteilt;  // folder 0777, record 0666, the second game of user 65534
    };
    const std::string Stand = "0\r\n2\r\n0\r\n2\r\n0\r\n5000\r\n0\r\n";
    for (const Fall& f : {
             Fall{"plain", {}, false, false},
             Fall{"through a linked folder", {}, true, false},
             Fall{"through a user namespace", {"unshare", "-Ur"}, false, false},
             Fall{"another user on a shared record",
                  {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"},
                  false,
                  true},
         }) {
        SCOPED_TRACE(f.Name);
        if (f.Geteilt && ::geteuid() != 0) continue;
        Temp_Ordner o;
        fs::create_directory(o / "d");
        fs::create_directory_symlink(o / "d", o / "v");
        o.Schreiben("d/Gorma_.dat", Stand);
        if (f.Geteilt) {
            fs::permissions(o.Pfad(), fs::perms(0711));
            fs::permissions(o / "d", fs::perms(0777));
            fs::permissions(o / "d/Gorma_.dat", fs::perms(0666));
        }
        const QString Ordner = QString::fromStdString((o / "d").string());
        QProcess Erstes;
        Erstes.setProcessEnvironment(Offscreen(o));
        Erstes.start(VARNEL_PROGRAMM, {"--data-dir", Ordner});
        ASSERT_TRUE(Erstes.waitForStarted());
        for (int i = 0; i < 600 && !Ordnersperre::Gehalten(o / "d", Spielerdatei); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(Ordnersperre::Gehalten(o / "d", Spielerdatei)) << "the first did not start";

        const fs::path Zweiter = o / (f.Ueber_Verknuepfung ? "v" : "d");
        const Lauf l =
            Starten({"--data-dir", QString::fromStdString(Zweiter.string()), "--quit-after-start"},
                    f.Geteilt ? fs::path("/") : o.Pfad(), Offscreen(o), f.Vorsatz);
        EXPECT_EQ(l.Rueckgabe, 1) << l.Fehler;
        EXPECT_EQ(Eigene_Zeilen(l.Fehler), "varnel: Der Spielstand „" +
                                               (Zweiter / "Gorma_.dat").string() +
                                               (f.Geteilt ? Anders_de : Belegt_de))
            << l.Fehler;
        EXPECT_EQ(o.Lesen("d/Gorma_.dat"), Stand);

        Erstes.kill();
        ASSERT_TRUE(Erstes.waitForFinished());
        const Lauf Danach =
            Starten({"--data-dir", QString::fromStdString(Zweiter.string()), "--quit-after-start"},
                    f.Geteilt ? fs::path("/") : o.Pfad(), Offscreen(o), f.Vorsatz);
        EXPECT_EQ(Danach.Rueckgabe, 0) << Danach.Fehler;
        EXPECT_EQ(o.Lesen("d/Gorma_.dat"), Stand);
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
        for (int i = 0; i < 600 && !Ordnersperre::Gehalten(o / "A", Spielerdatei); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(Ordnersperre::Gehalten(o / "A", Spielerdatei))
            << "the first game did not start";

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
