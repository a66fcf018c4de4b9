// SPDX-License-Identifier: GPL-3.0-or-later
// The throws a game begins with, chosen on the command line (--dice): for tests, and to play a
// reported game again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/befehlszeile.h"

namespace {

// Each throw becomes one three-digit string, the first die as hundreds, the second as tens and the
// third as ones: the throw 6,8,7 gives 600 + 80 + 7, so "687", which the cases can compare
// directly.
std::vector<std::string> Als_Text(const std::vector<Dreier>& Wuerfe) {
    std::vector<std::string> t;
    for (const Dreier& w : Wuerfe) t.push_back(std::to_string(w(1) * 100 + w(2) * 10 + w(3)));
    return t;
}

// Throws are kept in the order the --dice options give them. One value may hold several throws,
// split by spaces, or written "6,8,7;1,3,4". Other options in between change nothing, and with no
// --dice there are no throws at all.
TEST(Wuerfeloption, WuerfeInDerReihenfolgeAllerDiceOptionen) {
    struct Fall {
        QStringList Argumente;
        std::vector<std::string> Wuerfe;
    };
    for (const Fall& f : {
             Fall{{"varnel"}, {}},
             Fall{{"varnel", "--dice", "687 134"}, {"687", "134"}},
             Fall{{"varnel", "--dice=6,8,7;1,3,4", "--data-dir", "d"}, {"687", "134"}},
             Fall{{"varnel", "--dice", "552", "--dice", "918"}, {"552", "918"}},
         }) {
        const Startauftrag a = Befehlszeile_auswerten(f.Argumente, "/nutzer/varnel");
        EXPECT_EQ(a.Was, Startauftrag::Art::Spielen) << a.Fehler;
        EXPECT_EQ(Als_Text(a.Wuerfe), f.Wuerfe) << f.Argumente.join(' ').toStdString();
    }
}

// A bad value ends the run as a call error and keeps no throw, not even the valid "687" before
// "195". A blank value counts as no throw.
TEST(Wuerfeloption, FalscheWuerfeSindEinAufruffehler) {
    struct Fall {
        QStringList Argumente;
        const char* Fehler;
    };
    for (const Fall& f : {
             Fall{{"varnel", "--dice", "687 195"},
                  "varnel: --dice: '195' is not a throw of the game's dice (three numbers, each on "
                  "a die of its own).\nTry 'varnel --help' for more information.\n"},
             Fall{{"varnel", "--dice", "68"}, "--dice: '68' is not a throw"},
             Fall{{"varnel", "--dice", " "}, "varnel: --dice needs at least one throw.\n"},
             Fall{{"varnel", "--dice"}, "Missing value after '--dice'."},
         }) {
        const Startauftrag a = Befehlszeile_auswerten(f.Argumente, "/nutzer/varnel");
        EXPECT_EQ(a.Was, Startauftrag::Art::Beenden);
        EXPECT_EQ(a.Rueckgabe, Rueckgabe_Aufruffehler);
        // Searching instead of comparing lets a case give either the whole message, as the first
        // does, or only part of it.
        EXPECT_NE(a.Fehler.find(f.Fehler), std::string::npos) << a.Fehler;
        EXPECT_TRUE(a.Wuerfe.empty());
    }
}

// The help must name the option with its placeholder and show an example value of three throws.
TEST(Wuerfeloption, HilfeNenntSie) {
    const Startauftrag a = Befehlszeile_auswerten({"varnel", "--help"}, "/nutzer/varnel");
    EXPECT_NE(a.Ausgabe.find("--dice <THROWS>"), std::string::npos) << a.Ausgabe;
    EXPECT_NE(a.Ausgabe.find("\"687 134 258\""), std::string::npos) << a.Ausgabe;
}

}  // namespace
