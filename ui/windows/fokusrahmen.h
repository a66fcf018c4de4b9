// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A dotted frame inside a control while it has the focus from the keyboard: once the user has
// moved the focus by key in that window (Qt marks the window then), and, where asked for, while a
// screen reader runs. A mouse user never sees it, so the control looks as designed. It draws over
// the control and takes no input.

#include <QWidget>

class Fokusrahmen : public QWidget {
public:
    explicit Fokusrahmen(QWidget& Steuerelement, bool Mit_Vorleser = false);
    // Shown or hidden as the focus and the window's keyboard mark stand now.
    void Auffrischen();

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;
    void paintEvent(QPaintEvent* Ereignis) override;

private:
    QWidget& m_ziel;
    bool m_mit_vorleser;
};
