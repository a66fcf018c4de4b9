// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/frm_varnel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "texts/meldungen.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"
#include "ui/main/dunkles_schema.h"
#include "ui/main/emblem.h"
#include "ui/main/farben.h"
#include "ui/main/symbol.h"
#include "ui/main/tipp.h"
#include "ui/main/zugriffsbuchstaben.h"
#include "ui/windows/ansage.h"
#include "ui/windows/dateihinweise.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/frm_regeln.h"
#include "ui/windows/frm_statistik.h"
#include "ui/windows/frm_zelk.h"

namespace {

constexpr int Breite = 495, Hoehe = 400;  // the client area's logical system, one unit a pixel
constexpr int Feldgroesse = 500;
constexpr double Bild_links = 168, Bild_oben = 40;  // where every board paint puts the board

QLabel* Statuszeile(QWidget* Eltern, int y, const QColor& Textfarbe) {
    auto* l = new QLabel(Eltern);
    l->setGeometry(24, y, 145, 17);
    l->setFont(Schrift(9.75, false));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Farbe::Gruen);
    p.setColor(QPalette::WindowText, Textfarbe);
    l->setPalette(p);
    return l;
}

}  // namespace

frm_Varnel::frm_Varnel(std::unique_ptr<Zufallsquelle> Zufall, std::filesystem::path Ordner,
                       const Ordnersperre* Sperre)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Flaeche(new Zeichenflaeche),
      Bild(new Zeichenflaeche(Flaeche)),
      m_ablage(Sperre != nullptr ? Datenablage(std::move(Ordner), *Sperre)
                                 : Datenablage(std::move(Ordner))),
      m_brett(*Bild, Zustand),
      m_wuerfelanzeige(*Flaeche) {
    Fenster_anmelden(this);
    Hinweis_zeigen = [this](const QString& Titel, const QString& Text) {
        QMessageBox::warning(isVisible() ? this : nullptr, Titel, Text);
    };
    Hinweis_ausgeben = [](const QString& Text) {
        std::fputs(("varnel: " + Text.toStdString() + "\n").c_str(), stderr);
        std::fflush(stderr);
    };

    // Form_Load: the random source is seeded once, here; the dice table is a constant.
    m_zufall = Zufall ? std::move(Zufall) : std::make_unique<Uhr_Zufall>();
    m_laden = m_ablage.Datei_laden(Daten);
    Tysk = Sprache::Deutsch;
    m_spiel = std::make_unique<Spiel>(Zustand, m_buch, Tysk, *this, *m_zufall);
    m_buch.Nach_dem_Sichern = [this](const Schreibergebnis& Ergebnis) { Geschrieben(Ergebnis); };

    // The design's colours whatever the desktop theme; menus and dialogs take them too.
    setAttribute(Qt::WA_WindowPropagation);
    setPalette(Standardpalette());
    setWindowTitle("Varnel");
    setWindowIcon(QIcon(QPixmap::fromImage(Varnel_Symbol())));
    Steuerelemente_anlegen();
    Klicks_anschliessen();
    Menues_anlegen();
    Bedienhilfen_anschliessen();
    Platzieren();
    Flaeche->Massstab_setzen(Breite, Hoehe);
    m_brett.Feldgroesse = Feldgroesse;
    m_spiel->Neues_Spiel();
}

frm_Varnel::~frm_Varnel() = default;

void frm_Varnel::Steuerelemente_anlegen() {
    // The client area is fixed at the logical size: the window follows it, the menu bar sits
    // above it, and the user cannot resize it.
    Flaeche->setFixedSize(Breite, Hoehe);
    Flaeche->setFont(Schrift(8.25, true));
    Flaeche->setSchriftgroesse(8.25);
    Flaeche->setHintergrundfarbe(Farbe::Gruen);
    Flaeche->setVordergrundfarbe(Standardfarbe::Text);
    Flaeche->Bei_Paint = [this] { Form_Paint(); };
    setCentralWidget(Flaeche);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Bild->setGeometry(168, 24, 297, 297);
    Bild->setFont(Schrift(8.25, false));
    Bild->setHintergrundfarbe(Standardfarbe::Flaeche);
    Bild->setVordergrundfarbe(Standardfarbe::Text);
    Bild->Bei_Paint = [this] { Bild_Paint(); };
    Bild->Bei_Maustaste = [this](Qt::MouseButton Taste, double x, double y) {
        Bild_MouseDown(Taste, x, y);
    };

    cmd_Wuerfeln = new QPushButton(QString::fromUtf8("Würfeln"), Flaeche);
    cmd_Wuerfeln->setGeometry(8, 296, 129, 49);
    cmd_Wuerfeln->setFont(Schrift(12, true));
    connect(cmd_Wuerfeln, &QPushButton::clicked, this, [this] {
        m_tipp->Abbrechen();
        m_ansage->Halten();
        m_spiel->Wuerfeln();
        m_ansage->Freigeben();
    });

    lbl_Meldungen = Statuszeile(Flaeche, 352, Farbe::Meldungstext);
    lbl_Zug = Statuszeile(Flaeche, 376, Standardfarbe::Text);
}

void frm_Varnel::Menues_anlegen() {
    QMenuBar* Leiste = menuBar();
    // Commands that stand on the bar itself must stay there, not in a desktop's global menu.
    Leiste->setNativeMenuBar(false);
    Geteilte_Zugriffsbuchstaben_zaehmen(Leiste);

    mnu_Spiel = Leiste->addMenu("&Spiel");
    mnu_neu = mnu_Spiel->addAction("&neu", this, [this] { mnu_neu_Click(); });
    mnu_exit = mnu_Spiel->addAction("&Beenden", this, [this] { Speichern_und_Beenden(); });
    mnu_Optionen = Leiste->addMenu("&Optionen");
    mnu_Statistik = mnu_Optionen->addAction("&Statistik", this, [this] { mnu_Statistik_Click(); });
    mnu_Tipp = mnu_Optionen->addAction("&Tipp", this, [this] { mnu_Tipp_Click(); });
    mnu_Tipp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    mnu_Regeln = Leiste->addAction("&Regeln", this, [this] { mnu_Regeln_Click(); });
    mnu_TessimWuerfel = Leiste->addAction(QString::fromUtf8("&Tessim'sche Würfel"), this,
                                          [this] { mnu_TessimWuerfel_Click(); });
    mnu_Geld = Leiste->addAction("&Geld", this, [this] { mnu_Geld_Click(); });
    mnu_Sprache = Leiste->addAction("&englisch", this, [this] { mnu_Sprache_Click(); });
}

void frm_Varnel::Platzieren() {
    // Left a 4.4th and top a fifth of the screen; in twips, so in pixels at 15 twips each.
    const QScreen* Bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (Bildschirm == nullptr) return;
    const QRect Ganz = Bildschirm->geometry();
    const double Links_twips = Ganz.width() * Twips_je_Pixel / 4.4;
    const double Oben_twips = Ganz.height() * Twips_je_Pixel / 5;
    move(Ganz.x() + qRound(Links_twips / Twips_je_Pixel),
         Ganz.y() + qRound(Oben_twips / Twips_je_Pixel));
}

void frm_Varnel::showEvent(QShowEvent* Ereignis) {
    QMainWindow::showEvent(Ereignis);
    if (m_gezeigt) return;
    m_gezeigt = true;
    // Tell the user once, when there is a window to tell it over, what became of the record.
    const std::string Text = Ladehinweis(m_laden, m_ablage, Tysk);
    if (!Text.empty())
        QTimer::singleShot(0, this, [this, Text] { Hinweis_zeigen("Varnel", Q(Text)); });
}

// --- paints --------------------------------------------------------------------------

void frm_Varnel::Form_Paint() {
    m_wuerfelanzeige.Achse_beschriften();
    Kleines_Emblem_zeichnen(*Flaeche);
}

// --- clicks on the window's background and on the status lines -------------------------

void frm_Varnel::Klicks_anschliessen() {
    // Presses that the controls on the surface pass on arrive here too: the board and the
    // button keep theirs, the labels are made to keep theirs.
    Flaeche->Bei_Maustaste = [this](Qt::MouseButton Taste, double, double) {
        if (Taste == Qt::LeftButton) Form_Click();  // only the left button counts
    };
    Maustasten_abfangen(*lbl_Zug);
    Maustasten_abfangen(*lbl_Meldungen, [this] { lbl_Meldungen_Click(); });
}

void frm_Varnel::Form_Click() {
    Dunkles_Schema_zeichnen(*Flaeche, *lbl_Zug, *lbl_Meldungen);
}

void frm_Varnel::lbl_Meldungen_Click() {
    Grosses_Emblem_zeichnen(*Flaeche);
}

void frm_Varnel::Bild_Paint() {
    Bild->Leeren();
    Flaeche->Auffrischen();
    // From the first board paint on, the main window's drawings are kept.
    Flaeche->Inhalt_behalten(true);
    Bild->move(qRound(Bild_links), qRound(Bild_oben));
    m_brett.Gitter_und_Steine_zeichnen();
    Meldung_zeigen();
}

void frm_Varnel::Bild_MouseDown(Qt::MouseButton, double x, double y) {
    // Every button sets stones alike.
    const auto [Zeile, Spalte] = m_brett.Feld_unter(x, y);
    Feld_waehlen(Zeile, Spalte);
}

// --- Spielanzeige --------------------------------------------------------------------

void frm_Varnel::Stein_zeichnen(int Zeile, int Spalte, int Besitzer) {
    m_tipp->Verwerfen();  // a hint lasts until the next stone, throw or new game
    if (Besitzer == Wuerfelstein) m_blaue_spalten.push_back(Spalte);
    m_brett.Stein_zeichnen(Zeile, Spalte, Besitzer);
}

void frm_Varnel::Reihe_zeichnen(int Zeile1, int Spalte1, int Zeile2, int Spalte2) {
    m_reihen.push_back({Zeile1, Spalte1, Zeile2, Spalte2});  // why the game ends, for a reader
    m_brett.Reihe_zeichnen(Zeile1, Spalte1, Zeile2, Spalte2);
}

void frm_Varnel::Wurf_zeigen(const Dreier& Reihenfolge, const Dreier& Wurf) {
    m_tipp->Verwerfen();
    Wurf_ansagen(Wurf);
    m_wuerfelanzeige.Wurf_zeigen(Reihenfolge, Wurf, Bild->x());
}

void frm_Varnel::Meldung_setzen(std::string_view Text) {
    Zeile_ansagen(lbl_Meldungen, Q(Text));
    lbl_Meldungen->setText(Q(Text));
}

void frm_Varnel::Zug_setzen(std::string_view Text) {
    Zeile_ansagen(lbl_Zug, Q(Text));
    lbl_Zug->setText(Q(Text));
}

void frm_Varnel::Geldmenue_freigeben(bool Wert) {
    mnu_Geld->setEnabled(Wert);
    // A new game frees the stake, also after a game whose end had nothing to settle.
    if (Wert) Einsatz_freigeben(true);
}

void frm_Varnel::Statistik_zeigen() {
    // Once the program is ending, nothing is shown any more.
    if (m_beendet) return;
    Einsatz_freigeben(!m_spiel->Einsatz_steht());
    Vor_modalem_Fenster();
    Statistikfenster().exec();
    Nach_dem_Spielende();
}

void frm_Varnel::Geld_zeigen(bool modal) {
    if (m_beendet) return;
    frm_Geld& Geld = Geldfenster();
    if (!modal) {
        if (Geld.isVisible()) {
            Geld.raise();
            Geld.activateWindow();
        } else {
            Geld.show();
        }
        return;
    }
    Vor_modalem_Fenster();
    // A modeless window is made modal by showing it anew, with the credit of this moment; the
    // call returns when the user is done with it.
    if (Geld.isVisible()) Geld.hide();
    Geld.exec();
}

void frm_Varnel::Geld_Meldung_setzen(std::string_view Text) {
    Geldfenster().Meldg_setzen(Q(Text));
}

void frm_Varnel::Kredit_anzeigen(std::int32_t Wert) {
    frm_Geld& Geld = Geldfenster();
    // The ended game's stake is settled; the stake for the next game may be set, which the
    // money window after a loss may insist on (its OK refuses a stake above the credit).
    Einsatz_freigeben(true);
    Geld.Kredit_zeigen(Wert);
    // The stake box follows too: a reset of the record changes both at once.
    Geld.Einsatz_zeigen();
}

frm_Statistik& frm_Varnel::Statistikfenster() {
    return Holen(m_statistik,
                 [this] { return new frm_Statistik(this, Daten, m_ablage, Tysk, Hinweis_zeigen); });
}

frm_Geld& frm_Varnel::Geldfenster() {
    return Holen(m_geld, [this] {
        auto* Geld = new frm_Geld(this, Daten, Tysk, [this] { Geldregelfenster().show(); });
        Geld->Zugang_auffrischen();
        Geld->Einsatz_freigeben(m_einsatz_frei);
        Geld->Nach_Einsatzaenderung = [this] { Einsatz_sichern(); };
        return Geld;
    });
}

frm_GeldRegeln& frm_Varnel::Geldregelfenster() {
    return Holen(m_geldregeln, [this] {
        return new frm_GeldRegeln(this, Tysk, [this] { Geldfenster().show(); });
    });
}

frm_Regeln& frm_Varnel::Regelfenster() {
    return Holen(m_regeln, [this] { return new frm_Regeln(this); });
}

frm_Zelk& frm_Varnel::Zelkfenster() {
    return Holen(m_zelk, [this] { return new frm_Zelk(this, Tysk); });
}

void frm_Varnel::Spielfeld_leeren() {
    m_tipp->Verwerfen();
    Flaeche->Leeren();
    Bild->Auffrischen();
    m_wuerfelanzeige.Neues_Spiel();
    Kleines_Emblem_zeichnen(*Flaeche);
}

void frm_Varnel::Ereignisse_abarbeiten() {
    Einsatz_freigeben(!m_spiel->Einsatz_steht());
    QCoreApplication::processEvents();
}

void frm_Varnel::Einsatz_freigeben(bool Wert) {
    m_einsatz_frei = Wert;
    if (m_geld) m_geld->Einsatz_freigeben(Wert);
}

void frm_Varnel::Einsatz_sichern() {
    // A game being ended writes the record itself, with the stake that it settles.
    if (m_beendet || m_spiel->Einsatz_steht()) return;
    Geschrieben(m_ablage.Datei_schreiben(Daten, Spielerdatei));
}

// --- own operations ------------------------------------------------------------------

void frm_Varnel::Meldung_zeigen() {
    if (!Zustand.Spieler) {
        Meldung_setzen(Meldung::Wuerfeln(Tysk));
        Zug_setzen("");
    } else {
        Meldung_setzen(Meldung::Ziehen(Tysk));
        Zug_setzen(Zustand.Zweiter_Zug ? Meldung::Zweiter_Zug(Tysk) : Meldung::Erster_Zug(Tysk));
    }
}

void frm_Varnel::Geschrieben(const Schreibergebnis& Ergebnis) {
    // A record left alone for this run was explained at the start; a failure is told once,
    // until the writes work again or fail for another reason.
    if (Ergebnis || m_ablage.Spielerdatei_gesperrt() != 0) {
        m_gemeldeter_fehler = 0;
        return;
    }
    if (Ergebnis.Fehlernummer == m_gemeldeter_fehler || m_beendet) return;
    m_gemeldeter_fehler = Ergebnis.Fehlernummer;
    Hinweis_zeigen("Varnel", Q(Schreibhinweis(Spielerdatei, Ergebnis, m_ablage, Tysk)));
}

void frm_Varnel::Speichern_und_Beenden(Endeanlass Anlass) {
    // Closing the main window below comes back here; the first run does all the work. A request
    // from outside that comes while the player's end still shows why the record was not saved
    // does not wait for the player: every event loop returns, the message box's too.
    if (m_beendet) {
        if (Anlass == Endeanlass::von_aussen) QCoreApplication::exit(m_rueckgabe);
        return;
    }
    m_beendet = true;
    m_tipp->Abbrechen();
    // Closing in the middle of a game's end must not lose its stake.
    m_spiel->Offenen_Einsatz_abrechnen();

    const Schreibergebnis Ergebnis = m_ablage.Datei_schreiben(Daten, Spielerdatei);
    if (!Ergebnis) {
        m_rueckgabe = Rueckgabe_nicht_gespeichert;
        const QString Text = Q(Schreibhinweis(Spielerdatei, Ergebnis, m_ablage, Tysk));
        // At a logout, a shutdown or a kill nobody may be there to close a message box, and the
        // program must end all the same.
        if (Anlass == Endeanlass::Spieler)
            Hinweis_zeigen("Varnel", Text);
        else
            Hinweis_ausgeben(Text);
    }

    for (auto it = m_fenster.rbegin(); it != m_fenster.rend(); ++it)
        if (*it) (*it)->close();
    QCoreApplication::exit(m_rueckgabe);
}

void frm_Varnel::Sitzung_sichern() {
    if (m_beendet) return;
    // The write that a game's end makes, without its message box: the session manager waits
    // for the answer, and Qt allows no window meanwhile unless the manager grants it.
    Schreibergebnis Ergebnis;
    auto Bisher = std::exchange(m_buch.Nach_dem_Sichern,
                                [&Ergebnis](const Schreibergebnis& e) { Ergebnis = e; });
    m_spiel->Stand_sichern();
    m_buch.Nach_dem_Sichern = std::move(Bisher);
    // A record left alone for this run was explained at the start.
    if (!Ergebnis && m_ablage.Spielerdatei_gesperrt() == 0)
        Hinweis_ausgeben(Q(Schreibhinweis(Spielerdatei, Ergebnis, m_ablage, Tysk)));
}

void frm_Varnel::closeEvent(QCloseEvent* Ereignis) {
    Speichern_und_Beenden();
    Ereignis->accept();
}

// --- menu commands -------------------------------------------------------------------

void frm_Varnel::mnu_neu_Click() {
    m_spiel->Neues_Spiel();
}

void frm_Varnel::mnu_Statistik_Click() {
    Statistik_zeigen();
}
void frm_Varnel::mnu_Regeln_Click() {
    Regelfenster().exec();
    Meldung_zeigen();
}
void frm_Varnel::mnu_TessimWuerfel_Click() {
    Zelkfenster().exec();
    Meldung_zeigen();
}
void frm_Varnel::mnu_Geld_Click() {
    Geld_zeigen(true);
    Meldung_zeigen();
}
void frm_Varnel::mnu_Sprache_Click() {
    Sprache_umschalten();
}
