// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/sitzungsende.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <utility>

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

Sitzungsende::Sitzungsende(std::function<void()> Sichern, std::function<void()> Beenden,
                           QObject* Eltern)
    : QObject(Eltern), m_sichern(std::move(Sichern)), m_beenden(std::move(Beenden)) {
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

    // A save of the session: Qt gives no sign whether a shutdown follows, and the program must
    // not quit here (the user may cancel a logout). The data is written before Qt answers the
    // session manager, so the connection is direct.
#if QT_CONFIG(sessionmanager)
    //
    // Qt hands a save on as commitDataRequest, then saveStateRequest, both in one go (SaveBoth),
    // as the first alone (SaveGlobal), or as the second alone (SaveLocal, which is also the save
    // every new client gets on joining a session): each save writes the record once.
    if (auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(
            App, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) {
                m_eben_gesichert = true;
                QTimer::singleShot(0, this, [this] { m_eben_gesichert = false; });
                m_sichern();
            },
            Qt::DirectConnection);
        connect(
            App, &QGuiApplication::saveStateRequest, this,
            [this](QSessionManager&) {
                if (!std::exchange(m_eben_gesichert, false)) m_sichern();
            },
            Qt::DirectConnection);
    }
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

Sitzungsende::Abgeholt Sitzungsende::Signale_abholen() {
    Abgeholt a;
    unsigned char Puffer[64];
    ssize_t n;
    while ((n = ::read(m_lesen, Puffer, sizeof Puffer)) > 0) {
        a.Anzahl += static_cast<int>(n);
        a.Letztes = Puffer[n - 1];
    }
    return a;
}

void Sitzungsende::Signal_angekommen() {
    // The signals of a burst after the first one wait for the end like those that come during it.
    const Abgeholt a = Signale_abholen();
    if (a.Anzahl > 0) Enden(a.Anzahl > 1 ? a.Letztes : 0);
}

void Sitzungsende::Enden(int Gehalten) {
    // The end's own closing of the last window brings Qt's Quit here once more.
    if (m_endet) {
        m_beenden();
        return;
    }
    m_endet = true;
    m_beenden();
    Signale_zuruecksetzen();
    if (const Abgeholt Danach = Signale_abholen(); Danach.Anzahl > 0) Gehalten = Danach.Letztes;
    if (Gehalten != 0) std::raise(Gehalten);
}

bool Sitzungsende::eventFilter(QObject* Ziel, QEvent* Ereignis) {
    if (Ziel == QCoreApplication::instance() && Ereignis->type() == QEvent::Quit) {
        Enden(0);
        return true;
    }
    return QObject::eventFilter(Ziel, Ereignis);
}
