// The read bound, the clean-up at start and the texts the user is shown.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include "../temp_ordner.h"
#include "als_benutzer.h"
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

TEST(Meldungen, GruendeInBeidenSprachen) {
    struct Fall {
        int Fehlernummer;
        const char* Deutsch;
        const char* Englisch;
    };
    for (const Fall& f : {
             Fall{EACCES, "Keine Berechtigung", "Permission denied"},
             Fall{ENOSPC, "Auf dem Datenträger ist kein Platz mehr", "No space left on the device"},
             Fall{EPROTO, "Systemfehler 71: Protocol error", "Protocol error"},
         }) {
        EXPECT_EQ(Fehlergrund(f.Fehlernummer, true), f.Deutsch);
        EXPECT_EQ(Fehlergrund(f.Fehlernummer, false), f.Englisch);
    }
    // What a data file commonly meets has its own German wording.
    for (const int e : {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EISDIR, ENOENT, ENOTDIR, ELOOP, EIO,
                        EFBIG, ENAMETOOLONG, EMFILE, ENFILE, EINVAL}) {
        EXPECT_FALSE(Fehlergrund(e, true).starts_with("Systemfehler")) << e;
        EXPECT_NE(Fehlergrund(e, true), Fehlergrund(e, false)) << e;
    }
    for (const Mangel m : {Mangel::keine_Datei, Mangel::kein_Datensatz, Mangel::zu_lang})
        EXPECT_NE(Mangelgrund(m, true), Mangelgrund(m, false));
}

TEST(Meldungen, VollerPfadOhnePunktschritte) {
    EXPECT_EQ(Voller_Pfad("/home/x/./Gorma_.dat.unlesbar"),
              fs::path("/home/x/Gorma_.dat.unlesbar"));
    EXPECT_EQ(Voller_Pfad("/home/x/y/../Gorma_.dat"), fs::path("/home/x/Gorma_.dat"));
    EXPECT_EQ(Voller_Pfad("./Gorma_.dat"), fs::current_path() / "Gorma_.dat");
    EXPECT_EQ(Voller_Pfad(Datenablage().Pfad(Spielerdatei)), fs::current_path() / "Gorma_.dat");
}

}  // namespace
