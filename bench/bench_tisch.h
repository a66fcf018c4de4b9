// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the advisor's benchmarks share: a game of their own played through the engine, the players
// that answer a position, and another table or other settings from the environment.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/berater.h"
#include "engine/spiel.h"
#include "engine/spielzustand.h"
#include "engine/wuerfel.h"

// Everything a Spiel needs; the record book keeps nothing.
struct Tisch {
    explicit Tisch(std::uint64_t Saat) : Zufall(Saat) {}
    Spielzustand Z;
    Stilles_Spielbuch Buch;
    Stumme_Anzeige A;
    Saat_Zufall Zufall;
    Spiel S{Z, Buch, A, Zufall};
};

int Steine(const Spielzustand& Z);

// A player answers a state in which a stone is due with the stones to set.
using Spieler = std::function<Zug(const Spielzustand&, int Zug_nummer)>;

// Plays one game from the start; the result is the game's ending (1 won, 0 drawn, -1 lost).
// Stop_bei, when given, is called before every move and may end the game early by returning true.
int Partie(std::uint64_t Saat, const Spieler& Wer,
           const std::function<bool(const Spielzustand&)>& Stop_bei = {});

// Another table than the advisor's own, from VARNEL_TAFEL, for the "table" row.
const Wertetafel* Eigene_Tafel();
// Settings of the "table" row from VARNEL_RAT, e.g. "v=16": v Vorausblick, s Simulieren (0 or
// 1), n Simulationen.
void Anpassen(Beratung& E);

Zug Nach_Faustregel(const Spielzustand& Z, int);
// A random legal move, its numbers drawn from the position, so that the dice stay those of the
// other players.
Zug Zufallszug(const Spielzustand& Z, int n);

// The parts run by name from main.
int Zeiten(int Partien, std::string_view Wie);
int Staerke(int Partien, int Simulationen, int Kandidaten, std::string_view Wer_spielt);
int Rueckblick(int Partien);
