// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// While a screen reader listens to the keyboard, Qt holds each key until the reader has seen it,
// but matches shortcuts at once: Alt+O opens its menu before the Alt key's own press arrives,
// and that late press then closes the menu again (and, after an entry of the bar itself, leaves
// the bar with the focus). The late press is dropped: it is the one whose shortcut check came
// before an Alt+key shortcut check. Without a reader the press always comes first and nothing
// is dropped.
class Verspaetete_Alttaste : public QObject {
public:
    // Watches every key of the application; one is enough.
    static void Einrichten();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    using QObject::QObject;
    bool m_erwartet = false;  // Alt's shortcut check came; its press has not yet
    bool m_schlucken = false;  // and an Alt+key shortcut check came after it
};
