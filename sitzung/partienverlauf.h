// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The turns of the game in progress and of every game finished in this run, as the game tells
// them; in memory only. A game left for a new one is forgotten; a finished one stays until the
// program ends.

#include <vector>

#include "engine/spielverlauf.h"

class Partienverlauf final : public Verlaufsbuch {
public:
    void Neues_Spiel() override { m_laufend = {}; }
    void Geworfen(const Spielzustand& Vorher) override {
        m_laufend.Runden.push_back(
            {Vorher.Feld_Spieler, Vorher.Feld_Wuerfel, Vorher.Wurf, Vorher.Reihenfolge, {}});
    }
    void Gesetzt(Zelle Feld) override {
        if (!m_laufend.Runden.empty()) m_laufend.Runden.back().Steine.push_back(Feld);
    }
    void Zurueckgenommen() override {
        if (!m_laufend.Runden.empty() && !m_laufend.Runden.back().Steine.empty())
            m_laufend.Runden.back().Steine.pop_back();
    }
    void Beendet(Spielausgang Ausgang) override {
        m_laufend.Ausgang = Ausgang;
        m_beendete.push_back(std::move(m_laufend));
        m_laufend = {};
    }

    const Spielverlauf& Laufend() const { return m_laufend; }
    // The last finished game; none before the first has finished.
    const Spielverlauf* Letzte() const { return m_beendete.empty() ? nullptr : &m_beendete.back(); }
    // In the order they finished.
    const std::vector<Spielverlauf>& Beendete() const { return m_beendete; }

private:
    Spielverlauf m_laufend;
    std::vector<Spielverlauf> m_beendete;
};
