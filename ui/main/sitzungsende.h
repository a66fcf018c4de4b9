// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A polite request to end the program ends it the way closing the main window does: SIGTERM (what
// a logout or a shutdown sends), SIGHUP (a closed terminal), SIGINT (Ctrl+C), and the desktop
// session's end through Qt's session management. The ending runs as an ordinary event of the
// event loop, also while a modal window runs a loop of its own.
//
//   signal handler --one byte--> pipe --QSocketNotifier--> Beenden()
//
// The handler only writes one byte into the pipe; everything else happens on the event thread.
// A signal that was ignored when the program started (nohup, a background job) stays ignored.
// After the first request the signals have their former handlers again, so a second Ctrl+C ends
// a program that hangs while it ends.
//
// One instance at a time; its destructor puts the former handlers back.

#include <QObject>
#include <array>
#include <csignal>
#include <functional>

class QSocketNotifier;

class Sitzungsende : public QObject {
    Q_OBJECT

public:
    explicit Sitzungsende(std::function<void()> Beenden, QObject* Eltern = nullptr);
    ~Sitzungsende() override;

    Sitzungsende(const Sitzungsende&) = delete;
    Sitzungsende& operator=(const Sitzungsende&) = delete;

protected:
    // The quit that the session manager asks for arrives as a Quit event of the application.
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    void Signal_angekommen();
    void Signale_zuruecksetzen();

    std::function<void()> m_beenden;
    int m_lesen = -1;
    QSocketNotifier* m_melder = nullptr;
    std::array<struct sigaction, 3> m_vorher{};
    std::array<bool, 3> m_eingerichtet{};
};
