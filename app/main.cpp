#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app/befehlszeile.h"
#include "ui/main/frm_varnel.h"
#include "ui/main/sitzungsende.h"

int main(int argc, char** argv) {
    // The command line is settled before QApplication exists: --help, --version and mistakes
    // need no display and open no window.
    QStringList Argumente;
    for (int i = 0; i < argc; ++i) Argumente << QString::fromLocal8Bit(argv[i]);
    const Startauftrag Auftrag = Befehlszeile_auswerten(Argumente, Nutzerdatenordner());
    std::fputs(Auftrag.Ausgabe.c_str(), stdout);
    std::fputs(Auftrag.Fehler.c_str(), stderr);
    if (Auftrag.Was == Startauftrag::Art::Beenden) return Auftrag.Rueckgabe;
    if (const auto Fehler = Datenordner_anlegen(Auftrag.Ordner)) {
        std::fputs(Fehler->c_str(), stderr);
        return Rueckgabe_Ordnerfehler;
    }

    QApplication app(argc, argv);
    app.setApplicationName("Varnel");
    app.setApplicationVersion(VARNEL_VERSION);
    // Names the desktop entry, so the desktop shows its icon for the window.
    app.setDesktopFileName("org.varnel.Varnel");
    frm_Varnel Fenster(nullptr, Auftrag.Ordner);
    // A logout, a shutdown, a closed terminal or Ctrl+C ends the game as its close box does.
    const Sitzungsende Ende([&Fenster] { Fenster.Speichern_und_Beenden(); });
    Fenster.show();
    if (Auftrag.Sofort_beenden) QTimer::singleShot(0, &Fenster, &QWidget::close);
    return app.exec();
}
