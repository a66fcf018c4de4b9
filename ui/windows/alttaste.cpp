// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/alttaste.h"

#include <QCoreApplication>
#include <QKeyEvent>

void Verspaetete_Alttaste::Einrichten() {
    // A function-local static, so repeated calls install one filter; the application object owns
    // it.
    static Verspaetete_Alttaste* Filter = [] {
        auto* f = new Verspaetete_Alttaste(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(f);
        return f;
    }();
    (void)Filter;
}

bool Verspaetete_Alttaste::eventFilter(QObject*, QEvent* e) {
    const auto Art = e->type();
    if (Art != QEvent::ShortcutOverride && Art != QEvent::KeyPress && Art != QEvent::KeyRelease)
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    // Auto-repeat is ignored, so a held Alt neither sets nor clears the flags.
    if (k->isAutoRepeat()) return false;
    const bool Alt = k->key() == Qt::Key_Alt;
    if (Art == QEvent::ShortcutOverride) {
        if (Alt)
            m_erwartet = true;
        else if (m_erwartet && k->modifiers().testFlag(Qt::AltModifier))
            m_schlucken = true;
        // Shortcut checks are only noted, never consumed. With a reader: Alt's check, then
        // Alt+O's, then Alt's press, which is dropped; without one, Alt's press clears the flags
        // before O's check.
        return false;
    }
    if (!Alt) return false;
    // (An event is seen once for each object it is offered to; the first time counts.)
    const bool Spaet = Art == QEvent::KeyPress && m_schlucken;
    m_erwartet = m_schlucken = false;
    return Spaet;
}
