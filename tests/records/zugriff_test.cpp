// SPDX-License-Identifier: GPL-3.0-or-later
// The read bound, the clean-up at start and the texts the user is shown.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "../temp_ordner.h"
#include "als_benutzer.h"
#include "records/sperrdatei.h"
#include "records/spielerdaten.h"

namespace {

namespace fs = std::filesystem;

const std::string Sieben = "3\r\n1\r\n2\r\n6\r\n20\r\n5120\r\n0\r\n";

// The seven lines must end within the bound; what follows them may be any length.
TEST(Lesegrenze, DieSiebenZeilenMuessenDarinEnden) {
    const std::string Blanks_bis_zur_Grenze(Lesegrenze - Sieben.size(), ' ');
    struct Fall {
        const char* Name;
        std::string Datei;
        bool gelesen;
    };
    for (const Fall& f : {
             Fall{"blanks up to the bound", Blanks_bis_zur_Grenze + Sieben, true},
             Fall{"one blank more", " " + Blanks_bis_zur_Grenze + Sieben, false},
             Fall{"long tail after the seventh line", Sieben + std::string(5000, 'x'), true},
             Fall{"seventh line unended at the bound, file ends there",
                  Blanks_bis_zur_Grenze + Sieben.substr(0, Sieben.size() - 2) + "  ", true},
             Fall{"seventh line unended at the bound, file goes on",
                  Blanks_bis_zur_Grenze + Sieben.substr(0, Sieben.size() - 2) + "  7", false},
         }) {
        Temp_Ordner o;
        o.Schreiben("Gorma_.dat", f.Datei);
        Spielerdaten d;
        const Ladeergebnis e = Datenablage(o.Pfad()).Datei_laden(d);
        EXPECT_EQ(e.Ergebnis,
                  f.gelesen ? Ladeergebnis::Art::gelesen : Ladeergebnis::Art::beiseitegelegt)
            << f.Name;
        EXPECT_EQ(e.Inhalt, f.gelesen ? Mangel::keiner : Mangel::zu_lang) << f.Name;
        if (f.gelesen) {
            EXPECT_EQ(d, (Spielerdaten{3, 1, 2, 6, 5120, 20, 0})) << f.Name;
        }
    }
}

TEST(Lesegrenze, LiestNieMehrAlsEinByteUeberDieGrenze) {
    Temp_Ordner o;
    o.Schreiben("gross", std::string(100000, '7'));
    const int fd = ::open((o / "gross").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const Dateianfang a = Anfang_lesen(fd);
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), off_t(Lesegrenze + 1));
    ::close(fd);
    EXPECT_EQ(a.Bytes.size(), Lesegrenze);
    EXPECT_FALSE(a.Ganz);
}

// Only our own leftovers go: the right name, a regular file of ours, and no write running.
TEST(Aufraeumen, NurEigeneVerwaisteZwischendateien) {
    Temp_Ordner o;
    struct Fall {
        const char* Name;
        bool fremd = false;  // belongs to another user
        bool bleibt;
    };
    const Fall Faelle[] = {
        {".Gorma_.dat.a1B2c3", false, false}, {".Tovi_.dat.ZZZZZZ", false, false},
        {".Gorma_.dat.a1B2c", false, true},   {".Gorma_.dat.a1B2c34", false, true},
        {"Gorma_.dat.a1B2c3", false, true},   {".Gorma_.dat.a1-2c3", false, true},
        {".Other.dat.a1B2c3", false, true},   {".Gorma_.dat.unlesbar", false, true},
        {".Tovi_.dat.fremd1", true, true},
    };
    for (const Fall& f : Faelle) {
        o.Schreiben(f.Name, "x");
        if (f.fremd && ::geteuid() == 0) Dem_Benutzer_geben(o / f.Name);
    }
    o.Schreiben(".Gorma_.dat.Laeuft", "a write still running");
    const int Laeuft = ::open((o / ".Gorma_.dat.Laeuft").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(Laeuft, LOCK_EX), 0);
    fs::create_directory(o / ".Gorma_.dat.Ordner");
    fs::create_symlink("Gorma_.dat", o / ".Tovi_.dat.Verwei");

    Datenablage(o.Pfad()).Reste_entfernen();
    ::close(Laeuft);

    for (const Fall& f : Faelle) {
        if (f.fremd && ::geteuid() != 0) continue;
        EXPECT_EQ(fs::exists(fs::symlink_status(o / f.Name)), f.bleibt) << f.Name;
    }
    EXPECT_TRUE(fs::exists(o / ".Gorma_.dat.Laeuft"));
    EXPECT_TRUE(fs::is_directory(o / ".Gorma_.dat.Ordner"));
    EXPECT_TRUE(fs::is_symlink(o / ".Tovi_.dat.Verwei"));
}

TEST(Aufraeumen, AuchBeimZielEinerVerknuepfung) {
    Temp_Ordner o;
    fs::create_directory(o / "sync");
    fs::create_symlink("sync/Tovi_.dat", o / "Tovi_.dat");
    o.Schreiben("sync/.Tovi_.dat.abc123", "x");
    o.Schreiben("sync/.Gorma_.dat.abc123", "not for a link here");
    Spielerdaten d;
    (void)Datenablage(o.Pfad()).Datei_laden(d);
    EXPECT_FALSE(fs::exists(o / "sync/.Tovi_.dat.abc123"));
    EXPECT_TRUE(fs::exists(o / "sync/.Gorma_.dat.abc123"));
}

TEST(Meldungen, VollerPfadOhnePunktschritte) {
    EXPECT_EQ(Voller_Pfad("/home/x/./Gorma_.dat.unlesbar"),
              fs::path("/home/x/Gorma_.dat.unlesbar"));
    EXPECT_EQ(Voller_Pfad("/home/x/y/../Gorma_.dat"), fs::path("/home/x/Gorma_.dat"));
    EXPECT_EQ(Voller_Pfad("./Gorma_.dat"), fs::current_path() / "Gorma_.dat");
    EXPECT_EQ(Voller_Pfad(Datenablage().Pfad(Spielerdatei)), fs::current_path() / "Gorma_.dat");
}

// Bytes that are not UTF-8, and characters that would break or turn a line, show as escapes.
TEST(Meldungen, PfadeSichtbarUndSicher) {
    struct Fall {
        std::string Bytes;
        std::string Gezeigt;
    };
    for (const Fall& f : {
             Fall{"/tmp/n/caf\xe9", "/tmp/n/caf\\xE9"},
             Fall{"/home/jörg/Gorma_.dat", "/home/jörg/Gorma_.dat"},
             Fall{"a\nb\tc\x7f", "a\\x0Ab\\x09c\\x7F"}, Fall{"back\\slash", "back\\\\slash"},
             Fall{"links\u202Erechts", "links\\u202Erechts"},
             Fall{"\xc0\xaf", "\\xC0\\xAF"},                // an overlong "/"
             Fall{"\xed\xa0\x80", "\\xED\\xA0\\x80"},       // a surrogate
             Fall{"\xe2\x82", "\\xE2\\x82"},                // cut short
             Fall{"\xf0\x9f\x8e\xb2", "\xf0\x9f\x8e\xb2"},  // a die, four bytes
         }) {
        EXPECT_EQ(Sichtbar(f.Bytes), f.Gezeigt) << testing::PrintToString(f.Bytes);
    }
}

// The path of a data file, for the player, even after the working folder was deleted.
TEST(Meldungen, VollerPfadAuchOhneArbeitsordner) {
    Temp_Ordner o;
    fs::create_directory(o / "weg");
    const fs::path Vorher = fs::current_path();
    fs::current_path(o / "weg");
    const Datenablage a;
    fs::remove(o / "weg");
    const std::string Gezeigt = a.Anzeigepfad(Spielerdatei);
    fs::current_path(Vorher);
    EXPECT_EQ(Gezeigt, (o / "weg/Gorma_.dat").string());
}

// One running game per folder: a second lock is refused while the first is held, and free
// again once its holder is gone, even when it was killed. Its lock file is all it leaves.
TEST(Ordnersperre, EinHalterJeOrdnerAuchNachEinemKill) {
    Temp_Ordner o;
    {
        const Ordnersperre Erste(o.Pfad(), Spielerdatei);
        EXPECT_EQ(Erste.Fehlernummer(), 0);
        const Ordnersperre Zweite(o.Pfad(), Spielerdatei);
        EXPECT_TRUE(Zweite.belegt());
    }
    EXPECT_FALSE(Ordnersperre(o.Pfad(), Spielerdatei).belegt());

    int Rohr[2];
    ASSERT_EQ(::pipe(Rohr), 0);
    const pid_t Kind = ::fork();
    ASSERT_GE(Kind, 0);
    if (Kind == 0) {
        const Ordnersperre Sperre(o.Pfad(), Spielerdatei);
        (void)!::write(Rohr[1], Sperre.belegt() ? "b" : "h", 1);
        ::pause();
        ::_exit(0);
    }
    char Antwort = 0;
    ASSERT_EQ(::read(Rohr[0], &Antwort, 1), 1);
    EXPECT_EQ(Antwort, 'h');
    EXPECT_TRUE(Ordnersperre(o.Pfad(), Spielerdatei).belegt()) << "held by another process";
    ::kill(Kind, SIGKILL);
    ::waitpid(Kind, nullptr, 0);
    ::close(Rohr[0]);
    ::close(Rohr[1]);
    EXPECT_FALSE(Ordnersperre(o.Pfad(), Spielerdatei).belegt()) << "the kernel dropped the killed one's lock";
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(o.Pfad()), {}),
              std::vector<fs::path>{o / Sperrdateiname(Spielerdatei)});
}

// A folder the user may write but not list (mode 0333) cannot be opened for reading; its
// record is still held by one game at a time, also against a game in another process.
TEST(Ordnersperre, AuchImOrdnerDenManNichtLesenKann) {
    Temp_Ordner o;
    Dem_Benutzer_geben(o.Pfad());
    fs::permissions(o.Pfad(), fs::perms(0333));
    struct Befund {
        int Lesen;  // errno of opening the folder for reading: the case at hand needs EACCES
        int Erste;
        bool Zweite_belegt;
        bool Im_anderen_Prozess_belegt;
        bool Nach_dem_Ende_frei;
    };
    std::string Grund;
    const auto b = Als_Benutzer<Befund>(
        [&] {
            Befund r{};
            const int fd = ::open(o.Pfad().c_str(), O_RDONLY | O_DIRECTORY);
            r.Lesen = fd < 0 ? errno : 0;
            if (fd >= 0) ::close(fd);
            {
                const Ordnersperre Erste(o.Pfad(), Spielerdatei);
                r.Erste = Erste.Fehlernummer();
                r.Zweite_belegt = Ordnersperre(o.Pfad(), Spielerdatei).belegt();
                const pid_t Kind = ::fork();
                if (Kind == 0) ::_exit(Ordnersperre(o.Pfad(), Spielerdatei).belegt() ? 0 : 1);
                int Status = 0;
                ::waitpid(Kind, &Status, 0);
                r.Im_anderen_Prozess_belegt = WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
            }
            const Ordnersperre Danach(o.Pfad(), Spielerdatei);
            r.Nach_dem_Ende_frei = !Danach.belegt() && Danach.Fehlernummer() == 0;
            return r;
        },
        Grund);
    if (!b && Grund.starts_with("cannot drop")) GTEST_SKIP() << Grund;
    ASSERT_TRUE(b) << Grund;
    if (b->Lesen != EACCES) GTEST_SKIP() << "mode 0333 does not keep this user from listing";
    EXPECT_EQ(b->Erste, 0) << std::strerror(b->Erste);
    EXPECT_TRUE(b->Zweite_belegt);
    EXPECT_TRUE(b->Im_anderen_Prozess_belegt);
    EXPECT_TRUE(b->Nach_dem_Ende_frei);
    fs::permissions(o.Pfad(), fs::perms::owner_all);
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(o.Pfad()), {}),
              std::vector<fs::path>{o / Sperrdateiname(Spielerdatei)})
        << "the lock file alone";
}

// A running game keeps its record in the folder it holds, whatever that folder is called
// meanwhile: renamed and replaced by a new folder of the old name, the old folder still gets
// the first game's records, and a second game on the new folder is not refused and loses
// nothing to the first.
TEST(Ordnersperre, UmbenannterOrdnerBehaeltSeineSpiele) {
    Temp_Ordner o;
    const fs::path D = o / "D", Alt = o / "D.old";
    fs::create_directory(D);
    const Ordnersperre Sperre_A(D, Spielerdatei);
    ASSERT_EQ(Sperre_A.Fehlernummer(), 0);
    Datenablage A(D);
    Spielerdaten a;
    ASSERT_EQ(A.Datei_laden(a).Ergebnis, Ladeergebnis::Art::neu_angelegt);

    fs::rename(D, Alt);
    fs::create_directory(D);

    const Ordnersperre Sperre_B(D, Spielerdatei);
    EXPECT_FALSE(Sperre_B.belegt()) << "the new folder is no one's";
    EXPECT_EQ(Sperre_B.Fehlernummer(), 0);
    EXPECT_TRUE(Ordnersperre(Alt, Spielerdatei).belegt()) << "the old one is still held, under its new name";
    Datenablage B(D);
    Spielerdaten b;
    ASSERT_EQ(B.Datei_laden(b).Ergebnis, Ladeergebnis::Art::neu_angelegt);

    const Spielerdaten Spiele_A{2, 1, 0, 3, 5010, 10, 0}, Spiele_B{0, 0, 4, 4, 4990, 20, 0};
    ASSERT_TRUE(A.Datei_schreiben(Spiele_A, Spielerdatei));
    // A store made from the hold after the rename, as the game's window may be, writes there too.
    ASSERT_TRUE(Datenablage(D, Sperre_A).Datei_schreiben(Spiele_A, Statistikdatei));
    EXPECT_EQ(o.Lesen("D/Gorma_.dat"), Dateiinhalt(Spielerdaten{}))
        << "the second game's record is not overwritten";
    ASSERT_TRUE(B.Datei_schreiben(Spiele_B, Spielerdatei));
    EXPECT_EQ(o.Lesen("D.old/Gorma_.dat"), Dateiinhalt(Spiele_A));
    EXPECT_EQ(o.Lesen("D.old/Tovi_.dat"), Dateiinhalt(Spiele_A));
    EXPECT_EQ(o.Lesen("D/Gorma_.dat"), Dateiinhalt(Spiele_B));
    EXPECT_FALSE(fs::exists(D / "Tovi_.dat"));
}

}  // namespace
