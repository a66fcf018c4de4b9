// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/fokusrahmen.h"

#include <QEvent>
#include <QPainter>

#include "ui/windows/vorleser.h"

// As a child of the control it follows the control's position and draws over it.
Fokusrahmen::Fokusrahmen(QWidget& Steuerelement, bool Mit_Vorleser)
    : QWidget(&Steuerelement), m_ziel(Steuerelement), m_mit_vorleser(Mit_Vorleser) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The filter refreshes the frame on the control's focus changes and resizes.
    m_ziel.installEventFilter(this);
}

void Fokusrahmen::Auffrischen() {
    setGeometry(m_ziel.rect());
    // Keyboard use counts once Qt has marked the window, or, if asked for, while a screen reader
    // runs.
    const bool Tastatur = m_ziel.window()->testAttribute(Qt::WA_KeyboardFocusChange) ||
                          (m_mit_vorleser && Vorleser::Laeuft());
    setVisible(m_ziel.hasFocus() && Tastatur);
}

bool Fokusrahmen::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    if (Objekt == &m_ziel) {
        switch (Ereignis->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Resize:
                Auffrischen();
                break;
            default:
                break;
        }
    }
    return false;
}

void Fokusrahmen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // The dotted outline stands 3 px inside each edge; the right and bottom need 4 because a
    // one-pixel pen draws a rectangle one pixel wider and taller.
    p.drawRect(rect().adjusted(3, 3, -4, -4));
}
