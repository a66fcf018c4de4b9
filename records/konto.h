// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The record's own rules: what a game's end, the statistics' clear and the stake steps of the
// money window do to it. The windows and the record book call them in their places.

#include <cstdint>

#include "records/spielerdaten.h"

// A won stake that lifts the credit above this resets the whole player record.
inline constexpr std::int32_t Kreditgrenze = 5000000;
// What a press of the stake button adds or takes.
inline constexpr std::int32_t Einsatzschritt = 10;

// The games in all, as the statistics show them: won + lost + drawn, kept in the record.
std::int32_t Partien_zusammenzaehlen(Spielerdaten& D);
// The statistics' clear: the counts and the points back to 0 (stake and credit stay), then
// the record written to the statistics file.
Schreibergebnis Statistik_loeschen(Spielerdaten& D, const Datenablage& Ablage);

// Whether the credit covers the stake; a stake equal to the credit does.
bool Einsatz_gedeckt(const Spielerdaten& D);
// One step up, refused (false, nothing changed) while the credit is below the stake: the test
// comes before the raise, so a stake equal to the credit can still be raised once.
bool Einsatz_erhoehen(Spielerdaten& D);
// One step down, refused (false) while the stake is below one step.
bool Einsatz_senken(Spielerdaten& D);
void Einsatz_loeschen(Spielerdaten& D);

// A won stake added to the credit, a lost one taken from it; false when the stake is 0 or less.
bool Einsatz_abrechnen(Spielerdaten& D, bool Gewinn);
bool Ueber_der_Kreditgrenze(const Spielerdaten& D);
