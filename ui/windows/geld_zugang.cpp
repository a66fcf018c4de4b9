// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/geld_zugang.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "texts/hilfetexte.h"
#include "ui/canvas/utf8.h"
#include "ui/windows/ansage.h"

namespace {
bool Senkt(const QKeyEvent& k) {
    return k.key() == Qt::Key_Minus;
}
}  // namespace

Geldzugang::Geldzugang(const Steuerelemente& Teile, const Sprache& Tysk,
                       std::function<void()> Einsatz_senken)
    : QObject(&Teile.Fenster),
      S(Teile),
      m_tysk(Tysk),
      m_einsatz_senken(std::move(Einsatz_senken)),
      m_ansage(Ansage::Fuer(S.Fenster, S.Innen)) {
    // The title's dash would be read out as a word ("Tovi Strich Win").
    S.Fenster.setAccessibleName(
        S.Fenster.windowTitle().replace(QStringLiteral(" - "), QStringLiteral(" ")));
    S.Fenster.installEventFilter(this);
    S.cmd_Einsatz.installEventFilter(this);
    Betrag_benennen(S.txt_Einsatz, S.lbl_Einsatz);
    Betrag_benennen(S.txt_Kredit, S.lbl_Kredit);
    Auffrischen();
}

void Geldzugang::Auffrischen() {
    S.cmd_Einsatz.setAccessibleDescription(Q(Hilfetext::Einsatz_senken(m_tysk)));
    Betrag_benennen(S.txt_Einsatz, S.lbl_Einsatz);
    Betrag_benennen(S.txt_Kredit, S.lbl_Kredit);
}

void Geldzugang::Betrag_benennen(QLineEdit& Feld, const QLabel& Name) {
    const QString Neu = (Name.text() + ' ' + Feld.text()).trimmed();
    const QString Alt = Feld.accessibleName();
    if (Neu == Alt) return;
    Feld.setAccessibleName(Neu);
    // A new amount is news; a new language, the first naming or the box's first amount (the
    // window, as it opens, says both amounts itself) is not.
    const bool Nur_die_Sprache = Alt.section(' ', -1) == Feld.text();
    const bool Ohne_Betrag = !Alt.contains(' ');
    if (S.Fenster.isVisible() && !m_oeffnet && !Ohne_Betrag && !Nur_die_Sprache)
        m_ansage.Sagen(Neu);
}

void Geldzugang::Einsatz_sagen() {
    if (S.Fenster.isVisible()) m_ansage.Sagen(S.txt_Einsatz.accessibleName());
}

void Geldzugang::Meldung_sagen(const QString& Text) {
    // A window that is about to open says its message with the amounts.
    if (S.Fenster.isVisible()) m_ansage.Sagen(Text);
}

bool Geldzugang::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    // A reader says the title and the focused button of a window that opens, not the boxes.
    // (Said once the window has painted its amounts: this comes before its own showEvent.)
    // The amounts the showing paints are said with it, not once more as changes.
    if (Objekt == &S.Fenster && Ereignis->type() == QEvent::Show) {
        m_oeffnet = true;
        m_ansage.Beim_Oeffnen_sagen([this] { return S.lbl_Meldg.text(); });
        m_ansage.Beim_Oeffnen_sagen([this] {
            m_oeffnet = false;
            return S.txt_Einsatz.accessibleName() + ", " + S.txt_Kredit.accessibleName();
        });
    }
    if (Objekt == &S.cmd_Einsatz &&
        (Ereignis->type() == QEvent::KeyPress || Ereignis->type() == QEvent::KeyRelease)) {
        const auto& k = *static_cast<QKeyEvent*>(Ereignis);
        if (Senkt(k)) {
            if (Ereignis->type() == QEvent::KeyPress && m_einsatz_senken) m_einsatz_senken();
            return true;
        }
    }
    return false;
}
