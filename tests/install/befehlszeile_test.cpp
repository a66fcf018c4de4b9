// The command line: the parsing table, the data folder, and the program itself started with
// the options a user (or the desktop entry) gives it.

#include "app/befehlszeile.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <fstream>
#include <string>
#include <vector>

#include "tests/temp_ordner.h"

namespace {

using Art = Startauftrag::Art;

const std::string Anfangsstand = "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n";

bool Enthaelt(const std::string& Text, const std::string& Teil) {
    return Text.find(Teil) != std::string::npos;
}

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
};
// clang-format on

TEST(Befehlszeile, Tabelle) {
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        QStringList Argumente{"/usr/games/varnel"};
        for (const char* a : f.Argumente) Argumente << a;
        const Startauftrag a = Befehlszeile_auswerten(Argumente, "/nutzer/varnel");
        EXPECT_EQ(a.Was, f.Was);
        EXPECT_EQ(a.Rueckgabe, f.Rueckgabe);
        if (f.Was == Art::Spielen) {
            EXPECT_EQ(a.Ordner, std::filesystem::path(f.Ordner));
            EXPECT_FALSE(a.Sofort_beenden);
        }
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
    for (const char* Teil : {"quit-after-start", "platform", "stylesheet", "<executable_name>"})
        EXPECT_FALSE(Enthaelt(a.Ausgabe, Teil)) << Teil << " shown in:\n" << a.Ausgabe;
}

TEST(Befehlszeile, NutzerdatenordnerFolgtXdgDataHome) {
    const QByteArray vorher = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/xdg-probe");
    EXPECT_EQ(Nutzerdatenordner(), std::filesystem::path("/tmp/xdg-probe/varnel"));
    vorher.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", vorher);
}

TEST(Datenordner, NeuVorhandenUnmoeglich) {
    Temp_Ordner o;
    o.Schreiben("Gorma_.dat", "1\r\n");

    EXPECT_EQ(Datenordner_anlegen(o / "neu/und/tief"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_directory(o / "neu/und/tief"));

    EXPECT_EQ(Datenordner_anlegen(o.Pfad()), std::nullopt);
    EXPECT_EQ(o.Lesen("Gorma_.dat"), "1\r\n");

    for (const std::filesystem::path& p : {o / "Gorma_.dat", o / "Gorma_.dat/unter"}) {
        const auto Meldung = Datenordner_anlegen(p);
        ASSERT_TRUE(Meldung.has_value()) << p;
        EXPECT_TRUE(Enthaelt(*Meldung, "varnel: cannot use '" + p.string() + "'")) << *Meldung;
        EXPECT_TRUE(Enthaelt(*Meldung, "Not a directory")) << *Meldung;
    }
    EXPECT_EQ(o.Lesen("Gorma_.dat"), "1\r\n");
}

// --- the program itself ---------------------------------------------------------------------

struct Lauf {
    int Rueckgabe;
    std::string Ausgabe, Fehler;
};

// Runs the game in Arbeitsordner. Without a platform in Umgebung there is no window system at
// all: a program that tried to open a window would fail instead of answering.
Lauf Starten(const QStringList& Argumente, const std::filesystem::path& Arbeitsordner,
             const QProcessEnvironment& Umgebung) {
    QProcess p;
    p.setProcessEnvironment(Umgebung);
    p.setWorkingDirectory(QString::fromStdString(Arbeitsordner.string()));
    p.start(VARNEL_PROGRAMM, Argumente);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return {-1, "", p.readAllStandardError().toStdString()};
    return {p.exitCode(), p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

QProcessEnvironment Ohne_Fenstersystem(const Temp_Ordner& Heim) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME"})
        e.remove(v);
    e.insert("HOME", QString::fromStdString(Heim.Pfad().string()));
    return e;
}

QProcessEnvironment Offscreen(const Temp_Ordner& Heim) {
    QProcessEnvironment e = Ohne_Fenstersystem(Heim);
    e.insert("QT_QPA_PLATFORM", "offscreen");
    return e;
}

TEST(Programm, AntwortetOhneFenster) {
    Temp_Ordner o;
    struct Aufruf {
        QStringList Argumente;
        int Rueckgabe;
        std::string Ausgabe, Fehler;
    };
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
        EXPECT_FALSE(std::filesystem::exists(o / "Gorma_.dat"));
    }
}

TEST(Programm, SpielstandLiegtImGewaehltenOrdner) {
    Temp_Ordner o;
    std::filesystem::create_directory(o / "arbeit");
    std::filesystem::create_directory(o / "alt");
    const std::string Stand = "3\r\n1\r\n2\r\n6\r\n10\r\n4990\r\n58\r\n";
    o.Schreiben("alt/Gorma_.dat", Stand);

    struct Aufruf {
        const char* Name;
        QStringList Argumente;
        const char* Datei;  // where the record must be, below o
        std::string Inhalt;
    };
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
        const Lauf l =
            Starten(a.Argumente + QStringList{"--quit-after-start"}, o / "arbeit", Offscreen(o));
        EXPECT_EQ(l.Rueckgabe, 0) << l.Fehler;
        EXPECT_EQ(o.Lesen(a.Datei), a.Inhalt);
        if (std::string(a.Datei) != "arbeit/Gorma_.dat") {
            EXPECT_FALSE(std::filesystem::exists(o / "arbeit/Gorma_.dat"));
        }
    }
}

// The desktop entry's own command line puts the record into the user's data folder.
TEST(Programm, DesktopEintragSpeichertImNutzerdatenordner) {
    std::ifstream Eintrag(VARNEL_DESKTOP_EINTRAG);
    std::string Zeile;
    while (std::getline(Eintrag, Zeile) && Zeile.rfind("Exec=", 0) != 0) {
    }
    QStringList Befehl = QString::fromStdString(Zeile.substr(5)).split(' ');
    ASSERT_EQ(Befehl.value(0), "varnel") << Befehl.join(' ').toStdString();
    Befehl.removeFirst();

    for (const bool mit_xdg : {true, false}) {
        SCOPED_TRACE(mit_xdg ? "XDG_DATA_HOME gesetzt" : "XDG_DATA_HOME leer");
        Temp_Ordner o;
        QProcessEnvironment e = Offscreen(o);
        if (mit_xdg) e.insert("XDG_DATA_HOME", QString::fromStdString((o / "xdg").string()));
        const Lauf l = Starten(Befehl + QStringList{"--quit-after-start"}, o.Pfad(), e);
        EXPECT_EQ(l.Rueckgabe, 0) << l.Fehler;
        EXPECT_EQ(o.Lesen(mit_xdg ? "xdg/varnel/Gorma_.dat" : ".local/share/varnel/Gorma_.dat"),
                  Anfangsstand);
        EXPECT_FALSE(std::filesystem::exists(o / "Gorma_.dat"));
    }
}

}  // namespace
