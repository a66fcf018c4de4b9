#include "engine/spiel.h"

#include <cstdlib>
#include <utility>

#include "engine/reihen.h"
#include "texts/meldungen.h"

namespace {
// Sets a flag for the life of a scope.
class Solange {
public:
    explicit Solange(bool& Flag) : m_flag(Flag) { m_flag = true; }
    ~Solange() { m_flag = false; }
    Solange(const Solange&) = delete;
    Solange& operator=(const Solange&) = delete;

private:
    bool& m_flag;
};

// The credit after a game won or lost with Einsatz at stake.
std::int32_t Kredit_nach(const Spielerdaten& D, bool Gewinn) {
    return Begrenzt_addieren(D.Kredit, Gewinn ? std::int64_t{D.Einsatz} : -std::int64_t{D.Einsatz});
}

bool Auf_dem_Brett(int Zeile, int Spalte) {
    return Zeile >= 1 && Zeile <= Brettgroesse && Spalte >= 1 && Spalte <= Brettgroesse;
}
}  // namespace

void Spiel::Neues_Spiel() {
    Z.Feld_Spieler.leeren();
    Z.Feld_Wuerfel.leeren();
    Z.Spieler = false;
    Z.Zweiter_Zug = false;
    A.Meldung_setzen("");
    A.Zug_setzen("");
    A.Spielfeld_leeren();
    A.Geldmenue_freigeben(true);
}

void Spiel::Wuerfeln() {
    if (m_spiel_endet) return;

    A.Geldmenue_freigeben(false);
    if (D.Kredit < D.Einsatz) {
        A.Geld_Meldung_setzen(Meldung::Einsatz_zu_hoch(m_tysk));
        A.Geld_zeigen(false);
        return;
    }
    A.Geld_Meldung_setzen("");
    if (Z.Spieler) return;

    Wuerfel_werfen(Z, m_zufall);
    A.Wurf_zeigen(Z.Reihenfolge, Z.Wurf);
    A.Meldung_setzen(Meldung::Ziehen(m_tysk));
    A.Zug_setzen(Meldung::Erster_Zug(m_tysk));

    bool Vier_gefunden = false;
    for (int i = 1; i <= 3; ++i) {
        const int Spalte = Z.Wurf(i);
        // Columns are stacks without gaps: the stone lands on top of the column, if there is room.
        for (int Zeile = Brettgroesse; Zeile >= 1; --Zeile) {
            if (Z.Leer(Zeile, Spalte)) {
                Z.Feld_Wuerfel.setzen(Zeile, Spalte);
                A.Stein_zeichnen(Zeile, Spalte, Wuerfelstein);
                break;
            }
        }
        Z.Spieler = true;
        Vier_gefunden = Vierer_pruefen(Z, A);
    }

    if (Vier_gefunden) {
        Verloren();
        return;
    }
    for (int Spalte = 1; Spalte <= Brettgroesse; ++Spalte) {
        if (Z.Feld_Wuerfel(1, Spalte) == 1) {
            Remis_durch_Wurf();
            return;
        }
    }
}

bool Spiel::Einsatz_abrechnen() {
    const Abrechnung Art = std::exchange(m_offen, Abrechnung::keine);
    if (Art == Abrechnung::keine || D.Einsatz <= 0) return false;
    D.Kredit = Kredit_nach(D, Art == Abrechnung::Gewinn);
    return true;
}

void Spiel::Spielende_sichern() {
    Spielerdaten Stand = D;
    if (m_offen != Abrechnung::keine && Stand.Einsatz > 0) {
        const bool Gewinn = m_offen == Abrechnung::Gewinn;
        Stand.Kredit = Kredit_nach(Stand, Gewinn);
        if (Gewinn && Stand.Kredit > Kreditgrenze) Stand = Spielerdaten{};
    }
    const Schreibergebnis Ergebnis = m_ablage.Datei_schreiben(Stand, Spielerdatei);
    if (Nach_dem_Sichern) Nach_dem_Sichern(Ergebnis);
}

void Spiel::Offenen_Einsatz_abrechnen() {
    const bool Gewinn = m_offen == Abrechnung::Gewinn;
    if (Einsatz_abrechnen() && Gewinn && D.Kredit > Kreditgrenze)
        (void)m_ablage.Datei_zuruecksetzen(D);
}

void Spiel::Verloren() {
    Solange Ende(m_spiel_endet);
    D.verlorene_partien = Begrenzt_addieren(D.verlorene_partien, 1);
    m_offen = Abrechnung::Verlust;
    Z.Spieler = false;
    Z.Zweiter_Zug = false;
    Spielende_sichern();
    A.Ereignisse_abarbeiten();
    A.Meldung_setzen(Meldung::Verloren(m_tysk));
    A.Zug_setzen("");
    A.Statistik_zeigen();
    if (Einsatz_abrechnen()) {
        A.Kredit_anzeigen(D.Kredit);
        A.Geld_zeigen(true);
    }
    Neues_Spiel();
}

void Spiel::Remis_durch_Wurf() {
    Solange Ende(m_spiel_endet);
    D.remis_partien = Begrenzt_addieren(D.remis_partien, 1);
    Z.Spieler = false;
    Z.Zweiter_Zug = false;
    Spielende_sichern();
    A.Ereignisse_abarbeiten();
    A.Meldung_setzen(Meldung::Remis(m_tysk));
    A.Zug_setzen("");
    A.Statistik_zeigen();
    Neues_Spiel();
}

void Spiel::Stein_setzen(int Zeile, int Spalte) {
    // A press on the board's very last pixel can map one past the board.
    if (!Auf_dem_Brett(Zeile, Spalte)) return;
    if (!Z.Spieler) return;
    if (!Z.Leer(Zeile, Spalte)) return;
    if (Z.Zweiter_Zug) {
        // The two stones of a turn may not touch along a column or a row; diagonally they may.
        if (Spalte == Z.Zug1_Spalte && std::abs(Zeile - Z.Zug1_Zeile) == 1) return;
        if (Zeile == Z.Zug1_Zeile && std::abs(Spalte - Z.Zug1_Spalte) == 1) return;
    }
    if (Zeile < Brettgroesse && Z.Leer(Zeile + 1, Spalte)) return;

    Z.Feld_Spieler.setzen(Zeile, Spalte);
    A.Stein_zeichnen(Zeile, Spalte, Spielerstein);
    if (!Z.Zweiter_Zug) {
        Z.Zug1_Spalte = Spalte;
        Z.Zug1_Zeile = Zeile;
        A.Zug_setzen(Meldung::Zweiter_Zug(m_tysk));
    }

    if (Fuenfer_pruefen(Z, A)) {
        Solange Ende(m_spiel_endet);
        D.gewonnene_partien = Begrenzt_addieren(D.gewonnene_partien, 1);
        m_offen = Abrechnung::Gewinn;
        Z.Spieler = false;
        Z.Zweiter_Zug = false;
        Spielende_sichern();
        A.Meldung_setzen(Meldung::Gewonnen(m_tysk));
        A.Zug_setzen("");
        A.Statistik_zeigen();
        if (Einsatz_abrechnen()) {
            A.Kredit_anzeigen(D.Kredit);
            A.Geld_zeigen(false);
            if (D.Kredit > Kreditgrenze) {
                // The file write can fail; the record in memory is reset all the same and
                // reaches the file with the next write. The open money window shows the reset.
                (void)m_ablage.Datei_zuruecksetzen(D);
                A.Kredit_anzeigen(D.Kredit);
            }
        }
        Neues_Spiel();
        return;
    }

    if (Zeile == 1) {
        Solange Ende(m_spiel_endet);
        D.remis_partien = Begrenzt_addieren(D.remis_partien, 1);
        Z.Spieler = false;
        Z.Zweiter_Zug = false;
        Spielende_sichern();
        A.Meldung_setzen(Meldung::Remis(m_tysk));
        A.Zug_setzen("");
        A.Statistik_zeigen();
        Neues_Spiel();
        return;
    }

    if (!Z.Zweiter_Zug) {
        Z.Zweiter_Zug = true;
    } else {
        Z.Spieler = false;
        Z.Zweiter_Zug = false;
        A.Meldung_setzen(Meldung::Wuerfeln(m_tysk));
        A.Zug_setzen("");
    }
}
