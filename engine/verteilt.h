// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <stop_token>
#include <thread>
#include <vector>

// Hands the items 0 .. Anzahl-1 to Faeden threads, the calling one among them, one item at a
// time, so that one slow item holds up no other thread. Once Halt is requested no further item
// is begun; the answer is then false, and the items not begun are left as they were.
template <class Arbeit>
bool Verteilt_abarbeiten(std::size_t Anzahl, int Faeden, const std::stop_token& Halt,
                         Arbeit&& Fuer_jedes) {
    std::atomic<std::size_t> Naechstes{0};
    std::atomic<bool> Gestoppt{false};
    auto Arbeiten = [&] {
        for (std::size_t i; (i = Naechstes.fetch_add(1)) < Anzahl;) {
            if (Halt.stop_requested()) {
                Gestoppt = true;
                return;
            }
            Fuer_jedes(i);
        }
    };
    {
        std::vector<std::jthread> Helfer;
        for (int f = 1; f < std::min<int>(Faeden, static_cast<int>(Anzahl)); ++f)
            Helfer.emplace_back(Arbeiten);
        Arbeiten();
    }
    return !Gestoppt;
}
