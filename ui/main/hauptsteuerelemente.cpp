// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/hauptsteuerelemente.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "texts/beschriftungen.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/canvas/farben.h"
#include "ui/main/zugriffsbuchstaben.h"
#include "ui/windows/fensterrahmen.h"

namespace {

// The label fills its own background with the Window colour, the client area's green, under the
// text, so only the text colour differs between the two status lines (y 352 and 376, each 17 high,
// the lower one ending at 393 inside the 400-high area).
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

// The caption a control has when it is made.
QString Entwurf(Beschriftet Steuerelement) {
    return Q(Entwurf_von(Steuerelement));
}

}  // namespace

// The board is made as a child of the client area, which owns it; the client area itself gets its
// owner only when Steuerelemente_anlegen makes it the central widget, so these two calls must run
// in that order and E must come from here.
Hauptsteuerelemente Flaechen_anlegen() {
    Hauptsteuerelemente E;
    E.Flaeche = new Zeichenflaeche;
    E.Bild = new Zeichenflaeche(E.Flaeche);
    return E;
}

void Steuerelemente_anlegen(QMainWindow& Fenster, Hauptsteuerelemente& E) {
    // The client area is fixed at the logical size: the window follows it, the menu bar sits
    // above it, and the user cannot resize it.
    E.Flaeche->setFixedSize(Hauptflaeche_Breite, Hauptflaeche_Hoehe);
    E.Flaeche->setFont(Schrift(8.25, true));
    E.Flaeche->setSchriftgroesse(8.25);
    E.Flaeche->setHintergrundfarbe(Farbe::Gruen);
    E.Flaeche->setVordergrundfarbe(Standardfarbe::Text);
    Fenster.setCentralWidget(E.Flaeche);
    // With SetFixedSize, the window's size follows the layout's size hint, which is the fixed 495
    // by 400 area plus the menu bar, and stays there.
    Fenster.layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The 297-square board spans x 168 to 465 and y 24 to 321, clear of the throw button, which
    // spans x 8 to 137 and y 296 to 345.
    E.Bild->setGeometry(168, 24, 297, 297);
    E.Bild->setFont(Schrift(8.25, false));
    E.Bild->setHintergrundfarbe(Standardfarbe::Flaeche);
    E.Bild->setVordergrundfarbe(Standardfarbe::Text);

    E.cmd_Wuerfeln = new QPushButton(Entwurf(Beschriftet::cmd_Wuerfeln), E.Flaeche);
    E.cmd_Wuerfeln->setGeometry(8, 296, 129, 49);
    E.cmd_Wuerfeln->setFont(Schrift(12, true));

    E.lbl_Meldungen = Statuszeile(E.Flaeche, 352, Farbe::Meldungstext);
    E.lbl_Zug = Statuszeile(E.Flaeche, 376, Standardfarbe::Text);

    QMenuBar* Leiste = Fenster.menuBar();
    Menueleiste_einrichten(*Leiste);
    Geteilte_Zugriffsbuchstaben_zaehmen(Leiste);

    E.mnu_Spiel = Leiste->addMenu(Entwurf(Beschriftet::mnu_Spiel));
    E.mnu_neu = E.mnu_Spiel->addAction(Entwurf(Beschriftet::mnu_neu));
    E.mnu_exit = E.mnu_Spiel->addAction(Entwurf(Beschriftet::mnu_exit));
    E.mnu_Optionen = Leiste->addMenu(Entwurf(Beschriftet::mnu_Optionen));
    E.mnu_Statistik = E.mnu_Optionen->addAction(Entwurf(Beschriftet::mnu_Statistik));
    E.mnu_Tipp = E.mnu_Optionen->addAction(Entwurf(Beschriftet::mnu_Tipp));
    E.mnu_Tipp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    E.mnu_Zuruecknehmen = E.mnu_Optionen->addAction(Entwurf(Beschriftet::mnu_Zuruecknehmen));
    E.mnu_Zuruecknehmen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The take back starts disabled; frm_Varnel sets it again with every status line it shows.
    E.mnu_Zuruecknehmen->setEnabled(false);
    E.mnu_Rueckblick = E.mnu_Optionen->addAction(Entwurf(Beschriftet::mnu_Rueckblick));
    E.mnu_Rueckblick->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    E.mnu_Tasten = E.mnu_Optionen->addAction(Entwurf(Beschriftet::mnu_Tasten));
    E.mnu_Tasten->setShortcut(QKeySequence(Qt::Key_F1));
    // These four are actions placed straight on the bar, not menus: a click runs them without
    // opening a drop-down.
    E.mnu_Regeln = Leiste->addAction(Entwurf(Beschriftet::mnu_Regeln));
    E.mnu_TessimWuerfel = Leiste->addAction(Entwurf(Beschriftet::mnu_TessimWuerfel));
    E.mnu_Geld = Leiste->addAction(Entwurf(Beschriftet::mnu_Geld));
    E.mnu_Sprache = Leiste->addAction(Entwurf(Beschriftet::mnu_Sprache));
}

// Multiplying by Twips_je_Pixel and dividing again cancels out, leaving width / 4.4 and height /
// 5; on a 1920 by 1080 screen: 1920 * 15 / 4.4 = 6545.45 twips, / 15 = 436.36, rounded to 436
// pixels left, and 1080 / 5 = 216 pixels down, both added to the screen's own origin.
void Platzieren(QMainWindow& Fenster) {
    // Left a 4.4th and top a fifth of the screen; in twips, so in pixels at 15 twips each.
    const QScreen* Bildschirm =
        Fenster.screen() ? Fenster.screen() : QGuiApplication::primaryScreen();
    // Without any screen, the window keeps the position it already has.
    if (Bildschirm == nullptr) return;
    const QRect Ganz = Bildschirm->geometry();
    const double Links_twips = Ganz.width() * Twips_je_Pixel / 4.4;
    const double Oben_twips = Ganz.height() * Twips_je_Pixel / 5;
    Fenster.move(Ganz.x() + qRound(Links_twips / Twips_je_Pixel),
                 Ganz.y() + qRound(Oben_twips / Twips_je_Pixel));
}
