// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/nebenfenster.h"

#include <QHideEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include "ui/canvas/standardfarben.h"

Nebenfenster::Nebenfenster(QWidget* Hauptfenster, int Breite_twips, int Hoehe_twips, QWidget* Innen)
    : QDialog(Hauptfenster, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_innen(Innen != nullptr ? Innen : new QWidget) {
    setAttribute(Qt::WA_WindowPropagation);
    setPalette(Standardpalette());
    auto* Anordnung = new QVBoxLayout(this);
    Anordnung->setContentsMargins(0, 0, 0, 0);
    Anordnung->setSpacing(0);
    // The window follows its client area and cannot be resized.
    Anordnung->setSizeConstraint(QLayout::SetFixedSize);
    m_innen->setParent(this);
    m_innen->setFixedSize(Twips(Breite_twips), Twips(Hoehe_twips));
    Anordnung->addWidget(m_innen);
    setSizeGripEnabled(false);
    // Fixed from the start, not only from the first showing.
    Anordnung->activate();
}

QMenuBar* Nebenfenster::Menueleiste() {
    if (m_leiste == nullptr) {
        m_leiste = new QMenuBar(this);
        // A command on the bar itself must stay in the window, not in a global menu.
        m_leiste->setNativeMenuBar(false);
        layout()->setMenuBar(m_leiste);
        layout()->activate();
    }
    return m_leiste;
}

void Nebenfenster::Links_neben_platzieren(const QWidget& Hauptfenster) {
    // pos() of a top-level window is its outer left edge, frame included.
    move(Hauptfenster.pos().x() - Twips(2700), Hauptfenster.pos().y());
}

void Nebenfenster::hideEvent(QHideEvent* Ereignis) {
    // A dialog without an explicit place is centred over its parent at every showing. Once it
    // has been on the screen its place counts as chosen: the next showing keeps it.
    if (!Ereignis->spontaneous()) setAttribute(Qt::WA_Moved);
    QDialog::hideEvent(Ereignis);
}
