// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The money window's stake button: the left button raises the stake, the right one lowers it.

#include <QPushButton>
#include <functional>

// A push button that also reports presses of the other mouse buttons, the second press of a
// quick double click too, and keeps them from falling through to the window.
class Maustastenknopf : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
    std::function<void(Qt::MouseButton)> Bei_Maustaste;  // MouseDown

protected:
    void mousePressEvent(QMouseEvent* Ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* Ereignis) override;
};
