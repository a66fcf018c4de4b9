// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/zugriffsbuchstaben.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcutEvent>
#include <QStyleOptionMenuItem>

namespace {

class Zaehmer : public QObject {
public:
    explicit Zaehmer(QMenuBar* Leiste) : QObject(Leiste), m_leiste(Leiste) {}

    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
        if (Ziel != m_leiste || Ereignis->type() != QEvent::Shortcut) return false;
        const auto* Kurz = static_cast<QShortcutEvent*>(Ereignis);
        if (!Kurz->isAmbiguous()) return false;
        QList<QAction*> Gleiche;
        for (QAction* a : m_leiste->actions())
            if (a->isVisible() && QKeySequence::mnemonic(a->text()) == Kurz->key()) Gleiche << a;
        if (Gleiche.size() < 2) return false;

        QAction* Jetzt = m_leiste->activeAction();
        const qsizetype i = Gleiche.indexOf(Jetzt);
        QAction* Naechste = Gleiche.at(i < 0 ? 0 : (i + 1) % Gleiche.size());
        if (Jetzt == nullptr) Tastaturmodus_einschalten();
        // Move along the bar as the arrow keys would: highlighted, nothing opened or run.
        for (int n = 0; n < m_leiste->actions().size() && m_leiste->activeAction() != Naechste;
             ++n) {
            QKeyEvent Rechts(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QCoreApplication::sendEvent(m_leiste, &Rechts);
        }
        return true;
    }

private:
    // What a press and release of Alt alone does: the bar takes the keyboard with its first
    // entry highlighted.
    void Tastaturmodus_einschalten() {
        QWidget* Fenster = m_leiste->window();
        QKeyEvent Vorab(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(Fenster, &Vorab);
        QKeyEvent Druck(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(Fenster, &Druck);
        QKeyEvent Los(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QCoreApplication::sendEvent(Fenster, &Los);
    }

    QMenuBar* m_leiste;
};

// Draws a highlighted entry of the bar as the style draws an opened one.
class Menueleistenstil : public QProxyStyle {
public:
    void drawControl(ControlElement Element, const QStyleOption* Option, QPainter* Maler,
                     const QWidget* Widget) const override {
        if (Element == CE_MenuBarItem && (Option->state & State_Selected)) {
            if (const auto* Eintrag = qstyleoption_cast<const QStyleOptionMenuItem*>(Option)) {
                QStyleOptionMenuItem Markiert(*Eintrag);
                Markiert.state |= State_Sunken;
                QProxyStyle::drawControl(Element, &Markiert, Maler, Widget);
                return;
            }
        }
        QProxyStyle::drawControl(Element, Option, Maler, Widget);
    }
};

}  // namespace

void Geteilte_Zugriffsbuchstaben_zaehmen(QMenuBar* Leiste) {
    Leiste->installEventFilter(new Zaehmer(Leiste));
    // Some styles (Fusion among them) draw the entry highlighted in keyboard mode exactly like
    // the others; the user must see which one Enter would choose. A style sheet would do it too,
    // but would drop the bar's fixed colours.
    auto* Stil = new Menueleistenstil;
    Stil->setParent(Leiste);
    Leiste->setStyle(Stil);
}
