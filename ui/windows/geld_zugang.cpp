// SPDX-License-Identifier: GPL-3.0-or-later
// The money window for a screen reader: the amounts as named values ("Einsatz 20"), a new
// amount and the window's message said aloud, and Minus on the stake button, which lowers the
// stake as the right button does (the space bar, with Shift too, raises it). Nothing here draws.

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
    m_ansage = new Ansage(Innen());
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
    // A new amount is news; a new language or the first naming is not. The reader speaks the
    // window's contents when it opens.
    const bool Nur_die_Sprache = Alt.section(' ', -1) == Feld->text();
    if (m_ansage && isVisible() && !Alt.isEmpty() && !Nur_die_Sprache) m_ansage->Sagen(Neu);
}

void frm_Geld::Meldg_setzen(const QString& Text) {
    lbl_Meldg->setText(Text);
    if (m_ansage) m_ansage->Sagen(Text);
}

bool frm_Geld::eventFilter(QObject* Objekt, QEvent* Ereignis) {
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
