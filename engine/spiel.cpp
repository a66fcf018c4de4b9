// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spiel.h"

#include <utility>

#include "engine/ablehnung.h"
#include "engine/bitbrett.h"
#include "engine/reihen.h"

namespace {
// Sets a flag for the life of a scope.
class Solange {
public:
    // The flag is cleared on every way out of the scope, including an exception.
    explicit Solange(bool& Flag) : m_flag(Flag) { m_flag = true; }
    ~Solange() { m_flag = false; }
    Solange(const Solange&) = delete;
    Solange& operator=(const Solange&) = delete;

private:
    bool& m_flag;
};

// The message line at a game's end.
Statusmeldung Endmeldung(Spielausgang Ausgang) {
    // Any other outcome, offen included, shows as a draw.
    switch (Ausgang) {
        case Spielausgang::gewonnen:
            return Statusmeldung::Gewonnen;
        case Spielausgang::verloren:
            return Statusmeldung::Verloren;
        default:
            return Statusmeldung::Remis;
    }
}
}  // namespace

// Clearing the undo stack keeps Zuruecknehmen from reaching into the game just ended.
void Spiel::Neues_Spiel() {
    m_vor_dem_stein.clear();
    if (m_verlauf) m_verlauf->Neues_Spiel();
    Z.Feld_Spieler.leeren();
    Z.Feld_Wuerfel.leeren();
    Z.Spieler = false;
    Z.Zweiter_Zug = false;
    A.Meldung_setzen(Statusmeldung::keine);
    A.Zug_setzen(Zugmeldung::keine);
    A.Spielfeld_leeren();
    A.Geldmenue_freigeben(true);
}

Spielausgang Spiel::Wuerfeln() {
    // While Spiel_beenden is at work any throw is ignored.
    if (m_spiel_endet) return Spielausgang::offen;

    A.Geldmenue_freigeben(false);
    if (!B.Einsatz_gedeckt()) {
        A.Geld_Meldung_setzen(Geldmeldung::Einsatz_zu_hoch);
        // The money window shows, not modally, and no dice are thrown.
        A.Geld_zeigen(false);
        return Spielausgang::offen;
    }
    A.Geld_Meldung_setzen(Geldmeldung::keine);
    // The stake is checked before this, so even a refused throw reports an uncovered stake.
    if (Z.Spieler) return Spielausgang::offen;

    // Undo reaches only the stones of the current turn.
    m_vor_dem_stein.clear();
    Wuerfel_werfen(Z, m_zufall);
    // The state before the stones fall, handed to the history.
    const Spielzustand Vor_dem_Fallen = Z;
    A.Wurf_zeigen(Z.Reihenfolge, Z.Wurf);
    A.Meldung_setzen(Statusmeldung::Ziehen);
    A.Zug_setzen(Zugmeldung::Erster_Zug);

    bool Vier_gefunden = false;
    for (int i = 1; i <= 3; ++i) {
        const int Spalte = Z.Wurf(i);
        const Bitbrett Belegt = Z.Feld_Spieler.Bits() | Z.Feld_Wuerfel.Bits();
        // Fallzeile sees the stones of earlier dice, so two dice in one column stack; 0 means the
        // column is full and the die drops nothing.
        if (const int Zeile = Fallzeile(Belegt, Spalte); Zeile != 0) {
            Z.Feld_Wuerfel.setzen(Zeile, Spalte);
            A.Stein_zeichnen(Zeile, Spalte, Wuerfelstein);
        }
        Z.Spieler = true;
        // Stones are only added, so a four found after an earlier die is still found after the
        // last.
        Vier_gefunden = Vierer_pruefen(Z, A);
    }
    if (m_verlauf) m_verlauf->Geworfen(Vor_dem_Fallen);

    // A loss outranks a draw when the same throw makes a four and reaches row 1.
    if (Vier_gefunden) return Spiel_beenden(Spielausgang::verloren, /*Durch_Wurf=*/true);
    for (int Spalte = 1; Spalte <= Brettgroesse; ++Spalte)
        if (Z.Feld_Wuerfel(1, Spalte) == 1)
            return Spiel_beenden(Spielausgang::remis, /*Durch_Wurf=*/true);
    return Spielausgang::offen;
}

std::optional<std::int32_t> Spiel::Einsatz_abrechnen() {
    // Resetting m_offen as it is read settles each stake at most once.
    const Spielausgang Offen = std::exchange(m_offen, Spielausgang::offen);
    if (Offen == Spielausgang::offen) return std::nullopt;
    return B.Einsatz_abrechnen(Offen == Spielausgang::gewonnen);
}

void Spiel::Offenen_Einsatz_abrechnen() {
    // Read before Einsatz_abrechnen resets m_offen.
    const bool Gewinn = m_offen == Spielausgang::gewonnen;
    if (Einsatz_abrechnen() && Gewinn) (void)B.Nach_Gewinn_zuruecksetzen();
}

Spielausgang Spiel::Spiel_beenden(Spielausgang Ausgang, bool Durch_Wurf) {
    Solange Ende(m_spiel_endet);
    if (m_verlauf) m_verlauf->Beendet(Ausgang);
    B.Ausgang_buchen(Ausgang);
    // A draw sets no pending stake, so no credit is shown for it below.
    if (Ausgang != Spielausgang::remis) m_offen = Ausgang;
    Z.Spieler = false;
    Z.Zweiter_Zug = false;
    // So that a crash later in the run loses at most the game then in progress.
    B.Spielende_sichern(m_offen);
    if (Durch_Wurf) A.Ereignisse_abarbeiten();
    A.Meldung_setzen(Endmeldung(Ausgang));
    A.Zug_setzen(Zugmeldung::keine);
    A.Statistik_zeigen();
    if (const auto Kredit = Einsatz_abrechnen()) {
        A.Kredit_anzeigen(*Kredit);
        // A loss is shown modally; after a win the money window stays open into the next game.
        const bool Gewinn = Ausgang == Spielausgang::gewonnen;
        A.Geld_zeigen(!Gewinn);
        // The open money window shows the reset; should its file write fail, the record in
        // memory is reset all the same and reaches the file with the next write.
        if (Gewinn)
            if (const auto Neu = B.Nach_Gewinn_zuruecksetzen()) A.Kredit_anzeigen(*Neu);
    }
    // The board is cleared at once; the next game begins with a throw.
    Neues_Spiel();
    return Ausgang;
}

Spielausgang Spiel::Stein_setzen(int Zeile, int Spalte) {
    // The rules for a stone have their one home in Ablehnung_fuer; a refused press does nothing.
    if (Ablehnung_fuer(Z, Zeile, Spalte) != Ablehnung::Keine) return Spielausgang::offen;

    // The cell and the whole state before it, so Zuruecknehmen restores blue stones and turn flags
    // too.
    m_vor_dem_stein.push_back({{Zeile, Spalte}, Z});
    Z.Feld_Spieler.setzen(Zeile, Spalte);
    if (m_verlauf) m_verlauf->Gesetzt({Zeile, Spalte});
    A.Stein_zeichnen(Zeile, Spalte, Spielerstein);
    if (!Z.Zweiter_Zug) {
        // The first stone's cell is kept so the second stone's forbidden neighbours can be found.
        Z.Zug1_Spalte = Spalte;
        Z.Zug1_Zeile = Zeile;
        A.Zug_setzen(Zugmeldung::Zweiter_Zug);
    }

    // The five is checked first: a stone in row 1 that completes five wins rather than draws.
    if (Fuenfer_pruefen(Z, A)) return Spiel_beenden(Spielausgang::gewonnen, /*Durch_Wurf=*/false);
    if (Zeile == 1) return Spiel_beenden(Spielausgang::remis, /*Durch_Wurf=*/false);

    if (!Z.Zweiter_Zug) {
        Z.Zweiter_Zug = true;
    } else {
        Z.Spieler = false;
        Z.Zweiter_Zug = false;
        A.Meldung_setzen(Statusmeldung::Wuerfeln);
        A.Zug_setzen(Zugmeldung::keine);
    }
    return Spielausgang::offen;
}

std::optional<Zelle> Spiel::Zuruecknehmen() {
    if (!Zuruecknehmen_moeglich()) return std::nullopt;
    const Zelle Frei = m_vor_dem_stein.back().Feld;
    // Restoring the saved state also returns Spieler and Zweiter_Zug, from which the messages
    // below are derived.
    Z = m_vor_dem_stein.back().Vorher;
    m_vor_dem_stein.pop_back();
    if (m_verlauf) m_verlauf->Zurueckgenommen();
    A.Stein_entfernen(Frei.Zeile, Frei.Spalte);
    A.Meldung_setzen(Meldung_fuer(Z));
    A.Zug_setzen(Zug_fuer(Z));
    return Frei;
}

Statusmeldung Meldung_fuer(const Spielzustand& Zustand) {
    return Zustand.Spieler ? Statusmeldung::Ziehen : Statusmeldung::Wuerfeln;
}

Zugmeldung Zug_fuer(const Spielzustand& Zustand) {
    if (!Zustand.Spieler) return Zugmeldung::keine;
    return Zustand.Zweiter_Zug ? Zugmeldung::Zweiter_Zug : Zugmeldung::Erster_Zug;
}
