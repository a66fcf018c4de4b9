// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One run of the game, without a window: the data files and the player record read from them,
// the game state, the dice's random source, the game, and the language of the moment. The
// windows are its views: they call its operations and show what the engine reports through the
// display they hand it; it tells them of the record's files only as data (what was loaded, what
// a write found), never in words.
//
// The record is written at every game's end, when the money window changes the stake, when the
// desktop saves its session, and at the end of the program. A failed write is told once: not
// again until the writes work again or fail for another reason, and not at all for a record that
// this run leaves alone (it was explained at the start) or once the program is ending.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/spiel.h"
#include "engine/spielanzeige.h"
#include "engine/spielzustand.h"
#include "engine/wuerfel.h"
#include "records/spielerbuch.h"
#include "records/spielerdaten.h"
#include "sitzung/partienverlauf.h"
#include "texts/sprache.h"

class Sitzung {
public:
    // Loads the player file at once. Anzeige: where the engine shows the game; it is not called
    // before the first operation. Zufall: the dice's random source (a clock-seeded one when none
    // is given). Ordner: where the data files live. Sperre: the hold on that folder, when the
    // caller took one: the data files then go to the folder it holds, by whatever name.
    Sitzung(Spielanzeige& Anzeige, std::unique_ptr<Zufallsquelle> Zufall,
            std::filesystem::path Ordner, const Ordnersperre* Sperre = nullptr);
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    // --- the game ------------------------------------------------------------------------
    void Neues_Spiel() { m_spiel.Neues_Spiel(); }
    Spielausgang Wuerfeln() { return m_spiel.Wuerfeln(); }
    Spielausgang Stein_setzen(int Zeile, int Spalte) { return m_spiel.Stein_setzen(Zeile, Spalte); }
    // From a game's decided outcome until its stake is settled (see Spiel::Einsatz_steht).
    bool Einsatz_steht() const { return m_spiel.Einsatz_steht(); }
    // Beside the designed game: a stone taken back (see Spiel::Zuruecknehmen).
    std::optional<Zelle> Zuruecknehmen() { return m_spiel.Zuruecknehmen(); }
    bool Zuruecknehmen_moeglich() const { return m_spiel.Zuruecknehmen_moeglich(); }
    bool Spiel_endet() const { return m_spiel.Spiel_endet(); }

    // --- the turns played, in memory only --------------------------------------------------
    const Spielverlauf& Laufende_Partie() const { return m_verlauf.Laufend(); }
    const Spielverlauf* Letzte_Partie() const { return m_verlauf.Letzte(); }
    const std::vector<Spielverlauf>& Beendete_Partien() const { return m_verlauf.Beendete(); }
    // What a look back shows: the last finished game, or the one in progress before any has
    // finished.
    const Spielverlauf& Rueckblick() const {
        return m_verlauf.Letzte() ? *m_verlauf.Letzte() : m_verlauf.Laufend();
    }

    // --- the language --------------------------------------------------------------------
    // Held by reference by whoever words something in the language of the moment.
    const Sprache& Tysk() const { return m_tysk; }
    void Sprache_wechseln() { m_tysk = Andere_Sprache(m_tysk); }
    void Sprache_setzen(Sprache s) { m_tysk = s; }

    // --- the record ----------------------------------------------------------------------
    const Ladeergebnis& Laden() const { return m_laden; }
    const Datenablage& Ablage() const { return m_ablage; }
    // The money and statistics windows change the record through its own rules.
    Spielerdaten& Daten() { return m_daten; }
    const Spielerdaten& Daten() const { return m_daten; }
    Spielzustand& Zustand() { return m_zustand; }
    const Spielzustand& Zustand() const { return m_zustand; }

    // A stake changed in the money window reaches the file; a game being ended writes it
    // itself, with the stake it settles.
    void Einsatz_sichern();
    // The desktop saves its session while the game goes on: the record as the end would write
    // it now. The failed write, when the player is to hear of it (nobody may be there to answer
    // a window meanwhile: the caller says it another way).
    std::optional<Schreibergebnis> Stand_sichern();
    // The end of the program: a stake still open is settled and the record written, once; what
    // the write found. Nothing of the game is shown any more from here on.
    Schreibergebnis Beenden();
    bool Beendet() const { return m_beendet; }

    // Called with a failed write of a game's end or of the stake that the player is to be told
    // of, under the told-once rule.
    std::function<void(const Schreibergebnis&)> Schreibfehler_melden;

private:
    void Geschrieben(const Schreibergebnis& Ergebnis);

    Datenablage m_ablage;
    Spielerdaten m_daten;
    Spielerbuch m_buch{m_daten, m_ablage};
    std::unique_ptr<Zufallsquelle> m_zufall;
    Ladeergebnis m_laden;
    Spielzustand m_zustand;
    Sprache m_tysk = Sprache::Deutsch;
    Partienverlauf m_verlauf;
    Spiel m_spiel;
    bool m_beendet = false;
    int m_gemeldeter_fehler = 0;  // errno of the last write the player was told of
};
