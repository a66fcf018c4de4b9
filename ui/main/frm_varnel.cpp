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
#include "ui/main/schliessanfrage.h"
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

// Builds the main window and routes all that happens in it. The constructor makes the controls,
// the session, the window set, the end handling and the accessibility helpers, wires menus, board
// and surface to the handlers below, and starts the first game. Each input that changes the game
// first cancels a running hint, then holds the announcer around the session call and releases it
// afterwards. Board paints redraw the grid, the stones and both status lines. Clicks on the
// background draw the dark scheme, and clicks on the message line draw the large emblem.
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
    // A failed write of the record is shown by the end handling.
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
    // Made once the controls exist, since it attaches to them. The language switch below takes it,
    // so it must come first.
    m_hilfen = std::make_unique<Bedienhilfen>(*this, E, m_lauf, m_bestand, m_wuerfelanzeige);
    // Runs before the program ends. The hint's thread is stopped, and a review window is halted
    // only if one was ever made, because the _falls_da getter creates none.
    m_ende.Vor_dem_Ende = [this] {
        m_hilfen->Tippgeber().Abbrechen();
        if (frm_Rueckblick* Rueckblick = m_bestand.Rueckblickfenster_falls_da())
            Rueckblick->Anhalten();
    };
    // A stone set from the keyboard goes the same way as a mouse press on the board.
    m_hilfen->Tastatur().Bei_Setzen = [this](int Zeile, int Spalte) {
        Feld_waehlen(Zeile, Spalte);
    };
    m_sprachumschaltung = std::make_unique<Sprachumschaltung>(E, m_bestand, m_lauf, *m_hilfen);
    m_schliessanfrage = std::make_unique<Schliessanfrage>(
        *this, [this] { return m_lauf.Spiel_endet(); }, [this] { Speichern_und_Beenden(); });
    Platzieren(*this);
    Feste_Groesse_halten(*this);
    E.Flaeche->Massstab_setzen(Hauptflaeche_Breite, Hauptflaeche_Hoehe);
    m_brettansicht.Feldgroesse = Feldgroesse;
    // Started last, once the board's cell size and the surface's scale are in place for its first
    // drawing.
    m_lauf.Neues_Spiel();
}

frm_Varnel::~frm_Varnel() = default;

void frm_Varnel::showEvent(QShowEvent* Ereignis) {
    QMainWindow::showEvent(Ereignis);
    // showEvent can come more than once; the note on the record is wanted only the first time.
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
    // With no callback, presses on the move line are simply swallowed, so they never reach the
    // background as a click.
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

// --- own operations ------------------------------------------------------------------

void frm_Varnel::Meldung_zeigen() {
    // Both lines are derived from the session's state alone, so calling this again after any
    // window closes writes them afresh.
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
    // Every close is accepted once Speichern_und_Beenden has returned.
    Speichern_und_Beenden();
    Ereignis->accept();
}

// --- input ---------------------------------------------------------------------------

void frm_Varnel::cmd_Wuerfeln_Click() {
    m_hilfen->Tippgeber().Abbrechen();
    Ansage& Ansager = m_hilfen->Ansager();
    Ansager.Halten();
    // Spieler is read as a truth value, where nonzero means stones are due. If it is still nonzero
    // after the throw, the press threw nothing and nothing changed on screen, so the helpers say
    // what is due.
    const bool Steine_faellig = m_lauf.Zustand().Spieler;
    m_lauf.Wuerfeln();
    if (Steine_faellig && m_lauf.Zustand().Spieler) m_hilfen->Steine_noch_faellig();
    Ansager.Freigeben();
}

void frm_Varnel::Feld_waehlen(int Zeile, int Spalte) {
    m_hilfen->Tippgeber().Abbrechen();
    // Called before the game takes the press, as the helpers expect.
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
    // exec blocks until the modal rules window closes; the status lines are then written again
    // from the game's state.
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
    // Same order as a throw: the hint goes first, then the take-back runs with the announcer held.
    m_hilfen->Tippgeber().Abbrechen();
    Ansage& Ansager = m_hilfen->Ansager();
    Ansager.Halten();
    m_lauf.Zuruecknehmen();
    Ansager.Freigeben();
}
