// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/sitzungsende.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <cerrno>

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace {

constexpr std::array<int, 3> Hoefliche_Signale{SIGTERM, SIGHUP, SIGINT};

// The pipe's writing end, for the handler; -1 while no instance exists.
volatile std::sig_atomic_t Schreibende = -1;

extern "C" void Signal_melden(int Nummer) {
    // Only async-signal-safe calls here; errno belongs to the code the signal interrupted.
    const int Fehler = errno;
    const auto Byte = static_cast<unsigned char>(Nummer);
    [[maybe_unused]] const ssize_t n = ::write(Schreibende, &Byte, 1);
    errno = Fehler;
}

}  // namespace

Sitzungsende::Sitzungsende(std::function<void()> Beenden, QObject* Eltern)
    : QObject(Eltern), m_beenden(std::move(Beenden)) {
    int Enden[2];
    if (::pipe2(Enden, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_lesen = Enden[0];
        Schreibende = Enden[1];
        m_melder = new QSocketNotifier(m_lesen, QSocketNotifier::Read, this);
        connect(m_melder, &QSocketNotifier::activated, this, [this] { Signal_angekommen(); });

        for (std::size_t i = 0; i < Hoefliche_Signale.size(); ++i) {
            struct sigaction Neu {};
            Neu.sa_handler = Signal_melden;
            sigemptyset(&Neu.sa_mask);
            Neu.sa_flags = SA_RESTART;
            if (sigaction(Hoefliche_Signale[i], nullptr, &m_vorher[i]) != 0) continue;
            if (m_vorher[i].sa_handler == SIG_IGN) continue;  // nohup, a background job
            m_eingerichtet[i] = sigaction(Hoefliche_Signale[i], &Neu, nullptr) == 0;
        }
    }

    // The session's end: the record is saved and the windows closed once Qt has answered the
    // session manager; the quit it may send afterwards finds the work done.
#if QT_CONFIG(sessionmanager)
    if (auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(App, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            QMetaObject::invokeMethod(
                this, [this] { m_beenden(); }, Qt::QueuedConnection);
        });
#endif
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
}

Sitzungsende::~Sitzungsende() {
    Signale_zuruecksetzen();
    if (m_lesen >= 0) {
        const int w = Schreibende;
        Schreibende = -1;
        ::close(w);
        ::close(m_lesen);
    }
}

void Sitzungsende::Signale_zuruecksetzen() {
    for (std::size_t i = 0; i < Hoefliche_Signale.size(); ++i)
        if (m_eingerichtet[i]) {
            sigaction(Hoefliche_Signale[i], &m_vorher[i], nullptr);
            m_eingerichtet[i] = false;
        }
}

void Sitzungsende::Signal_angekommen() {
    unsigned char Puffer[16];
    while (::read(m_lesen, Puffer, sizeof Puffer) > 0) {
    }
    Signale_zuruecksetzen();
    m_beenden();
}

bool Sitzungsende::eventFilter(QObject* Ziel, QEvent* Ereignis) {
    if (Ziel == QCoreApplication::instance() && Ereignis->type() == QEvent::Quit) {
        m_beenden();
        return true;
    }
    return QObject::eventFilter(Ziel, Ereignis);
}
