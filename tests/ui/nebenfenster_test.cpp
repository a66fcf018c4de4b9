// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics and money windows, driven through the real widgets of a main window.

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <functional>

#include "fenster_fixture.h"
#include "ui/canvas/standardfarben.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/frm_geldregeln.h"
#include "ui/windows/frm_statistik.h"

namespace {

std::string S(const QString& q) {
    return q.toStdString();
}

class Nebenfenster_test : public Fenstertest {
protected:
    frm_Statistik& Statistik() { return F->Fenster().Statistikfenster(); }
    frm_Geld& Geld() { return F->Fenster().Geldfenster(); }

    std::string Zahlen() {
        QStringList z;
        for (int i = 0; i <= 4; ++i) z << Statistik().lbl_Anzahl(i)->text();
        return S(z.join("|"));
    }

    // The statistics window shown the way the game shows it, modally, and closed by its OK;
    // what it showed is handed back.
    std::string Statistik_ansehen() {
        std::string Gesehen;
        Beim_naechsten_Modal([&](QWidget* m) {
            EXPECT_EQ(m, &Statistik());
            Gesehen = Zahlen();
            Statistik().cmd_OK->click();
        });
        F->Elemente().mnu_Statistik->trigger();
        return Gesehen;
    }
};

TEST_F(Nebenfenster_test, StatistikZahlenUndProzent) {
    struct Fall {
        std::int32_t gewonnen, verloren, remis, gespeichert;
        const char* Sprache;
        const char* Erwartet;  // lbl_Anzahl(0) to (4)
    };
    for (const Fall& f : {
             Fall{0, 0, 0, 0, "C", " 0| 0| 0| 0|.00"},
             Fall{1, 1, 1, 3, "C", " 1| 1| 1| 3|50.00"},
             Fall{2, 1, 0, 3, "C", " 2| 1| 0| 3|66.67"},
             Fall{1, 2, 0, 3, "C", " 1| 2| 0| 3|33.33"},
             Fall{1, 0, 1, 2, "C", " 1| 0| 1| 2|75.00"},
             Fall{0, 0, 1, 1, "C", " 0| 0| 1| 1|50.00"},
             Fall{3, 0, 0, 3, "C", " 3| 0| 0| 3|100.00"},
             // 3.125 exactly: halfway between two hundredths rounds away from zero.
             Fall{1, 31, 0, 32, "C", " 1| 31| 0| 32|3.13"},
             Fall{2, 1, 0, 3, "de_DE", " 2| 1| 0| 3|66,67"},
             Fall{0, 0, 0, 0, "de_DE", " 0| 0| 0| 0|,00"},
             // A stored total that disagrees with the counts shows, and keeps, their sum.
             Fall{1, 1, 1, 99, "C", " 1| 1| 1| 3|50.00"},
             // Edited files: a negative count, and sums at the 32-bit limit, without overflow.
             Fall{-2, 0, 4, 0, "C", "-2| 0| 4| 2|.00"},
             Fall{2147483647, 5, 0, 0, "C", " 2147483647| 5| 0| 2147483647|100.00"},
         }) {
        QLocale::setDefault(QLocale(QString::fromLatin1(f.Sprache)));
        F->Lauf().Daten().gewonnene_partien = f.gewonnen;
        F->Lauf().Daten().verlorene_partien = f.verloren;
        F->Lauf().Daten().remis_partien = f.remis;
        F->Lauf().Daten().gesamte_partien = f.gespeichert;
        EXPECT_EQ(Statistik_ansehen(), f.Erwartet)
            << f.gewonnen << "/" << f.verloren << "/" << f.remis << " " << f.Sprache;
        EXPECT_EQ(S(Statistik().lbl_Anzahl(3)->text()).substr(1),
                  std::to_string(F->Lauf().Daten().gesamte_partien))
            << "the record keeps the total shown";
    }
    QLocale::setDefault(QLocale::c());
}

TEST_F(Nebenfenster_test, StatistikEntwurf) {
    frm_Statistik& s = Statistik();
    EXPECT_EQ(S(s.windowTitle()), "Statistik");
    EXPECT_EQ(s.Innen()->size(), QSize(351, 155));
    EXPECT_EQ(s.minimumSize(), s.maximumSize());
    EXPECT_FALSE(s.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QStringList Titel;
    for (int i = 1; i <= 5; ++i) Titel << s.lbl_Spiele(i)->text();
    EXPECT_EQ(S(Titel.join("|")), "gewonnen:|verloren:|remis:|Spiele:|Prozent:");
    EXPECT_EQ(S(s.cmd_loeschen->text()), "&Löschen");
    EXPECT_EQ(S(s.cmd_OK->text()), "&OK");

    struct Farbe {
        QLabel* l;
        QColor Soll;
    };
    for (const Farbe& f :
         {Farbe{s.lbl_Spiele(1), {255, 0, 0}}, Farbe{s.lbl_Spiele(4), {0, 128, 0}},
          Farbe{s.lbl_Anzahl(3), {128, 128, 0}}, Farbe{s.lbl_Anzahl(1), {0, 0, 255}},
          Farbe{s.lbl_Anzahl(2), Standardfarbe::Text}}) {
        EXPECT_EQ(f.l->palette().color(QPalette::WindowText), f.Soll) << S(f.l->text());
    }
    EXPECT_EQ(s.lbl_Anzahl(0)->geometry(), QRect(88, 8, 49, 17));
    EXPECT_EQ(s.lbl_Anzahl(4)->geometry(), QRect(88, 96, 49, 17));
    EXPECT_TRUE(s.lbl_Anzahl(0)->alignment() & Qt::AlignRight);
    EXPECT_TRUE(s.lbl_Spiele(1)->font().bold());
    EXPECT_FALSE(s.lbl_Spiele(5)->font().bold()) << "the percentage row has the standard font";
    EXPECT_FALSE(s.cmd_loeschen->font().bold());
    EXPECT_EQ(s.Bild->geometry(), QRect(152, 8, 193, 137));
    EXPECT_EQ(s.Line1->geometry(), QRect(8, 88, 137, 1));
    EXPECT_EQ(s.cmd_OK->nextInFocusChain(), s.cmd_loeschen);
    EXPECT_EQ(s.cmd_loeschen->nextInFocusChain(), s.Bild);

    // OK has the focus at the first showing, and Enter there hides the window.
    Beim_naechsten_Modal([&](QWidget*) {
        EXPECT_EQ(s.focusWidget(), s.cmd_OK);
        QTest::keyClick(s.focusWidget(), Qt::Key_Return);
    });
    F->Elemente().mnu_Statistik->trigger();
    EXPECT_FALSE(s.isVisible());
}

// Enter and Space act on the control that has the focus, and only there: no button is the
// window's default, so Enter on the chart leaves the window up and the counts as they are.
TEST_F(Nebenfenster_test, StatistikTastenWirkenAufDenFokus) {
    struct Fall {
        int Tabs;  // from OK: 1 the clear button, 2 the chart
        Qt::Key Taste;
        bool versteckt, geloescht;
    };
    for (const Fall& f : {
             Fall{0, Qt::Key_Return, true, false},
             Fall{0, Qt::Key_Space, true, false},
             Fall{1, Qt::Key_Return, false, true},
             Fall{1, Qt::Key_Space, false, true},
             Fall{2, Qt::Key_Return, false, false},
             Fall{2, Qt::Key_Enter, false, false},
             Fall{2, Qt::Key_Space, false, false},
         }) {
        F->Lauf().Daten() = {2, 1, 0, 3, 0, 5000, 0};
        frm_Statistik& s = Statistik();
        s.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.cmd_OK->setFocus();
        for (int i = 0; i < f.Tabs; ++i) QTest::keyClick(s.windowHandle(), Qt::Key_Tab);
        const char* Fokus[] = {"OK", "clear", "chart"};
        const std::string Fall_ = std::string(Fokus[f.Tabs]) + " " + std::to_string(f.Taste);
        EXPECT_FALSE(s.cmd_OK->isDefault() || s.cmd_loeschen->isDefault()) << Fall_;
        QTest::keyClick(s.windowHandle(), f.Taste);
        EXPECT_EQ(!s.isVisible(), f.versteckt) << Fall_;
        EXPECT_EQ(F->Lauf().Daten().gewonnene_partien == 0, f.geloescht) << Fall_;
        s.hide();
    }
}

// The window comes up by itself after every game, and a player dismisses it by habit with Enter
// or Space pressed at once: whichever way it was shown, and whatever had the focus the last time,
// that press lands on OK and the counts stay. Only the clear button clears them.
TEST_F(Nebenfenster_test, StatistikJedesZeigenBeginntAufOK) {
    enum class Anlass { Spielende, Menue, Nach_dem_Loeschen };
    struct Fall {
        Anlass Wie;
        Qt::Key Taste;
    };
    const char* Namen[] = {"after a game", "by the menu", "after the clear was used"};
    for (const Fall& f :
         {Fall{Anlass::Spielende, Qt::Key_Return}, Fall{Anlass::Spielende, Qt::Key_Space},
          Fall{Anlass::Menue, Qt::Key_Return}, Fall{Anlass::Menue, Qt::Key_Space},
          Fall{Anlass::Nach_dem_Loeschen, Qt::Key_Return},
          Fall{Anlass::Nach_dem_Loeschen, Qt::Key_Space}}) {
        const std::string Fall_ =
            std::string(Namen[int(f.Wie)]) + (f.Taste == Qt::Key_Space ? ", Space" : ", Enter");
        frm_Statistik& s = Statistik();
        if (f.Wie == Anlass::Nach_dem_Loeschen) {
            // A showing in which the clear was used, by key, leaving the focus on it.
            F->Lauf().Daten() = {2, 1, 0, 3, 5000, 0, 0};
            Beim_naechsten_Modal([&](QWidget*) {
                ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
                QTest::keyClick(s.windowHandle(), Qt::Key_Tab);
                QTest::keyClick(s.windowHandle(), Qt::Key_Space);
                EXPECT_EQ(s.focusWidget(), s.cmd_loeschen) << Fall_;
                s.close();
            });
            F->Elemente().mnu_Statistik->trigger();
            ASSERT_EQ(F->Lauf().Daten().gesamte_partien, 0) << "the clear, by key: " << Fall_;
        }
        F->Lauf().Zustand() = {};
        F->Lauf().Daten() = {2, 1, 0, 3, 5000, 0, 0};
        bool Gezeigt = false;
        Beim_naechsten_Modal([&](QWidget* m) {
            Gezeigt = m == &s;
            ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
            EXPECT_EQ(s.focusWidget(), s.cmd_OK) << Fall_;
            QTest::keyClick(s.windowHandle(), f.Taste);
            if (s.isVisible()) s.close();  // the test goes on if the key did not close it
        });
        if (f.Wie == Anlass::Spielende) {
            // Lost: three blue stones in the base row and a throw that drops the fourth.
            for (int Spalte = 1; Spalte <= 3; ++Spalte)
                F->Lauf().Zustand().Feld_Wuerfel.setzen(9, Spalte);
            Werfen({{{2, 4}, {1, 9}, {3, 8}}});
        } else {
            F->Elemente().mnu_Statistik->trigger();
        }
        EXPECT_TRUE(Gezeigt) << Fall_;
        EXPECT_FALSE(s.isVisible()) << Fall_;
        const Spielerdaten& D = F->Lauf().Daten();
        const int Verloren = f.Wie == Anlass::Spielende ? 2 : 1;
        EXPECT_EQ(std::tuple(D.gewonnene_partien, D.verlorene_partien, D.gesamte_partien),
                  std::tuple(2, Verloren, 2 + Verloren))
            << "the counts after " << Fall_;
    }
}

// The chart on its y-up scale: x from -0.8 to 3.5, y from 1.1 down to -0.1.
TEST_F(Nebenfenster_test, StatistikBalken) {
    const auto Punkt = [](const QImage& Bild, double x, double y) {
        const double dpr = Bild.devicePixelRatio();
        const double px = (x + 0.8) / 4.3 * 193, py = (1.1 - y) / 1.2 * 137;
        return Bild.pixelColor(int(px * dpr), int(py * dpr)).name().toStdString();
    };
    const std::string Rot = "#ff0000", Blau = "#0000ff", Schwarz = "#000000", Grund = "#80ffff";
    struct Fall {
        std::int32_t gewonnen, verloren, remis;
        // Inside each bar near its foot, and above the height a third would reach.
        std::string Rot_unten, Blau_unten, Schwarz_unten, ueber_einem_Drittel;
        std::string Rot_oben;  // near the top of a full red bar
    };
    for (const Fall& f : {
             Fall{1, 1, 1, Rot, Blau, Schwarz, Grund, Grund},
             Fall{3, 0, 0, Rot, Grund, Grund, Rot, Rot},
             Fall{0, 0, 0, Grund, Grund, Grund, Grund, Grund},
         }) {
        F->Lauf().Daten().gewonnene_partien = f.gewonnen;
        F->Lauf().Daten().verlorene_partien = f.verloren;
        F->Lauf().Daten().remis_partien = f.remis;
        QImage Bild;
        Beim_naechsten_Modal([&](QWidget*) {
            Bild = Statistik().Bild->grab().toImage();
            Statistik().cmd_OK->click();
        });
        F->Elemente().mnu_Statistik->trigger();
        const std::string Fall_ = std::to_string(f.gewonnen) + "/" + std::to_string(f.verloren) +
                                  "/" + std::to_string(f.remis);
        EXPECT_EQ(Punkt(Bild, 0.3, 0.1), f.Rot_unten) << Fall_;
        EXPECT_EQ(Punkt(Bild, 1.7, 0.1), f.Blau_unten) << Fall_;
        EXPECT_EQ(Punkt(Bild, 2.5, 0.1), f.Schwarz_unten) << Fall_;
        EXPECT_EQ(Punkt(Bild, 0.3, 0.42), f.ueber_einem_Drittel) << Fall_;
        EXPECT_EQ(Punkt(Bild, 0.3, 0.95), f.Rot_oben) << Fall_;
        EXPECT_EQ(Punkt(Bild, 3.3, 0.5), Grund) << "right of the bars: " << Fall_;
        if (f.gewonnen + f.verloren + f.remis > 0) {
            // The quarter line crosses the blue bar's field, the ruler stands on x = 1.
            EXPECT_EQ(Punkt(Bild, 1.7, 0.25), Schwarz) << Fall_;
            EXPECT_EQ(Punkt(Bild, 1.0, 0.6), Schwarz) << Fall_;
        }
    }
}

TEST_F(Nebenfenster_test, StatistikLoeschenSchreibtTovi) {
    F->Lauf().Daten() = {3, 1, 2, 6, 4960, 40, 7};
    Ordner.Schreiben("Gorma_.dat", "1\r\n2\r\n3\r\n6\r\n0\r\n5000\r\n0\r\n");
    const std::string Gorma = Ordner.Lesen("Gorma_.dat");
    QImage Bild;
    Beim_naechsten_Modal([&](QWidget*) {
        Statistik().cmd_loeschen->click();
        EXPECT_TRUE(Statistik().isVisible()) << "the clear asks nothing and the window stays";
        EXPECT_EQ(Zahlen(), " 0| 0| 0| 0|.00");
        Bild = Statistik().Bild->grab().toImage();
        Statistik().cmd_OK->click();
    });
    F->Elemente().mnu_Statistik->trigger();
    EXPECT_EQ(Ordner.Lesen("Tovi_.dat"), "0\r\n0\r\n0\r\n0\r\n40\r\n4960\r\n0\r\n");
    EXPECT_EQ(Ordner.Lesen("Gorma_.dat"), Gorma);
    EXPECT_EQ(F->Lauf().Daten(), (Spielerdaten{0, 0, 0, 0, 4960, 40, 0}));
    EXPECT_EQ(Bild.pixelColor(Bild.width() / 4, Bild.height() - 4), QColor(128, 255, 255))
        << "the chart is erased";
    EXPECT_TRUE(Hinweise.isEmpty());
}

TEST_F(Nebenfenster_test, StatistikLoeschenMitFehlgeschlagenemSchreiben) {
    F->Lauf().Daten() = {3, 1, 2, 6, 4960, 40, 7};
    std::filesystem::create_directory(Ordner / "Tovi_.dat");  // cannot be written as a file
    const std::string Gorma = Ordner.Lesen("Gorma_.dat");
    Beim_naechsten_Modal([&](QWidget*) {
        Statistik().cmd_loeschen->click();
        Statistik().cmd_OK->click();
    });
    F->Elemente().mnu_Statistik->trigger();
    EXPECT_EQ(F->Lauf().Daten(), (Spielerdaten{0, 0, 0, 0, 4960, 40, 0}))
        << "the counts are cleared";
    EXPECT_EQ(Ordner.Lesen("Gorma_.dat"), Gorma);
    ASSERT_EQ(Hinweise.size(), 1);
    EXPECT_TRUE(Hinweise[0].contains("Tovi_.dat")) << S(Hinweise[0]);
}

// Mouse actions on the money window, given to its window so that Qt forms the events as it does
// for a real mouse: L left click on the stake button, R right click, M middle click, D a quick
// double click with the left button, E one with the right button, C the clear button, O OK.
TEST_F(Nebenfenster_test, EinsatzFolgen) {
    struct Fall {
        std::int32_t Einsatz, Kredit;
        const char* Folge;
        std::int32_t Einsatz_danach;
        bool Meldung, sichtbar;
    };
    for (const Fall& f : {
             Fall{0, 5000, "L", 10, false, true},
             Fall{0, 5000, "LR", 0, false, true},
             Fall{0, 5000, "LRR", 0, false, true},
             Fall{0, 5000, "LO", 10, false, false},
             Fall{5, 5000, "R", 5, false, true},
             Fall{5, 5000, "L", 15, false, true},
             Fall{50, 5000, "M", 50, false, true},
             // Both presses of a quick double click count, with either button.
             Fall{0, 5000, "LD", 30, false, true},
             Fall{60, 5000, "E", 40, false, true},
             Fall{10, 5000, "E", 0, false, true},
             Fall{5000, 5000, "D", 5010, true, true},
             Fall{5000, 5000, "L", 5010, false, true},
             Fall{5000, 5000, "LL", 5010, true, true},
             Fall{5000, 5000, "LLO", 5010, true, true},
             Fall{5000, 5000, "LLOR", 5000, false, true},
             Fall{5000, 5000, "LLORO", 5000, false, false},
             Fall{0, 0, "O", 0, false, false},
             Fall{0, 0, "L", 10, false, true},
             Fall{0, 0, "LO", 10, true, true},
             Fall{30, 20, "LR", 20, false, true},
             Fall{30, 10, "LR", 20, true, true},
             Fall{30, 10, "LC", 0, false, true},
             // A stake from an edited file at the 32-bit limit is not wrapped round.
             Fall{2147483647 - 5, 2147483647, "L", 2147483647, false, true},
         }) {
        F->Lauf().Daten().Einsatz = f.Einsatz;
        F->Lauf().Daten().Kredit = f.Kredit;
        frm_Geld& g = Geld();
        g.lbl_Meldg->clear();
        g.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
        QWindow* Fenster = g.windowHandle();
        const auto Mitte = [&](QWidget* w) { return w->mapTo(&g, w->rect().center()); };
        const auto Einsatz = [&](Qt::MouseButton Taste, bool Doppelt = false) {
            if (Doppelt)
                QTest::mouseDClick(Fenster, Taste, {}, Mitte(g.cmd_Einsatz));
            else
                QTest::mouseClick(Fenster, Taste, {}, Mitte(g.cmd_Einsatz));
        };
        for (const char* c = f.Folge; *c != '\0'; ++c) {
            switch (*c) {
                case 'L':
                    Einsatz(Qt::LeftButton);
                    break;
                case 'R':
                    Einsatz(Qt::RightButton);
                    break;
                case 'M':
                    Einsatz(Qt::MiddleButton);
                    break;
                case 'D':
                    Einsatz(Qt::LeftButton, true);
                    break;
                case 'E':
                    Einsatz(Qt::RightButton, true);
                    break;
                case 'C':
                    QTest::mouseClick(Fenster, Qt::LeftButton, {}, Mitte(g.cmd_Loeschen));
                    break;
                case 'O':
                    QTest::mouseClick(Fenster, Qt::LeftButton, {}, Mitte(g.cmd_OK));
                    break;
            }
        }
        const std::string Fall_ =
            std::to_string(f.Einsatz) + "/" + std::to_string(f.Kredit) + " " + f.Folge;
        EXPECT_EQ(F->Lauf().Daten().Einsatz, f.Einsatz_danach) << Fall_;
        EXPECT_EQ(S(g.txt_Einsatz->text()), std::to_string(f.Einsatz_danach)) << Fall_;
        EXPECT_EQ(S(g.lbl_Meldg->text()), f.Meldung ? "Einsatz zu hoch!!!" : "") << Fall_;
        EXPECT_EQ(g.isVisible(), f.sichtbar) << Fall_;
        EXPECT_EQ(F->Lauf().Daten().Kredit, f.Kredit) << Fall_;
        g.hide();
    }
}

TEST_F(Nebenfenster_test, GeldEntwurfUndAnzeige) {
    F->Lauf().Daten().Einsatz = 0;
    F->Lauf().Daten().Kredit = 5000;
    frm_Geld& g = Geld();
    g.show();
    EXPECT_EQ(S(g.windowTitle()), "Tovi - Win");
    EXPECT_EQ(g.Innen()->size(), QSize(292, 155));
    EXPECT_EQ(S(g.mnu_GeldRegeln->text()), "&Spiel-Regeln");
    EXPECT_EQ(S(g.txt_Einsatz->text()), "0") << "bare digits, no blank";
    EXPECT_EQ(S(g.txt_Kredit->text()), "5000");
    EXPECT_FALSE(g.txt_Einsatz->isEnabled());
    EXPECT_EQ(g.focusWidget(), g.cmd_Einsatz);
    EXPECT_EQ(g.cmd_Einsatz->nextInFocusChain(), g.cmd_OK);
    EXPECT_EQ(g.cmd_OK->nextInFocusChain(), g.cmd_Loeschen);
    EXPECT_EQ(g.cmd_OK->geometry(), QRect(144, 88, 137, 49));

    // Enter on the focused stake button raises the stake like a click.
    QTest::keyClick(g.cmd_Einsatz, Qt::Key_Return);
    EXPECT_EQ(F->Lauf().Daten().Einsatz, 10);

    // The client area is dark blue, the menu bar keeps the standard face; the buttons and the
    // boxes show their designed colours, the amounts in black.
    const QImage Innen = g.Innen()->grab().toImage();
    const double d = Innen.devicePixelRatio();
    const auto Bei = [&](QWidget* w, int x, int y) {
        const QPoint p = w->mapTo(g.Innen(), QPoint(x, y));
        return Innen.pixelColor(int(p.x() * d), int(p.y() * d)).name().toStdString();
    };
    EXPECT_EQ(Bei(g.Innen(), 2, 140), "#000040");
    EXPECT_EQ(Bei(g.cmd_Einsatz, 6, 4), "#c00000");
    EXPECT_EQ(Bei(g.cmd_Loeschen, 6, 4), "#808000");
    EXPECT_EQ(Bei(g.cmd_OK, 6, 4), "#c000c0");
    EXPECT_EQ(Bei(g.txt_Kredit, 6, 6), "#808080");
    bool Schwarze_Ziffern = false;
    const QImage Kredit = g.txt_Kredit->grab().toImage();
    for (int x = Kredit.width() / 2; x < Kredit.width() - 4; ++x)
        Schwarze_Ziffern |= Kredit.pixelColor(x, Kredit.height() / 2) == QColor(0, 0, 0);
    EXPECT_TRUE(Schwarze_Ziffern) << "the disabled box keeps black digits";
    const QImage Leiste = g.Menueleiste()->grab().toImage();
    EXPECT_EQ(Leiste.pixelColor(Leiste.width() - 2, Leiste.height() / 2), Standardfarbe::Flaeche);
}

// Close box and Esc only hide. (Where the frames stand is the window manager's to show:
// tests/e2e/desktop.sh, under openbox.)
TEST_F(Nebenfenster_test, SchliessenVerstecktNur) {
    Geld().show();
    QTest::keyClick(&Geld(), Qt::Key_Escape);
    EXPECT_FALSE(Geld().isVisible());
    Geld().show();
    Geld().close();
    EXPECT_FALSE(Geld().isVisible());
    EXPECT_EQ(&Geld(), &F->Fenster().Geldfenster()) << "the window lives on";
}

TEST_F(Nebenfenster_test, GeldregelnHinUndZurueckAusModalerAnzeige) {
    bool Modal_zurueck = false;
    Beim_naechsten_Modal([&](QWidget* m) {
        ASSERT_EQ(m, &Geld());
        Geld().mnu_GeldRegeln->trigger();
    });
    F->Elemente().mnu_Geld->trigger();  // returns once the money window is hidden
    Modal_zurueck = true;
    EXPECT_TRUE(Modal_zurueck);
    EXPECT_FALSE(Geld().isVisible());
    frm_GeldRegeln& r = F->Fenster().Geldregelfenster();
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the rules are modeless";
    EXPECT_EQ(S(r.windowTitle()), "Regeln");
    EXPECT_EQ(r.Innen()->size(), QSize(320, 114));

    r.cmd_OK->click();
    EXPECT_FALSE(r.isVisible());
    EXPECT_TRUE(Geld().isVisible());
    EXPECT_FALSE(Geld().isModal()) << "back, but modeless";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Nebenfenster_test, VerlorenMitEinsatz) {
    F->Lauf().Daten().Einsatz = 50;
    for (int Spalte = 1; Spalte <= 3; ++Spalte) F->Lauf().Zustand().Feld_Wuerfel.setzen(9, Spalte);
    std::string Statistik_sah, Geld_sah;
    bool Geld_modal = false;
    Beim_naechsten_Modal([&](QWidget* m) {
        Statistik_sah = Zahlen();
        EXPECT_EQ(m, &Statistik());
        Statistik().cmd_OK->click();
        Beim_naechsten_Modal([&](QWidget* m2) {
            Geld_modal = m2 == &Geld();
            Geld_sah = S(Geld().txt_Kredit->text());
            Geld().cmd_OK->click();
        });
    });
    Werfen({{{2, 4}, {1, 9}, {3, 8}}});
    EXPECT_EQ(Statistik_sah, " 0| 1| 0| 1|.00");
    EXPECT_TRUE(Geld_modal);
    EXPECT_EQ(Geld_sah, "4950");
    EXPECT_EQ(F->Lauf().Daten().Kredit, 4950);
    EXPECT_FALSE(F->Lauf().Zustand().Spieler) << "a new game";
}

TEST_F(Nebenfenster_test, GewonnenMitEinsatzDannWeiterwerfen) {
    F->Lauf().Daten().Einsatz = 50;
    for (int Spalte = 1; Spalte <= 4; ++Spalte) F->Lauf().Zustand().Feld_Spieler.setzen(9, Spalte);
    F->Lauf().Zustand().Spieler = true;
    Beim_naechsten_Modal([&](QWidget*) { Statistik().cmd_OK->click(); });
    Klicken(9, 5);
    EXPECT_EQ(F->Lauf().Daten().gewonnene_partien, 1);
    EXPECT_EQ(F->Lauf().Daten().Kredit, 5050);
    EXPECT_TRUE(Geld().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "modeless after a win";
    EXPECT_EQ(S(Geld().txt_Kredit->text()), "5050");

    Werfen({{{1, 1}, {2, 3}, {3, 8}}});
    EXPECT_TRUE(F->Lauf().Zustand().Spieler) << "the next throw works with the money window open";

    // A modal showing while it is open modelessly shows it anew, modally, and returns.
    bool Modal = false;
    F->Lauf().Daten().Kredit = 5100;
    Beim_naechsten_Modal([&](QWidget* m) {
        Modal = m == &Geld();
        EXPECT_EQ(S(Geld().txt_Kredit->text()), "5100");
        Geld().cmd_OK->click();
    });
    F->Geld_zeigen(true);
    EXPECT_TRUE(Modal);
    EXPECT_FALSE(Geld().isVisible());
}

TEST_F(Nebenfenster_test, GrosserGewinnZeigtDenZurueckgesetztenStand) {
    F->Lauf().Daten().Kredit = 4999990;
    F->Lauf().Daten().Einsatz = 50;
    Geld().show();
    for (int Spalte = 1; Spalte <= 4; ++Spalte) F->Lauf().Zustand().Feld_Spieler.setzen(9, Spalte);
    F->Lauf().Zustand().Spieler = true;
    Beim_naechsten_Modal([&](QWidget*) { Statistik().cmd_OK->click(); });
    Klicken(9, 5);
    EXPECT_EQ(F->Lauf().Daten(), Spielerdaten{});
    EXPECT_EQ(S(Geld().txt_Kredit->text()), "5000");
    EXPECT_EQ(S(Geld().txt_Einsatz->text()), "0");
}

// Run only by the test below, in a process of its own: loses a game with a stake, says where
// its record is once the statistics of that game are up, and waits there to be killed.
TEST_F(Nebenfenster_test, DISABLED_VerliertUndWartetAufDenKill) {
    F->Lauf().Daten().Einsatz = 50;
    for (int Spalte = 1; Spalte <= 3; ++Spalte) F->Lauf().Zustand().Feld_Wuerfel.setzen(9, Spalte);
    Beim_naechsten_Modal([&](QWidget*) {
        std::printf("\nSPIELSTAND %s\n", (Ordner / "Gorma_.dat").c_str());
        std::fflush(stdout);
        for (;;) ::pause();
    });
    Werfen({{{2, 4}, {1, 9}, {3, 8}}});
}

// A game killed while its end shows the statistics has already reached the file: counted, with
// the games in all those statistics show, its stake settled, exactly what the exit would have
// written then.
TEST(Spielende, KillNachDemSpielendeVerliertNichts) {
    QProcess Spieler;
    Spieler.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_also_run_disabled_tests",
                   "--gtest_filter=Nebenfenster_test.DISABLED_VerliertUndWartetAufDenKill"});
    QString Datei;
    while (Datei.isEmpty() && Spieler.waitForReadyRead(60000)) {
        while (Spieler.canReadLine()) {
            const QString Zeile = QString::fromLocal8Bit(Spieler.readLine()).trimmed();
            if (Zeile.startsWith("SPIELSTAND ")) Datei = Zeile.mid(11);
        }
    }
    ASSERT_FALSE(Datei.isEmpty()) << "the game did not reach its end";
    Spieler.kill();
    ASSERT_TRUE(Spieler.waitForFinished());
    EXPECT_EQ(Spieler.exitStatus(), QProcess::CrashExit);

    std::ifstream f(Datei.toStdString(), std::ios::binary);
    const std::string Inhalt{std::istreambuf_iterator<char>(f), {}};
    std::filesystem::remove_all(std::filesystem::path(Datei.toStdString()).parent_path());
    EXPECT_EQ(Inhalt, Dateiinhalt(Spielerdaten{0, 1, 0, 1, 4950, 50, 0}));
}

// A money window left open takes stake changes in the middle of a game, and the engine uses the
// stake of the moment; from a game's decided outcome until its stake is settled the stake stands,
// even against the clicks that pending events bring in. (Before the test that closes the main
// window: after that, modal windows return at once.)
TEST_F(Nebenfenster_test, EinsatzFreiImSpielFestBisZurAbrechnung) {
    F->Lauf().Daten().Einsatz = 110;
    F->Lauf().Daten().Kredit = 100;
    for (int Spalte = 1; Spalte <= 3; ++Spalte) F->Lauf().Zustand().Feld_Wuerfel.setzen(9, Spalte);
    frm_Geld& g = Geld();
    const auto Klick = [&](QWidget* Knopf, Qt::MouseButton Taste) {
        QTest::mouseClick(g.windowHandle(), Taste, {}, Knopf->mapTo(&g, Knopf->rect().center()));
        QCoreApplication::processEvents();
    };

    F->Elemente().cmd_Wuerfeln->click();  // refused: the stake is above the credit
    QCoreApplication::processEvents();
    ASSERT_TRUE(g.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    // Tests before may have left a button held down (a press without its release); a held
    // button would send every later press to the widget that took the first one.
    for (const Qt::MouseButton Taste : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mouseRelease(g.windowHandle(), Taste, {}, g.txt_Kredit->geometry().center());
    Klick(g.cmd_Einsatz, Qt::RightButton);
    ASSERT_EQ(F->Lauf().Daten().Einsatz, 100);

    Werfen({{{2, 5}, {1, 6}, {3, 7}}});
    ASSERT_TRUE(F->Lauf().Zustand().Spieler) << "the throw went ahead";
    EXPECT_TRUE(g.cmd_Einsatz->isEnabled() && g.cmd_Loeschen->isEnabled()) << "in the game";
    Klick(g.cmd_Einsatz, Qt::RightButton);
    Klick(g.cmd_Einsatz, Qt::RightButton);
    Klick(g.cmd_Einsatz, Qt::LeftButton);
    EXPECT_EQ(F->Lauf().Daten().Einsatz, 90) << "changed in the middle of the game";
    Klicken(8, 1);
    Klicken(8, 3);

    // The losing throw lets pending events run between the booked loss and the settling: the
    // clicks they bring find the stake buttons closed.
    bool Im_Spielende = false;
    QTimer::singleShot(0, &g, [&] {
        Im_Spielende = F->Lauf().Einsatz_steht();
        for (QWidget* k :
             {static_cast<QWidget*>(g.cmd_Einsatz), static_cast<QWidget*>(g.cmd_Loeschen)}) {
            EXPECT_FALSE(k->isEnabled());
            for (const Qt::MouseButton Taste : {Qt::LeftButton, Qt::RightButton}) Klick(k, Taste);
        }
        QTest::keyClick(g.windowHandle(), Qt::Key_Minus);
        EXPECT_EQ(F->Lauf().Daten().Einsatz, 90);
        EXPECT_TRUE(g.cmd_OK->isEnabled());
        EXPECT_TRUE(g.mnu_GeldRegeln->isEnabled());
    });
    bool Statistik_fest = false;
    std::string Kredit_beim_Geld;
    Beim_naechsten_Modal([&](QWidget*) {
        Statistik_fest = !g.cmd_Einsatz->isEnabled() && !g.cmd_Loeschen->isEnabled();
        Statistik().cmd_OK->click();
        // Settled: the money window of the loss insists on a stake the credit covers.
        Beim_naechsten_Modal([&](QWidget* m) {
            EXPECT_EQ(m, &g);
            Kredit_beim_Geld = S(g.txt_Kredit->text());
            EXPECT_TRUE(g.cmd_Loeschen->isEnabled());
            Klick(g.cmd_Loeschen, Qt::LeftButton);
            g.cmd_OK->click();
            if (g.isVisible()) g.close();  // never leave the test hanging in the modal window
        });
    });
    Werfen({{{2, 4}, {1, 9}, {3, 8}}});
    EXPECT_TRUE(Im_Spielende) << "the pending events ran before the settling";
    EXPECT_TRUE(Statistik_fest) << "while the statistics of the ended game are up";
    EXPECT_EQ(F->Lauf().Daten().verlorene_partien, 1);
    EXPECT_EQ(Kredit_beim_Geld, "10") << "the stake of the moment was settled";
    EXPECT_EQ(F->Lauf().Daten().Kredit, 10);
    EXPECT_EQ(F->Lauf().Daten().Einsatz, 0);
    const auto Datei = Dateiinhalt_lesen(Ordner.Lesen("Gorma_.dat"));
    ASSERT_TRUE(Datei);
    EXPECT_EQ(Datei->Kredit, 10);
    EXPECT_EQ(Datei->Einsatz, 0) << "the cleared stake reached the file as the window closed";
    EXPECT_EQ(Datei->gesamte_partien, 1);
    EXPECT_TRUE(g.cmd_Einsatz->isEnabled()) << "a new game";
}

// Enter and the space bar on the money window's first showing raise the stake, however the
// window came to be made and whatever the game did to its buttons while it was hidden.
TEST_F(Nebenfenster_test, GeldfensterFokusBeimZeigen) {
    enum class Entstanden { Menue, Wurf, Abgelehnt };
    enum class Ende { keins, verloren, gewonnen };
    struct Fall {
        Entstanden Wie;
        Ende Spiel;
        Qt::Key Taste;
    };
    std::vector<Fall> Faelle;
    for (const Entstanden w : {Entstanden::Menue, Entstanden::Wurf, Entstanden::Abgelehnt})
        for (const Ende e : {Ende::keins, Ende::verloren, Ende::gewonnen})
            for (const Qt::Key t : {Qt::Key_Return, Qt::Key_Space}) Faelle.push_back({w, e, t});

    for (const Fall& f : Faelle) {
        Oeffnen();  // a new main window: its money window is yet to be made
        F->Lauf().Daten().Kredit = 5000;
        const std::string Fall_ = "made " + std::to_string(int(f.Wie)) + ", ended " +
                                  std::to_string(int(f.Spiel)) + ", key " + std::to_string(f.Taste);
        F->Lauf().Daten().Einsatz = 50;
        frm_Geld* g = nullptr;
        // Presses the key where the focus is; the stake goes up and the window stays.
        const auto Pruefen = [&] {
            g = &Geld();
            const std::int32_t Vorher = F->Lauf().Daten().Einsatz;
            QTest::keyClick(g->windowHandle(), f.Taste);
            EXPECT_EQ(F->Lauf().Daten().Einsatz, Vorher + 10) << Fall_;
            EXPECT_TRUE(g->isVisible()) << Fall_;
            EXPECT_EQ(g->focusWidget(), g->cmd_Einsatz) << Fall_;
        };
        switch (f.Wie) {
            case Entstanden::Menue:  // made and first shown by the money menu, modally
                Beim_naechsten_Modal([&](QWidget*) {
                    Pruefen();
                    Geld().cmd_OK->click();
                });
                F->Elemente().mnu_Geld->trigger();
                break;
            case Entstanden::Wurf:  // made hidden by a throw that went ahead
                Werfen({{{1, 1}, {2, 3}, {3, 8}}});
                F->Elemente().mnu_neu->trigger();
                break;
            case Entstanden::Abgelehnt:  // made and shown at once by a refused throw
                F->Lauf().Daten().Kredit = 40;
                F->Elemente().cmd_Wuerfeln->click();
                QCoreApplication::processEvents();
                ASSERT_TRUE(Geld().isVisible()) << Fall_;
                F->Lauf().Daten().Kredit = 5000;
                Pruefen();
                Geld().close();
                F->Elemente().mnu_neu->trigger();
                break;
        }
        switch (f.Spiel) {
            case Ende::keins:
                Beim_naechsten_Modal([&](QWidget*) {
                    Pruefen();
                    Geld().cmd_OK->click();
                });
                F->Elemente().mnu_Geld->trigger();
                break;
            case Ende::verloren:
                for (int Spalte = 1; Spalte <= 3; ++Spalte)
                    F->Lauf().Zustand().Feld_Wuerfel.setzen(9, Spalte);
                Beim_naechsten_Modal([&](QWidget*) {
                    Statistik().cmd_OK->click();
                    Beim_naechsten_Modal([&](QWidget*) {
                        Pruefen();
                        Geld().cmd_OK->click();
                    });
                });
                Werfen({{{2, 4}, {1, 9}, {3, 8}}});
                break;
            case Ende::gewonnen:
                for (int Spalte = 1; Spalte <= 4; ++Spalte)
                    F->Lauf().Zustand().Feld_Spieler.setzen(9, Spalte);
                F->Lauf().Zustand().Spieler = true;
                Beim_naechsten_Modal([&](QWidget*) { Statistik().cmd_OK->click(); });
                Klicken(9, 5);
                ASSERT_TRUE(Geld().isVisible()) << Fall_;
                Pruefen();
                break;
        }
        EXPECT_NE(g, nullptr) << Fall_;
    }
}

// A stake changed in the money window reaches the file when the window closes, by OK, the close
// box, Esc or the money rules, also in the middle of a game; a window closed with the stake it
// opened with writes nothing.
TEST_F(Nebenfenster_test, GeaenderterEinsatzErreichtDieDatei) {
    enum class Schliessen { OK, Kreuz, Esc, Regeln };
    for (const Schliessen wie :
         {Schliessen::OK, Schliessen::Kreuz, Schliessen::Esc, Schliessen::Regeln}) {
        for (const bool Im_Spiel : {false, true}) {
            Oeffnen();
            const std::string Fall_ =
                std::to_string(int(wie)) + (Im_Spiel ? " in a game" : " between games");
            F->Lauf().Daten().Einsatz = 0;
            if (Im_Spiel) Werfen({{{1, 1}, {2, 3}, {3, 8}}});
            std::filesystem::remove(Ordner / "Gorma_.dat");
            frm_Geld& g = Geld();
            F->Geld_zeigen(false);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
            g.close();
            EXPECT_FALSE(std::filesystem::exists(Ordner / "Gorma_.dat"))
                << Fall_ << ": unchanged, nothing written";

            F->Geld_zeigen(false);
            QTest::keyClick(g.windowHandle(), Qt::Key_Space);
            QTest::keyClick(g.windowHandle(), Qt::Key_Space);
            switch (wie) {
                case Schliessen::OK:
                    g.cmd_OK->click();
                    break;
                case Schliessen::Kreuz:
                    g.close();
                    break;
                case Schliessen::Esc:
                    QTest::keyClick(g.windowHandle(), Qt::Key_Escape);
                    break;
                case Schliessen::Regeln:
                    g.mnu_GeldRegeln->trigger();
                    F->Fenster().Geldregelfenster().hide();
                    break;
            }
            EXPECT_FALSE(g.isVisible()) << Fall_;
            ASSERT_TRUE(std::filesystem::exists(Ordner / "Gorma_.dat")) << Fall_;
            const auto Datei = Dateiinhalt_lesen(Ordner.Lesen("Gorma_.dat"));
            ASSERT_TRUE(Datei) << Fall_;
            EXPECT_EQ(Datei->Einsatz, 20) << Fall_;
            EXPECT_EQ(Datei->Kredit, 5000) << Fall_;
            EXPECT_TRUE(Hinweise.isEmpty()) << Fall_;
        }
    }
}

// Closing the main window while a lost game's statistics are up: the file holds the loss and
// the settled stake.
TEST_F(Nebenfenster_test, SchliessenMittenImSpielende) {
    F->Lauf().Daten().Einsatz = 50;
    for (int Spalte = 1; Spalte <= 3; ++Spalte) F->Lauf().Zustand().Feld_Wuerfel.setzen(9, Spalte);
    Beim_naechsten_Modal([&](QWidget*) { F->close(); });
    Werfen({{{2, 4}, {1, 9}, {3, 8}}});
    EXPECT_EQ(Ordner.Lesen("Gorma_.dat"), "0\r\n1\r\n0\r\n1\r\n50\r\n4950\r\n0\r\n");
    EXPECT_EQ(F->Lauf().Daten().Kredit, 4950) << "settled once";
}

// Under a dark desktop theme the windows keep the designed black text on light grey.
TEST(Dunkles_Thema, FensterBehaltenDieEntwurfsfarben) {
    const QPalette Vorher = QApplication::palette();
    QPalette Dunkel(QColor(230, 230, 230), QColor(30, 30, 30));
    Dunkel.setColor(QPalette::WindowText, QColor(230, 230, 230));
    Dunkel.setColor(QPalette::Button, QColor(40, 40, 40));
    Dunkel.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(Dunkel);
    {
        Temp_Ordner Ordner;
        frm_Varnel F(nullptr, Ordner.Pfad());
        F.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
        QCoreApplication::processEvents();
        EXPECT_EQ(F.Elemente().lbl_Zug->palette().color(QPalette::WindowText), Standardfarbe::Text);
        EXPECT_EQ(F.Elemente().cmd_Wuerfeln->palette().color(QPalette::ButtonText),
                  Standardfarbe::Text);
        EXPECT_EQ(F.Elemente().cmd_Wuerfeln->palette().color(QPalette::Button),
                  Standardfarbe::Flaeche);
        const QImage Brett = F.Elemente().Bild->grab().toImage();
        EXPECT_EQ(Brett.pixelColor(Brett.width() / 18, Brett.height() / 18), Standardfarbe::Flaeche)
            << "the board's face";
        frm_Statistik& s = F.Fenster().Statistikfenster();
        s.show();
        EXPECT_EQ(s.lbl_Spiele(3)->palette().color(QPalette::WindowText), Standardfarbe::Text);
        const QImage Statistik = s.Innen()->grab().toImage();
        EXPECT_EQ(Statistik.pixelColor(2, 2), Standardfarbe::Flaeche);
        EXPECT_EQ(F.menuBar()->palette().color(QPalette::Window), Standardfarbe::Flaeche);
        s.hide();
        F.Hinweise_zeigen_mit([](const QString&, const QString&) {});
    }
    QApplication::setPalette(Vorher);
}

}  // namespace
