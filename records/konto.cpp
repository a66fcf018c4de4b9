// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/konto.h"

// Changes the record's counts, stake and credit in place. Only Statistik_loeschen writes anything,
// through the given Ablage. Raising, lowering and settling the stake each return whether they
// changed the record.
std::int32_t Partien_zusammenzaehlen(Spielerdaten& D) {
    D.gesamte_partien = Begrenzt_addieren(
        Begrenzt_addieren(D.gewonnene_partien, D.verlorene_partien), D.remis_partien);
    return D.gesamte_partien;
}

Schreibergebnis Statistik_loeschen(Spielerdaten& D, const Datenablage& Ablage) {
    D.gewonnene_partien = D.verlorene_partien = D.remis_partien = D.gesamte_partien = 0;
    D.Punkte = 0;
    return Ablage.Datei_schreiben(D, Statistikdatei);
}

bool Einsatz_gedeckt(const Spielerdaten& D) {
    return D.Kredit >= D.Einsatz;
}

bool Einsatz_erhoehen(Spielerdaten& D) {
    if (!Einsatz_gedeckt(D)) return false;
    D.Einsatz = Begrenzt_addieren(D.Einsatz, Einsatzschritt);
    return true;
}

bool Einsatz_senken(Spielerdaten& D) {
    // With a step of 10, a stake of 5 is refused rather than taken to -5.
    if (D.Einsatz < Einsatzschritt) return false;
    D.Einsatz -= Einsatzschritt;
    return true;
}

void Einsatz_loeschen(Spielerdaten& D) {
    D.Einsatz = 0;
}

bool Einsatz_abrechnen(Spielerdaten& D, bool Gewinn) {
    if (D.Einsatz <= 0) return false;
    // Credit 100 and stake 30 become 130 on a win and 70 on a loss.
    D.Kredit =
        Begrenzt_addieren(D.Kredit, Gewinn ? std::int64_t{D.Einsatz} : -std::int64_t{D.Einsatz});
    return true;
}

bool Ueber_der_Kreditgrenze(const Spielerdaten& D) {
    // Strictly above, so a credit of exactly 5000000 is not over the limit.
    return D.Kredit > Kreditgrenze;
}
