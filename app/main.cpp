// SPDX-License-Identifier: GPL-3.0-or-later
#include <pwd.h>
#include <unistd.h>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/befehlszeile.h"
#include "engine/feste_wuerfe.h"
#include "records/pfadanzeige.h"
#include "records/spielerdaten.h"
#include "texts/startfehler.h"
#include "ui/main/frm_varnel.h"
#include "ui/main/sitzungsende.h"
#include "ui/windows/vorleser.h"

namespace {

std::string_view Umgebung(const char* Name) {
    const char* Wert = std::getenv(Name);
    return Wert != nullptr ? Wert : "";
}

// The value of one of Qt's own options (-platform, -display; also with two dashes), else the
// environment variable that stands in for it.
std::string_view Qt_Wunsch(int argc, char** argv, std::string_view Option, const char* Variable) {
    std::string_view Wunsch = Umgebung(Variable);
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view a = argv[i];
        if (a.starts_with("--")) a.remove_prefix(1);
        if (a.starts_with('-') && a.substr(1) == Option) Wunsch = argv[i + 1];
    }
    return Wunsch;
}

// True unless a platform without a window system (offscreen, minimal, vnc, ...) is asked for:
// nothing, or only X11 and Wayland ("xcb", "wayland;xcb", "wayland-egl:options").
bool Braucht_Anzeige(std::string_view Wunsch) {
    while (!Wunsch.empty()) {
        const std::size_t Ende = Wunsch.find(';');
        const std::string_view Eintrag = Wunsch.substr(0, Ende);
        if (!Eintrag.starts_with("xcb") && !Eintrag.starts_with("wayland")) return false;
        Wunsch = Ende == std::string_view::npos ? std::string_view() : Wunsch.substr(Ende + 1);
    }
    return true;
}

// While QApplication connects to the display, Qt's own messages are held back: when the
// connection fails, Qt would print several lines and abort; the player gets one line instead
// and the exit status 1. When it succeeds, the held messages go out as Qt would have printed
// them.
struct Zurueckgehalten {
    QtMsgType Art;
    QByteArray Kategorie;
    QString Text;
};
std::vector<Zurueckgehalten> g_zurueckgehalten;
QtMessageHandler g_bisher = nullptr;
std::string g_keine_anzeige;

void Beim_Verbinden(QtMsgType Art, const QMessageLogContext& Kontext, const QString& Text) {
    if (Art == QtFatalMsg) {
        std::fputs(g_keine_anzeige.c_str(), stderr);
        std::fflush(stderr);
        ::_exit(Rueckgabe_Startfehler);
    }
    g_zurueckgehalten.push_back({Art, QByteArray(Kontext.category), Text});
}

// A user as the system names them, or by number when it has no name for them.
std::string Benutzername(uid_t Nummer) {
    std::vector<char> Puffer(16384);
    passwd Eintrag{};
    passwd* Gefunden = nullptr;
    if (::getpwuid_r(Nummer, &Eintrag, Puffer.data(), Puffer.size(), &Gefunden) == 0 &&
        Gefunden != nullptr)
        return Sichtbar(Gefunden->pw_name);
    return std::to_string(Nummer);
}

void Zurueckgehaltene_ausgeben() {
    qInstallMessageHandler(g_bisher);
    for (const Zurueckgehalten& z : g_zurueckgehalten) {
        const QMessageLogContext Kontext(nullptr, 0, nullptr, z.Kategorie.constData());
        qt_message_output(z.Art, Kontext, z.Text);
    }
    g_zurueckgehalten.clear();
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is settled before QApplication exists: --help, --version and mistakes
    // need no display and open no window. Each argument keeps its bytes (see
    // Befehlszeile_auswerten).
    QStringList Argumente;
    for (int i = 0; i < argc; ++i) Argumente << QString::fromLatin1(argv[i]);
    const Startauftrag Auftrag = Befehlszeile_auswerten(Argumente, Nutzerdatenordner());
    std::fputs(Auftrag.Ausgabe.c_str(), stdout);
    std::fputs(Auftrag.Fehler.c_str(), stderr);
    if (Auftrag.Was == Startauftrag::Art::Beenden) return Auftrag.Rueckgabe;

    if (const auto Fehler = Datenordner_anlegen(Auftrag.Ordner)) {
        std::fputs(Fehler->c_str(), stderr);
        return Rueckgabe_Ordnerfehler;
    }

    const bool Anzeige_noetig =
        Braucht_Anzeige(Qt_Wunsch(argc, argv, "platform", "QT_QPA_PLATFORM"));
    const std::string_view Display = Qt_Wunsch(argc, argv, "display", "DISPLAY");
    // Every run starts in German, and so does what it says before its window is up.
    g_keine_anzeige =
        Keine_Anzeige(Sichtbar(Display), Sichtbar(Umgebung("WAYLAND_DISPLAY")), Sprache::Deutsch);
    if (Anzeige_noetig && Display.empty() && Umgebung("WAYLAND_DISPLAY").empty()) {
        std::fputs(g_keine_anzeige.c_str(), stderr);
        return Rueckgabe_Startfehler;
    }

    if (Anzeige_noetig) g_bisher = qInstallMessageHandler(Beim_Verbinden);
    // A screen reader started after the game finds it too.
    Vorleser::Folgen_vorbereiten();
    QApplication app(argc, argv);
    if (Anzeige_noetig) Zurueckgehaltene_ausgeben();
    app.setApplicationName("Varnel");
    app.setApplicationVersion(VARNEL_VERSION);
    // Names the desktop entry, so the desktop shows its icon for the window.
    app.setDesktopFileName("org.varnel.Varnel");

    // One running game per record: a second one would overwrite the first one's games.
    const Ordnersperre Sperre(Auftrag.Ordner, Spielerdatei);
    const std::string Spielstand = Datenablage(Auftrag.Ordner).Anzeigepfad(Spielerdatei);
    if (Sperre.Lage() == Ordnersperre::Stand::fremd_belegt)
        std::fputs(
            Fremde_Sperre(Spielstand, Benutzername(Sperre.Fremder()), Sprache::Deutsch).c_str(),
            stderr);
    if (Sperre.belegt()) {
        const std::string Text =
            Sperre.Lage() == Ordnersperre::Stand::Datei_belegt
                ? Dateibelegthinweis(Spielstand, Sichtbar(Voller_Pfad(Sperre.Ziel()).native()),
                                     Sprache::Deutsch)
                : Belegthinweis(Spielstand, Sprache::Deutsch);
        std::fputs(("varnel: " + Text + "\n").c_str(), stderr);
        if (!Auftrag.Sofort_beenden)
            QMessageBox::warning(nullptr, "Varnel", QString::fromStdString(Text));
        return Rueckgabe_Startfehler;
    }

    frm_Varnel Fenster(Wuerfel_mit(Auftrag.Wuerfe), Auftrag.Ordner, &Sperre);
    // A logout, a shutdown, a closed terminal or Ctrl+C ends the game as its close box does,
    // without waiting for a player who may be gone; a save of the session only writes the record.
    const Sitzungsende Ende([&Fenster] { Fenster.Sitzung_sichern(); },
                            [&Fenster] { Fenster.Speichern_und_Beenden(Endeanlass::von_aussen); });
    Fenster.show();
    if (Auftrag.Sofort_beenden)
        QTimer::singleShot(0, &Fenster,
                           [&Fenster] { Fenster.Speichern_und_Beenden(Endeanlass::von_aussen); });
    return app.exec();
}
