// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/sprachumschaltung.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "sitzung/sitzung.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/bedienhilfen.h"
#include "ui/main/fensterbestand.h"
#include "ui/main/hauptsteuerelemente.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/frm_geldregeln.h"
#include "ui/windows/frm_regeln.h"
#include "ui/windows/frm_rueckblick.h"
#include "ui/windows/frm_statistik.h"
#include "ui/windows/frm_tasten.h"
#include "ui/windows/frm_zelk.h"

namespace {

// One way to read and to set a caption, whatever kind of control holds it.
struct Beschriftungsziel {
    // Both functions capture the control's pointer by value, so the control must outlive the pair
    // that refers to it.
    std::function<QString()> Lesen;
    std::function<void(const QString&)> Setzen;
};

// Fits any control with text() and setText(), such as a QAction, a QLabel or a QPushButton.
template <class T>
Beschriftungsziel Text_von(T* Steuerelement) {
    return {[Steuerelement] { return Steuerelement->text(); },
            [Steuerelement](const QString& t) { Steuerelement->setText(t); }};
}

// A window's caption is its title bar text.
Beschriftungsziel Titel_von(QWidget* Fenster) {
    return {[Fenster] { return Fenster->windowTitle(); },
            [Fenster](const QString& t) { Fenster->setWindowTitle(t); }};
}

// A menu's caption is its title; for a QMenu pointer this exact match is chosen over the QWidget
// overload.
Beschriftungsziel Titel_von(QMenu* m) {
    return {[m] { return m->title(); }, [m](const QString& t) { m->setTitle(t); }};
}

// clang-format off
Beschriftungsziel Ziel(const Hauptsteuerelemente& F, Fensterbestand& W, Beschriftet b) {
    // Each enumerator names one control; the window cases go through the Fensterbestand getters,
    // which create a window not yet made, so even reading a caption can create it.
    switch (b) {
    case Beschriftet::mnu_Spiel: return Titel_von(F.mnu_Spiel);
    case Beschriftet::mnu_neu: return Text_von(F.mnu_neu);
    case Beschriftet::mnu_exit: return Text_von(F.mnu_exit);
    case Beschriftet::mnu_Optionen: return Titel_von(F.mnu_Optionen);
    case Beschriftet::mnu_Statistik: return Text_von(F.mnu_Statistik);
    case Beschriftet::mnu_Regeln: return Text_von(F.mnu_Regeln);
    case Beschriftet::mnu_TessimWuerfel: return Text_von(F.mnu_TessimWuerfel);
    case Beschriftet::mnu_Sprache: return Text_von(F.mnu_Sprache);
    case Beschriftet::mnu_Geld: return Text_von(F.mnu_Geld);
    case Beschriftet::frm_Statistik: return Titel_von(&W.Statistikfenster());
    // The five game-count labels are reached by their index, 1 to 5.
    case Beschriftet::lbl_Spiele_1: return Text_von(W.Statistikfenster().lbl_Spiele(1));
    case Beschriftet::lbl_Spiele_2: return Text_von(W.Statistikfenster().lbl_Spiele(2));
    case Beschriftet::lbl_Spiele_3: return Text_von(W.Statistikfenster().lbl_Spiele(3));
    case Beschriftet::lbl_Spiele_4: return Text_von(W.Statistikfenster().lbl_Spiele(4));
    case Beschriftet::lbl_Spiele_5: return Text_von(W.Statistikfenster().lbl_Spiele(5));
    case Beschriftet::cmd_loeschen: return Text_von(W.Statistikfenster().cmd_loeschen);
    case Beschriftet::frm_Regeln: return Titel_von(&W.Regelfenster());
    case Beschriftet::frm_Zelk: return Titel_von(&W.Zelkfenster());
    case Beschriftet::mnu_GeldRegeln: return Text_von(W.Geldfenster().mnu_GeldRegeln);
    case Beschriftet::lbl_Einsatz: return Text_von(W.Geldfenster().lbl_Einsatz);
    case Beschriftet::lbl_Kredit: return Text_von(W.Geldfenster().lbl_Kredit);
    case Beschriftet::cmd_Einsatz: return Text_von(W.Geldfenster().cmd_Einsatz);
    case Beschriftet::cmd_Loeschen: return Text_von(W.Geldfenster().cmd_Loeschen);
    case Beschriftet::cmd_Wuerfeln: return Text_von(F.cmd_Wuerfeln);
    case Beschriftet::mnu_Tipp: return Text_von(F.mnu_Tipp);
    case Beschriftet::mnu_Zuruecknehmen: return Text_von(F.mnu_Zuruecknehmen);
    case Beschriftet::mnu_Rueckblick: return Text_von(F.mnu_Rueckblick);
    case Beschriftet::frm_Rueckblick: return Titel_von(&W.Rueckblickfenster());
    case Beschriftet::mnu_Tasten: return Text_von(F.mnu_Tasten);
    case Beschriftet::frm_Tasten: return Titel_von(&W.Tastenfenster());
    }
    // Reached only for a value no case names; both functions are then empty.
    return {};
}
// clang-format on

}  // namespace

QString Sprachumschaltung::Beschriftung_von(Beschriftet b) {
    // A fresh target is built for each call and read at once; nothing is kept.
    return Ziel(E, m_bestand, b).Lesen();
}

void Sprachumschaltung::Umschalten() {
    // The language changes first, so each entry below is asked with the new Tysk().
    m_lauf.Sprache_wechseln();
    // Captions are set in the table's order, and a window is created when its first caption is
    // reached.
    for (const Beschriftung& b : Beschriftungen) {
        // Each table entry yields its text for the given language.
        const std::string_view Text = b(m_lauf.Tysk());
        Ziel(E, m_bestand, b.Ziel).Setzen(Q(Text));
    }
    // The money rules print their text in the language of each paint: an open one shows the
    // new language at once.
    frm_GeldRegeln* Geldregeln = m_bestand.Geldregelfenster_falls_da();
    // Only a visible window repaints now; a hidden one paints in the current language when it is
    // next shown.
    if (Geldregeln && Geldregeln->isVisible()) Geldregeln->Flaeche->Auffrischen();
    frm_Tasten* Tasten = m_bestand.Tastenfenster_falls_da();
    if (Tasten && Tasten->isVisible()) Tasten->Flaeche->Auffrischen();
    // The accessible texts are renamed after the captions they may draw on.
    m_hilfen.Zugang_beschriften();
    // The new game comes last, once every caption already reads in the new language.
    m_lauf.Neues_Spiel();
    // The switch came by a menu bar entry's shortcut, which took the reader's focus to that
    // entry; the control that kept the keyboard's is given back to the reader once the shortcut
    // is done (the board does this itself, with its help).
    QTimer::singleShot(0, E.cmd_Wuerfeln, [Bild = E.Bild] {
        QWidget* Fokus = QApplication::focusWidget();
        // Nothing is announced when no control has the focus, when the board has it (its own
        // language switch handles it), or when the focus lies in another window.
        if (Fokus == nullptr || Fokus == Bild || Fokus->window() != Bild->window()) return;
        // The focus event makes a screen reader move back to the control that has the keyboard
        // focus.
        QAccessibleEvent Ereignis(Fokus, QAccessible::Focus);
        QAccessible::updateAccessibility(&Ereignis);
    });
}
