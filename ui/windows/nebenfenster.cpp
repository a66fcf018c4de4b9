// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/nebenfenster.h"

#include <QHideEvent>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>

#include "ui/canvas/standardfarben.h"
#include "ui/windows/fensterrahmen.h"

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
    Feste_Groesse_halten(*this);
}

QMenuBar* Nebenfenster::Menueleiste() {
    if (m_leiste == nullptr) {
        m_leiste = new QMenuBar(this);
        Menueleiste_einrichten(*m_leiste);
        // A layout counts a menu bar only once it is shown: shown now, it counts from the start,
        // and the window keeps its size from here to its first showing.
        m_leiste->show();
        layout()->setMenuBar(m_leiste);
        layout()->activate();
    }
    return m_leiste;
}

void Nebenfenster::Links_neben_platzieren(const QWidget& Hauptfenster) {
    // Both edges are the frames' outer edges. A place given to a window not yet made is taken as
    // its frame's, but only as long as the window keeps its size until it is on the screen: one
    // resized later is moved by its client area, a title bar higher. So its size is final here.
    layout()->invalidate();
    layout()->activate();
    // The main window's frame as the window system has it now: QWidget keeps what it learnt
    // when the window last moved, which before the window manager framed it was no frame at all.
    const QWindow* Haupt = Hauptfenster.windowHandle();
    const QPoint Ecke = Haupt ? Haupt->framePosition() : Hauptfenster.pos();
    move(Ecke - QPoint(Twips(2700), 0));
}

void Nebenfenster::showEvent(QShowEvent* Ereignis) {
    // A dialog without a place of its own is centred over its parent by Qt, which asks for that
    // place; the window system is to choose it instead, as for any new window.
    if (Ereignis->spontaneous() || testAttribute(Qt::WA_Moved)) QDialog::showEvent(Ereignis);
}

void Nebenfenster::hideEvent(QHideEvent* Ereignis) {
    // Once the window has been on the screen its place counts as chosen: the next showing keeps
    // it.
    if (!Ereignis->spontaneous()) setAttribute(Qt::WA_Moved);
    QDialog::hideEvent(Ereignis);
}
