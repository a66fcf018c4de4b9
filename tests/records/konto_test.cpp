// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "../temp_ordner.h"
#include "records/konto.h"

namespace {

// Bounds for the cases where the sums stop at the int32 limits instead of wrapping.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// From the table: a raise adds 10 and is refused only when the stake already exceeds the credit. A
// cut takes 10 and is refused below 10. The stake counts as covered while it does not exceed the
// credit. The credit never changes, and Max - 5 rises to Max, not past it.
TEST(Konto, EinsatzschritteUndIhreAblehnungen) {
    enum Schritt { hoch, runter };
    struct Fall {
        std::int32_t Einsatz, Kredit;
        Schritt s;
        bool angenommen;
        std::int32_t Einsatz_danach;
        bool gedeckt_danach;
    };
    for (const Fall& f : {
             Fall{0, 5000, hoch, true, 10, true},
             Fall{10, 5000, runter, true, 0, true},
             Fall{0, 5000, runter, false, 0, true},
             Fall{5, 5000, runter, false, 5, true},
             Fall{5, 5000, hoch, true, 15, true},
             // The test comes before the raise: equal to the credit still rises once.
             Fall{5000, 5000, hoch, true, 5010, false},
             Fall{5010, 5000, hoch, false, 5010, false},
             Fall{0, 0, hoch, true, 10, false},
             Fall{30, 20, runter, true, 20, true},
             Fall{30, 10, runter, true, 20, false},
             Fall{Max - 5, Max, hoch, true, Max, true},
         }) {
        Spielerdaten d;
        d.Einsatz = f.Einsatz;
        d.Kredit = f.Kredit;
        // Only the step chosen by f.s runs in each case.
        const bool a = f.s == hoch ? Einsatz_erhoehen(d) : Einsatz_senken(d);
        // Names the case in every failure message.
        const std::string Fall_ = std::to_string(f.Einsatz) + (f.s == hoch ? " + " : " - ") +
                                  "at credit " + std::to_string(f.Kredit);
        EXPECT_EQ(a, f.angenommen) << Fall_;
        EXPECT_EQ(d.Einsatz, f.Einsatz_danach) << Fall_;
        EXPECT_EQ(d.Kredit, f.Kredit) << Fall_;
        EXPECT_EQ(Einsatz_gedeckt(d), f.gedeckt_danach) << Fall_;
    }
}

// A loss takes the stake from the credit and a win adds it. A stake of zero or below is not
// settled and changes nothing. The credit stops at Min and Max. Only a credit above 5000000 is
// over the limit: 5000000 is not, 5000010 is.
TEST(Konto, AbrechnenUndKreditgrenze) {
    struct Fall {
        std::int32_t Einsatz, Kredit;
        bool Gewinn;
        bool abgerechnet;
        std::int32_t Kredit_danach;
        bool ueber_der_Grenze;
    };
    for (const Fall& f : {
             Fall{50, 5000, false, true, 4950, false},
             Fall{50, 5000, true, true, 5050, false},
             Fall{0, 5000, true, false, 5000, false},
             Fall{-10, 5000, false, false, 5000, false},
             Fall{10, 4999990, true, true, 5000000, false},
             Fall{20, 4999990, true, true, 5000010, true},
             Fall{10, Min + 5, false, true, Min, false},
             Fall{10, Max - 5, true, true, Max, true},
         }) {
        // The other fields hold distinct values, so the comparison below shows that settling
        // touches only the credit (the fifth field) and leaves the stake as it was.
        Spielerdaten d{1, 2, 3, 6, f.Kredit, f.Einsatz, 7};
        const std::string Fall_ = std::to_string(f.Einsatz) + (f.Gewinn ? " won" : " lost") +
                                  " at credit " + std::to_string(f.Kredit);
        EXPECT_EQ(Einsatz_abrechnen(d, f.Gewinn), f.abgerechnet) << Fall_;
        EXPECT_EQ(d, (Spielerdaten{1, 2, 3, 6, f.Kredit_danach, f.Einsatz, 7})) << Fall_;
        EXPECT_EQ(Ueber_der_Kreditgrenze(d), f.ueber_der_Grenze) << Fall_;
    }
}

TEST(Konto, PartienZusammenzaehlenUndStatistikLoeschen) {
    // The total, 99 here, is recomputed from the first three counts: 3 + 1 + 2 = 6.
    Spielerdaten d{3, 1, 2, 99, 4960, 40, 8};
    EXPECT_EQ(Partien_zusammenzaehlen(d), 6);
    EXPECT_EQ(d.gesamte_partien, 6);
    // Max + 1 + 1 would overflow, so the sum stops at Max.
    Spielerdaten voll{Max, 1, 1, 0, 0, 0, 0};
    EXPECT_EQ(Partien_zusammenzaehlen(voll), Max);

    Temp_Ordner o;
    const Datenablage Ablage(o.Pfad());
    // Clearing zeroes the counts, the total and the last field, keeps the credit and the stake,
    // and writes only the statistics file.
    EXPECT_TRUE(Statistik_loeschen(d, Ablage));
    EXPECT_EQ(d, (Spielerdaten{0, 0, 0, 0, 4960, 40, 0}));
    // In the file the stake (40) comes before the credit (4960), the reverse of the struct's
    // order, and every line ends in CRLF.
    EXPECT_EQ(o.Lesen("Tovi_.dat"), "0\r\n0\r\n0\r\n0\r\n40\r\n4960\r\n0\r\n");
    EXPECT_FALSE(std::filesystem::exists(o / "Gorma_.dat"));

    // A write that fails is reported; the counts are cleared all the same.
    Spielerdaten e{3, 1, 2, 6, 4960, 40, 8};
    // A folder at the file's name makes the write fail with EISDIR.
    std::filesystem::remove(o / "Tovi_.dat");
    std::filesystem::create_directory(o / "Tovi_.dat");
    const Schreibergebnis r = Statistik_loeschen(e, Ablage);
    EXPECT_EQ(r.Fehlernummer, EISDIR);
    EXPECT_EQ(e, (Spielerdaten{0, 0, 0, 0, 4960, 40, 0}));
}

}  // namespace
