// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/reihen.h"
#include "protokoll.h"

namespace {

using Zeilen = std::vector<std::string>;

// One board with the expected outcome of both searches; Brett lists rows 1 to 9 from top to
// bottom, with 'R' red, 'B' blue and '.' empty, and each drawn line is (row, column) of its two
// ends, counted from 1. For example, "..RRRRRR." as row 9 fills columns 3 to 8, which gives the
// windows (9,3)-(9,7) and (9,4)-(9,8).
struct Reihenfall {
    const char* Name;
    std::array<std::string_view, 9> Brett;
    bool Fuenf;           // result of the search for five red
    Zeilen Fuenf_Linien;  // the lines it draws, in order
    bool Vier;            // result of the search for four blue
    Zeilen Vier_Linien;
};
// Makes gtest print only the case's name, not the nine board rows, when a case fails.
void PrintTo(const Reihenfall& f, std::ostream* os) {
    *os << f.Name;
}

class Reihensuche : public ::testing::TestWithParam<Reihenfall> {};

// Each search writes to its own Protokollanzeige, so the draw calls of the five-search cannot mix
// into the four-search's list. The vector comparison checks the order of the calls as well as
// which calls were made.
TEST_P(Reihensuche, FindetJedesVolleFensterInSuchreihenfolge) {
    const Reihenfall& f = GetParam();
    const Spielzustand z = Brett(f.Brett);
    Protokollanzeige Fuenf, Vier;
    EXPECT_EQ(Fuenfer_pruefen(z, Fuenf), f.Fuenf);
    EXPECT_EQ(Fuenf.Aufrufe, f.Fuenf_Linien);
    EXPECT_EQ(Vierer_pruefen(z, Vier), f.Vier);
    EXPECT_EQ(Vier.Aufrufe, f.Vier_Linien);
}

// The last argument names each instance after its Name field, which gtest needs to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Bretter, Reihensuche,
    ::testing::Values(
        Reihenfall{"Leer",
                   {".........", ".........", ".........", ".........", ".........", ".........",
                    ".........", ".........", "........."},
                   false,
                   {},
                   false,
                   {}},
        // Reported from the left end; six in a row are two overlapping windows.
        Reihenfall{"SechsWaagerecht",
                   {".........", ".........", ".........", ".........", ".........", ".........",
                    ".........", ".........", "..RRRRRR."},
                   true,
                   {"Reihe_zeichnen(9,3,9,7)", "Reihe_zeichnen(9,4,9,8)"},
                   false,
                   {}},
        // Reported from the top end.
        Reihenfall{"Senkrecht",
                   {".........", ".........", ".........", ".........", "....R....", "....RB...",
                    "....RB...", "....RB...", "....RB..."},
                   true,
                   {"Reihe_zeichnen(5,5,9,5)"},
                   true,
                   {"Reihe_zeichnen(6,6,9,6)"}},
        // The corner diagonals: falling reported from the top left, rising from the bottom left.
        Reihenfall{"Eckdiagonalen",
                   {"R.......B", "RR.....B.", "R.R...B..", "R..R.B...", "R...R....", ".....B...",
                    "......B..", ".......B.", "........B"},
                   true,
                   {"Reihe_zeichnen(1,1,5,1)", "Reihe_zeichnen(1,1,5,5)"},
                   true,
                   {"Reihe_zeichnen(6,6,9,9)", "Reihe_zeichnen(4,6,1,9)"}},
        Reihenfall{"SteigendVonUntenLinks",
                   {".........", ".........", ".........", ".........", "....R....", "...R.....",
                    "..R......", ".R.......", "R........"},
                   true,
                   {"Reihe_zeichnen(9,1,5,5)"},
                   false,
                   {}},
        // Pass 1 takes row i, then column i, then row i + 1.
        Reihenfall{
            "ReihenfolgeZeileSpalteDiagonale",
            {"RRRRR....", "R........", "R........", "R........", "R........", ".........",
             ".........", ".........", "RRRRR...."},
            true,
            {"Reihe_zeichnen(1,1,1,5)", "Reihe_zeichnen(1,1,5,1)", "Reihe_zeichnen(9,1,9,5)"},
            false,
            {}},
        Reihenfall{
            "ZeileDreiVorSpalteFuenf",
            {"....B....", "....B....", ".BBBBB...", "....B....", ".........", ".........",
             ".........", ".........", "........."},
            false,
            {},
            true,
            {"Reihe_zeichnen(3,2,3,5)", "Reihe_zeichnen(3,3,3,6)", "Reihe_zeichnen(1,5,4,5)"}},
        // A blue stone or a gap breaks a red line; four red are no five; no wrap at the edge.
        Reihenfall{"Unterbrochen",
                   {".........", ".........", ".........", ".........", ".........", "......RRR",
                    "RR.......", "RRRR.....", "RRBRR...."},
                   false,
                   {},
                   false,
                   {}},
        Reihenfall{"KeinUmbruchBeiVier",
                   {".........", ".........", ".........", ".........", ".........", ".........",
                    "......BBB", "B........", "........."},
                   false,
                   {},
                   false,
                   {}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every cell gets both of its bits set, and both searches must then report every window of their
// length, which pins down the full search order.
TEST(Reihensuche, JedesFensterEinesVollenBrettsInGenauDieserFolge) {
    Spielzustand voll;
    for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s) voll.Feld_Spieler.setzen(z, s), voll.Feld_Wuerfel.setzen(z, s);

    for (int n : {5, 4}) {
        // S is the number of start cells along a line of nine, 5 for n = 5 and 6 for n = 4; m is
        // the distance from a window's first cell to its last.
        const int S = 10 - n, m = n - 1;
        Zeilen erwartet;
        auto f = [&](int z1, int s1, int z2, int s2) {
            erwartet.push_back("Reihe_zeichnen(" + std::to_string(z1) + "," + std::to_string(s1) +
                               "," + std::to_string(z2) + "," + std::to_string(s2) + ")");
        };
        // Row i's windows from left to right, then column i's from top to bottom, before row i + 1
        // begins.
        for (int i = 1; i <= 9; ++i) {
            for (int s = 1; s <= S; ++s) f(i, s, i, s + m);
            for (int z = 1; z <= S; ++z) f(z, i, z + m, i);
        }
        // For each j, the falling diagonals start in row j and run from left to right. The rising
        // diagonals start in column j and go from the bottom start row z = 9 up to z = n, each
        // ending m rows higher and m columns further right.
        for (int j = 1; j <= S; ++j) {
            for (int s = 1; s <= S; ++s) f(j, s, j + m, s + m);
            for (int z = 9; z >= n; --z) f(z, j, z - m, j + m);
        }
        Protokollanzeige a;
        EXPECT_TRUE(n == 5 ? Fuenfer_pruefen(voll, a) : Vierer_pruefen(voll, a));
        // For n = 5: 9·5 row windows + 9·5 column windows + 5·5 falling + 5·5 rising = 140. For n
        // = 4: 9·6 + 9·6 + 6·6 + 6·6 = 180.
        ASSERT_EQ(a.Aufrufe.size(), n == 5 ? 140u : 180u);
        EXPECT_EQ(a.Aufrufe, erwartet) << "window length " << n;
        // The last window is the rising diagonal with j = S and z = n: (5,5)-(1,9) for five, and
        // (4,6)-(1,9) for four.
        EXPECT_EQ(a.Aufrufe.back(), n == 5 ? "Reihe_zeichnen(5,5,1,9)" : "Reihe_zeichnen(4,6,1,9)");
    }
}

}  // namespace
