// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/menueansagen.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "texts/hilfetexte.h"
#include "ui/canvas/utf8.h"
#include "ui/windows/alttaste.h"
#include "ui/windows/ansage.h"
#include "ui/windows/fokusrahmen.h"
#include "ui/windows/vorleser.h"

Fokusanzeige::Fokusanzeige(QPushButton& Knopf)
    : QObject(&Knopf), m_rahmen(new Fokusrahmen(Knopf, true)) {
    QAccessible::installActivationObserver(this);
    connect(&Vorleser::Status(), &Vorleser::Geaendert, this, [this] { m_rahmen->Auffrischen(); });
}

Fokusanzeige::~Fokusanzeige() {
    QAccessible::removeActivationObserver(this);
}

void Fokusanzeige::accessibilityActiveChanged(bool) {
    m_rahmen->Auffrischen();
}

void Menuenamen_melden(QWidget& Fenster) {
    QList<QWidget*> Menues;
    for (QMenuBar* m : Fenster.findChildren<QMenuBar*>()) Menues << m;
    for (QMenu* m : Fenster.findChildren<QMenu*>()) Menues << m;
    for (QWidget* m : Menues) {
        QAccessibleInterface* Menue = QAccessible::queryAccessibleInterface(m);
        if (Menue == nullptr) continue;
        for (int i = 0; i < Menue->childCount(); ++i) {
            QAccessibleEvent Ereignis(Menue->child(i), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&Ereignis);
        }
    }
}

Menueansagen::Menueansagen(QMainWindow& Fenster, Ansage& a, const Sprache& Tysk)
    : QObject(&Fenster), m_leiste(Fenster.menuBar()), m_ansage(a), m_tysk(Tysk) {
    Verspaetete_Alttaste::Einrichten();
    Fenster.installEventFilter(this);
    for (QMenu* m : m_leiste->findChildren<QMenu*>())
        connect(m, &QMenu::aboutToShow, this, [this, m] {
            QString Name = m->title();
            m_ansage.Sagen(Q(Hilfetext::Menue(m_tysk)).arg(Name.remove('&')));
            // Before the menu shows and its entry takes the focus.
            m_ansage.Jetzt_sagen();
        });
}

// Qt asks first whether anyone takes the key before its shortcuts; the key itself goes on
// as before (to the menu bar, which must see it: Alt alone, let go, opens the bar). The Alt key's
// late press under a reader, which left the bar with the focus after an entry of the bar itself,
// is dropped for every window (Verspaetete_Alttaste).
bool Menueansagen::eventFilter(QObject*, QEvent* e) {
    if (e->type() != QEvent::ShortcutOverride) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->modifiers() == Qt::ControlModifier) {
        // The shortcut of a menu's entry that cannot be used now does nothing at all either.
        const QKeySequence Taste(k->keyCombination());
        for (QMenu* m : m_leiste->findChildren<QMenu*>())
            for (QAction* a : m->actions())
                if (!a->isEnabled() && a->shortcut() == Taste) {
                    QString Name = a->text();
                    m_ansage.Sagen(Q(Hilfetext::Nicht_verfuegbar(m_tysk)).arg(Name.remove('&')));
                }
        return false;
    }
    if (k->modifiers() != Qt::AltModifier || k->text().isEmpty()) return false;
    for (QAction* a : m_leiste->actions()) {
        if (a->isEnabled() || !a->isVisible()) continue;
        if (QKeySequence::mnemonic(a->text()) != QKeySequence(Qt::ALT | k->key())) continue;
        QString Name = a->text();
        m_ansage.Sagen(Q(Hilfetext::Nicht_verfuegbar(m_tysk)).arg(Name.remove('&')));
        return false;
    }
    return false;
}
