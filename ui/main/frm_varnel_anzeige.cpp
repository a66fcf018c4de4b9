// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/frm_varnel.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

#include "sitzung/worte.h"
#include "ui/canvas/utf8.h"
#include "ui/main/bedienhilfen.h"
#include "ui/main/emblem.h"
#include "ui/main/tipp.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/frm_rueckblick.h"
#include "ui/windows/frm_statistik.h"

// The main window as the engine's display (Spielanzeige): each report of the game passed on to
// the board, the dice panel, the status lines, the windows and the reader's help.

void frm_Varnel::Stein_zeichnen(int Zeile, int Spalte, int Besitzer) {
    m_hilfen->Stein_gezeichnet(Spalte, Besitzer);
    m_brettansicht.Stein_zeichnen(Zeile, Spalte, Besitzer);
}

void frm_Varnel::Stein_entfernen(int Zeile, int Spalte) {
    m_hilfen->Stein_entfernt(Zeile, Spalte);
    // The board paint draws the stones of the grids, which no longer hold this one.
    E.Bild->Auffrischen();
}

void frm_Varnel::Reihe_zeichnen(int Zeile1, int Spalte1, int Zeile2, int Spalte2) {
    m_hilfen->Reihe_gezeichnet(Zeile1, Spalte1, Zeile2, Spalte2);
    m_brettansicht.Reihe_zeichnen(Zeile1, Spalte1, Zeile2, Spalte2);
}

void frm_Varnel::Wurf_zeigen(const Dreier& Reihenfolge, const Dreier& Wurf) {
    m_hilfen->Wurf_gezeigt(Wurf);
    m_wuerfelanzeige.Wurf_zeigen(Reihenfolge, Wurf, E.Bild->x());
}

void frm_Varnel::Meldung_setzen(Statusmeldung Meldung) {
    const QString Text = Q(Worte(Meldung, m_lauf.Tysk()));
    m_hilfen->Meldung_kommt(Meldung, Text);
    E.lbl_Meldungen->setText(Text);
    Zuruecknehmen_freigeben();
}

void frm_Varnel::Zug_setzen(Zugmeldung Meldung) {
    const QString Text = Q(Worte(Meldung, m_lauf.Tysk()));
    m_hilfen->Zug_kommt(Text);
    E.lbl_Zug->setText(Text);
    Zuruecknehmen_freigeben();
}

// Every step of the game that gives or ends a chance to take a stone back (a stone, a throw, a
// game's end, a new game, a take back) comes with a status line.
void frm_Varnel::Zuruecknehmen_freigeben() {
    E.mnu_Zuruecknehmen->setEnabled(m_lauf.Zuruecknehmen_moeglich());
}

void frm_Varnel::Geldmenue_freigeben(bool Wert) {
    E.mnu_Geld->setEnabled(Wert);
    // A new game frees the stake, also after a game whose end had nothing to settle.
    if (Wert) m_bestand.Einsatz_freigeben(true);
}

void frm_Varnel::Statistik_zeigen() {
    // Once the program is ending, nothing is shown any more.
    if (m_lauf.Beendet()) return;
    m_bestand.Einsatz_freigeben(!m_lauf.Einsatz_steht());
    m_hilfen->Vor_modalem_Fenster();
    m_bestand.Statistikfenster().exec();
    m_hilfen->Nach_dem_Spielende();
}

void frm_Varnel::Geld_zeigen(bool modal) {
    if (m_lauf.Beendet()) return;
    frm_Geld& Geld = m_bestand.Geldfenster();
    if (!modal) {
        if (Geld.isVisible()) {
            Geld.raise();
            Geld.activateWindow();
        } else {
            Geld.show();
        }
        return;
    }
    m_hilfen->Vor_modalem_Fenster();
    // A modeless window is made modal by showing it anew, with the credit of this moment; the
    // call returns when the user is done with it.
    if (Geld.isVisible()) Geld.hide();
    Geld.exec();
}

void frm_Varnel::Geld_Meldung_setzen(Geldmeldung Meldung) {
    m_bestand.Geldfenster().Meldg_setzen(Q(Worte(Meldung, m_lauf.Tysk())));
}

void frm_Varnel::Kredit_anzeigen(std::int32_t Wert) {
    frm_Geld& Geld = m_bestand.Geldfenster();
    // The ended game's stake is settled; the stake for the next game may be set, which the
    // money window after a loss may insist on (its OK refuses a stake above the credit).
    m_bestand.Einsatz_freigeben(true);
    Geld.Kredit_zeigen(Wert);
    // The stake box follows too: a reset of the record changes both at once.
    Geld.Einsatz_zeigen();
}

void frm_Varnel::Spielfeld_leeren() {
    m_hilfen->Tippgeber().Verwerfen();
    m_hilfen->Spielfeld_geleert();
    // The look back's valuing stops; an open look back goes on with the game to show now.
    if (frm_Rueckblick* Rueckblick = m_bestand.Rueckblickfenster_falls_da())
        Rueckblick->Neues_Spiel();
    E.Flaeche->Leeren();
    E.Bild->Auffrischen();
    m_wuerfelanzeige.Neues_Spiel();
    Kleines_Emblem_zeichnen(*E.Flaeche);
}

void frm_Varnel::Ereignisse_abarbeiten() {
    m_bestand.Einsatz_freigeben(!m_lauf.Einsatz_steht());
    QCoreApplication::processEvents();
}
