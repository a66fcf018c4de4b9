// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The common frame of the game's secondary windows (statistics, money, money rules, rules, dice
// information): a fixed client area given in twips, a fixed single border without minimise and
// maximise boxes, and closing by the close box or Esc only hides the window. The windows are
// created once and live until the program ends. A window without a place of its own is placed
// by the window system at its first showing, as any new window; from then on every showing keeps
// the place where it was left, wherever the user moved it.

#include <QDialog>

class QMenuBar;

class Nebenfenster : public QDialog {
    Q_OBJECT

public:
    // Innen: the client area's widget (a plain one when none is given); the window owns it.
    Nebenfenster(QWidget* Hauptfenster, int Breite_twips, int Hoehe_twips,
                 QWidget* Innen = nullptr);

    QWidget* Innen() const { return m_innen; }

    // A menu bar above the client area; the client area keeps its size below it.
    QMenuBar* Menueleiste();

    // The frame's left edge 2700 twips left of the main window's outer left edge, the frames'
    // top edges level, at every scale and whatever the window manager's frames are like. Run
    // once at creation; nothing keeps the window on the screen, and it does not follow the main
    // window later.
    void Links_neben_platzieren(const QWidget& Hauptfenster);

protected:
    void showEvent(QShowEvent* Ereignis) override;
    void hideEvent(QHideEvent* Ereignis) override;

private:
    QWidget* m_innen;
    QMenuBar* m_leiste = nullptr;
};
