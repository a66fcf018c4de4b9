// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/frm_varnel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "sitzung/worte.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"
#include "ui/main/bedienhilfen.h"
#include "ui/main/dunkles_schema.h"
#include "ui/main/emblem.h"
#include "ui/main/sprachumschaltung.h"
#include "ui/main/symbol.h"
#include "ui/main/tastatur.h"
#include "ui/main/tipp.h"
#include "ui/windows/ansage.h"
#include "ui/windows/fensterrahmen.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/frm_regeln.h"
#include "ui/windows/frm_rueckblick.h"
#include "ui/windows/frm_statistik.h"
#include "ui/windows/frm_tasten.h"
#include "ui/windows/frm_zelk.h"

namespace {

constexpr int Feldgroesse = 500;
constexpr double Bild_links = 168, Bild_oben = 40;  // where every board paint puts the board

}  // namespace

frm_Varnel::frm_Varnel(std::unique_ptr<Zufallsquelle> Zufall, std::filesystem::path Ordner,
                       const Ordnersperre* Sperre)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      E(Flaechen_anlegen()),
      // Form_Load: the record is read here.
      m_lauf(*this, std::move(Zufall), std::move(Ordner), Sperre),
      m_bestand(*this, m_lauf,
                [this](const QString& Titel, const QString& Text) { m_ende.Zeigen(Titel, Text); }),
      m_ende(*this, m_lauf, m_bestand),
      m_brettansicht(*E.Bild, m_lauf.Zustand()),
      m_wuerfelanzeige(*E.Flaeche) {
    m_lauf.Schreibfehler_melden = [this](const Schreibergebnis& Ergebnis) {
        m_ende.Schreibfehler_zeigen(Ergebnis);
    };

    // The design's colours whatever the desktop theme; menus and dialogs take them too.
    setAttribute(Qt::WA_WindowPropagation);
    setPalette(Standardpalette());
    setWindowTitle("Varnel");
    setWindowIcon(QIcon(QPixmap::fromImage(Varnel_Symbol())));
    Steuerelemente_anlegen(*this, E);
    Anschliessen();
    m_hilfen = std::make_unique<Bedienhilfen>(*this, E, m_lauf, m_bestand, m_wuerfelanzeige);
    m_ende.Vor_dem_Ende = [this] {
        m_hilfen->Tippgeber().Abbrechen();
        if (frm_Rueckblick* Rueckblick = m_bestand.Rueckblickfenster_falls_da())
            Rueckblick->Anhalten();
    };
    m_hilfen->Tastatur().Bei_Setzen = [this](int Zeile, int Spalte) {
        Feld_waehlen(Zeile, Spalte);
    };
    m_sprachumschaltung = std::make_unique<Sprachumschaltung>(E, m_bestand, m_lauf, *m_hilfen);
    Platzieren(*this);
    Feste_Groesse_halten(*this);
    E.Flaeche->Massstab_setzen(Hauptflaeche_Breite, Hauptflaeche_Hoehe);
    m_brettansicht.Feldgroesse = Feldgroesse;
    m_lauf.Neues_Spiel();
}

frm_Varnel::~frm_Varnel() = default;

void frm_Varnel::showEvent(QShowEvent* Ereignis) {
    QMainWindow::showEvent(Ereignis);
    if (m_gezeigt) return;
    m_gezeigt = true;
    // Tell the user once, when there is a window to tell it over, what became of the record.
    const QString Text = m_ende.Ladehinweis();
    if (!Text.isEmpty())
        QTimer::singleShot(0, this, [this, Text] { m_ende.Zeigen("Varnel", Text); });
}

// --- paints --------------------------------------------------------------------------

void frm_Varnel::Form_Paint() {
    m_wuerfelanzeige.Achse_beschriften();
    Kleines_Emblem_zeichnen(*E.Flaeche);
}

// --- what the controls do, and clicks on the background and the status lines ------------

void frm_Varnel::Anschliessen() {
    E.Flaeche->Bei_Paint = [this] { Form_Paint(); };
    E.Bild->Bei_Paint = [this] { Bild_Paint(); };
    E.Bild->Bei_Maustaste = [this](Qt::MouseButton Taste, double x, double y) {
        Bild_MouseDown(Taste, x, y);
    };
    connect(E.cmd_Wuerfeln, &QPushButton::clicked, this, [this] { cmd_Wuerfeln_Click(); });
    auto Bei = [this](QAction* Befehl, void (frm_Varnel::*Klick)()) {
        connect(Befehl, &QAction::triggered, this, [this, Klick] { (this->*Klick)(); });
    };
    Bei(E.mnu_neu, &frm_Varnel::mnu_neu_Click);
    connect(E.mnu_exit, &QAction::triggered, this, [this] { Speichern_und_Beenden(); });
    Bei(E.mnu_Statistik, &frm_Varnel::mnu_Statistik_Click);
    Bei(E.mnu_Tipp, &frm_Varnel::mnu_Tipp_Click);
    Bei(E.mnu_Zuruecknehmen, &frm_Varnel::mnu_Zuruecknehmen_Click);
    Bei(E.mnu_Rueckblick, &frm_Varnel::mnu_Rueckblick_Click);
    Bei(E.mnu_Regeln, &frm_Varnel::mnu_Regeln_Click);
    Bei(E.mnu_TessimWuerfel, &frm_Varnel::mnu_TessimWuerfel_Click);
    Bei(E.mnu_Geld, &frm_Varnel::mnu_Geld_Click);
    Bei(E.mnu_Sprache, &frm_Varnel::mnu_Sprache_Click);
    connect(E.mnu_Tasten, &QAction::triggered, this,
            [this] { m_bestand.Tastenfenster().Zeigen(); });

    // Presses that the controls on the surface pass on arrive here too: the board and the
    // button keep theirs, the labels are made to keep theirs.
    E.Flaeche->Bei_Maustaste = [this](Qt::MouseButton Taste, double, double) {
        if (Taste == Qt::LeftButton) Form_Click();  // only the left button counts
    };
    Maustasten_abfangen(*E.lbl_Zug);
    Maustasten_abfangen(*E.lbl_Meldungen, [this] { lbl_Meldungen_Click(); });
}

void frm_Varnel::Form_Click() {
    Dunkles_Schema_zeichnen(*E.Flaeche, *E.lbl_Zug, *E.lbl_Meldungen);
}

void frm_Varnel::lbl_Meldungen_Click() {
    Grosses_Emblem_zeichnen(*E.Flaeche);
}

void frm_Varnel::Bild_Paint() {
    E.Bild->Leeren();
    E.Flaeche->Auffrischen();
    // From the first board paint on, the main window's drawings are kept.
    E.Flaeche->Inhalt_behalten(true);
    E.Bild->move(qRound(Bild_links), qRound(Bild_oben));
    m_brettansicht.Gitter_und_Steine_zeichnen();
    Meldung_zeigen();
}

void frm_Varnel::Bild_MouseDown(Qt::MouseButton, double x, double y) {
    // Every button sets stones alike.
    const auto [Zeile, Spalte] = m_brettansicht.Feld_unter(x, y);
    Feld_waehlen(Zeile, Spalte);
}

// --- Spielanzeige --------------------------------------------------------------------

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

// --- own operations ------------------------------------------------------------------

void frm_Varnel::Meldung_zeigen() {
    Meldung_setzen(Meldung_fuer(m_lauf.Zustand()));
    Zug_setzen(Zug_fuer(m_lauf.Zustand()));
}

void frm_Varnel::Speichern_und_Beenden(Endeanlass Anlass) {
    m_ende.Speichern_und_Beenden(Anlass);
}

void frm_Varnel::Sitzung_sichern() {
    m_ende.Sitzung_sichern();
}

void frm_Varnel::closeEvent(QCloseEvent* Ereignis) {
    Speichern_und_Beenden();
    Ereignis->accept();
}

// --- input ---------------------------------------------------------------------------

void frm_Varnel::cmd_Wuerfeln_Click() {
    m_hilfen->Tippgeber().Abbrechen();
    Ansage& Ansager = m_hilfen->Ansager();
    Ansager.Halten();
    const bool Steine_faellig = m_lauf.Zustand().Spieler;
    m_lauf.Wuerfeln();
    if (Steine_faellig && m_lauf.Zustand().Spieler) m_hilfen->Steine_noch_faellig();
    Ansager.Freigeben();
}

void frm_Varnel::Feld_waehlen(int Zeile, int Spalte) {
    m_hilfen->Tippgeber().Abbrechen();
    m_hilfen->Feld_gewaehlt(Zeile, Spalte);
    Ansage& Ansager = m_hilfen->Ansager();
    Ansager.Halten();
    m_lauf.Stein_setzen(Zeile, Spalte);
    Ansager.Freigeben();
}

void frm_Varnel::mnu_neu_Click() {
    m_lauf.Neues_Spiel();
}

void frm_Varnel::mnu_Statistik_Click() {
    Statistik_zeigen();
}
void frm_Varnel::mnu_Regeln_Click() {
    m_bestand.Regelfenster().exec();
    Meldung_zeigen();
}
void frm_Varnel::mnu_TessimWuerfel_Click() {
    m_bestand.Zelkfenster().exec();
    Meldung_zeigen();
}
void frm_Varnel::mnu_Geld_Click() {
    Geld_zeigen(true);
    Meldung_zeigen();
}
void frm_Varnel::mnu_Sprache_Click() {
    m_sprachumschaltung->Umschalten();
}
void frm_Varnel::mnu_Tipp_Click() {
    m_hilfen->Tippgeber().Fragen();
}
void frm_Varnel::mnu_Rueckblick_Click() {
    m_bestand.Rueckblickfenster().Zeigen();
}
void frm_Varnel::mnu_Zuruecknehmen_Click() {
    m_hilfen->Tippgeber().Abbrechen();
    Ansage& Ansager = m_hilfen->Ansager();
    Ansager.Halten();
    m_lauf.Zuruecknehmen();
    Ansager.Freigeben();
}
