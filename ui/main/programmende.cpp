// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/programmende.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>
#include <string>

#include "sitzung/sitzung.h"
#include "ui/canvas/utf8.h"
#include "ui/main/fensterbestand.h"
#include "ui/windows/dateihinweise.h"

Programmende::Programmende(QWidget& Hauptfenster, Sitzung& Lauf, Fensterbestand& Bestand)
    : m_lauf(Lauf),
      m_bestand(Bestand),
      m_zeigen([&Hauptfenster](const QString& Titel, const QString& Text) {
          QMessageBox::warning(Hauptfenster.isVisible() ? &Hauptfenster : nullptr, Titel, Text);
      }),
      m_ausgeben([](const QString& Text) {
          std::fputs(("varnel: " + Text.toStdString() + "\n").c_str(), stderr);
          std::fflush(stderr);
      }) {}

QString Programmende::Schreibhinweis_fuer(const Schreibergebnis& Ergebnis) const {
    return Q(Schreibhinweis(Spielerdatei, Ergebnis, m_lauf.Ablage(), m_lauf.Tysk()));
}

QString Programmende::Ladehinweis() const {
    return Q(::Ladehinweis(m_lauf.Laden(), m_lauf.Ablage(), m_lauf.Tysk()));
}

void Programmende::Schreibfehler_zeigen(const Schreibergebnis& Ergebnis) const {
    m_zeigen("Varnel", Schreibhinweis_fuer(Ergebnis));
}

void Programmende::Speichern_und_Beenden(Endeanlass Anlass) {
    // Closing the main window below comes back here; the first run does all the work. A request
    // from outside that comes while the player's end still shows why the record was not saved
    // does not wait for the player: every event loop returns, the message box's too.
    if (m_lauf.Beendet()) {
        if (Anlass == Endeanlass::von_aussen) QCoreApplication::exit(m_rueckgabe);
        return;
    }
    if (Vor_dem_Ende) Vor_dem_Ende();
    const Schreibergebnis Ergebnis = m_lauf.Beenden();
    if (!Ergebnis) {
        m_rueckgabe = Rueckgabe_nicht_gespeichert;
        // At a logout, a shutdown or a kill nobody may be there to close a message box, and the
        // program must end all the same.
        if (Anlass == Endeanlass::Spieler)
            m_zeigen("Varnel", Schreibhinweis_fuer(Ergebnis));
        else
            m_ausgeben(Schreibhinweis_fuer(Ergebnis));
    }
    m_bestand.Alle_schliessen();
    QCoreApplication::exit(m_rueckgabe);
}

void Programmende::Sitzung_sichern() const {
    // The session manager waits for the answer, and Qt allows no window meanwhile unless the
    // manager grants it.
    if (const auto Fehler = m_lauf.Stand_sichern()) m_ausgeben(Schreibhinweis_fuer(*Fehler));
}
