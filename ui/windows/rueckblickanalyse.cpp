// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/rueckblickanalyse.h"

#include <pthread.h>
#include <QMetaObject>

#include "engine/berater.h"

// Stops and joins the thread before the object goes away, so the thread never outlives this.
Rueckblickanalyse::~Rueckblickanalyse() {
    Anhalten();
}

void Rueckblickanalyse::Starten(std::vector<Spielrunde> Runden, std::vector<std::size_t> Offen) {
    // Stopping any earlier run first also raises m_nummer, so reports that run has already queued
    // are dropped.
    Anhalten();
    if (Offen.empty()) return;
    const std::uint64_t Nummer = m_nummer;
    m_laeuft = true;
    m_faden = std::jthread(
        [this, Nummer, Runden = std::move(Runden), Offen = std::move(Offen),
         Vorher = Vor_der_Runde](std::stop_token Halt) {
            ::pthread_setname_np(::pthread_self(), Fadenname);
            // Read on the first question, on this thread: the window does not wait for the file.
            const Wertetafel* Tafel = Wertetafel_des_Beraters();
            for (std::size_t i : Offen) {
                if (Vorher) Vorher(i, Halt);
                std::optional<Rundenwertung> w;
                if (Tafel != nullptr) {
                    w = Runde_bewerten(*Tafel, Runden[i], Halt);
                    // Without a table, w stays empty and each turn is reported as having no
                    // valuation.
                    if (!w) return;  // stopped
                }
                if (Halt.stop_requested()) return;
                QMetaObject::invokeMethod(
                    this,
                    [this, Nummer, i, w] {
                        // Runs on the window's thread and drops the report if Anhalten or a new
                        // Starten has changed the number since this run began.
                        if (Nummer == m_nummer && Bei_Runde) Bei_Runde(i, w);
                    },
                    Qt::QueuedConnection);
            }
            QMetaObject::invokeMethod(
                this,
                [this, Nummer] {
                    if (Nummer != m_nummer) return;
                    m_laeuft = false;
                    // The thread's last act was to queue this call, so the join waits only for it
                    // to return.
                    m_faden.join();  // it has nothing left to do but end
                    if (Bei_Ende) Bei_Ende();
                },
                Qt::QueuedConnection);
        });
}

void Rueckblickanalyse::Anhalten() {
    // The number is raised even when no thread is left, so that calls already queued by a finished
    // run are dropped too.
    ++m_nummer;
    m_laeuft = false;
    if (m_faden.joinable()) {
        m_faden.request_stop();
        m_faden.join();
    }
}
