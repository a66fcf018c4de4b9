// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the engine reaches the player record: the one question a throw asks and the few entries a
// game's end makes. The engine declares it; whoever keeps a record implements it (the window's
// over the data files: records/spielerbuch.h), and games played without one (the advisor's
// simulations, benchmarks) use the silent book below, which needs no folder.
//
// A game's end, in the engine's order:
//
//     Ausgang_buchen              the outcome counted, at once
//     Spielende_sichern           the record kept as the program's end would keep it now: the
//                                 game counted and a stake still open settled
//       ... the end is shown, the statistics window closed ...
//     Einsatz_abrechnen           a won stake added to the credit, a lost one taken from it
//     Nach_Gewinn_zuruecksetzen   after a won stake: the reset, if the credit went over the top

#include <cstdint>
#include <optional>

enum class Spielausgang { offen, gewonnen, verloren, remis };

class Spielbuch {
public:
    virtual ~Spielbuch() = default;

    // Whether the credit covers the stake; a stake equal to the credit does.
    virtual bool Einsatz_gedeckt() const = 0;
    virtual void Ausgang_buchen(Spielausgang Ausgang) = 0;
    // Offen: the outcome whose stake is yet to be settled (gewonnen or verloren), else offen.
    virtual void Spielende_sichern(Spielausgang Offen) = 0;
    // The credit after the stake has been settled; nothing when there is no stake to settle.
    virtual std::optional<std::int32_t> Einsatz_abrechnen(bool Gewinn) = 0;
    // The credit after the reset that a credit above the ceiling calls for; nothing when it is
    // not above.
    virtual std::optional<std::int32_t> Nach_Gewinn_zuruecksetzen() = 0;
};

// A record of nothing: no stake, so nothing to settle, and nothing kept.
class Stilles_Spielbuch final : public Spielbuch {
public:
    bool Einsatz_gedeckt() const override { return true; }
    void Ausgang_buchen(Spielausgang) override {}
    void Spielende_sichern(Spielausgang) override {}
    std::optional<std::int32_t> Einsatz_abrechnen(bool) override { return std::nullopt; }
    std::optional<std::int32_t> Nach_Gewinn_zuruecksetzen() override { return std::nullopt; }
};
