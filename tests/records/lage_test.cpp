// SPDX-License-Identifier: GPL-3.0-or-later
// The data file in odd folders and as odd files, as an ordinary user meets them.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <cstring>
#include <functional>
#include <tuple>

#include "../temp_ordner.h"
#include "als_benutzer.h"
#include "records/spielerdaten.h"

namespace {

namespace fs = std::filesystem;
using Art = Ladeergebnis::Art;

// Alt is what the record holds before the run and Neu is what the end of the program saves. Their
// byte forms are compared with what the file holds afterwards.
const Spielerdaten Alt{3, 1, 2, 6, 5120, 20, 0};
const Spielerdaten Neu{7, 1, 2, 10, 4321, 30, 5};
const std::string Alt_Bytes = Dateiinhalt(Alt);
const std::string Neu_Bytes = Dateiinhalt(Neu);

// What the child saw: a start (Datei_laden), then the end of the program (Datei_schreiben).
struct Verlauf {
    // How the load ended.
    Art Laden;
    int Lade_Fehlernummer;
    // What was wrong with the content when the file was moved aside.
    Mangel Inhalt;
    // Whether the load named no file that it moved aside.
    bool Beiseite_leer;
    // Whether the load's own write of a fresh record succeeded; its error number follows.
    bool Anlegen_ok;
    int Anlegen_Fehlernummer;
    // The data as the load left it, starting from nines.
    Spielerdaten Geladen;
    bool Schreiben_ok;
    int Schreib_Fehlernummer;
};

// Runs in the child as the user: one load, then one save of Neu to the player's record. The
// outcome is packed into one value so that Als_Benutzer can send it back through the pipe.
Verlauf Start_und_Ende(const fs::path& Ordner) {
    Datenablage a(Ordner);
    // Nines, so a load that left the data untouched cannot pass for one that read Alt or reset it
    // to Spielerdaten{}.
    Spielerdaten d{9, 9, 9, 9, 9, 9, 9};
    const Ladeergebnis l = a.Datei_laden(d);
    // The save runs whatever the load found, as at the end of a game, even after a failed load.
    const Schreibergebnis s = a.Datei_schreiben(Neu, Spielerdatei);
    return {l.Ergebnis,     l.Fehlernummer,           l.Inhalt, l.Beiseite.empty(),
            l.Schreiben.ok, l.Schreiben.Fehlernummer, d,        s.ok,
            s.Fehlernummer};
}

// Writes Inhalt, then sets the mode so the umask cannot change it. When running as root, it then
// gives the file to 65534.
void Datei(const fs::path& p, const std::string& Inhalt, mode_t Rechte = 0644) {
    std::ofstream(p, std::ios::binary) << Inhalt;
    fs::permissions(p, static_cast<fs::perms>(Rechte));
    Dem_Benutzer_geben(p);
}

// Extends the file to Groesse with a hole; the content written before stays at the front.
void Gross_machen(const fs::path& p, off_t Groesse) {
    const int fd = ::open(p.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, Groesse), 0);  // sparse: no 100 MB written
    ::close(fd);
}

// Every temporary file left anywhere under the folder.
std::vector<fs::path> Zwischendateien(const fs::path& Ordner) {
    // Called after the folder's rights are restored, so folders the user could not list are
    // searched too.
    std::vector<fs::path> Reste;
    for (const auto& e : fs::recursive_directory_iterator(Ordner))
        if (Ist_Zwischendatei(e.path().filename().string(), Spielerdatei) ||
            Ist_Zwischendatei(e.path().filename().string(), Statistikdatei))
            Reste.push_back(e.path());
    return Reste;
}

// One situation: how the folder is set up and what the load and the save must report for it.
struct Lage {
    const char* Name;
    std::function<void(const fs::path&)> Aufbau;  // as root; the folder belongs to the user
    Art Laden;
    int Lade_Fehlernummer;  // for nicht_lesbar
    Mangel Inhalt;          // for beiseitegelegt
    // Points at Alt or at Anfang: the data expected after the load.
    const Spielerdaten* Geladen;
    int Schreib_Fehlernummer;  // 0: the end of the program saves Neu
    std::string Danach;        // what "Gorma_.dat" (through a link) holds in the end
    // Extra checks after the common ones; by default there are none.
    std::function<void(const fs::path&)> Pruefen = [](const fs::path&) {};
};

TEST(Lagen, OrdnerUndDateienWieSieEinBenutzerAntrifft) {
    // Default data: what a load leaves when it created, moved aside or could not read the record.
    const Spielerdaten Anfang{};
    // 100 << 20 = 104857600 bytes.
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
        {"folder the user may write but not list: saved, and reported so",
         [](const fs::path& o) { Datei(o / "Gorma_.dat", Alt_Bytes); fs::permissions(o, fs::perms(0333)); },
         Art::gelesen, 0, Mangel::keiner, &Alt, 0, Neu_Bytes},
        {"no file in a folder the user may write but not list: created, and reported so",
         [](const fs::path& o) { fs::permissions(o, fs::perms(0333)); },
         Art::neu_angelegt, 0, Mangel::keiner, &Anfang, 0, Neu_Bytes},
        {"damaged file in a folder not writable: left alone",
         [](const fs::path& o) { Datei(o / "Gorma_.dat", "drei\r\n"); fs::permissions(o, fs::perms(0555)); },
         Art::beiseitegelegt, 0, Mangel::kein_Datensatz, &Anfang, EACCES, "drei\r\n",
         [](const fs::path& o) { EXPECT_FALSE(fs::exists(o / "Gorma_.dat.unlesbar")); }},
    };
    // clang-format on
    for (const Lage& l : Lagen) {
        // Each case gets a fresh folder owned by the user, then its own setup, done as root.
        SCOPED_TRACE(l.Name);
        Temp_Ordner o;
        Dem_Benutzer_geben(o.Pfad());
        l.Aufbau(o.Pfad());
        std::string Grund;
        const std::optional<Verlauf> v =
            Als_Benutzer<Verlauf>([&] { return Start_und_Ende(o.Pfad()); }, Grund);
        // Skips on a system where root cannot become 65534, rather than failing.
        if (!v && Grund.starts_with("cannot drop")) GTEST_SKIP() << Grund;
        ASSERT_TRUE(v) << Grund;
        // Back to 0700 so the checks below can read and list the folder when the tests do not run
        // as root.
        fs::permissions(o.Pfad(), fs::perms::owner_all);

        EXPECT_EQ(v->Laden, l.Laden);
        EXPECT_EQ(v->Lade_Fehlernummer, l.Lade_Fehlernummer) << std::strerror(v->Lade_Fehlernummer);
        EXPECT_EQ(v->Inhalt, l.Inhalt);
        EXPECT_EQ(v->Geladen, *l.Geladen);
        // The creation result matters only where a fresh file was expected: a new record, or one
        // moved aside whose replacement could be written. With a damaged file in an unwritable
        // folder, nothing is created.
        if (l.Laden == Art::neu_angelegt ||
            (l.Laden == Art::beiseitegelegt && l.Schreib_Fehlernummer == 0)) {
            EXPECT_TRUE(v->Anlegen_ok) << std::strerror(v->Anlegen_Fehlernummer);
        }
        // The save counts as done exactly when no error number is expected.
        EXPECT_EQ(v->Schreiben_ok, l.Schreib_Fehlernummer == 0);
        EXPECT_EQ(v->Schreib_Fehlernummer, l.Schreib_Fehlernummer)
            << std::strerror(v->Schreib_Fehlernummer);
        // An empty Danach, as for the link to itself, skips reading the file.
        if (!l.Danach.empty()) {
            EXPECT_EQ(o.Lesen("Gorma_.dat"), l.Danach);
        }
        // No temporary file may remain, whether the save succeeded or not.
        EXPECT_EQ(Zwischendateien(o.Pfad()), std::vector<fs::path>{});
        l.Pruefen(o.Pfad());
    }
}

// Owner and rights of a replaced file stay; a new file gets the rights the umask allows.
TEST(Lagen, BesitzUndRechteBleiben) {
    // As root, Datei gives the file to 65534, so root's save must keep an owner, a group and a
    // mode that are not its own.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    Temp_Ordner o;
    Datei(o / "Gorma_.dat", Alt_Bytes, 0640);
    // Saved by root directly, not in a child.
    ASSERT_TRUE(Datenablage(o.Pfad()).Datei_schreiben(Neu, Spielerdatei));
    struct stat st {};
    ASSERT_EQ(::stat((o / "Gorma_.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, Niemand);
    EXPECT_EQ(st.st_gid, Niemand);
    // Only the permission bits are compared, with setuid, setgid and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(o.Lesen("Gorma_.dat"), Neu_Bytes);
}

// A link another user planted in a sticky folder anyone may write to is not followed, by a
// load or by a write of either file; the user's own links and the folder owner's are.
TEST(Lagen, FremdeVerknuepfungImOffenenOrdner) {
    if (::geteuid() != 0) GTEST_SKIP() << "planting another user's link needs root";
    // A user who is neither root nor the player.
    constexpr uid_t Fremder = 4321;
    struct Fall {
        const char* Name;
        uid_t Besitzer;  // of the link; the folder belongs to root
        bool gefolgt;
    };
    for (const Fall& f :
         {Fall{"a stranger's link", Fremder, false}, Fall{"the user's own link", Niemand, true},
          Fall{"the folder owner's link", 0, true}}) {
        for (const std::string_view Name : {Spielerdatei, Statistikdatei}) {
            SCOPED_TRACE(std::string(f.Name) + ", " + std::string(Name));
            Temp_Ordner o;
            // The parent takes no writes from others. tmp is the sticky folder anyone may write
            // to, and geschuetzt holds the user's private file that the link points at.
            fs::permissions(o.Pfad(), fs::perms(0755));
            fs::create_directory(o / "tmp");
            fs::permissions(o / "tmp", fs::perms(01777));
            fs::create_directory(o / "geschuetzt");
            Dem_Benutzer_geben(o / "geschuetzt");
            Datei(o / "geschuetzt/notizen", Alt_Bytes, 0600);
            const fs::path Verknuepfung = o / "tmp" / std::string(Name);
            // The link in tmp carries the record's name and ends at the user's 0600 file.
            fs::create_symlink(o / "geschuetzt/notizen", Verknuepfung);
            // lchown sets the owner of the link itself, not of its target.
            ASSERT_EQ(::lchown(Verknuepfung.c_str(), f.Besitzer, f.Besitzer), 0);

            struct Ergebnis {
                Art Laden;
                int Lade_Fehlernummer;
                int Schreib_Fehlernummer;
            };
            std::string Grund;
            const auto e = Als_Benutzer<Ergebnis>(
                [&] {
                    Datenablage a(o / "tmp");
                    Spielerdaten d;
                    // Only the player's record is loaded; for the statistics file, only the write
                    // is tried.
                    const Ladeergebnis l = Name == Spielerdatei ? a.Datei_laden(d) : Ladeergebnis{};
                    return Ergebnis{l.Ergebnis, l.Fehlernummer,
                                    a.Datei_schreiben(Neu, Name).Fehlernummer};
                },
                Grund);
            if (!e && Grund.starts_with("cannot drop")) GTEST_SKIP() << Grund;
            ASSERT_TRUE(e) << Grund;
            // Fremde_Verknuepfung is the error number expected for a refused link, from the load
            // and the write alike.
            const int Erwartet = f.gefolgt ? 0 : Fremde_Verknuepfung;
            EXPECT_EQ(e->Schreib_Fehlernummer, Erwartet) << std::strerror(e->Schreib_Fehlernummer);
            if (Name == Spielerdatei) {
                EXPECT_EQ(e->Laden, f.gefolgt ? Art::gelesen : Art::nicht_lesbar);
                EXPECT_EQ(e->Lade_Fehlernummer, Erwartet);
            }
            // A followed link leaves the private file holding Neu; a refused one leaves it holding
            // Alt.
            EXPECT_EQ(o.Lesen("geschuetzt/notizen"), f.gefolgt ? Neu_Bytes : Alt_Bytes);
            // Either way, the link itself is not replaced by a file.
            EXPECT_TRUE(fs::is_symlink(Verknuepfung));
            EXPECT_EQ(Zwischendateien(o.Pfad()), std::vector<fs::path>{});
        }
    }
}

// A record shared by a group: whoever of the group saves it, it keeps its owner, group and
// rights, and a record another user owns keeps its very inode (written in place).
TEST(Lagen, GeteilterSpielstandBleibtDerGruppe) {
    if (::geteuid() != 0) GTEST_SKIP() << "a shared record of another owner needs root";
    // The shared group; the child joins it through the Gruppe argument of Als_Benutzer.
    constexpr gid_t Spiele = 4242;
    struct Fall {
        const char* Name;
        uid_t Besitzer;
        bool am_Ort;  // the user cannot give a new file this owner
    };
    for (const Fall& f : {Fall{"root:games 0660", 0, true},
                          Fall{"the user's own file, group games", Niemand, false}}) {
        SCOPED_TRACE(f.Name);
        Temp_Ordner o;
        // The folder is root's with group write, so the user may create files in it only through
        // the group.
        ASSERT_EQ(::chown(o.Pfad().c_str(), 0, Spiele), 0);
        fs::permissions(o.Pfad(), fs::perms(0775));
        std::ofstream(o / "Gorma_.dat", std::ios::binary) << Alt_Bytes;
        ASSERT_EQ(::chown((o / "Gorma_.dat").c_str(), f.Besitzer, Spiele), 0);
        fs::permissions(o / "Gorma_.dat", fs::perms(0660));
        struct stat Vorher {};
        // The inode before the save, to tell a write in place from a replacement.
        ASSERT_EQ(::stat((o / "Gorma_.dat").c_str(), &Vorher), 0);

        std::string Grund;
        const auto v =
            Als_Benutzer<Verlauf>([&] { return Start_und_Ende(o.Pfad()); }, Grund, Spiele);
        if (!v && Grund.starts_with("cannot drop")) GTEST_SKIP() << Grund;
        ASSERT_TRUE(v) << Grund;
        EXPECT_EQ(v->Laden, Art::gelesen);
        EXPECT_TRUE(v->Schreiben_ok) << std::strerror(v->Schreib_Fehlernummer);
        struct stat Nachher {};
        ASSERT_EQ(::stat((o / "Gorma_.dat").c_str(), &Nachher), 0);
        EXPECT_EQ(Nachher.st_uid, f.Besitzer);
        EXPECT_EQ(Nachher.st_gid, Spiele);
        EXPECT_EQ(Nachher.st_mode & 07777, 0660u);
        // Only a file of another owner must keep its inode; the user's own file may be replaced.
        if (f.am_Ort) {
            EXPECT_EQ(Nachher.st_ino, Vorher.st_ino);
        }
        EXPECT_EQ(o.Lesen("Gorma_.dat"), Neu_Bytes);
        EXPECT_EQ(Zwischendateien(o.Pfad()), std::vector<fs::path>{});
    }
}

// An ACL and the user's own attributes stay with the record.
TEST(Lagen, AclUndAttributeBleiben) {
    Temp_Ordner o;
    // The folder and the record belong to the user, with mode 0640 before the ACL is set.
    Dem_Benutzer_geben(o.Pfad());
    Datei(o / "Gorma_.dat", Alt_Bytes, 0640);
    const fs::path p = o / "Gorma_.dat";
    // A POSIX access ACL as the kernel stores it: version 2, then (tag, rights, id) entries:
    // user::rw- user:4321:rw- group::r-- mask::rw- other::---.
    std::string Acl;
    // Appends the low Bytes bytes of Wert, least significant first.
    const auto Anhaengen = [&](std::uint32_t Wert, int Bytes) {
        for (int i = 0; i < Bytes; ++i) Acl += static_cast<char>((Wert >> (8 * i)) & 0xFF);
    };
    // The header, holding the version.
    Anhaengen(2, 4);
    for (const auto& [Art, Rechte, Id] :
         std::initializer_list<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>>{
             {0x01, 6, 0xFFFFFFFF},
             {0x02, 6, 4321},
             {0x04, 4, 0xFFFFFFFF},
             {0x10, 6, 0xFFFFFFFF},
             {0x20, 0, 0xFFFFFFFF}}) {
        // Each entry is a 2-byte tag, 2-byte rights and a 4-byte id.
        Anhaengen(Art, 2);
        Anhaengen(Rechte, 2);
        Anhaengen(Id, 4);
    }
    // Skips where the file system takes neither user attributes nor ACLs.
    if (::setxattr(p.c_str(), "user.varnel", "rot", 3, 0) != 0 ||
        ::setxattr(p.c_str(), "system.posix_acl_access", Acl.data(), Acl.size(), 0) != 0)
        GTEST_SKIP() << "no ACLs or user attributes here: " << std::strerror(errno);
    const auto Attribut = [&](const char* Name) {
        // Reads up to 256 bytes. A failed read, such as for an attribute that is gone, gives an
        // empty string.
        std::string Wert(256, '\0');
        const ssize_t n = ::getxattr(p.c_str(), Name, Wert.data(), Wert.size());
        Wert.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
        return Wert;
    };
    // The reference is the ACL as the kernel reports it before the save, not the bytes that were
    // set.
    const std::string Acl_vorher = Attribut("system.posix_acl_access");

    std::string Grund;
    const auto v = Als_Benutzer<Verlauf>([&] { return Start_und_Ende(o.Pfad()); }, Grund);
    if (!v && Grund.starts_with("cannot drop")) GTEST_SKIP() << Grund;
    ASSERT_TRUE(v) << Grund;
    EXPECT_TRUE(v->Schreiben_ok) << std::strerror(v->Schreib_Fehlernummer);
    EXPECT_EQ(o.Lesen("Gorma_.dat"), Neu_Bytes);
    EXPECT_EQ(Attribut("user.varnel"), "rot");
    EXPECT_EQ(Attribut("system.posix_acl_access"), Acl_vorher);
    EXPECT_EQ(fs::status(p).permissions(), fs::perms(0660)) << "the mask stands for the group";
}

// Files the user creates must follow the process's umask.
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
            // The load creates the player's record when it is missing; the write creates the
            // statistics file.
            Datenablage a(o.Pfad());
            Spielerdaten d;
            (void)a.Datei_laden(d);
            (void)a.Datei_schreiben(d, Statistikdatei);
            // Zeroed, so a failed stat yields mode 0 and fails the checks.
            struct stat g {
            }, t{};
            ::stat((o / "Gorma_.dat").c_str(), &g);
            ::stat((o / "Tovi_.dat").c_str(), &t);
            // Only the permission bits go back through the pipe.
            return Rechte{g.st_mode & 07777, t.st_mode & 07777};
        },
        Grund);
    if (!r && Grund.starts_with("cannot drop")) GTEST_SKIP() << Grund;
    ASSERT_TRUE(r) << Grund;
    // Umask 027 removes group write and all of the others' rights, so both files must end at 0640.
    EXPECT_EQ(r->Gorma, 0640u);
    EXPECT_EQ(r->Tovi, 0640u);
}

}  // namespace
