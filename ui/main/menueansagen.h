// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the main window's menus and its throw button give a screen reader and the keyboard beyond
// what Qt gives: the menus' names when they open or cannot be used, their entries' new names
// after a language switch, and the throw button's focus frame.

#include <QAccessible>
#include <QObject>

#include "texts/sprache.h"

class Ansage;
class Fokusrahmen;
class QEvent;
class QMainWindow;
class QMenuBar;
class QPushButton;
class QWidget;

// The throw button shows a focus frame once the user has moved the focus by key, and from the
// start while a screen reader runs; a mouse user sees the designed button.
class Fokusanzeige : public QObject, public QAccessible::ActivationObserver {
public:
    explicit Fokusanzeige(QPushButton& Knopf);
    ~Fokusanzeige() override;
    void accessibilityActiveChanged(bool) override;

private:
    Fokusrahmen* m_rahmen;
};

// Qt says nothing when the text of a menu's entry changes; a reader would keep the old name.
void Menuenamen_melden(QWidget& Fenster);

// The menu bar for a reader. A menu that opens puts the focus on its first entry at once, and
// Orca 43 says only that entry: the menu's name is said first. Alt and the letter of a menu bar
// entry that cannot be used now, or the Ctrl shortcut of a menu's entry that cannot, do nothing
// at all; the reader hears the entry's name and that it cannot be used.
class Menueansagen : public QObject {
public:
    Menueansagen(QMainWindow& Fenster, Ansage& a, const Sprache& Tysk);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QMenuBar* m_leiste;
    Ansage& m_ansage;
    const Sprache& m_tysk;
};
