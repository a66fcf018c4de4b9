// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: the parsing table, the data folder, and the program itself started with
// the options a user (or the desktop entry) gives it.

#include "app/befehlszeile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "records/sperrdatei.h"
#include "records/spielerdaten.h"

#include "tests/install/programmlauf.h"
#include "tests/temp_ordner.h"

namespace {

using Art = Startauftrag::Art;

// The record a game starts with when none exists: seven lines, each ended by "\r\n"; the runs
// below compare written records with it byte for byte.
const std::string Anfangsstand = "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n";

// Outputs are checked for a part only, so the rest of a message may change without breaking the
// tests.
bool Enthaelt(const std::string& Text, const std::string& Teil) {
    return Text.find(Teil) != std::string::npos;
}

// One row of the parsing table: the arguments after the program name, the expected kind of start,
// the exit status (0, or 2 for misuse), the folder and parts of the two outputs.
struct Fall {
    const char* Name;
    std::vector<const char*> Argumente;
    Art Was;
    int Rueckgabe;
    const char* Ordner;   // when Was is Spielen
    const char* Ausgabe;  // a part of standard output ("" for none expected)
    const char* Fehler;   // a part of standard error ("" for none expected)
};

// clang-format off
const Fall Faelle[] = {
    {"ohne Optionen",        {},                                      Art::Spielen, 0, ".",       "", ""},
    {"data-dir",             {"--data-dir", "d/e"},                   Art::Spielen, 0, "d/e",     "", ""},
    {"data-dir mit =",       {"--data-dir=d"},                        Art::Spielen, 0, "d",       "", ""},
    {"user-data",            {"--user-data"},                         Art::Spielen, 0, "/nutzer/varnel", "", ""},
    {"Qt-Optionen",          {"-platform", "offscreen", "-style", "Fusion", "-reverse", "--data-dir", "d"},
                                                                      Art::Spielen, 0, "d",       "", ""},
    {"help",                 {"--help"},                              Art::Beenden, 0, "",        "Usage: varnel [options]", ""},
    {"h",                    {"-h"},                                  Art::Beenden, 0, "",        "--data-dir <DIR>", ""},
    {"version",              {"--version"},                           Art::Beenden, 0, "",        "varnel " VARNEL_VERSION "\n", ""},
    {"version mit Lizenz",   {"--version"},                           Art::Beenden, 0, "",        "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later", ""},
    {"v vor data-dir",       {"-v", "--data-dir", "d"},               Art::Beenden, 0, "",        "varnel " VARNEL_VERSION "\n", ""},
    {"unbekannt",            {"--bogus"},                             Art::Beenden, 2, "",        "", "varnel: Unknown option 'bogus'.\nTry 'varnel --help'"},
    {"unbekannt kurz",       {"-x"},                                  Art::Beenden, 2, "",        "", "Unknown option 'x'."},
    {"unbekannt vor help",   {"--help", "--bogus"},                   Art::Beenden, 2, "",        "", "Unknown option 'bogus'."},
    {"Ordner fehlt",         {"--data-dir"},                          Art::Beenden, 2, "",        "", "Missing value after '--data-dir'."},
    {"Ordner leer",          {"--data-dir", ""},                      Art::Beenden, 2, "",        "", "--data-dir needs a folder."},
    {"zweimal data-dir",     {"--data-dir", "a", "--data-dir", "b"},  Art::Beenden, 2, "",        "", "more than once"},
    {"beide Orte",           {"--data-dir", "a", "--user-data"},      Art::Beenden, 2, "",        "", "two places"},
    {"Argument",             {"spiel.dat"},                           Art::Beenden, 2, "",        "", "Unexpected argument 'spiel.dat'."},
    // Each byte of a name arrives as it is; shown, what is not UTF-8 is escaped.
    {"data-dir ohne UTF-8",  {"--data-dir", "/tmp/n/caf\xe9"},       Art::Spielen, 0, "/tmp/n/caf\xe9", "", ""},
    {"data-dir in UTF-8",    {"--data-dir", "/tmp/n/caf\xc3\xa9"},  Art::Spielen, 0, "/tmp/n/caf\xc3\xa9", "", ""},
    {"Argument ohne UTF-8",  {"x\xe9\n"},                           Art::Beenden, 2, "",        "", "Unexpected argument 'x\\xE9\\x0A'."},
};
// clang-format on

TEST(Befehlszeile, Tabelle) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // The first entry is the program path, as in a real Qt argument list, and must not count
        // as an argument.
        QStringList Argumente{"/usr/games/varnel"};
        // fromLatin1 maps each byte to one character of the same value, so the rows with bytes
        // that are not UTF-8 reach the parser unchanged.
        for (const char* a : f.Argumente) Argumente << QString::fromLatin1(a);
        // "/nutzer/varnel" is given as the user data folder; the user-data row expects exactly
        // this path as its folder.
        const Startauftrag a = Befehlszeile_auswerten(Argumente, "/nutzer/varnel");
        EXPECT_EQ(a.Was, f.Was);
        EXPECT_EQ(a.Rueckgabe, f.Rueckgabe);
        // Folder and Sofort_beenden are only checked for a game start; no row passes
        // --quit-after-start, so it must stay false.
        if (f.Was == Art::Spielen) {
            EXPECT_EQ(a.Ordner, std::filesystem::path(f.Ordner));
            EXPECT_FALSE(a.Sofort_beenden);
        }
        // An empty part in the table means the output must stay empty, not merely lack some text.
        if (*f.Ausgabe) {
            EXPECT_TRUE(Enthaelt(a.Ausgabe, f.Ausgabe)) << a.Ausgabe;
        } else {
            EXPECT_EQ(a.Ausgabe, "");
        }
        if (*f.Fehler) {
            EXPECT_TRUE(Enthaelt(a.Fehler, f.Fehler)) << a.Fehler;
        } else {
            EXPECT_EQ(a.Fehler, "");
        }
    }
}

TEST(Befehlszeile, HilfeNenntNurDieOptionenFuerNutzer) {
    const Startauftrag a = Befehlszeile_auswerten({"varnel", "--help"}, "/nutzer/varnel");
    for (const char* Teil :
         {"-h, --help", "-v, --version", "--data-dir <DIR>", "--user-data", "/nutzer/varnel"})
        EXPECT_TRUE(Enthaelt(a.Ausgabe, Teil)) << Teil << " missing in:\n" << a.Ausgabe;
    // The test-only --quit-after-start and the Qt options that the table accepts must not appear
    // in the help.
    for (const char* Teil : {"quit-after-start", "platform", "stylesheet", "<executable_name>"})
        EXPECT_FALSE(Enthaelt(a.Ausgabe, Teil)) << Teil << " shown in:\n" << a.Ausgabe;
}

TEST(Befehlszeile, NutzerdatenordnerAusXdgDataHomeOderHome) {
    // The environment is saved first and put back after the loop, because qputenv changes it for
    // the whole test process.
    const QByteArray Xdg_vorher = qgetenv("XDG_DATA_HOME"), Home_vorher = qgetenv("HOME");
    struct Fall {
        const char* Xdg;  // nullptr: unset
        const char* Home;
        std::optional<std::filesystem::path> Ordner;
    };
    for (const Fall& f : {
             // An absolute XDG_DATA_HOME gets "varnel" appended; a relative or empty one is passed
             // over for HOME/.local/share/varnel, and without a usable HOME there is no folder at
             // all.
             Fall{"/tmp/xdg-probe", "/h", "/tmp/xdg-probe/varnel"},
             Fall{"/tmp/caf\xe9", "/h", "/tmp/caf\xe9/varnel"},
             Fall{"relativ", "/h", "/h/.local/share/varnel"},
             Fall{nullptr, "/h/caf\xe9", "/h/caf\xe9/.local/share/varnel"},
             Fall{"", "/h", "/h/.local/share/varnel"},
             Fall{nullptr, nullptr, std::nullopt},
             Fall{nullptr, "", std::nullopt},
         }) {
        // nullptr unsets the variable; the rows with "" check the set-but-empty case separately.
        f.Xdg ? qputenv("XDG_DATA_HOME", f.Xdg) : qunsetenv("XDG_DATA_HOME");
        f.Home ? qputenv("HOME", f.Home) : qunsetenv("HOME");
        EXPECT_EQ(Nutzerdatenordner(), f.Ordner)
            << (f.Xdg ? f.Xdg : "-") << " " << (f.Home ? f.Home : "-");
    }
    // isNull tells an unset variable from an empty one, so each is restored exactly as it was.
    Xdg_vorher.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", Xdg_vorher);
    Home_vorher.isNull() ? qunsetenv("HOME") : qputenv("HOME", Home_vorher);

    // With no user folder known, --user-data ends with status 1, not the 2 the table uses for a
    // wrong command line.
    const Startauftrag a = Befehlszeile_auswerten({"varnel", "--user-data"}, std::nullopt);
    EXPECT_EQ(a.Was, Art::Beenden);
    EXPECT_EQ(a.Rueckgabe, 1);
    EXPECT_TRUE(Enthaelt(a.Fehler, "neither is set")) << a.Fehler;
}

TEST(Datenordner, NeuVorhandenUnmoeglich) {
    Temp_Ordner o;
    // A plain file takes the name that a folder path will later try to pass through.
    o.Schreiben("Gorma_.dat", "1\r\n");

    // nullopt means success; the missing parent folders are created along the way.
    EXPECT_EQ(Datenordner_anlegen(o / "neu/und/tief"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(o / "neu/und/tief"));

    // An existing folder is accepted as it is, and the record inside stays untouched.
    EXPECT_EQ(Datenordner_anlegen(o.Pfad()), std::nullopt);
    EXPECT_EQ(o.Lesen("Gorma_.dat"), "1\r\n");

    // A file, and a path below a file, are refused with a message that names the path and the
    // system's reason.
    for (const std::filesystem::path& p : {o / "Gorma_.dat", o / "Gorma_.dat/unter"}) {
        const auto Meldung = Datenordner_anlegen(p);
        ASSERT_TRUE(Meldung.has_value()) << p;
        EXPECT_TRUE(Enthaelt(*Meldung, "varnel: cannot use '" + p.string() + "'")) << *Meldung;
        EXPECT_TRUE(Enthaelt(*Meldung, "Not a directory")) << *Meldung;
    }
    EXPECT_EQ(o.Lesen("Gorma_.dat"), "1\r\n");
}

// --- the program itself ---------------------------------------------------------------------

TEST(Programm, AntwortetOhneFenster) {
    Temp_Ordner o;
    struct Aufruf {
        QStringList Argumente;
        int Rueckgabe;
        std::string Ausgabe, Fehler;
    };
    // Datei is an ordinary file, so Datei/d can never become a folder, and that run must end with
    // status 1.
    const std::string Datei = (o / "datei").string();
    o.Schreiben("datei", "");
    const Aufruf Aufrufe[] = {
        {{"--help"}, 0, "Usage: varnel [options]", ""},
        {{"--version"}, 0, "varnel " VARNEL_VERSION "\n", ""},
        {{"--bogus"}, 2, "", "varnel: Unknown option 'bogus'."},
        {{"--data-dir", QString::fromStdString(Datei + "/d")},
         1,
         "",
         "cannot use '" + Datei + "/d'"},
    };
    for (const Aufruf& a : Aufrufe) {
        SCOPED_TRACE(a.Argumente.join(' ').toStdString());
        // Every call runs the built program in o without a window system, and each must answer
        // before it would need a window.
        const Lauf l = Starten(a.Argumente, o.Pfad(), Ohne_Fenstersystem(o));
        EXPECT_EQ(l.Rueckgabe, a.Rueckgabe) << l.Fehler;
        if (a.Ausgabe.empty()) {
            EXPECT_EQ(l.Ausgabe, "");
        } else {
            EXPECT_TRUE(Enthaelt(l.Ausgabe, a.Ausgabe)) << l.Ausgabe;
        }
        if (a.Fehler.empty()) {
            EXPECT_EQ(l.Fehler, "");
        } else {
            EXPECT_TRUE(Enthaelt(l.Fehler, a.Fehler)) << l.Fehler;
        }
        // None of these runs may leave a record in the working folder.
        EXPECT_FALSE(std::filesystem::exists(o / "Gorma_.dat"));
    }
}

TEST(Programm, SpielstandLiegtImGewaehltenOrdner) {
    Temp_Ordner o;
    std::filesystem::create_directory(o / "arbeit");
    std::filesystem::create_directory(o / "alt");
    // An existing record with values of its own, which a run on its folder must read and write
    // back unchanged.
    const std::string Stand = "3\r\n1\r\n2\r\n6\r\n10\r\n4990\r\n58\r\n";
    o.Schreiben("alt/Gorma_.dat", Stand);

    struct Aufruf {
        const char* Name;
        QStringList Argumente;
        const char* Datei;  // where the record must be, below o
        std::string Inhalt;
    };
    // "../neu/tief" is relative to the working folder arbeit, so the record must appear in
    // o/neu/tief, created on the way.
    const Aufruf Aufrufe[] = {
        {"neuer Ordner", {"--data-dir", "../neu/tief"}, "neu/tief/Gorma_.dat", Anfangsstand},
        {"vorhandener Ordner",
         {"--data-dir", QString::fromStdString((o / "alt").string())},
         "alt/Gorma_.dat",
         Stand},
        // last, as it leaves its record in the working folder
        {"ohne Optionen", {}, "arbeit/Gorma_.dat", Anfangsstand},
    };
    for (const Aufruf& a : Aufrufe) {
        SCOPED_TRACE(a.Name);
        // --quit-after-start ends the game right after start, leaving the record as the start
        // wrote it.
        const Lauf l =
            Starten(a.Argumente + QStringList{"--quit-after-start"}, o / "arbeit", Offscreen(o));
        EXPECT_EQ(l.Rueckgabe, 0) << l.Fehler;
        EXPECT_EQ(o.Lesen(a.Datei), a.Inhalt);
        // A chosen folder keeps the working folder free of a record.
        if (std::string(a.Datei) != "arbeit/Gorma_.dat") {
            EXPECT_FALSE(std::filesystem::exists(o / "arbeit/Gorma_.dat"));
        }
    }
}

// Runs the game with arguments and environment as raw bytes, which QProcess cannot pass.
Lauf Roh_starten(const std::vector<std::string>& Argumente, const std::filesystem::path& Ordner,
                 const std::vector<std::string>& Umgebung) {
    // argv[0] is the program path itself; posix_spawn does not search PATH, and the child gets
    // only the variables in Umgebung.
    std::vector<std::string> a{VARNEL_PROGRAMM};
    a.insert(a.end(), Argumente.begin(), Argumente.end());
    std::vector<char*> argv, envp;
    // The char pointers point into a and u, which live until after the spawn; both arrays end in
    // the nullptr that the exec family needs.
    for (std::string& x : a) argv.push_back(x.data());
    argv.push_back(nullptr);
    std::vector<std::string> u = Umgebung;
    for (std::string& x : u) envp.push_back(x.data());
    envp.push_back(nullptr);
    // Standard output and error go to files in Ordner, read once the child has ended and then
    // removed, so they never count among the folder's entries.
    const std::string Aus = (Ordner / "aus.txt").string(), Fehl = (Ordner / "fehler.txt").string();
    posix_spawn_file_actions_t Aktionen;
    posix_spawn_file_actions_init(&Aktionen);
    posix_spawn_file_actions_addopen(&Aktionen, 1, Aus.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&Aktionen, 2, Fehl.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The child starts in Ordner as its working folder; this call is a glibc extension.
    posix_spawn_file_actions_addchdir_np(&Aktionen, Ordner.c_str());
    pid_t Kind = 0;
    const int e = posix_spawn(&Kind, argv[0], &Aktionen, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&Aktionen);
    // -1 marks a run that never started or did not exit on its own.
    if (e != 0) return {-1, "", "posix_spawn failed"};
    int Status = 0;
    ::waitpid(Kind, &Status, 0);
    const auto Lesen = [](const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string Fehler = Lesen(Fehl), Ausgabe = Lesen(Aus);
    std::filesystem::remove(Aus);
    std::filesystem::remove(Fehl);
    // A child ended by a signal gives -1, with the signal number added to its error text.
    if (!WIFEXITED(Status))
        return {-1, Ausgabe, Fehler + " (signal " + std::to_string(WTERMSIG(Status)) + ")"};
    return {WEXITSTATUS(Status), Ausgabe, Fehler};
}

// The first entry is the platform setting, so callers can erase it; HOME points into the temporary
// folder, and PATH and the sanitizer options are passed through only when set.
std::vector<std::string> Roh_Offscreen(const Temp_Ordner& Heim) {
    std::vector<std::string> u{"QT_QPA_PLATFORM=offscreen", "HOME=" + Heim.Pfad().string()};
    for (const char* v : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* w = std::getenv(v)) u.push_back(std::string(v) + "=" + w);
    return u;
}

// A folder whose name is not UTF-8 is used as it is named, from the command line and from the
// environment; no look-alike folder appears beside it.
TEST(Programm, OrdnerNameOhneUtf8) {
    Temp_Ordner o;
    // The last byte of this name is not valid UTF-8 on its own.
    const std::string Cafe = (o / "caf\xe9").string();
    const std::string Stand = "3\r\n1\r\n2\r\n6\r\n10\r\n4990\r\n58\r\n";
    struct Aufruf {
        const char* Name;
        std::vector<std::string> Argumente, Umgebung;
        std::string Datei;
    };
    for (const Aufruf& a : {
             Aufruf{"--data-dir", {"--data-dir", Cafe}, {}, Cafe + "/Gorma_.dat"},
             Aufruf{"XDG_DATA_HOME",
                    {"--user-data"},
                    {"XDG_DATA_HOME=" + Cafe},
                    Cafe + "/varnel/Gorma_.dat"},
         }) {
        SCOPED_TRACE(a.Name);
        // The folder and its record are made beforehand, so the run must find and read the
        // existing record rather than start a fresh one.
        std::filesystem::create_directories(std::filesystem::path(a.Datei).parent_path());
        std::ofstream(a.Datei, std::ios::binary) << Stand;
        std::vector<std::string> u = Roh_Offscreen(o);
        u.insert(u.end(), a.Umgebung.begin(), a.Umgebung.end());
        std::vector<std::string> Argumente = a.Argumente;
        Argumente.push_back("--quit-after-start");
        const Lauf l = Roh_starten(Argumente, o.Pfad(), u);
        EXPECT_EQ(l.Rueckgabe, 0) << l.Fehler;
        // Stand differs from a fresh record, so equal contents show that the file at this exact
        // path was read and written back.
        EXPECT_EQ(o.Lesen(std::filesystem::path(a.Datei).lexically_relative(o.Pfad()).string()),
                  Stand)
            << "the record was read and written back where it is";
        // The name with the replacement character in place of the odd byte is the look-alike a
        // lossy conversion would create.
        EXPECT_FALSE(std::filesystem::exists(o / "caf\xef\xbf\xbd"));
        // Removed so the next case starts without the previous folder or its record.
        std::filesystem::remove_all(Cafe);
    }
}

// Started where no window can open, the game says so in one line and ends with status 1.
TEST(Programm, OhneAnzeigeEineZeile) {
    Temp_Ordner o;
    struct Aufruf {
        const char* Name;
        std::vector<std::string> Umgebung;
        std::string Fehler;
    };
    for (const Aufruf& a : {
             Aufruf{"nichts gesetzt",
                    {},
                    "varnel: Keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.\n"},
             Aufruf{"kein Server",
                    {"DISPLAY=:97"},
                    "varnel: Keine Verbindung zur Anzeige (DISPLAY=:97).\n"},
             Aufruf{"xcb ausdruecklich",
                    {"DISPLAY=:97", "QT_QPA_PLATFORM=xcb"},
                    "varnel: Keine Verbindung zur Anzeige (DISPLAY=:97).\n"},
         }) {
        SCOPED_TRACE(a.Name);
        std::vector<std::string> u = Roh_Offscreen(o);
        u.erase(u.begin());  // no platform of its own
        u.insert(u.end(), a.Umgebung.begin(), a.Umgebung.end());
        // A data folder is named so that a failed start can be shown to write no record into it.
        const Lauf l = Roh_starten({"--data-dir", (o / "d").string()}, o.Pfad(), u);
        EXPECT_EQ(l.Rueckgabe, 1) << l.Fehler;
        EXPECT_EQ(l.Fehler, a.Fehler);
        EXPECT_FALSE(std::filesystem::exists(o / "d/Gorma_.dat"));
    }
    // A platform without a display, asked for on the command line, needs none.
    std::vector<std::string> u = Roh_Offscreen(o);
    u.erase(u.begin());
    // No data folder is given, so the record goes to the working folder o.
    const Lauf l = Roh_starten({"-platform", "offscreen", "--quit-after-start"}, o.Pfad(), u);
    EXPECT_EQ(l.Rueckgabe, 0) << l.Fehler;
    EXPECT_TRUE(std::filesystem::exists(o / "Gorma_.dat"));

    // --user-data with neither HOME nor XDG_DATA_HOME names no folder, not "/".
    const Lauf n = Roh_starten({"--user-data"}, o.Pfad(), {"QT_QPA_PLATFORM=offscreen"});
    // Status 1 again, with a message that names both variables.
    EXPECT_EQ(n.Rueckgabe, 1) << n.Fehler;
    EXPECT_TRUE(Enthaelt(n.Fehler, "--user-data needs XDG_DATA_HOME or HOME")) << n.Fehler;
}

// A second game on a record that a running game holds says so and ends without writing; once
// the first is killed, the record is free again.
TEST(Programm, ZweiSpieleAufEinemSpielstand) {
    // Heim is a home of its own, shared by all three games and apart from the folder holding the
    // record.
    Temp_Ordner o, Heim;
    const std::string Stand = "0\r\n2\r\n0\r\n2\r\n0\r\n5000\r\n0\r\n";
    o.Schreiben("Gorma_.dat", Stand);
    QProcess Erstes;
    Erstes.setProcessEnvironment(Offscreen(Heim));
    Erstes.start(VARNEL_PROGRAMM, {"--data-dir", QString::fromStdString(o.Pfad().string())});
    ASSERT_TRUE(Erstes.waitForStarted());
    // Polls every 50 ms, at most 600 times (30 seconds), until the first game holds the record's
    // lock.
    for (int i = 0; i < 600 && !Ordnersperre::Gehalten(o.Pfad(), Spielerdatei); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(Ordnersperre::Gehalten(o.Pfad(), Spielerdatei))
        << "the first game did not take the record";

    // Inode and modification time before the second game, to prove afterwards that it neither
    // replaced nor wrote the record.
    struct stat Vorher {
    }, Nachher{};
    ASSERT_EQ(::stat((o / "Gorma_.dat").c_str(), &Vorher), 0);
    std::filesystem::create_directory(o / "woanders");
    // The second game reaches the same record through ".." from another folder; the message must
    // still name it as o/Gorma_.dat.
    const Lauf Zweites =
        Starten({"--data-dir", "..", "--quit-after-start"}, o / "woanders", Offscreen(Heim));
    EXPECT_EQ(Zweites.Rueckgabe, 1) << Zweites.Fehler;
    EXPECT_TRUE(Enthaelt(Zweites.Fehler, "varnel: Der Spielstand „" + (o / "Gorma_.dat").string() +
                                             "“ wird schon von einem anderen laufenden Varnel "
                                             "benutzt. Dieses Varnel endet, ohne etwas zu "
                                             "speichern.\n"))
        << Zweites.Fehler;
    ASSERT_EQ(::stat((o / "Gorma_.dat").c_str(), &Nachher), 0);
    // The same inode rules out a replacement by rename; equal seconds and nanoseconds rule out any
    // write.
    EXPECT_EQ(Nachher.st_ino, Vorher.st_ino) << "not replaced";
    EXPECT_EQ(Nachher.st_mtim.tv_sec, Vorher.st_mtim.tv_sec) << "not written";
    EXPECT_EQ(Nachher.st_mtim.tv_nsec, Vorher.st_mtim.tv_nsec) << "not written";
    EXPECT_EQ(o.Lesen("Gorma_.dat"), Stand);

    // Killed, the first game gets no chance to clean up, yet the third game must find the lock
    // free; the lock file itself stays.
    Erstes.kill();
    ASSERT_TRUE(Erstes.waitForFinished());
    const Lauf Drittes =
        Starten({"--data-dir", "..", "--quit-after-start"}, o / "woanders", Offscreen(Heim));
    EXPECT_EQ(Drittes.Rueckgabe, 0) << Drittes.Fehler;
    EXPECT_EQ(o.Lesen("Gorma_.dat"), Stand);
    // Exactly three entries: nothing else, such as temporary files, may be left behind.
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(o.Pfad()), {})
                  .size(),
              3u)
        << "only the record, its lock file and the other folder";
    EXPECT_TRUE(std::filesystem::exists(o / Sperrdateiname(Spielerdatei)));
}

// The desktop entry's own command line puts the record into the user's data folder.
TEST(Programm, DesktopEintragSpeichertImNutzerdatenordner) {
    std::ifstream Eintrag(VARNEL_DESKTOP_EINTRAG);
    std::string Zeile;
    // Stops at the first line starting with "Exec=".
    while (std::getline(Eintrag, Zeile) && Zeile.rfind("Exec=", 0) != 0) {
    }
    // substr(5) drops "Exec="; the rest is split on spaces, and its first word must be the program
    // name.
    QStringList Befehl = QString::fromStdString(Zeile.substr(5)).split(' ');
    ASSERT_EQ(Befehl.value(0), "varnel") << Befehl.join(' ').toStdString();
    // What remains are the entry's own options, passed unchanged to the built program.
    Befehl.removeFirst();

    for (const bool mit_xdg : {true, false}) {
        SCOPED_TRACE(mit_xdg ? "XDG_DATA_HOME gesetzt" : "XDG_DATA_HOME leer");
        Temp_Ordner o;
        QProcessEnvironment e = Offscreen(o);
        // Without XDG_DATA_HOME the record is expected under o/.local/share/varnel, with o serving
        // as home.
        if (mit_xdg) e.insert("XDG_DATA_HOME", QString::fromStdString((o / "xdg").string()));
        const Lauf l = Starten(Befehl + QStringList{"--quit-after-start"}, o.Pfad(), e);
        EXPECT_EQ(l.Rueckgabe, 0) << l.Fehler;
        EXPECT_EQ(o.Lesen(mit_xdg ? "xdg/varnel/Gorma_.dat" : ".local/share/varnel/Gorma_.dat"),
                  Anfangsstand);
        // The working folder o itself must get no record.
        EXPECT_FALSE(std::filesystem::exists(o / "Gorma_.dat"));
    }
}

}  // namespace
