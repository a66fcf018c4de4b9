#pragma once

// The game's three entry points: a new game, a throw, a stone set by the player.

#include <cstdint>
#include <functional>

#include "engine/spielzustand.h"
#include "engine/wuerfel.h"
#include "records/spielerdaten.h"
#include "texts/sprache.h"

// A won stake that lifts the credit above this resets the whole player record.
inline constexpr std::int32_t Kreditgrenze = 5000000;

class Spiel {
public:
    // Everything is held by reference and owned by the caller (the main window): the state and
    // the record live as long as the program, the language flag is switched from outside.
    Spiel(Spielzustand& Zustand, Spielerdaten& Daten, const Datenablage& Ablage,
          const Sprache& Tysk, Spielanzeige& Anzeige, Zufallsquelle& Zufall)
        : Z(Zustand), D(Daten), m_ablage(Ablage), m_tysk(Tysk), A(Anzeige), m_zufall(Zufall) {}

    void Neues_Spiel();
    void Wuerfeln();
    void Stein_setzen(int Zeile, int Spalte);

    // For the end of the program: a game that is being ended has its stake settled now, so that
    // the record written at exit holds it; the rest of that game's end settles nothing more.
    void Offenen_Einsatz_abrechnen();

    // Told the outcome of the write that every game's end makes, so that a crash later in the
    // run loses at most the game then in progress.
    std::function<void(const Schreibergebnis&)> Nach_dem_Sichern;

private:
    enum class Abrechnung { keine, Gewinn, Verlust };

    void Verloren();
    void Remis_durch_Wurf();
    // Settles the stake of the ended game, if it has not been settled yet and is above 0.
    bool Einsatz_abrechnen();
    // Writes the player file as the end of the program would write it now: the ended game
    // counted and its stake settled (whether or not the credit shows it yet).
    void Spielende_sichern();

    Spielzustand& Z;
    Spielerdaten& D;
    const Datenablage& m_ablage;
    const Sprache& m_tysk;
    Spielanzeige& A;
    Zufallsquelle& m_zufall;
    // True while a game is being ended: its windows are shown and pending events run, and a
    // throw among them must not play on the finished board.
    bool m_spiel_endet = false;
    Abrechnung m_offen = Abrechnung::keine;
};
