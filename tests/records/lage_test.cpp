// The data file in odd folders and as odd files, as an ordinary user meets them.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <functional>

#include "../temp_ordner.h"
#include "als_benutzer.h"
#include "records/spielerdaten.h"

namespace {

namespace fs = std::filesystem;
using Art = Ladeergebnis::Art;

const Spielerdaten Alt{3, 1, 2, 6, 5120, 20, 0};
const Spielerdaten Neu{7, 1, 2, 10, 4321, 30, 5};
const std::string Alt_Bytes = Dateiinhalt(Alt);
const std::string Neu_Bytes = Dateiinhalt(Neu);

// What the child saw: a start (Datei_laden), then the end of the program (Datei_schreiben).
struct Verlauf {
    Art Laden;
    int Lade_Fehlernummer;
    Mangel Inhalt;
    bool Beiseite_leer;
    bool Anlegen_ok;
    int Anlegen_Fehlernummer;
    Spielerdaten Geladen;
    bool Schreiben_ok;
    int Schreib_Fehlernummer;
};

Verlauf Start_und_Ende(const fs::path& Ordner) {
    Datenablage a(Ordner);
    Spielerdaten d{9, 9, 9, 9, 9, 9, 9};
    const Ladeergebnis l = a.Datei_laden(d);
    const Schreibergebnis s = a.Datei_schreiben(Neu, Spielerdatei);
    return {l.Ergebnis,     l.Fehlernummer,           l.Inhalt, l.Beiseite.empty(),
            l.Schreiben.ok, l.Schreiben.Fehlernummer, d,        s.ok,
            s.Fehlernummer};
}

void Datei(const fs::path& p, const std::string& Inhalt, mode_t Rechte = 0644) {
    std::ofstream(p, std::ios::binary) << Inhalt;
    fs::permissions(p, static_cast<fs::perms>(Rechte));
    Dem_Benutzer_geben(p);
}

void Gross_machen(const fs::path& p, off_t Groesse) {
    const int fd = ::open(p.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, Groesse), 0);  // sparse: no 100 MB written
    ::close(fd);
}

// Every temporary file left anywhere under the folder.
std::vector<fs::path> Zwischendateien(const fs::path& Ordner) {
    std::vector<fs::path> Reste;
    for (const auto& e : fs::recursive_directory_iterator(Ordner))
        if (Ist_Zwischendatei(e.path().filename().string(), Spielerdatei) ||
            Ist_Zwischendatei(e.path().filename().string(), Statistikdatei))
            Reste.push_back(e.path());
    return Reste;
}

struct Lage {
    const char* Name;
    std::function<void(const fs::path&)> Aufbau;  // as root; the folder belongs to the user
    Art Laden;
    int Lade_Fehlernummer;  // for nicht_lesbar
    Mangel Inhalt;          // for beiseitegelegt
    const Spielerdaten* Geladen;
    int Schreib_Fehlernummer;  // 0: the end of the program saves Neu
    std::string Danach;        // what "Gorma_.dat" (through a link) holds in the end
    std::function<void(const fs::path&)> Pruefen = [](const fs::path&) {};
};

TEST(Lagen, OrdnerUndDateienWieSieEinBenutzerAntrifft) {
    const Spielerdaten Anfang{};
    const off_t Hundert_MB = 100 << 20;
    // clang-format off
    const Lage Lagen[] = {
        {"folder not writable, file writable: saved in place",
         [](const fs::path& o) { Datei(o / "Gorma_.dat", Alt_Bytes, 0644); fs::permissions(o, fs::perms(0555)); },
         Art::gelesen, 0, Mangel::keiner, &Alt, 0, Neu_Bytes},
        {"file made read-only by the user: never replaced",
         [](const fs::path& o) { Datei(o / "Gorma_.dat", Alt_Bytes, 0444); },
         Art::gelesen, 0, Mangel::keiner, &Alt, EACCES, Alt_Bytes,
         [](const fs::path& o) { EXPECT_EQ(fs::status(o / "Gorma_.dat").permissions(), fs::perms(0444)); }},
        {"link to a valid record in another folder: target updated, link kept",
         [](const fs::path& o) {
             fs::create_directory(o / "sync"); Dem_Benutzer_geben(o / "sync");
             Datei(o / "sync/Gorma_.dat", Alt_Bytes);
             fs::create_symlink("sync/Gorma_.dat", o / "Gorma_.dat"); Dem_Benutzer_geben(o / "Gorma_.dat"); },
         Art::gelesen, 0, Mangel::keiner, &Alt, 0, Neu_Bytes,
         [](const fs::path& o) { EXPECT_TRUE(fs::is_symlink(o / "Gorma_.dat")); }},
        {"dangling link: the record is created at its target",
         [](const fs::path& o) {
             fs::create_directory(o / "sync"); Dem_Benutzer_geben(o / "sync");
             fs::create_symlink(o / "sync/neu.dat", o / "Gorma_.dat"); Dem_Benutzer_geben(o / "Gorma_.dat"); },
         Art::neu_angelegt, 0, Mangel::keiner, &Anfang, 0, Neu_Bytes,
         [](const fs::path& o) { EXPECT_TRUE(fs::is_symlink(o / "Gorma_.dat")); EXPECT_TRUE(fs::is_regular_file(o / "sync/neu.dat")); }},
        {"link to itself: an error, not a missing file",
         [](const fs::path& o) { fs::create_symlink("Gorma_.dat", o / "Gorma_.dat"); },
         Art::nicht_lesbar, ELOOP, Mangel::keiner, &Anfang, ELOOP, "",
         [](const fs::path& o) { EXPECT_TRUE(fs::is_symlink(o / "Gorma_.dat")); }},
        {"a pipe: start does not hang, it is moved aside",
         [](const fs::path& o) { ASSERT_EQ(::mkfifo((o / "Gorma_.dat").c_str(), 0644), 0); Dem_Benutzer_geben(o / "Gorma_.dat"); },
         Art::beiseitegelegt, 0, Mangel::keine_Datei, &Anfang, 0, Neu_Bytes,
         [](const fs::path& o) { EXPECT_TRUE(fs::is_fifo(o / "Gorma_.dat.unlesbar")); }},
        {"a folder: moved aside with what is in it",
         [](const fs::path& o) { fs::create_directory(o / "Gorma_.dat"); Dem_Benutzer_geben(o / "Gorma_.dat"); Datei(o / "Gorma_.dat/drin", "x"); },
         Art::beiseitegelegt, 0, Mangel::keine_Datei, &Anfang, 0, Neu_Bytes,
         [](const fs::path& o) { EXPECT_TRUE(fs::exists(o / "Gorma_.dat.unlesbar/drin")); }},
        {"100 MB without a line end: only the bound is read, then moved aside",
         [&](const fs::path& o) { Datei(o / "Gorma_.dat", ""); Gross_machen(o / "Gorma_.dat", Hundert_MB); },
         Art::beiseitegelegt, 0, Mangel::zu_lang, &Anfang, 0, Neu_Bytes,
         [&](const fs::path& o) { EXPECT_EQ(fs::file_size(o / "Gorma_.dat.unlesbar"), std::uintmax_t(Hundert_MB)); }},
        {"a valid record followed by 100 MB: read",
         [&](const fs::path& o) { Datei(o / "Gorma_.dat", Alt_Bytes); Gross_machen(o / "Gorma_.dat", Hundert_MB); },
         Art::gelesen, 0, Mangel::keiner, &Alt, 0, Neu_Bytes},
        {"file the user may not read: left alone, never overwritten",
         [](const fs::path& o) { Datei(o / "Gorma_.dat", Alt_Bytes, 0200); },
         Art::nicht_lesbar, EACCES, Mangel::keiner, &Anfang, EACCES, Alt_Bytes},
        {"folder the user may not search: an error, not a missing file",
         [](const fs::path& o) { Datei(o / "Gorma_.dat", Alt_Bytes); fs::permissions(o, fs::perms(0600)); },
         Art::nicht_lesbar, EACCES, Mangel::keiner, &Anfang, EACCES, Alt_Bytes},
        {"damaged file in a folder not writable: left alone",
         [](const fs::path& o) { Datei(o / "Gorma_.dat", "drei\r\n"); fs::permissions(o, fs::perms(0555)); },
         Art::beiseitegelegt, 0, Mangel::kein_Datensatz, &Anfang, EACCES, "drei\r\n",
         [](const fs::path& o) { EXPECT_FALSE(fs::exists(o / "Gorma_.dat.unlesbar")); }},
    };
    // clang-format on
    for (const Lage& l : Lagen) {
        SCOPED_TRACE(l.Name);
        Temp_Ordner o;
        Dem_Benutzer_geben(o.Pfad());
        l.Aufbau(o.Pfad());
        std::string Grund;
        const std::optional<Verlauf> v =
            Als_Benutzer<Verlauf>([&] { return Start_und_Ende(o.Pfad()); }, Grund);
        if (!v && Grund.starts_with("cannot drop")) GTEST_SKIP() << Grund;
        ASSERT_TRUE(v) << Grund;
        fs::permissions(o.Pfad(), fs::perms::owner_all);

        EXPECT_EQ(v->Laden, l.Laden);
        EXPECT_EQ(v->Lade_Fehlernummer, l.Lade_Fehlernummer)
            << Fehlergrund(v->Lade_Fehlernummer, false);
        EXPECT_EQ(v->Inhalt, l.Inhalt);
        EXPECT_EQ(v->Geladen, *l.Geladen);
        if (l.Laden == Art::neu_angelegt ||
            (l.Laden == Art::beiseitegelegt && l.Schreib_Fehlernummer == 0)) {
            EXPECT_TRUE(v->Anlegen_ok) << Fehlergrund(v->Anlegen_Fehlernummer, false);
        }
        EXPECT_EQ(v->Schreiben_ok, l.Schreib_Fehlernummer == 0);
        EXPECT_EQ(v->Schreib_Fehlernummer, l.Schreib_Fehlernummer)
            << Fehlergrund(v->Schreib_Fehlernummer, false);
        if (!l.Danach.empty()) {
            EXPECT_EQ(o.Lesen("Gorma_.dat"), l.Danach);
        }
        EXPECT_EQ(Zwischendateien(o.Pfad()), std::vector<fs::path>{});
        l.Pruefen(o.Pfad());
    }
}

// Owner and rights of a replaced file stay; a new file gets the rights the umask allows.
TEST(Lagen, BesitzUndRechteBleiben) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    Temp_Ordner o;
    Datei(o / "Gorma_.dat", Alt_Bytes, 0640);
    ASSERT_TRUE(Datenablage(o.Pfad()).Datei_schreiben(Neu, Spielerdatei));
    struct stat st {};
    ASSERT_EQ(::stat((o / "Gorma_.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, Niemand);
    EXPECT_EQ(st.st_gid, Niemand);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(o.Lesen("Gorma_.dat"), Neu_Bytes);
}

TEST(Lagen, NeueDateiFolgtDerUmask) {
    Temp_Ordner o;
    Dem_Benutzer_geben(o.Pfad());
    struct Rechte {
        mode_t Gorma, Tovi;
    };
    std::string Grund;
    const auto r = Als_Benutzer<Rechte>(
        [&] {
            ::umask(027);  // only in this child
            Datenablage a(o.Pfad());
            Spielerdaten d;
            (void)a.Datei_laden(d);
            (void)a.Datei_schreiben(d, Statistikdatei);
            struct stat g {
            }, t{};
            ::stat((o / "Gorma_.dat").c_str(), &g);
            ::stat((o / "Tovi_.dat").c_str(), &t);
            return Rechte{g.st_mode & 07777, t.st_mode & 07777};
        },
        Grund);
    if (!r && Grund.starts_with("cannot drop")) GTEST_SKIP() << Grund;
    ASSERT_TRUE(r) << Grund;
    EXPECT_EQ(r->Gorma, 0640u);
    EXPECT_EQ(r->Tovi, 0640u);
}

}  // namespace
