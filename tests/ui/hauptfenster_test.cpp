// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "fenster_fixture.h"
#include "ui/main/symbol.h"

namespace {

using Hauptfenster = Fenstertest;

// Converts to std::string so that gtest prints failing values as readable text.
std::string S(const QString& q) {
    return q.toStdString();
}

// The client area is 495 by 400 in its own logical units. The board uses 4500 units a side, which
// is 500 per cell of its 9 by 9.
TEST_F(Hauptfenster, EntwurfGroessenUndLogischesSystem) {
    EXPECT_EQ(S(F->windowTitle()), "Varnel");
    EXPECT_EQ(F->Elemente().Flaeche->size(), QSize(495, 400));
    EXPECT_EQ(F->Elemente().Flaeche->Massstab_Breite(), 495);
    EXPECT_EQ(F->Elemente().Flaeche->Massstab_Hoehe(), 400);
    // Equal minimum and maximum sizes keep the window at its design size.
    EXPECT_EQ(F->minimumSize(), F->maximumSize()) << "the user cannot resize the window";
    EXPECT_FALSE(F->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(F->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(F->windowIcon().isNull());

    struct Platz {
        QWidget* w;
        QRect Soll;
    };
    for (const Platz& p :
         {Platz{F->Elemente().cmd_Wuerfeln, {8, 296, 129, 49}},
          Platz{F->Elemente().Bild, {168, 40, 297, 297}},  // moved down by its first paint
          Platz{F->Elemente().lbl_Meldungen, {24, 352, 145, 17}},
          Platz{F->Elemente().lbl_Zug, {24, 376, 145, 17}}}) {
        // The board's 297 pixels give 33 pixels per cell, which the marker checks in
        // SteineUndMarkierungenImBild rely on.
        EXPECT_EQ(p.w->geometry(), p.Soll) << S(p.w->objectName());
    }
    EXPECT_EQ(F->Elemente().Bild->Massstab_Breite(), 4500);
    EXPECT_EQ(F->Elemente().Bild->Massstab_Hoehe(), 4500);
}

TEST_F(Hauptfenster, MenueleisteMitZugriffsbuchstaben) {
    QStringList Leiste;
    for (QAction* a : F->menuBar()->actions()) Leiste << a->text();
    // The "&" marks each access letter. The bar's last entry switches the language.
    EXPECT_EQ(S(Leiste.join("|")), "&Spiel|&Optionen|&Regeln|&Tessim'sche Würfel|&Geld|&englisch");
    EXPECT_EQ(F->Elemente().mnu_Spiel->actions(),
              (QList<QAction*>{F->Elemente().mnu_neu, F->Elemente().mnu_exit}));
    EXPECT_EQ(S(F->Elemente().mnu_neu->text()), "&neu");
    EXPECT_EQ(S(F->Elemente().mnu_exit->text()), "&Beenden");
    EXPECT_EQ(F->Elemente().mnu_Optionen->actions(),
              (QList<QAction*>{F->Elemente().mnu_Statistik, F->Elemente().mnu_Tipp,
                               F->Elemente().mnu_Zuruecknehmen, F->Elemente().mnu_Rueckblick,
                               F->Elemente().mnu_Tasten}));
    EXPECT_EQ(S(F->Elemente().mnu_Statistik->text()), "&Statistik");
    EXPECT_EQ(S(F->Elemente().cmd_Wuerfeln->text()), "Würfeln");
    EXPECT_TRUE(F->Elemente().mnu_Geld->isEnabled());
    EXPECT_FALSE(F->menuBar()->isNativeMenuBar());
}

TEST_F(Hauptfenster, StatuszeilenFolgenDemSpiel) {
    auto Zeilen = [&] {
        // Both status lines are joined with " | ", so one comparison covers both.
        return S(F->Elemente().lbl_Meldungen->text()) + " | " + S(F->Elemente().lbl_Zug->text());
    };
    EXPECT_EQ(Zeilen(), "Würfeln Sie endlich | ");

    Werfen({{{1, 1}, {2, 9}, {3, 4}}});
    EXPECT_EQ(Zeilen(), "Sie müssen ziehen | Erster Zug");
    // The money menu stays disabled while a game is under way.
    EXPECT_FALSE(F->Elemente().mnu_Geld->isEnabled());

    Klicken(9, 5);
    EXPECT_EQ(Zeilen(), "Sie müssen ziehen | Zweiter Zug");
    // A second stone beside the first is refused, and the lines stay unchanged.
    Klicken(9, 6);  // beside the first: refused
    EXPECT_EQ(Zeilen(), "Sie müssen ziehen | Zweiter Zug");
    // The second valid move ends the turn, and the lines return to the prompt to throw.
    Klicken(9, 7);
    EXPECT_EQ(Zeilen(), "Würfeln Sie endlich | ");

    Werfen({{{1, 6}, {2, 8}, {3, 7}}});
    Klicken(8, 5);
    EXPECT_EQ(Zeilen(), "Sie müssen ziehen | Zweiter Zug");
    const Spielerdaten vorher = F->Lauf().Daten();
    F->Elemente().mnu_neu->trigger();
    EXPECT_EQ(Zeilen(), "Würfeln Sie endlich | ");
    EXPECT_TRUE(F->Elemente().mnu_Geld->isEnabled());
    // Abandoning a game in the middle leaves the player's record exactly as it was before.
    EXPECT_EQ(F->Lauf().Daten(), vorher) << "an abandoned game counts nowhere";
    EXPECT_EQ(F->Lauf().Zustand().Feld_Spieler, Raster{});

    // A repaint of the board rewrites both lines from the game state.
    F->Meldung_setzen(Statusmeldung::Gewonnen);
    F->Zug_setzen(Zugmeldung::Zweiter_Zug);
    // Repainting rewrites both lines from the game state, so the values set by hand just before
    // are replaced.
    F->Elemente().Bild->Auffrischen();
    EXPECT_EQ(Zeilen(), "Würfeln Sie endlich | ");
}

TEST_F(Hauptfenster, MaustastenWerdenZuZellen) {
    struct Fall {
        double x, y;
        int Zeile, Spalte;
    };
    // Feld_unter divides by 500 units a cell and returns (row from y, column from x). So x = 500
    // gives column 2, x = 499.9 gives column 1, and y = 4000 gives row 9. The value 4500 lies past
    // the board and yields (10, 10); it is not clamped.
    for (const Fall& f : {Fall{500, 0, 1, 2}, Fall{499.9, 0, 1, 1}, Fall{0, 4000, 9, 1},
                          Fall{4499.9, 4499.9, 9, 9}, Fall{4500, 4500, 10, 10}}) {
        EXPECT_EQ(F->Brettbild().Feld_unter(f.x, f.y), std::make_pair(f.Zeile, f.Spalte))
            << f.x << ", " << f.y;
    }

    // Every button sets stones alike; a press at the board's bottom right is cell (9, 9).
    Werfen({{{1, 1}, {2, 3}, {3, 2}}});
    // The right button sets a stone just like the left.
    Klicken(9, 5, Qt::RightButton);
    EXPECT_EQ(F->Lauf().Zustand().Feld_Spieler(9, 5), 1);
    // The widget's last pixel, in the bottom right corner, maps to cell (9, 9).
    QTest::mousePress(F->Elemente().Bild, Qt::MiddleButton, {},
                      QPoint(F->Elemente().Bild->width() - 1, F->Elemente().Bild->height() - 1));
    EXPECT_EQ(F->Lauf().Zustand().Feld_Spieler(9, 9), 1);
}

TEST_F(Hauptfenster, SteineUndMarkierungenImBild) {
    Werfen({{{1, 1}, {2, 9}, {3, 4}}});
    Klicken(9, 5);
    QImage b = Bildschirm();
    // After the throw 1, 9, 4 and a stone at (9, 5), the thrown columns' bottom cells are blue and
    // the placed stone is red.
    for (const auto& [Zeile, Spalte, Farbe] :
         {std::tuple{9, 1, "#0000ff"}, std::tuple{9, 9, "#0000ff"}, std::tuple{9, 4, "#0000ff"},
          std::tuple{9, 5, "#ff0000"}}) {
        const QPointF m = Zellmitte(Zeile, Spalte);
        EXPECT_FARBE(b, m.x(), m.y(), Farbe);
    }
    const QPointF leer = Zellmitte(9, 2);
    EXPECT_FARBE(b, leer.x(), leer.y(), F->Elemente().Bild->Hintergrundfarbe());

    // Throw markers over the thrown columns only, centred over them; no doubles marker.
    for (int c = 1; c <= 9; ++c) {
        const bool geworfen = c == 1 || c == 9 || c == 4;
        // The markers are drawn at x = 33c + 152. The centre of column c is 168 + (c − 0.5) × 33 =
        // 33c + 151.5. For c = 4 that gives 284 against 283.5, hence the tolerance of 1.
        EXPECT_FARBE(b, 33 * c + 152, 25, geworfen ? "#ff00ff" : "#00ff00") << "column " << c;
        EXPECT_FARBE(b, 33 * c + 152, 15, "#00ff00") << "column " << c;
        EXPECT_NEAR(33 * c + 152, Zellmitte(1, c).x(), 1.0);
    }

    // A new game clears the panel; the board shows no stones.
    F->Elemente().mnu_neu->trigger();
    b = Bildschirm();
    EXPECT_FARBE(b, 33 * 4 + 152, 25, "#00ff00");
    const QPointF m = Zellmitte(9, 4);
    EXPECT_FARBE(b, m.x(), m.y(), F->Elemente().Bild->Hintergrundfarbe());
}

TEST_F(Hauptfenster, HistogrammWaechstUmZehnJeZahlUndPasch) {
    // 4, 7, 4: a double of 4, twice; the counters survive the new game in between.
    Werfen({{{2, 4}, {1, 7}, {3, 4}}});
    F->Elemente().mnu_neu->trigger();
    Werfen({{{2, 4}, {1, 7}, {3, 4}}});
    EXPECT_EQ(F->Wuerfelfeld().Zahl_Anzahl[4], 4);
    EXPECT_EQ(F->Wuerfelfeld().Pasch_Anzahl[4], 2);
    EXPECT_EQ(F->Wuerfelfeld().Zahl_Anzahl[7], 2);

    const QImage b = Bildschirm();
    const QColor Zahl("#959500"), Pasch("#950095");
    // Bars grow upward from y = 260 by 10 units per count. Four counts reach y = 220, so y = 225
    // is coloured and y = 215 is background. Number bars sit at 16n + 3, doubles bars at 16n + 6.
    EXPECT_FARBE(b, 16 * 4 + 3, 260 - 35, Zahl);  // four counts: up to y = 220
    EXPECT_FARBE(b, 16 * 4 + 3, 260 - 45, "#00ff00");
    EXPECT_FARBE(b, 16 * 4 + 6, 260 - 15, Pasch);  // two doubles: up to y = 240
    EXPECT_FARBE(b, 16 * 4 + 6, 260 - 25, "#00ff00");
    EXPECT_FARBE(b, 16 * 7 + 3, 260 - 15, Zahl);
    EXPECT_FARBE(b, 16 * 7 + 3, 260 - 25, "#00ff00");
    EXPECT_FARBE(b, 16 * 5 + 3, 260 - 5, "#00ff00");  // never thrown
    EXPECT_FARBE(b, 33 * 4 + 152, 15, "#ff00ff");     // the doubles marker
}

TEST_F(Hauptfenster, BeendenSchreibtDenDatensatz) {
    F->Lauf().Daten().gewonnene_partien = 3;
    F->Lauf().Daten().Einsatz = 40;
    F->Lauf().Daten().Kredit = 4960;
    Werfen({{{1, 1}, {2, 9}, {3, 4}}});  // a game in the middle is not counted
    F->Elemente().mnu_exit->trigger();
    // The record has seven lines, each ending in CRLF. Won games stay 3 because the unfinished
    // game is not counted; Einsatz and Kredit follow in the fifth and sixth lines.
    EXPECT_EQ(Ordner.Lesen("Gorma_.dat"), "3\r\n0\r\n0\r\n0\r\n40\r\n4960\r\n0\r\n");
    EXPECT_FALSE(F->isVisible());
    // A successful save produces no notice.
    EXPECT_TRUE(Hinweise.isEmpty());
}

TEST_F(Hauptfenster, SchliessenDesFenstersSchreibtDenDatensatz) {
    F->Lauf().Daten().verlorene_partien = 2;
    F->close();
    // Closing the window saves too. An untouched Kredit is 5000.
    EXPECT_EQ(Ordner.Lesen("Gorma_.dat"), "0\r\n2\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n");
}

TEST_F(Hauptfenster, FehlgeschlagenesSpeichernWirdEinmalGemeldet) {
    // A directory in place of the file makes writing fail. Exit and close then both try to save,
    // yet the test expects only one notice.
    std::filesystem::remove(Ordner / "Gorma_.dat");
    std::filesystem::create_directory(Ordner / "Gorma_.dat");
    F->Elemente().mnu_exit->trigger();
    F->close();
    ASSERT_EQ(Hinweise.size(), 1);
    EXPECT_TRUE(Hinweise[0].contains("Gorma_.dat")) << S(Hinweise[0]);
}

TEST(HauptfensterStart, UnlesbareDateiWirdEinmalGemeldet) {
    Temp_Ordner o;
    o.Schreiben("Gorma_.dat", "kaputt");
    QStringList Hinweise;
    frm_Varnel f(std::make_unique<Feste_Ziehungen>(), o.Pfad());
    f.Hinweise_zeigen_mit([&](const QString&, const QString& Text) { Hinweise << Text; });
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The wait lets a notice queued after the first show appear. Showing the window again must not
    // repeat it.
    QTest::qWait(20);
    f.hide();
    f.show();
    QTest::qWait(20);
    ASSERT_EQ(Hinweise.size(), 1);
    EXPECT_TRUE(Hinweise[0].contains("Gorma_.dat.unlesbar")) << S(Hinweise[0]);
    // The unreadable content is moved aside unchanged, and play starts from default data.
    EXPECT_EQ(o.Lesen("Gorma_.dat.unlesbar"), "kaputt");
    EXPECT_EQ(f.Lauf().Daten(), Spielerdaten{});
}

TEST(HauptfensterStart, DatenLiegenImArbeitsverzeichnis) {
    Temp_Ordner o;
    const std::filesystem::path vorher = std::filesystem::current_path();
    // Without a folder argument the window uses the working directory; it is restored afterwards
    // so that later tests are unaffected.
    std::filesystem::current_path(o.Pfad());
    {
        frm_Varnel f(std::make_unique<Feste_Ziehungen>());
        // The constructor already writes a default record when none exists.
        EXPECT_EQ(o.Lesen("Gorma_.dat"), "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n");
        f.Lauf().Daten().remis_partien = 5;
        // The inner block destroys the window before the final read and before the directory is
        // changed back.
        f.Elemente().mnu_exit->trigger();
    }
    std::filesystem::current_path(vorher);
    EXPECT_EQ(o.Lesen("Gorma_.dat"), "0\r\n0\r\n5\r\n0\r\n0\r\n5000\r\n0\r\n");
}

TEST(Symbol, FuenfSaeulenAusPunktenOhneEcken) {
    const QImage s = Varnel_Symbol();
    ASSERT_EQ(s.size(), QSize(32, 32));
    struct Punkt {
        int x, y;
        QRgb Farbe;
    };
    const QRgb Rot = qRgb(255, 0, 0), Schwarz = qRgb(0, 0, 0), Weiss = qRgb(255, 255, 255);
    for (const Punkt& p : {
             Punkt{3, 29, Schwarz},
             Punkt{2, 28, Weiss},
             Punkt{5, 31, Weiss},  // corners white
             Punkt{3, 14, Rot},
             Punkt{4, 12, Weiss},  // column 1 top
             Punkt{9, 29, Rot},
             Punkt{9, 24, Rot},
             Punkt{9, 19, Schwarz},
             Punkt{9, 14, Weiss},
             Punkt{15, 19, Rot},
             Punkt{21, 29, Rot},
             Punkt{21, 24, Weiss},
             Punkt{27, 29, Rot},
             Punkt{27, 14, Schwarz},
             Punkt{0, 0, Weiss},
         }) {
        // The mask drops the alpha channel, so only the colour is compared.
        EXPECT_EQ(s.pixel(p.x, p.y) & 0xffffff, p.Farbe & 0xffffff) << p.x << ", " << p.y;
    }
}

}  // namespace
