// SPDX-License-Identifier: GPL-3.0-or-later
// The look back's own controls on games of known turns: the choice of a finished game, the
// buttons, the graph and the board read cell by cell.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "ui/windows/ansage.h"
#include "ui/windows/frm_rueckblick.h"
#include "ui/windows/rueckblickbild.h"
#include "ui/windows/rueckblickgraph.h"

namespace {

// Gives gtest a std::string it can compare and print in its failure messages.
std::string S(const QString& q) {
    return q.toStdString();
}

// Sets a stone on the grid at each cell given; an empty list leaves the grid as Raster's default
// builds it.
Raster Steine(std::initializer_list<Zelle> Zellen) {
    Raster r;
    for (const Zelle& z : Zellen) r.setzen(z.Zeile, z.Spalte);
    return r;
}

// Builds one turn from the red and blue grids before it, the throw and the cells set in order; the
// second Dreier is the same {1, 2, 3} in every turn built here.
Spielrunde Runde(Raster Rot, Raster Blau, std::array<std::int16_t, 3> Wurf,
                 std::vector<Zelle> Gesetzt) {
    return {Rot, Blau, Dreier{Wurf}, Dreier{{1, 2, 3}}, std::move(Gesetzt)};
}

// Two finished games (two turns lost, one turn won) and one going on.
struct Lauf {
    // Game 1's second turn holds the stones of its first: red at (9, 5) and (9, 9), blue at (9, 6)
    // to (9, 8), so the board of turn 2 goes on from turn 1.
    std::vector<Spielverlauf> Beendete{
        {{Runde({}, {}, {6, 8, 7}, {{9, 5}, {9, 9}}),
          Runde(Steine({{9, 5}, {9, 9}}), Steine({{9, 6}, {9, 7}, {9, 8}}), {1, 3, 4},
                {{9, 2}, {8, 5}})},
         Spielausgang::verloren},
        {{Runde({}, {}, {1, 3, 4}, {{9, 2}, {9, 6}})}, Spielausgang::gewonnen}};
    // One thrown turn with no stones set and an open end; it is the entry listed after the
    // finished games.
    Spielverlauf Laufend{{Runde({}, {}, {2, 5, 8}, {})}, Spielausgang::offen};
};

// Opens a look back window over the games in L, each test starting from game 2 chosen and shown.
class Rueckblickfenster : public ::testing::Test {
protected:
    Lauf L;
    // JedesBeendeteSpielIstZuWaehlen sets this to English and calls Zeigen again, after which the
    // entries read in English.
    Sprache Tysk = Sprache::Deutsch;
    // Declared after L and Tysk, so it is destroyed before them and its sources never outlive the
    // games they point at.
    std::unique_ptr<frm_Rueckblick> R;

    void SetUp() override {
        // Each source hands back a reference into L, not a copy of its games.
        R = std::make_unique<frm_Rueckblick>(
            nullptr, Tysk,
            frm_Rueckblick::Quelle{[this]() -> const auto& { return L.Beendete; },
                                   [this]() -> const auto& { return L.Laufend; }});
        R->Zeigen();
        // The window must be exposed before the tests send clicks or keys to it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(R.get()));
    }

    // Waits up to 120 seconds for every turn's valuing to end; false on timeout, so callers assert
    // on it.
    bool Fertig_warten() {
        return QTest::qWaitFor([&] { return !R->Bewertet_gerade(); }, 120000);
    }
};

TEST_F(Rueckblickfenster, JedesBeendeteSpielIstZuWaehlen) {
    QComboBox* Wahl = R->cbo_Spiel;
    ASSERT_EQ(Wahl->count(), 3);
    EXPECT_EQ(S(Wahl->itemText(0)), "Spiel 1, verloren");
    EXPECT_EQ(S(Wahl->itemText(1)), "Spiel 2, gewonnen");
    EXPECT_EQ(S(Wahl->itemText(2)), "Laufendes Spiel");
    EXPECT_EQ(Wahl->currentIndex(), 1) << "the last finished game first";
    EXPECT_EQ(R->Gewaehltes_Spiel(), 1);
    EXPECT_EQ(S(R->Satz()).rfind("Zug 1 von 1. ", 0), 0u) << S(R->Satz());
    ASSERT_TRUE(Fertig_warten());
    // Copied now so the advice and cost can be compared after the choice has moved away and back.
    const Rundenwertung Gewonnen = *R->Wertung(0);

    struct Fall {
        int Eintrag;
        std::optional<int> Spiel;
        const char* Beginn;
    };
    // Entry 0 is game 1, entry 2 the running game with no finished game chosen (nullopt), and
    // entry 1 leads back to game 2.
    for (const Fall& f : {Fall{0, 0, "Zug 1 von 2, der erste. Gewürfelt 6, 8, 7"},
                          Fall{2, std::nullopt, "Zug 1 von 1. Gewürfelt 2, 5, 8"},
                          Fall{1, 1, "Zug 1 von 1. Gewürfelt 1, 3, 4"}}) {
        Wahl->setCurrentIndex(f.Eintrag);
        EXPECT_EQ(R->Gewaehltes_Spiel(), f.Spiel) << f.Eintrag;
        EXPECT_EQ(R->Gezeigte_Runde(), 0);
        EXPECT_EQ(S(R->Satz()).rfind(f.Beginn, 0), 0u) << S(R->Satz());
    }
    // The second visit must not start the valuing anew: Wertung(0) is read without waiting.
    ASSERT_TRUE(R->Wertung(0)) << "a game chosen again shows its valued turns at once";
    EXPECT_EQ(R->Wertung(0)->Rat, Gewonnen.Rat);
    EXPECT_EQ(R->Wertung(0)->Kosten, Gewonnen.Kosten);

    Tysk = Sprache::Englisch;
    R->Zeigen();
    EXPECT_EQ(S(Wahl->itemText(0)), "Game 1, lost");
    EXPECT_EQ(S(Wahl->itemText(2)), "Game in progress");
}

TEST_F(Rueckblickfenster, KnoepfeBlaetternUndSchweigenAmRand) {
    // Game 1 has two turns, so turn 0 is the first and turn 1 the last; on the first, the two back
    // buttons are greyed.
    R->Spiel_waehlen(0);
    ASSERT_EQ(R->Gezeigte_Runde(), 0);
    EXPECT_FALSE(R->cmd_Erster->isEnabled());
    EXPECT_FALSE(R->cmd_Zurueck->isEnabled());
    struct Fall {
        QPushButton* Knopf;
        int Runde;
    };
    // Forward, back, last, first: each step lands on the other end of the two turns, so each
    // button must be enabled when it is pressed.
    for (const Fall& f : {Fall{R->cmd_Vor, 1}, Fall{R->cmd_Zurueck, 0}, Fall{R->cmd_Letzter, 1},
                          Fall{R->cmd_Erster, 0}}) {
        ASSERT_TRUE(f.Knopf->isEnabled()) << S(f.Knopf->text());
        QTest::mouseClick(f.Knopf, Qt::LeftButton);
        EXPECT_EQ(R->Gezeigte_Runde(), f.Runde) << S(f.Knopf->text());
    }
    R->cmd_Letzter->click();
    EXPECT_FALSE(R->cmd_Vor->isEnabled());
    EXPECT_FALSE(R->cmd_Letzter->isEnabled());
    EXPECT_TRUE(R->cmd_Erster->isEnabled());
    EXPECT_EQ(S(R->cmd_Vor->accessibleName()), "Zug vor") << "said without its arrow";
    // Each caption fits its button.
    for (QPushButton* k : {R->cmd_Erster, R->cmd_Zurueck, R->cmd_Vor, R->cmd_Letzter})
        EXPECT_LE(QFontMetrics(k->font()).horizontalAdvance(k->text()) + 8, k->width())
            << S(k->text());
}

TEST_F(Rueckblickfenster, EinKlickAufDenGraphenGehtZumZug) {
    R->Spiel_waehlen(0);
    ASSERT_TRUE(Fertig_warten());
    Rueckblickgraph& G = *R->Graph;
    EXPECT_EQ(S(G.accessibleName()), "Gewinnchance Zug für Zug");
    for (int Runde : {1, 0}) {
        // Clicks on the x of the turn's point as the graph places it, halfway up the graph.
        QTest::mouseClick(&G, Qt::LeftButton, {},
                          QPoint(int(G.Mitte(Runde)), G.height() / 2));
        EXPECT_EQ(R->Gezeigte_Runde(), Runde);
        const std::string Punkt = S(G.accessibleDescription());
        EXPECT_EQ(Punkt.rfind("Zug " + std::to_string(Runde + 1) + ", nach Ihrem Zug ", 0), 0u)
            << Punkt;
        EXPECT_EQ(Punkt.find('\n'), std::string::npos);
    }
    const std::vector<Rueckblickgraph::Punkt>& P = G.Punkte();
    ASSERT_EQ(P.size(), 2u);
    // The optionals are filled only once both turns are valued, which Fertig_warten ensures.
    EXPECT_DOUBLE_EQ(*P[1].Gewinn_Spieler, R->Wertung(1)->Nach_dem_Spieler.Gewinn);
    EXPECT_DOUBLE_EQ(*P[1].Remis_Rat, R->Wertung(1)->Nach_dem_Rat.Remis);
}

// The board of a turn is a table of 81 cells named by what lies there, with the main board's
// cursor keys and summaries.
TEST_F(Rueckblickfenster, BrettIstEineTabelleBenannterZellen) {
    R->Spiel_waehlen(0);
    // Turn 1 of game 1 is shown: it has stones of both colours from turn 1, the two stones set and
    // the advisor's move.
    R->Runde_zeigen(1);
    ASSERT_TRUE(Fertig_warten());
    QAccessibleInterface* Tabelle = QAccessible::queryAccessibleInterface(R->Bild);
    ASSERT_NE(Tabelle, nullptr);
    EXPECT_EQ(Tabelle->role(), QAccessible::Table);
    ASSERT_EQ(Tabelle->childCount(), 81);
    auto Name = [&](int Zeile, int Spalte) {
        // Cells are numbered row by row from 0: Zeile 9, Spalte 5 is child 8 * 9 + 4 = 76.
        return S(Tabelle->child((Zeile - 1) * 9 + Spalte - 1)->text(QAccessible::Name));
    };
    EXPECT_EQ(Name(9, 5), "Zeile 9, Spalte 5, roter Stein");
    EXPECT_EQ(Name(9, 6), "Zeile 9, Spalte 6, blauer Stein");
    // The advisor may have set there too: said after the stone.
    EXPECT_EQ(Name(9, 2).rfind("Zeile 9, Spalte 2, Ihr Stein 1", 0), 0u) << Name(9, 2);
    EXPECT_EQ(Name(8, 5).rfind("Zeile 8, Spalte 5, Ihr Stein 2", 0), 0u) << Name(8, 5);
    EXPECT_EQ(Name(9, 1), "Zeile 9, Spalte 1, Stein dieses Wurfs");
    EXPECT_EQ(Name(1, 1), "Zeile 1, Spalte 1, leer");
    const Zelle Rat = R->Wertung(1)->Rat.Erster;
    EXPECT_NE(Name(Rat.Zeile, Rat.Spalte).find("Stein des Beraters"), std::string::npos)
        << Name(Rat.Zeile, Rat.Spalte);

    std::vector<QString> Gesagt;
    // Collects each announcement the board makes, so the Z, S and H keys can be checked in order.
    R->Bild->Bei_Ansage = [&](const QString& t) { Gesagt.push_back(t); };
    R->Bild->setFocus();
    R->Bild->Schreibmarke_setzen({9, 1});
    // The cursor starts at (9, 1), so Right moves it to (9, 2), the player's first stone.
    QTest::keyClick(R->windowHandle(), Qt::Key_Right);
    EXPECT_EQ(R->Bild->Schreibmarke(), (Zelle{9, 2})) << "the arrows move the cursor";
    EXPECT_EQ(R->Gezeigte_Runde(), 1) << "and leave the turn";
    EXPECT_EQ(S(R->Bild->accessibleName()).rfind("Zeile 9, Spalte 2, Ihr Stein 1, ", 0), 0u);
    // Z says the row, S the column and H the keys' help: three announcements, in this order.
    for (Qt::Key k : {Qt::Key_Z, Qt::Key_S, Qt::Key_H}) QTest::keyClick(R->windowHandle(), k);
    ASSERT_EQ(Gesagt.size(), 3u);
    EXPECT_EQ(S(Gesagt[0]).rfind("Zeile 9, 1 Wurf, 2 Ihr Stein", 0), 0u) << S(Gesagt[0]);
    EXPECT_EQ(S(Gesagt[1]).rfind("Spalte 2, von unten Ihr Stein", 0), 0u) << S(Gesagt[1]);
    EXPECT_EQ(S(Gesagt[2]).rfind("Pfeiltasten wählen ein Feld", 0), 0u);
    // Page Up goes from turn 1 back to turn 0 even with the focus on the board.
    QTest::keyClick(R->windowHandle(), Qt::Key_PageUp);
    EXPECT_EQ(R->Gezeigte_Runde(), 0) << "Page Up steps back from the board too";
    // On the graph, H says the window's keys.
    R->Graph->setFocus();
    QTest::keyClick(R->windowHandle(), Qt::Key_H);
    QCoreApplication::processEvents();
    // Ansage holds the text said last, which differs from the board's help because the focus is on
    // the graph.
    EXPECT_EQ(S(R->findChild<Ansage*>()->Gesagt()).rfind("Pfeiltasten auf der Kurve", 0), 0u)
        << S(R->findChild<Ansage*>()->Gesagt());
}

// A press on the turn's board values that move beside the player's and the advisor's: the
// advisor's own move is as the hint, a cell the game refuses is said to be so.
TEST_F(Rueckblickfenster, WasWaereBewertetEinenGedruecktenZug) {
    R->Spiel_waehlen(0);
    R->Runde_zeigen(1);
    ASSERT_TRUE(Fertig_warten());
    const Zug Rat = R->Wertung(1)->Rat;
    ASSERT_TRUE(Rat.Zweiter);
    auto Druecken = [&](Zelle f) {
        // Presses the middle of the cell: on a board 450 pixels wide, z is 50, so Zeile 9, Spalte
        // 2 is clicked at (75, 425).
        const double z = R->Bild->width() / 9.0;
        QTest::mouseClick(R->Bild, Qt::LeftButton, {},
                          QPoint(int((f.Spalte - 0.5) * z), int((f.Zeile - 0.5) * z)));
        return S(R->lbl_Waswaere->text());
    };
    auto Feld = [](Zelle f) {
        return "Zeile " + std::to_string(f.Zeile) + ", Spalte " + std::to_string(f.Spalte);
    };
    // The advisor's first stone alone asks for the best second stone to go with it.
    const std::string Einer = Druecken(Rat.Erster);
    EXPECT_EQ(Einer.rfind("Was wäre mit " + Feld(Rat.Erster) + ", dazu bestenfalls ", 0), 0u)
        << Einer;
    EXPECT_EQ(R->Bild->Gezeigt().Waswaere.size(), 2u) << "the best second stone beside it";
    const std::string Beide = Druecken(*Rat.Zweiter);
    EXPECT_EQ(Beide.rfind("Was wäre mit " + Feld(Rat.Erster) + ", dann " + Feld(*Rat.Zweiter) +
                              ", Gewinnchance ",
                          0),
              0u)
        << Beide;
    EXPECT_NE(Beide.find("Dieser Zug wie der Tipp"), std::string::npos) << Beide;
    EXPECT_EQ(R->Bild->Gezeigt().Waswaere, (std::vector<Zelle>{Rat.Erster, *Rat.Zweiter}));
    // The top left cell of this board is refused; pressing it a second time clears the text
    // instead of asking again.
    EXPECT_EQ(Druecken({1, 1}), "Dort nimmt das Spiel keinen Stein") << "no stone floats";
    EXPECT_EQ(Druecken({1, 1}), "") << "the same cell again clears the question";
    // Going to another turn empties both the text and the marked cells.
    R->Runde_zeigen(0);
    EXPECT_TRUE(R->lbl_Waswaere->text().isEmpty()) << "a new turn asks anew";
    EXPECT_TRUE(R->Bild->Gezeigt().Waswaere.empty());
}

}  // namespace
