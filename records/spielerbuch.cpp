// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/spielerbuch.h"

#include "records/konto.h"

bool Spielerbuch::Einsatz_gedeckt() const {
    return ::Einsatz_gedeckt(D);
}

void Spielerbuch::Ausgang_buchen(Spielausgang Ausgang) {
    std::int32_t* Zaehler = nullptr;
    switch (Ausgang) {
        case Spielausgang::gewonnen:
            Zaehler = &D.gewonnene_partien;
            break;
        case Spielausgang::verloren:
            Zaehler = &D.verlorene_partien;
            break;
        case Spielausgang::remis:
            Zaehler = &D.remis_partien;
            break;
        case Spielausgang::offen:
            return;
    }
    *Zaehler = Begrenzt_addieren(*Zaehler, 1);
    // The statistics window, shown next, puts the games in all into the record as it paints.
    // They go there now, so that every write from here on has that sum: the game's own, a save
    // of the session, and the end of the program should a signal or the desktop cut the game's
    // end short before the window paints.
    Partien_zusammenzaehlen(D);
}

void Spielerbuch::Spielende_sichern(Spielausgang Offen) {
    Spielerdaten Stand = D;
    if (Offen == Spielausgang::gewonnen || Offen == Spielausgang::verloren) {
        const bool Gewinn = Offen == Spielausgang::gewonnen;
        if (::Einsatz_abrechnen(Stand, Gewinn) && Gewinn && Ueber_der_Kreditgrenze(Stand))
            Stand = Spielerdaten{};
    }
    const Schreibergebnis Ergebnis = m_ablage.Datei_schreiben(Stand, Spielerdatei);
    if (Nach_dem_Sichern) Nach_dem_Sichern(Ergebnis);
}

std::optional<std::int32_t> Spielerbuch::Einsatz_abrechnen(bool Gewinn) {
    if (!::Einsatz_abrechnen(D, Gewinn)) return std::nullopt;
    return D.Kredit;
}

std::optional<std::int32_t> Spielerbuch::Nach_Gewinn_zuruecksetzen() {
    if (!Ueber_der_Kreditgrenze(D)) return std::nullopt;
    (void)m_ablage.Datei_zuruecksetzen(D);
    return D.Kredit;
}
