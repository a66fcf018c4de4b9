// SPDX-License-Identifier: GPL-3.0-or-later
// The record book at a game's end: what the file holds should the program die right after.

#include <gtest/gtest.h>

#include "../temp_ordner.h"
#include "records/konto.h"
#include "records/spielerbuch.h"

namespace {

// A start, one game ended, then a kill, over and over: the end of the program never writes.
// After every game the file's fourth line is the total the statistics window is about to show,
// whatever the file held before.
TEST(Spielende, DieDateiHaeltDieSummeDieDieStatistikZeigt) {
    struct Fall {
        const char* Name;
        Spielerdaten Anfang;
    };
    const Spielausgang Ausgaenge[] = {Spielausgang::verloren, Spielausgang::gewonnen,
                                      Spielausgang::remis};
    for (const Fall& f : {Fall{"the initial record", Spielerdaten{}},
                          Fall{"a fourth line that is not the sum", {3, 1, 2, 50, 5000, 0, 7}}}) {
        Temp_Ordner o;
        o.Schreiben("Gorma_.dat", Dateiinhalt(f.Anfang));
        for (int Runde = 1; Runde <= 6; ++Runde) {
            const std::string Fall_ = std::string(f.Name) + ", game " + std::to_string(Runde);
            Datenablage Ablage(o.Pfad());
            Spielerdaten d;
            ASSERT_EQ(Ablage.Datei_laden(d).Ergebnis, Ladeergebnis::Art::gelesen) << Fall_;
            Spielerbuch Buch(d, Ablage);
            const Spielausgang Ausgang = Ausgaenge[Runde % 3];
            Buch.Ausgang_buchen(Ausgang);
            Buch.Spielende_sichern(Ausgang == Spielausgang::remis ? Spielausgang::offen : Ausgang);

            Spielerdaten Gezeigt = d;
            const std::int32_t Summe = Partien_zusammenzaehlen(Gezeigt);  // the window's step
            EXPECT_EQ(Summe, f.Anfang.gewonnene_partien + f.Anfang.verlorene_partien +
                                 f.Anfang.remis_partien + Runde)
                << Fall_;
            const std::optional<Spielerdaten> Datei = Dateiinhalt_lesen(o.Lesen("Gorma_.dat"));
            ASSERT_TRUE(Datei) << Fall_;
            EXPECT_EQ(Datei->gesamte_partien, Summe) << Fall_;
            EXPECT_EQ(*Datei, Gezeigt) << Fall_ << ": no stake, so the rest as the record has it";
            EXPECT_EQ(d.gesamte_partien, Summe)
                << Fall_
                << ": what a save or the end of the program writes before the window paints";
        }
    }
}

}  // namespace
