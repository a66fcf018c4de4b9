// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The engine's record book (engine/spielbuch.h) for the game on screen: its entries go to the
// player record, and every game's end to the player file.

#include <functional>

#include "engine/spielbuch.h"
#include "records/spielerdaten.h"

class Spielerbuch final : public Spielbuch {
public:
    // Both are owned by the caller and outlive the book.
    Spielerbuch(Spielerdaten& Daten, const Datenablage& Ablage) : D(Daten), m_ablage(Ablage) {}

    bool Einsatz_gedeckt() const override;
    // Counts the game, and the games in all with it, as the statistics window sums them.
    void Ausgang_buchen(Spielausgang Ausgang) override;
    // Writes the player file as the end of the program would write it now: the record with
    // a stake still open settled (whether or not the credit shows it yet).
    void Spielende_sichern(Spielausgang Offen) override;
    std::optional<std::int32_t> Einsatz_abrechnen(bool Gewinn) override;
    // The reset writes the initial record to the player file first; should that fail, the
    // record is reset all the same.
    std::optional<std::int32_t> Nach_Gewinn_zuruecksetzen() override;

    // Told the outcome of the write that every game's end makes.
    std::function<void(const Schreibergebnis&)> Nach_dem_Sichern;

private:
    Spielerdaten& D;
    const Datenablage& m_ablage;
};
