// SPDX-License-Identifier: GPL-3.0-or-later
// Learning from a game in the window: a stone taken back by Ctrl+Z or the menu, and the look back
// on the last game.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <string>

#include "engine/faustregel.h"
#include "fenster_fixture.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/bedienhilfen.h"
#include "ui/main/brettauflage.h"
#include "ui/main/tastatur.h"
#include "ui/main/tipp.h"

namespace {

std::string S(const QString& q) {
    return q.toStdString();
}

class Lernen : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
        // The table's look ahead: quick, and these tests look at where the answer goes.
        F->Hilfen().Tippgeber().Einstellungen = Beratung{};
    }

    void Strg_Z() {
        QTest::keyClick(F->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    std::string Statuszeilen() const {
        return S(F->Elemente().lbl_Meldungen->text()) + " | " + S(F->Elemente().lbl_Zug->text());
    }

    void Tipp_holen() {
        int Antworten = 0;
        F->Hilfen().Tippgeber().Bei_Antwort = [&] { ++Antworten; };
        F->Elemente().mnu_Tipp->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Antworten > 0; }, 60000));
        F->Hilfen().Tippgeber().Bei_Antwort = nullptr;
        ASSERT_FALSE(F->Hilfen().Auflage().Marken().empty());
    }

    // Red pixels in a cell of the board as drawn.
    int Rot_in(int Zeile, int Spalte) const {
        const QImage b = F->Elemente().Bild->grab().toImage();
        const double z = b.width() / 9.0;
        int n = 0;
        for (int y = int((Zeile - 1) * z); y < int(Zeile * z); ++y)
            for (int x = int((Spalte - 1) * z); x < int(Spalte * z); ++x)
                n += b.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    }
};

TEST_F(Lernen, ZuruecknehmenStelltDenZugWiederHer) {
    QAction* Zurueck = F->Elemente().mnu_Zuruecknehmen;
    EXPECT_EQ(S(Zurueck->text()), "&Zurücknehmen");
    EXPECT_EQ(Zurueck->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    const QList<QAction*> Optionen = F->Elemente().mnu_Optionen->actions();
    EXPECT_EQ(Optionen.indexOf(Zurueck), Optionen.indexOf(F->Elemente().mnu_Tipp) + 1)
        << "after the hint";
    EXPECT_FALSE(Zurueck->isEnabled()) << "nothing to take back before the first throw";
    const Spielerdaten Stand = F->Lauf().Daten();

    Werfen({{{1, 6}, {2, 8}, {3, 7}}});  // blue at (9, 6), (9, 7), (9, 8)
    EXPECT_FALSE(Zurueck->isEnabled());
    const std::string Vor_dem_ersten = Statuszeilen();
    Klicken(9, 3);
    ASSERT_EQ(F->Lauf().Zustand().Feld_Spieler(9, 3), 1);
    EXPECT_TRUE(Zurueck->isEnabled());
    Tipp_holen();
    const std::string Vor_dem_zweiten = Statuszeilen();
    EXPECT_NE(Vor_dem_zweiten, Vor_dem_ersten);

    Klicken(9, 1);
    ASSERT_FALSE(F->Lauf().Zustand().Spieler) << "the turn is over, a throw is due";
    EXPECT_TRUE(Zurueck->isEnabled()) << "until the throw, the turn's stones may come back";
    Strg_Z();
    EXPECT_EQ(F->Lauf().Zustand().Feld_Spieler(9, 1), 0);
    EXPECT_EQ(Rot_in(9, 1), 0) << "the board shows the cell empty";
    EXPECT_GT(Rot_in(9, 3), 0);
    EXPECT_EQ(Statuszeilen(), Vor_dem_zweiten);
    EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), (Zelle{9, 1})) << "on the freed cell";

    Tipp_holen();
    F->Elemente().mnu_Zuruecknehmen->trigger();  // by the menu as by the key
    EXPECT_EQ(F->Lauf().Zustand().Feld_Spieler(9, 3), 0);
    EXPECT_EQ(Rot_in(9, 3), 0);
    EXPECT_EQ(Statuszeilen(), Vor_dem_ersten);
    EXPECT_TRUE(F->Hilfen().Auflage().Marken().empty()) << "the hint's marks go with the stone";
    EXPECT_TRUE(F->Hilfen().Tippgeber().Text().isEmpty());
    EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), (Zelle{9, 3}));
    EXPECT_FALSE(Zurueck->isEnabled());

    // Greyed, Ctrl+Z does nothing.
    const Spielzustand Jetzt = F->Lauf().Zustand();
    Strg_Z();
    EXPECT_TRUE(F->Lauf().Zustand() == Jetzt);
    EXPECT_EQ(Statuszeilen(), Vor_dem_ersten);

    // A throw ends every chance to take back the stones before it.
    Klicken(9, 3);
    Klicken(9, 1);
    Werfen({{{1, 1}, {2, 3}, {3, 4}}});
    EXPECT_FALSE(Zurueck->isEnabled());
    const Spielzustand Nach_dem_Wurf = F->Lauf().Zustand();
    Strg_Z();
    EXPECT_TRUE(F->Lauf().Zustand() == Nach_dem_Wurf);
    EXPECT_EQ(F->Lauf().Daten(), Stand) << "record, stake and credit stay as they are";
}

TEST_F(Lernen, ZuruecknehmenHeisstEnglischTakeBack) {
    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(S(F->Elemente().mnu_Zuruecknehmen->text()), "&take back");
    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(S(F->Elemente().mnu_Zuruecknehmen->text()), "&Zurücknehmen");
}

}  // namespace
