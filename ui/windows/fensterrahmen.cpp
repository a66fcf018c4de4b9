// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/fensterrahmen.h"

#include <QEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/canvas/zeichenflaeche.h"

namespace {

void Groesse_neu_geben(QWidget& Fenster) {
    QWindow* Rahmen = Fenster.windowHandle();
    const QSize Soll = Fenster.minimumSize();
    if (Rahmen == nullptr || Soll != Fenster.maximumSize()) return;
    // Qt hands the bounds on only when they change: loosened first, so that fixing them again
    // gives them to the window system in the new screen's pixels, before the size itself.
    Rahmen->setMinimumSize(QSize(0, 0));
    Rahmen->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    Rahmen->setMinimumSize(Soll);
    Rahmen->setMaximumSize(Soll);
    Rahmen->resize(Soll);
}

// The window's QWindow exists from its first showing on; from then on it is watched.
class Rahmenwache : public QObject {
public:
    explicit Rahmenwache(QWidget& Fenster) : QObject(&Fenster), m_fenster(&Fenster) {
        Fenster.installEventFilter(this);
    }

    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override {
        if (Ziel == m_fenster && Ereignis->type() == QEvent::Show && m_rahmen == nullptr &&
            m_fenster->windowHandle() != nullptr) {
            m_rahmen = m_fenster->windowHandle();
            m_dpr = m_rahmen->devicePixelRatio();
            connect(m_rahmen, &QWindow::screenChanged, this, [this] {
                // Only a new scale changes the device pixels; a size given again for nothing
                // could shift the window by its frame.
                if (!m_fenster || m_nachgiebig || m_rahmen->devicePixelRatio() == m_dpr) return;
                m_dpr = m_rahmen->devicePixelRatio();
                Groesse_neu_geben(*m_fenster);
            });
            connect(m_rahmen, &QWindow::windowStateChanged, this, &Rahmenwache::Zustand_geaendert);
            connect(m_rahmen, &QWindow::widthChanged, this, &Rahmenwache::Groesse_geaendert);
            connect(m_rahmen, &QWindow::heightChanged, this, &Rahmenwache::Groesse_geaendert);
        }
        return false;
    }

private:
    // Maximised or full screen: the compositor is owed one frame at its size before it takes a
    // request to undo it (weston holds the state it has configured until a frame shows it, and
    // ends the connection at a frame of any other size). So the bounds give way until the
    // window has its normal size again.
    void Zustand_geaendert(Qt::WindowState Zustand) {
        if (!m_fenster || m_nachgiebig) return;
        if (Zustand != Qt::WindowMaximized && Zustand != Qt::WindowFullScreen) return;
        m_nachgiebig = true;
        m_rahmen->setMinimumSize(QSize(0, 0));
        m_rahmen->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void Groesse_geaendert() {
        if (!m_fenster || !m_nachgiebig) return;
        if (m_rahmen->size() != m_fenster->minimumSize()) {
            // The compositor's size has come: one frame at it, then the request to undo it.
            m_fenster->repaint();
            m_rahmen->setWindowStates(Qt::WindowNoState);
        } else if (m_rahmen->windowStates() == Qt::WindowNoState) {
            m_nachgiebig = false;
            Groesse_neu_geben(*m_fenster);
        }
    }

    QPointer<QWidget> m_fenster;
    QWindow* m_rahmen = nullptr;  // the window's own, so it lives as long as the watch
    bool m_nachgiebig = false;
    qreal m_dpr = 1;  // the scale the window's size was last given for
};

}  // namespace

void Feste_Groesse_halten(QWidget& Fenster) {
    new Rahmenwache(Fenster);
}

void Menueleiste_einrichten(QMenuBar& Leiste) {
    Leiste.setNativeMenuBar(false);
    Leiste.setFont(Schrift(8.25, false));
}
