// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Values the turns of a game one after the other on a thread of its own (engine/rueckblick.h),
// so that the windows stay responsive, and hands each turn's valuation to the window's thread as
// soon as it is there.
//
// Anhalten stops the thread and waits for it (within one move's look ahead): afterwards no thread
// is left and nothing more is reported; a valuation already on its way is dropped by its number.
// The thread and the threads it starts are named Fadenname, as a process's list shows them.

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/rueckblick.h"

class Rueckblickanalyse : public QObject {
    Q_OBJECT

public:
    static constexpr const char* Fadenname = "varnel-rueckbl";  // at most 15 bytes

    explicit Rueckblickanalyse(QObject* Eltern) : QObject(Eltern) {}
    ~Rueckblickanalyse() override;

    // Values Runden[i] for each i of Offen, in that order.
    void Starten(std::vector<Spielrunde> Runden, std::vector<std::size_t> Offen);
    void Anhalten();
    bool Laeuft() const { return m_laeuft; }

    // On the window's thread. Nothing as the valuation: the advisor has no table to value with.
    std::function<void(std::size_t Runde, const std::optional<Rundenwertung>& Wertung)> Bei_Runde;
    std::function<void()> Bei_Ende;
    // On the thread, before each turn is valued, as it was set at Starten. It may hold the thread
    // (to see the valuing under way) until Halt asks it to stop.
    std::function<void(std::size_t Runde, std::stop_token Halt)> Vor_der_Runde;

private:
    std::uint64_t m_nummer = 0;
    bool m_laeuft = false;
    std::jthread m_faden;
};
