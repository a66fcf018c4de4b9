// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/maustastenknopf.h"

#include <QMouseEvent>

void Maustastenknopf::mousePressEvent(QMouseEvent* Ereignis) {
    if (Bei_Maustaste) Bei_Maustaste(Ereignis->button());
    if (Ereignis->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(Ereignis);
    else
        Ereignis->accept();
}

void Maustastenknopf::mouseDoubleClickEvent(QMouseEvent* Ereignis) {
    // Qt delivers the second press of a quick double click only as this event, never as a
    // press of its own: it is a press like any other (the left one ends in a click).
    mousePressEvent(Ereignis);
}
