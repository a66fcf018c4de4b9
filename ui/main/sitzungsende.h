// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Requests from outside to end the program end it the way closing the main window does: SIGTERM
// (what a logout or a shutdown sends), SIGHUP (a closed terminal), SIGINT (Ctrl+C), and the
// desktop session's end (the session manager's Die, which Qt hands on as a Quit event of the
// application). The ending runs as an ordinary event of the event loop, also while a modal window
// runs a loop of its own.
//
//   signal handler --one byte--> pipe --QSocketNotifier--> Beenden()
//
// When the desktop saves its session, Sichern runs once and the program goes on, whichever kind
// of save it is (local, global or both). Qt asks the same for a checkpoint, where the session
// goes on, and for a logout, which the user may still cancel; a logout that goes through ends
// with Die.
//
// The handler only writes one byte into the pipe; everything else happens on the event thread.
// A signal that was ignored when the program started (nohup, a background job) stays ignored.
// While Beenden runs (the record's final write), further signals are held: they only reach the
// pipe. Once it has returned, the signals have their former handlers again, and a signal that
// came meanwhile takes effect then. So a burst of signals never cuts the final write, and a
// second Ctrl+C ends a program that hangs after it.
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
    Sitzungsende(std::function<void()> Sichern, std::function<void()> Beenden,
                 QObject* Eltern = nullptr);
    ~Sitzungsende() override;

    Sitzungsende(const Sitzungsende&) = delete;
    Sitzungsende& operator=(const Sitzungsende&) = delete;

protected:
    // The quit that the session manager asks for arrives as a Quit event of the application.
    bool eventFilter(QObject* Ziel, QEvent* Ereignis) override;

private:
    struct Abgeholt {
        int Anzahl = 0;   // signals since the last look
        int Letztes = 0;  // the number of the last of them
    };

    void Signal_angekommen();
    // Beenden, then the former handlers back and Gehalten (a signal number, or 0), or a signal
    // that came meanwhile, raised again.
    void Enden(int Gehalten);
    Abgeholt Signale_abholen();
    void Signale_zuruecksetzen();

    std::function<void()> m_sichern;
    std::function<void()> m_beenden;
    bool m_endet = false;
    bool m_eben_gesichert = false;  // a save's commitDataRequest has just written the record
    int m_lesen = -1;
    QSocketNotifier* m_melder = nullptr;
    std::array<struct sigaction, 3> m_vorher{};
    std::array<bool, 3> m_eingerichtet{};
};
