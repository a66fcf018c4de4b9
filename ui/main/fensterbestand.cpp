// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/fensterbestand.h"

#include <QMenuBar>
#include <utility>

#include "sitzung/sitzung.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/frm_geldregeln.h"
#include "ui/windows/frm_regeln.h"
#include "ui/windows/frm_rueckblick.h"
#include "ui/windows/frm_statistik.h"
#include "ui/windows/frm_tasten.h"
#include "ui/windows/frm_zelk.h"

// Holds the main window and each secondary window. Holen builds a secondary window on its first
// request, or after the old one was destroyed, and appends it to the list. The _falls_da getters
// only look and never create, and Alle_schliessen walks the list backwards. The stake flag is kept
// here, so a money window made later starts with the current setting.
Fensterbestand::Fensterbestand(QWidget& Hauptfenster, Sitzung& Lauf, Hinweis Hinweis_zeigen)
    : m_haupt(Hauptfenster), m_lauf(Lauf), m_hinweis(std::move(Hinweis_zeigen)) {
    // Listed first, so Alle_schliessen closes it last.
    m_fenster.push_back(&Hauptfenster);
}

frm_Statistik& Fensterbestand::Statistikfenster() {
    return Holen(m_statistik, [this] {
        return new frm_Statistik(&m_haupt, m_lauf.Daten(), m_lauf.Ablage(), m_lauf.Tysk(),
                                 m_hinweis);
    });
}

frm_Geld& Fensterbestand::Geldfenster() {
    return Holen(m_geld, [this] {
        auto* Geld = new frm_Geld(&m_haupt, m_lauf.Daten(), m_lauf.Tysk(),
                                  [this] { Geldregelfenster().show(); });
        Geld->Zugang_auffrischen();
        Geld->Einsatz_freigeben(m_einsatz_frei);
        // A stake changed in the money window reaches the file when the window closes.
        Geld->Nach_Einsatzaenderung = [this] { m_lauf.Einsatz_sichern(); };
        return Geld;
    });
}

frm_GeldRegeln& Fensterbestand::Geldregelfenster() {
    return Holen(m_geldregeln, [this] {
        return new frm_GeldRegeln(&m_haupt, m_lauf.Tysk(), [this] { Geldfenster().show(); });
    });
}

frm_Regeln& Fensterbestand::Regelfenster() {
    return Holen(m_regeln, [this] { return new frm_Regeln(&m_haupt); });
}

frm_Zelk& Fensterbestand::Zelkfenster() {
    return Holen(m_zelk, [this] { return new frm_Zelk(&m_haupt, m_lauf.Tysk()); });
}

frm_Rueckblick& Fensterbestand::Rueckblickfenster() {
    return Holen(m_rueckblick, [this]() -> frm_Rueckblick* {
        const Sitzung& Lauf = m_lauf;
        // The review window gets getters rather than the games themselves, so each call reads the
        // finished and running games as they stand at that moment.
        return new frm_Rueckblick(
            &m_haupt, m_lauf.Tysk(),
            {[&Lauf]() -> const std::vector<Spielverlauf>& { return Lauf.Beendete_Partien(); },
             [&Lauf]() -> const Spielverlauf& { return Lauf.Laufende_Partie(); }});
    });
}

frm_Tasten& Fensterbestand::Tastenfenster() {
    return Holen(m_tasten, [this] {
        // The keys it lists are the main window's menus' own.
        const QMenuBar* Menues =
            m_haupt.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        return new frm_Tasten(&m_haupt, *Menues, m_lauf.Tysk());
    });
}

frm_Tasten* Fensterbestand::Tastenfenster_falls_da() const {
    return m_tasten;
}

frm_Rueckblick* Fensterbestand::Rueckblickfenster_falls_da() const {
    return m_rueckblick;
}

frm_Geld* Fensterbestand::Geldfenster_falls_da() const {
    return m_geld;
}

frm_GeldRegeln* Fensterbestand::Geldregelfenster_falls_da() const {
    return m_geldregeln;
}

void Fensterbestand::Alle_schliessen() {
    // A QPointer turns null once its window is destroyed, so windows that are already gone are
    // skipped.
    for (auto it = m_fenster.rbegin(); it != m_fenster.rend(); ++it)
        if (*it) (*it)->close();
}

void Fensterbestand::Einsatz_freigeben(bool Wert) {
    m_einsatz_frei = Wert;
    // Only a window already made is told here; a money window made later reads m_einsatz_frei in
    // Geldfenster.
    if (m_geld) m_geld->Einsatz_freigeben(Wert);
}
