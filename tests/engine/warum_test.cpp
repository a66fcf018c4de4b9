// SPDX-License-Identifier: GPL-3.0-or-later
// Why a move differed from the advisor's: small boards, each with the one line that must be named,
// its cells, the numbers that close it, one throw's chance, and the sentence said.

#include <gtest/gtest.h>

#include "engine/einschaetzung.h"
#include "engine/warum.h"
#include "protokoll.h"
#include "sitzung/rueckblickworte.h"

namespace {

using Brett9 = std::array<std::string_view, 9>;

// One board where the player's move and the advisor's differ. It holds the reason expected: its
// kind, which side or moment it belongs to (Bei), the cells of its line, the numbers that close
// it, and its German and English sentences.
struct Warumfall {
    const char* Name;
    Brett9 Brett;  // after the turn's throw, the first stone due
    Zug Spieler;
    Zug Rat;
    Grundart Art;
    Grund_bei Bei;
    std::vector<Zelle> Zellen;
    std::vector<int> Zahlen;
    const char* Deutsch;
    const char* Englisch;
};
// Lets gtest name a failing parameter by its case name.
void PrintTo(const Warumfall& f, std::ostream* os) {
    *os << f.Name;
}

// Three blue stones in the base line, both ends open.
constexpr Brett9 Blaue_Drei = {".........", ".........", ".........", ".........", ".........",
                               ".........", ".........", ".........", ".BBB.R..."};
// Column 5 stands up to row 3, red and blue in turn: a stone in row 2 leaves one 5 to row 1.
constexpr Brett9 Hohe_Spalte = {".........", ".........", "....R....", "....B....", "....R....",
                                "....B....", "....R....", "....B....", "....R...."};
// Red at (9, 1) to (9, 3).
constexpr Brett9 Rote_Drei = {".........", ".........", ".........", ".........", ".........",
                              ".........", ".........", ".........", "RRR......"};
// Red at (9, 1) to (9, 4); (9, 5) completes five.
constexpr Brett9 Rote_Vier = {".........", ".........", ".........", ".........", ".........",
                              ".........", ".........", ".........", "RRRR....."};

// Builds a two-stone move, so the cases need no nested braces inside the macro.
Zug Paar(Zelle a, Zelle b) {
    return {a, b};
}

class Warum : public ::testing::TestWithParam<Warumfall> {};

// The board is set up with the first stone due. Both moves are turned into move sequences against
// it. Grund_finden receives blue, red, and each move's red board and end.
TEST_P(Warum, NenntDieEineSacheDieZaehlte) {
    const Warumfall& f = GetParam();
    const Spielzustand Z = [&] {
        Spielzustand z = Brett(f.Brett);
        z.Spieler = true;
        return z;
    }();
    const std::optional<Zugfolge> S = Zugfolge_von(Z, f.Spieler), R = Zugfolge_von(Z, f.Rat);
    // Zugfolge_von gives no value for a move it cannot play, so an illegal case stops here.
    ASSERT_TRUE(S && R) << "both moves are legal";
    const Grund g = Grund_finden(
        {Z.Feld_Wuerfel.Bits(), Z.Feld_Spieler.Bits(), S->Rot, S->Ende, R->Rot, R->Ende});
    // The enum values are compared as ints, so a failure prints them as numbers.
    EXPECT_EQ(static_cast<int>(g.Art), static_cast<int>(f.Art));
    EXPECT_EQ(static_cast<int>(g.Bei), static_cast<int>(f.Bei));
    // Writes cells as "(row,column)", so a mismatch in the line reads as coordinates.
    auto Text = [](const std::vector<Zelle>& v) {
        std::string s;
        for (const Zelle& c : v)
            s += "(" + std::to_string(c.Zeile) + "," + std::to_string(c.Spalte) + ")";
        return s;
    };
    EXPECT_EQ(Text(g.Zellen), Text(f.Zellen));
    EXPECT_EQ(g.Zahlen, f.Zahlen);
    EXPECT_EQ(Grund_in_Worten(g, Sprache::Deutsch), f.Deutsch);
    EXPECT_EQ(Grund_in_Worten(g, Sprache::Englisch), f.Englisch);
}

// The four cells of blue's line in Blaue_Drei, including the open (9, 1).
const std::vector<Zelle> Zeile9_1_4 = {{9, 1}, {9, 2}, {9, 3}, {9, 4}};
// The five cells of red's line, (9, 5) included.
const std::vector<Zelle> Zeile9_1_5 = {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}};

// In the first case the player leaves (9, 1) and (9, 5) open and the advisor fills both. In the
// second the same stones come in the other order, so the reason is about the board before the move
// and is told in the past tense. The advisor's single stone in RoteFuenfVerpasst uses an empty
// second cell.
INSTANTIATE_TEST_SUITE_P(
    Bretter, Warum,
    ::testing::Values(
        // The player leaves both ends open, the advisor closes them: one 1 completes four.
        Warumfall{"BlauDreiEinWurfVonVier",
                  Blaue_Drei,
                  Paar({9, 7}, {9, 9}),
                  Paar({9, 1}, {9, 5}),
                  Grundart::Blau_droht,
                  Grund_bei::Spieler,
                  Zeile9_1_4,
                  {1},
                  "Blau droht in Zeile 9: eine 1 schließt sie, 31 %",
                  "Blue threatens row 9: a 1 closes it, 31 %"},
        // The same move for both: what it answered, on the board before its stones.
        Warumfall{"DerTippSperrtBlau",
                  Blaue_Drei,
                  Paar({9, 1}, {9, 5}),
                  Paar({9, 5}, {9, 1}),
                  Grundart::Blau_droht,
                  Grund_bei::Vorher,
                  Zeile9_1_4,
                  {1},
                  "Blau drohte in Zeile 9: eine 1 schließt sie, 31 %",
                  "Blue threatened row 9: a 1 closes it, 31 %"},
        // The advisor completes five, the player does not.
        Warumfall{"RoteFuenfVerpasst",
                  Rote_Vier,
                  Paar({8, 1}, {8, 3}),
                  Zug{{9, 5}, {}},
                  Grundart::Rot_vollendet,
                  Grund_bei::Rat,
                  Zeile9_1_5,
                  {},
                  "Der Rat vollendet Rot in Zeile 9",
                  "The advice completes red in row 9"},
        // The player builds four with the fifth cell free; the advisor does not.
        Warumfall{"RoteVierGebaut",
                  Rote_Drei,
                  Paar({9, 4}, {8, 1}),
                  Paar({8, 1}, {8, 3}),
                  Grundart::Rot_baut,
                  Grund_bei::Spieler,
                  Zeile9_1_5,
                  {},
                  "Ihr Zug bringt Rot in Zeile 9 auf vier",
                  "Your move brings red to four in row 9"},
        // A stone in row 2 of column 5 leaves one 5 to reach row 1.
        Warumfall{"ObersteZeileDroht",
                  Hohe_Spalte,
                  Paar({2, 5}, {9, 1}),
                  Paar({9, 1}, {9, 3}),
                  Grundart::Oberste_Zeile,
                  Grund_bei::Spieler,
                  {},
                  {},
                  "Die oberste Zeile droht: der nächste Wurf erreicht sie, 31 %",
                  "The top row is in danger: the next throw reaches it, 31 %"}));

// One throw that ended a game: the board before it, the three columns thrown, and the line,
// numbers and sentences expected. No moves are involved.
struct Wurffall {
    const char* Name;
    Brett9 Vorher;
    Dreier Wurf;
    Grundart Art;
    std::vector<Zelle> Zellen;
    std::vector<int> Zahlen;
    const char* Deutsch;
    const char* Englisch;
};
void PrintTo(const Wurffall& f, std::ostream* os) {
    *os << f.Name;
}

class Wurf_beendete : public ::testing::TestWithParam<Wurffall> {};

// Only red, blue and the throw go in. Cells are compared one at a time up to the shorter list, so
// a failure names its index; the sizes are checked first.
TEST_P(Wurf_beendete, NenntDieLinieUndDieChanceDesWurfs) {
    const Wurffall& f = GetParam();
    const Spielzustand Z = Brett(f.Vorher);
    const Grund g = Grund_des_Wurfs(Z.Feld_Spieler.Bits(), Z.Feld_Wuerfel.Bits(), f.Wurf);
    EXPECT_EQ(static_cast<int>(g.Art), static_cast<int>(f.Art));
    EXPECT_EQ(g.Zellen.size(), f.Zellen.size());
    for (std::size_t i = 0; i < std::min(g.Zellen.size(), f.Zellen.size()); ++i)
        EXPECT_EQ(g.Zellen[i], f.Zellen[i]) << i;
    EXPECT_EQ(g.Zahlen, f.Zahlen);
    EXPECT_EQ(Grund_in_Worten(g, Sprache::Deutsch), f.Deutsch);
    EXPECT_EQ(Grund_in_Worten(g, Sprache::Englisch), f.Englisch);
}

// In BlauerVierer the 1 completes blue's (9, 1) to (9, 4). In ObersteZeile column 5 is full from
// row 2 down, so the 5 reaches row 1 and draws; no cells are named, and the number is the 5.
INSTANTIATE_TEST_SUITE_P(
    Bretter, Wurf_beendete,
    ::testing::Values(Wurffall{"BlauerVierer",
                               Blaue_Drei,
                               Dreier{{1, 9, 8}},
                               Grundart::Wurf_Vierer,
                               Zeile9_1_4,
                               {1},
                               "Dieser Wurf vollendete Blau in Zeile 9, so ein Wurf kommt mit 31 %",
                               "This throw completed blue in row 9, such a throw comes at 31 %"},
                      Wurffall{
                          "ObersteZeile",
                          {".........", "....B....", "....R....", "....B....", "....R....",
                           "....B....", "....R....", "....B....", "....R...."},
                          Dreier{{5, 9, 8}},
                          Grundart::Wurf_Remis,
                          {},
                          {5},
                          "Dieser Wurf erreichte die oberste Zeile, so ein Wurf kommt mit 31 %",
                          "This throw reached the top row, such a throw comes at 31 %"}));

// The verdict and its reason as the one sentence a reader hears for a turn.
TEST(Warum, UrteilUndGrundSindEinSatz) {
    // Same board and moves as the first Warum case, so the reason is blue's threat in row 9.
    Spielzustand Z = Brett(Blaue_Drei);
    Z.Spieler = true;
    const Zugfolge S = *Zugfolge_von(Z, Paar({9, 7}, {9, 9}));
    const Zugfolge R = *Zugfolge_von(Z, Paar({9, 1}, {9, 5}));
    Rundenwertung w;
    w.Warum =
        Grund_finden({Z.Feld_Wuerfel.Bits(), Z.Feld_Spieler.Bits(), S.Rot, S.Ende, R.Rot, R.Ende});
    w.Bewertung = Urteil::kostete;
    w.Kosten = 27;
    w.Rauschen = 4;
    // The reason is joined after "denn" or "because". In English its capital is lowered ("blue
    // threatens"); in German "Blau" keeps its capital.
    EXPECT_EQ(Urteil_und_Grund(w, 3, Sprache::Deutsch),
              "Zug 3 kostete 27 Punkte, plus minus 4, denn Blau droht in Zeile 9: eine 1 schließt "
              "sie, 31 %");
    EXPECT_EQ(
        Urteil_und_Grund(w, 3, Sprache::Englisch),
        "Turn 3 cost 27 points, give or take 4, because blue threatens row 9: a 1 closes it, 31 %");
    w.Bewertung = Urteil::etwa_gleich;
    w.Kosten = 0;
    // Urteil_in_Worten gives the verdict alone, with no reason.
    EXPECT_EQ(Urteil_in_Worten(w, 3, Sprache::Deutsch), "Zug 3 etwa gleich gut");
    w.Bewertung = Urteil::wie_der_Tipp;
    EXPECT_EQ(Urteil_in_Worten(w, 3, Sprache::Englisch), "Turn 3 as the hint");
    // With no move to judge, the sentence is the reason alone, without the turn number.
    w.Bewertung = Urteil::kein_Zug;
    EXPECT_EQ(Urteil_und_Grund(w, 3, Sprache::Deutsch),
              "Blau droht in Zeile 9: eine 1 schließt sie, 31 %");
}

}  // namespace
