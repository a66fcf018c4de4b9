// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch: every caption of the caption table in the new language, in the table's
// order, then a new game. Windows that do not exist yet are created (hidden) when their first
// caption comes up.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "texts/beschriftungen.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/frm_varnel.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/frm_regeln.h"
#include "ui/windows/frm_statistik.h"
#include "ui/windows/frm_zelk.h"

namespace {

// One way to read and to set a caption, whatever kind of control holds it.
struct Beschriftungsziel {
    std::function<QString()> Lesen;
    std::function<void(const QString&)> Setzen;
};

template <class T>
Beschriftungsziel Text_von(T* Steuerelement) {
    return {[Steuerelement] { return Steuerelement->text(); },
            [Steuerelement](const QString& t) { Steuerelement->setText(t); }};
}

Beschriftungsziel Titel_von(QWidget* Fenster) {
    return {[Fenster] { return Fenster->windowTitle(); },
            [Fenster](const QString& t) { Fenster->setWindowTitle(t); }};
}

Beschriftungsziel Menue(QMenu* m) {
    return {[m] { return m->title(); }, [m](const QString& t) { m->setTitle(t); }};
}

}  // namespace

// clang-format off
static Beschriftungsziel Ziel(frm_Varnel& F, Beschriftet b) {
    switch (b) {
    case Beschriftet::mnu_Spiel: return Menue(F.mnu_Spiel);
    case Beschriftet::mnu_neu: return Text_von(F.mnu_neu);
    case Beschriftet::mnu_exit: return Text_von(F.mnu_exit);
    case Beschriftet::mnu_Optionen: return Menue(F.mnu_Optionen);
    case Beschriftet::mnu_Statistik: return Text_von(F.mnu_Statistik);
    case Beschriftet::mnu_Regeln: return Text_von(F.mnu_Regeln);
    case Beschriftet::mnu_TessimWuerfel: return Text_von(F.mnu_TessimWuerfel);
    case Beschriftet::mnu_Sprache: return Text_von(F.mnu_Sprache);
    case Beschriftet::mnu_Geld: return Text_von(F.mnu_Geld);
    case Beschriftet::frm_Statistik: return Titel_von(&F.Statistikfenster());
    case Beschriftet::lbl_Spiele_1: return Text_von(F.Statistikfenster().lbl_Spiele(1));
    case Beschriftet::lbl_Spiele_2: return Text_von(F.Statistikfenster().lbl_Spiele(2));
    case Beschriftet::lbl_Spiele_3: return Text_von(F.Statistikfenster().lbl_Spiele(3));
    case Beschriftet::lbl_Spiele_4: return Text_von(F.Statistikfenster().lbl_Spiele(4));
    case Beschriftet::lbl_Spiele_5: return Text_von(F.Statistikfenster().lbl_Spiele(5));
    case Beschriftet::cmd_loeschen: return Text_von(F.Statistikfenster().cmd_loeschen);
    case Beschriftet::frm_Regeln: return Titel_von(&F.Regelfenster());
    case Beschriftet::frm_Zelk: return Titel_von(&F.Zelkfenster());
    case Beschriftet::mnu_GeldRegeln: return Text_von(F.Geldfenster().mnu_GeldRegeln);
    case Beschriftet::lbl_Einsatz: return Text_von(F.Geldfenster().lbl_Einsatz);
    case Beschriftet::lbl_Kredit: return Text_von(F.Geldfenster().lbl_Kredit);
    case Beschriftet::cmd_Einsatz: return Text_von(F.Geldfenster().cmd_Einsatz);
    case Beschriftet::cmd_Loeschen: return Text_von(F.Geldfenster().cmd_Loeschen);
    case Beschriftet::cmd_Wuerfeln: return Text_von(F.cmd_Wuerfeln);
    case Beschriftet::mnu_Tipp: return Text_von(F.mnu_Tipp);
    }
    return {};
}
// clang-format on

QString frm_Varnel::Beschriftung_von(Beschriftet b) {
    return Ziel(*this, b).Lesen();
}

void frm_Varnel::Sprache_umschalten() {
    Tysk = Andere_Sprache(Tysk);
    for (const Beschriftung& b : Beschriftungen) {
        const std::string_view Text = b(Tysk);
        Ziel(*this, b.Ziel).Setzen(Q(Text));
    }
    // The money rules print their text in the language of each paint: an open one shows the
    // new language at once.
    if (m_geldregeln && m_geldregeln->isVisible()) m_geldregeln->Flaeche->Auffrischen();
    Zugang_beschriften();
    m_spiel->Neues_Spiel();
}
