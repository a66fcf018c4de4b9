// SPDX-License-Identifier: GPL-3.0-or-later
// The money window for a screen reader: the amounts as named values ("Einsatz 20"), stake and
// credit said when the window opens, a new amount and the window's message said aloud (once),
// and Minus on the stake button, which lowers the stake as the right button does. Nothing here
// draws.

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "texts/hilfetexte.h"
#include "ui/canvas/utf8.h"
#include "ui/windows/ansage.h"
#include "ui/windows/frm_geld.h"

namespace {
bool Senkt(const QKeyEvent& k) {
    return k.key() == Qt::Key_Minus;
}
}  // namespace

void frm_Geld::Zugang_anschliessen() {
    m_ansage = &Ansage::Fuer(*this, *Innen());
    // The title's dash would be read out as a word ("Tovi Strich Win").
    setAccessibleName(windowTitle().replace(QStringLiteral(" - "), QStringLiteral(" ")));
    installEventFilter(this);
    cmd_Einsatz->installEventFilter(this);
    Betrag_benennen(txt_Einsatz, lbl_Einsatz);
    Betrag_benennen(txt_Kredit, lbl_Kredit);
    Zugang_auffrischen();
}

void frm_Geld::Zugang_auffrischen() {
    cmd_Einsatz->setAccessibleDescription(Q(Hilfetext::Einsatz_senken(m_tysk)));
    Betrag_benennen(txt_Einsatz, lbl_Einsatz);
    Betrag_benennen(txt_Kredit, lbl_Kredit);
}

void frm_Geld::Betrag_benennen(QLineEdit* Feld, QLabel* Name) {
    const QString Neu = (Name->text() + ' ' + Feld->text()).trimmed();
    const QString Alt = Feld->accessibleName();
    if (Neu == Alt) return;
    Feld->setAccessibleName(Neu);
    // A new amount is news; a new language, the first naming or the box's first amount (the
    // window, as it opens, says both amounts itself) is not.
    const bool Nur_die_Sprache = Alt.section(' ', -1) == Feld->text();
    const bool Ohne_Betrag = !Alt.contains(' ');
    if (m_ansage && isVisible() && !Ohne_Betrag && !Nur_die_Sprache) m_ansage->Sagen(Neu);
}

void frm_Geld::Meldg_setzen(const QString& Text) {
    lbl_Meldg->setText(Text);
    // A window that is about to open says its message with the amounts.
    if (m_ansage && isVisible()) m_ansage->Sagen(Text);
}

bool frm_Geld::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    // A reader says the title and the focused button of a window that opens, not the boxes.
    // (Said once the window has painted its amounts: this comes before its own showEvent.)
    if (Objekt == this && Ereignis->type() == QEvent::Show && m_ansage) {
        m_ansage->Beim_Oeffnen_sagen([this] { return lbl_Meldg->text(); });
        m_ansage->Beim_Oeffnen_sagen(
            [this] { return txt_Einsatz->accessibleName() + ", " + txt_Kredit->accessibleName(); });
    }
    if (Objekt == cmd_Einsatz &&
        (Ereignis->type() == QEvent::KeyPress || Ereignis->type() == QEvent::KeyRelease)) {
        const auto& k = *static_cast<QKeyEvent*>(Ereignis);
        if (Senkt(k)) {
            if (Ereignis->type() == QEvent::KeyPress) cmd_Einsatz_MouseDown(Qt::RightButton);
            return true;
        }
    }
    return Nebenfenster::eventFilter(Objekt, Ereignis);
}
