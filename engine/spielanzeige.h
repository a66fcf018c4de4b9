// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the engine reaches the screen. The engine says what is the case (a throw is due, the game
// is won, the stake is too high), never in which words: the display chooses those, in the
// language of the moment. Operations that show a window modally return only when it has been
// closed; Ereignisse_abarbeiten lets pending window events run.

#include <cstdint>

#include "engine/spielzustand.h"

// The message line.
enum class Statusmeldung { keine, Wuerfeln, Ziehen, Gewonnen, Verloren, Remis };
// The turn line: which of the turn's two stones is due.
enum class Zugmeldung { keine, Erster_Zug, Zweiter_Zug };
// The money window's message line.
enum class Geldmeldung { keine, Einsatz_zu_hoch };

class Spielanzeige {
public:
    virtual ~Spielanzeige() = default;

    virtual void Stein_zeichnen(int Zeile, int Spalte, int Besitzer) = 0;
    // A red stone taken back: the board shows its cell empty again.
    virtual void Stein_entfernen(int Zeile, int Spalte) = 0;
    virtual void Reihe_zeichnen(int Zeile1, int Spalte1, int Zeile2, int Spalte2) = 0;
    virtual void Wurf_zeigen(const Dreier& Reihenfolge, const Dreier& Wurf) = 0;
    virtual void Meldung_setzen(Statusmeldung Meldung) = 0;
    virtual void Zug_setzen(Zugmeldung Meldung) = 0;
    virtual void Geldmenue_freigeben(bool Wert) = 0;
    virtual void Statistik_zeigen() = 0;
    virtual void Geld_zeigen(bool modal) = 0;
    virtual void Geld_Meldung_setzen(Geldmeldung Meldung) = 0;
    virtual void Kredit_anzeigen(std::int32_t Wert) = 0;
    virtual void Spielfeld_leeren() = 0;
    virtual void Ereignisse_abarbeiten() = 0;
};

// The status lines that belong to a game standing still in this state: a throw due, or the first
// or second stone.
Statusmeldung Meldung_fuer(const Spielzustand& Zustand);
Zugmeldung Zug_fuer(const Spielzustand& Zustand);

// A screen that shows nothing: for games played without a window (simulations, benchmarks).
class Stumme_Anzeige final : public Spielanzeige {
public:
    void Stein_zeichnen(int, int, int) override {}
    void Stein_entfernen(int, int) override {}
    void Reihe_zeichnen(int, int, int, int) override {}
    void Wurf_zeigen(const Dreier&, const Dreier&) override {}
    void Meldung_setzen(Statusmeldung) override {}
    void Zug_setzen(Zugmeldung) override {}
    void Geldmenue_freigeben(bool) override {}
    void Statistik_zeigen() override {}
    void Geld_zeigen(bool) override {}
    void Geld_Meldung_setzen(Geldmeldung) override {}
    void Kredit_anzeigen(std::int32_t) override {}
    void Spielfeld_leeren() override {}
    void Ereignisse_abarbeiten() override {}
};
