// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

#include "../temp_ordner.h"
#include "records/spielerdaten.h"

namespace {

namespace fs = std::filesystem;
// The initial record as written bytes: seven CRLF-ended lines, all 0 but the sixth, 5000; six
// lines of "0\r\n" (18 bytes) plus "5000\r\n" (6) give the 24 checked below.
const std::string Anfang = "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n";

TEST(Datei, OhneDateiWirdSieMitDemAnfangsdatensatzAngelegt) {
    Temp_Ordner o;
    // Every field starts at 9, so equality with Spielerdaten{} afterwards proves loading overwrote
    // each one.
    Spielerdaten d{9, 9, 9, 9, 9, 9, 9};
    const Ladeergebnis e = Datenablage(o.Pfad()).Datei_laden(d);
    EXPECT_EQ(e.Ergebnis, Ladeergebnis::Art::neu_angelegt);
    EXPECT_TRUE(e.Schreiben);
    EXPECT_EQ(o.Lesen("Gorma_.dat"), Anfang);
    EXPECT_EQ(Anfang.size(), 24u);
    EXPECT_EQ(d, Spielerdaten{});
    EXPECT_EQ(d.Kredit, 5000);
}

TEST(Datei, SchreibtSiebenZeilenMitEinsatzVorKredit) {
    struct Fall {
        Spielerdaten Daten;
        std::string Bytes;
    };
    for (const Fall& f : {
             // The fifth member (5120) lands on the sixth line and the sixth member (20) on the
             // fifth, so file order and member order differ there; the third case shows INT32_MIN
             // written out in full.
             Fall{{3, 1, 2, 6, 5120, 20, 0}, "3\r\n1\r\n2\r\n6\r\n20\r\n5120\r\n0\r\n"},
             Fall{{1, 2, 3, 99, 4960, 40, 8}, "1\r\n2\r\n3\r\n99\r\n40\r\n4960\r\n8\r\n"},
             Fall{{0, 0, 0, 0, -30, 0, -2147483647 - 1},
                  "0\r\n0\r\n0\r\n0\r\n0\r\n-30\r\n-2147483648\r\n"},
         }) {
        Temp_Ordner o;
        Datenablage a(o.Pfad());
        ASSERT_TRUE(a.Datei_schreiben(f.Daten, "Tovi_.dat"));
        EXPECT_EQ(o.Lesen("Tovi_.dat"), f.Bytes);
        EXPECT_FALSE(fs::exists(o / "Gorma_.dat")) << "only the named file is written";

        Spielerdaten gelesen;
        o.Schreiben("Gorma_.dat", f.Bytes);
        EXPECT_EQ(a.Datei_laden(gelesen).Ergebnis, Ladeergebnis::Art::gelesen);
        // In the second case the fourth line, 99, is not 1+2+3, yet it is read back unchanged
        // rather than recomputed.
        EXPECT_EQ(gelesen, f.Daten) << "the fourth line is taken as it stands";
    }
}

TEST(Datei, LesenNimmtLeerzeichenLFUndWeitereZeilenHin) {
    for (const std::string& Inhalt : {
             // Each text must parse to the same record: blanks and tabs around a number, a missing
             // last line end, bare LF endings and anything after the seventh line are all
             // accepted.
             std::string("3\r\n1\r\n2\r\n6\r\n20\r\n5120\r\n0\r\n"),
             std::string(" 3 \r\n\t1\r\n2  \r\n6\r\n20\r\n5120\r\n0"),  // no final line end
             std::string("3\n1\n2\n6\n20\n5120\n0\n"),
             std::string("3\r\n1\r\n2\r\n6\r\n20\r\n5120\r\n0\r\n\r\nwhatever follows\r\n"),
         }) {
        const auto d = Dateiinhalt_lesen(Inhalt);
        ASSERT_TRUE(d.has_value()) << Inhalt;
        EXPECT_EQ(*d, (Spielerdaten{3, 1, 2, 6, 5120, 20, 0}));
    }
}

// What the game never writes itself is kept aside, never overwritten.
TEST(Datei, UnlesbareDateiWirdBeiseitegelegtUndNeuBegonnen) {
    // Each of these fails parsing: empty, only six lines, a blank line, a word, a fraction,
    // 2147483648 (one past the int32 range) and two numbers on one line.
    for (const std::string& Inhalt : {
             std::string(""),
             std::string("3\r\n1\r\n2\r\n6\r\n20\r\n5120\r\n"),      // six lines
             std::string("3\r\n1\r\n\r\n6\r\n20\r\n5120\r\n0\r\n"),  // a blank line
             std::string("3\r\n1\r\nzwei\r\n6\r\n20\r\n5120\r\n0\r\n"),
             std::string("3\r\n1\r\n2\r\n6\r\n20\r\n5120.5\r\n0\r\n"),
             std::string("3\r\n1\r\n2\r\n6\r\n20\r\n2147483648\r\n0\r\n"),
             std::string("3\r\n1\r\n2 2\r\n6\r\n20\r\n5120\r\n0\r\n"),
         }) {
        Temp_Ordner o;
        o.Schreiben("Gorma_.dat", Inhalt);
        // A file already at the first aside name forces the new one to ".unlesbar.2", and the
        // earlier one must survive untouched.
        o.Schreiben("Gorma_.dat.unlesbar", "an earlier one");
        Spielerdaten d{9, 9, 9, 9, 9, 9, 9};
        const Ladeergebnis e = Datenablage(o.Pfad()).Datei_laden(d);
        EXPECT_EQ(e.Ergebnis, Ladeergebnis::Art::beiseitegelegt) << Inhalt;
        EXPECT_EQ(d, Spielerdaten{});
        EXPECT_EQ(o.Lesen("Gorma_.dat"), Anfang);
        EXPECT_EQ(e.Beiseite, o / "Gorma_.dat.unlesbar.2");
        EXPECT_EQ(o.Lesen("Gorma_.dat.unlesbar.2"), Inhalt);
        EXPECT_EQ(o.Lesen("Gorma_.dat.unlesbar"), "an earlier one");
        EXPECT_TRUE(e.Schreiben);
    }
}

TEST(Datei, EinVerzeichnisDesNamensWirdWederGelesenNochZerstoert) {
    Temp_Ordner o;
    // With no earlier aside file here, the directory moves whole to the plain ".unlesbar" name,
    // contents included, and a fresh record takes its place.
    fs::create_directory(o / "Gorma_.dat");
    o.Schreiben("Gorma_.dat/inside", "x");
    Spielerdaten d;
    const Ladeergebnis e = Datenablage(o.Pfad()).Datei_laden(d);
    EXPECT_EQ(e.Ergebnis, Ladeergebnis::Art::beiseitegelegt);
    EXPECT_EQ(o.Lesen("Gorma_.dat.unlesbar/inside"), "x");
    EXPECT_EQ(o.Lesen("Gorma_.dat"), Anfang);
}

TEST(Datei, FehlgeschlagenesSchreibenWirdGemeldetUndLaesstDieAlteDateiGanz) {
    Temp_Ordner o;
    const Datenablage a(o.Pfad());
    const Spielerdaten d{1, 2, 3, 6, 4000, 10, 0};
    o.Schreiben("Gorma_.dat", "old\r\n");

    // A directory standing where the file should be.
    fs::create_directory(o / "Tovi_.dat");
    // A Schreibergebnis tests false on failure and carries the errno in Fehlernummer.
    const Schreibergebnis Verzeichnis = a.Datei_schreiben(d, "Tovi_.dat");
    EXPECT_FALSE(Verzeichnis);
    EXPECT_EQ(Verzeichnis.Fehlernummer, EISDIR);

    // A folder that cannot be written (root ignores permissions, so only check as a user).
    if (::geteuid() != 0) {
        // Without write permission on the folder nothing new can be created in it, and the old
        // file must keep its bytes.
        fs::permissions(o.Pfad(), fs::perms::owner_read | fs::perms::owner_exec);
        const Schreibergebnis Gesperrt = a.Datei_schreiben(d, "Gorma_.dat");
        EXPECT_FALSE(Gesperrt);
        EXPECT_EQ(o.Lesen("Gorma_.dat"), "old\r\n");
        // Restored so the temporary folder can be removed afterwards.
        fs::permissions(o.Pfad(), fs::perms::owner_all);
    }

    // A folder that does not exist.
    const Schreibergebnis Fehlt = Datenablage(o / "missing").Datei_schreiben(d, "Gorma_.dat");
    EXPECT_FALSE(Fehlt);

    // Nothing half written is left behind.
    for (const auto& Eintrag : fs::directory_iterator(o.Pfad()))
        EXPECT_FALSE(Eintrag.path().filename().string().starts_with(".")) << Eintrag.path();
}

TEST(Datei, VollePlatteWirdGemeldet) {
    // A file size limit makes write() fail part way, as a full disk does.
    Temp_Ordner o;
    o.Schreiben("Gorma_.dat", "old\r\n");
    struct rlimit alt {};
    ::getrlimit(RLIMIT_FSIZE, &alt);
    // SIGXFSZ is ignored so exceeding the limit makes write() fail with EFBIG instead of killing
    // the test process.
    const auto alter_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit knapp = alt;
    // Ten bytes is less than any seven-line record, which needs at least 21, so the write always
    // stops part way.
    knapp.rlim_cur = 10;
    ::setrlimit(RLIMIT_FSIZE, &knapp);
    const Schreibergebnis e =
        Datenablage(o.Pfad()).Datei_schreiben(Spielerdaten{1, 2, 3, 4, 5, 6, 7}, "Gorma_.dat");
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alter_handler);

    EXPECT_FALSE(e);
    EXPECT_EQ(e.Fehlernummer, EFBIG);
    EXPECT_EQ(o.Lesen("Gorma_.dat"), "old\r\n");
    // Only the old record may remain: exactly one entry in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(o.Pfad()), fs::directory_iterator{}), 1)
        << "the temporary file is removed";
}

TEST(Datei, ErsetzenBehaeltDieRechteDerAltenDatei) {
    Temp_Ordner o;
    o.Schreiben("Gorma_.dat", "old");
    // Mode 0640 differs from a usual umask default, so keeping it shows the replacement took the
    // old file's mode.
    fs::permissions(o / "Gorma_.dat",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(Datenablage(o.Pfad()).Datei_schreiben(Spielerdaten{}, "Gorma_.dat"));
    EXPECT_EQ(fs::status(o / "Gorma_.dat").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(o.Lesen("Gorma_.dat"), Anfang);
}

TEST(Datei, ZuruecksetzenSchreibtZuerstUndSetztDannDenDatensatz) {
    Temp_Ordner o;
    Spielerdaten d{5, 4, 3, 12, 6000000, 100, 2};
    o.Schreiben("Tovi_.dat", "keep");
    // The initial record is written to Gorma_.dat first, then d is reset; Tovi_.dat is left as it
    // was.
    EXPECT_TRUE(Datenablage(o.Pfad()).Datei_zuruecksetzen(d));
    EXPECT_EQ(d, Spielerdaten{});
    EXPECT_EQ(o.Lesen("Gorma_.dat"), Anfang);
    EXPECT_EQ(o.Lesen("Tovi_.dat"), "keep");
}

TEST(Zahlen, BegrenztAddierenBleibtIn32Bit) {
    struct Fall {
        std::int32_t a;
        std::int64_t b;
        std::int32_t Summe;
    };
    // Sums clamp to the int32 range: 2147483647 + 10 stays 2147483647, and -2147483648 - 10 stays
    // -2147483648; b is 64-bit so it may exceed int32 itself.
    for (const Fall& f :
         {Fall{5000, 50, 5050}, Fall{5000, -50, 4950}, Fall{2147483647, 10, 2147483647},
          Fall{-2147483647 - 1, -10, -2147483647 - 1}, Fall{2147483647, 1, 2147483647}}) {
        EXPECT_EQ(Begrenzt_addieren(f.a, f.b), f.Summe) << f.a << " + " << f.b;
    }
}

}  // namespace
