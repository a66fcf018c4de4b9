// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look back's judgements in words, in the language of the moment: each a short sentence of
// its own, so that a reader says each at once (texts/rueckblicktexte.h holds the words).

#include <string>

#include "engine/rueckblick.h"
#include "texts/sprache.h"

// The line of a reason: "Zeile 9", "Spalte 4", "Diagonale von Zeile 5, Spalte 1".
std::string Linie_in_Worten(const Grund& g, Sprache Tysk);

// The reason as one sentence, e.g. "Blau droht in Zeile 9: eine 4 schließt sie, 42 %". Empty
// for Grundart::keiner.
std::string Grund_in_Worten(const Grund& g, Sprache Tysk);

// The verdict on turn Nummer (from 1) as one sentence: "Zug 3 wie der Tipp", "Zug 3 etwa gleich
// gut", "Zug 3 kostete 7 Punkte, plus minus 3"; empty without a whole move.
std::string Urteil_in_Worten(const Rundenwertung& w, int Nummer, Sprache Tysk);
// The same for a what-if move: "Dieser Zug: etwa gleich gut", "Dieser Zug kostete 7 Punkte ...".
std::string Urteil_in_Worten(const Zugwertung& w, Sprache Tysk);

// The verdict and its reason in one sentence, as a reader hears a turn.
std::string Urteil_und_Grund(const Rundenwertung& w, int Nummer, Sprache Tysk);
