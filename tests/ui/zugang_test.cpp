// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, recorded where Qt hands it to the platform: the announcements
// of throws, status lines, refusals and game ends; the board as a table; the money window's
// named amounts and its lowering key; the drawn windows' text; the captions a language switch
// renames; and the focus after a game.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fenster_fixture.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/bedienhilfen.h"
#include "ui/main/fensterbestand.h"
#include "ui/windows/ansage.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/frm_geldregeln.h"
#include "ui/windows/frm_rueckblick.h"
#include "ui/windows/rueckblickbild.h"
#include "ui/windows/rueckblickgraph.h"
#include "ui/windows/frm_statistik.h"
#include "ui/windows/frm_zelk.h"

namespace {

std::string S(const QString& q) {
    return q.toStdString();
}

struct Aufzeichnung {
    QAccessible::Event Art;
    QObject* Objekt;
    int Kind;
    QAccessible::Role Rolle;
    QString Name;
};

std::vector<Aufzeichnung>& Ereignisse() {
    static std::vector<Aufzeichnung> e;
    return e;
}

void Aufzeichnen(QAccessibleEvent* e) {
    QAccessibleInterface* i = e->accessibleInterface();
    Ereignisse().push_back({e->type(), e->object(), e->child(), i ? i->role() : QAccessible::NoRole,
                            i ? i->text(QAccessible::Name) : QString()});
}

QString Name(QObject* o) {
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name);
}

class Zugang : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        // The platform's bridge switches itself on once it has found the accessibility bus.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "no screen-reader bus: run under dbus-run-session with "
               "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1";
        QAccessible::installUpdateHandler(Aufzeichnen);
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
        Ereignisse().clear();
    }
    void TearDown() override {
        F.reset();
        QAccessible::installUpdateHandler(nullptr);
        Ereignisse().clear();
    }

    // What the notification objects were shown with since the last call, in order: what a
    // reader on AT-SPI speaks.
    std::vector<std::string> Gesagt() {
        QCoreApplication::processEvents();
        std::vector<std::string> g;
        for (const Aufzeichnung& a : Ereignisse())
            if (a.Art == QAccessible::ObjectShow && a.Rolle == QAccessible::Notification)
                g.push_back(S(a.Name));
        Ereignisse().clear();
        return g;
    }

    void Taste(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(w->windowHandle() ? w->windowHandle() : w->window()->windowHandle(), k, m);
        QCoreApplication::processEvents();
    }
};

using Liste = std::vector<std::string>;

TEST_F(Zugang, AnsagenNachWurfUndAblehnung) {
    struct Fall {
        const char* Was;
        std::function<void()> Tun;
        Liste Erwartet;
    };
    const Fall Faelle[] = {
        {"ein Stein vor dem Wurf", [this] { Klicken(9, 5); }, {"Würfeln Sie endlich"}},
        {"der Wurf",
         [this] {
             Werfen({{{1, 6}, {2, 8}, {3, 7}}});
         },
         {"Gewürfelt 6, 8, 7"}},
        {"Würfeln mit zwei fälligen Steinen",
         [this] { F->Elemente().cmd_Wuerfeln->click(); },
         {"Erst setzen Sie zwei Steine, dann würfeln Sie."}},
        {"auf einen blauen Stein", [this] { Klicken(9, 7); }, {"Das Feld ist besetzt."}},
        {"ohne Halt", [this] { Klicken(7, 1); }, {"Unter dem Feld liegt kein Stein."}},
        {"der erste Stein",
         [this] { Klicken(9, 1); },
         {"Roter Stein in Zeile 9, Spalte 1. Zweiter Zug"}},
        {"Würfeln mit einem fälligen Stein",
         [this] { F->Elemente().cmd_Wuerfeln->click(); },
         {"Erst setzen Sie noch einen Stein, dann würfeln Sie."}},
        {"über dem ersten",
         [this] { Klicken(8, 1); },
         {"Der zweite Stein darf nicht neben, über oder unter dem ersten liegen."}},
        {"der zweite Stein",
         [this] { Klicken(9, 3); },
         {"Roter Stein in Zeile 9, Spalte 3. Würfeln Sie endlich"}},
        {"englisch", [this] { F->Elemente().mnu_Sprache->trigger(); }, {"Play dice"}},
        {"a throw",
         [this] {
             Werfen({{{1, 1}, {2, 9}, {3, 4}}});
         },
         {"Thrown 1, 9, 4"}},
        {"throw with stones due",
         [this] { F->Elemente().cmd_Wuerfeln->click(); },
         {"Set your two stones first, then throw."}},
    };
    Gesagt();
    for (const Fall& f : Faelle) {
        f.Tun();
        EXPECT_EQ(Gesagt(), f.Erwartet) << f.Was;
    }
    EXPECT_EQ(S(F->Hilfen().Ansager().Gesagt()), Faelle[std::size(Faelle) - 1].Erwartet[0]);
}

TEST_F(Zugang, SpielendeWirdVorDerStatistikAngesagtUndDerFokusGehtAufWuerfeln) {
    for (int Spalte = 1; Spalte <= 3; ++Spalte) F->Lauf().Zustand().Feld_Wuerfel.setzen(9, Spalte);
    QTest::keyClick(F->windowHandle(), Qt::Key_Tab);  // the board has the focus
    ASSERT_TRUE(F->Elemente().Bild->hasFocus());
    Gesagt();
    Liste Vor_der_Statistik;
    Beim_naechsten_Modal([&](QWidget* m) {
        Vor_der_Statistik = Gesagt();
        m->hide();
    });
    Werfen({{{2, 4}, {1, 9}, {3, 8}}});
    // One text, although the engine lets events run while the stones fall: a reader still
    // fetching the first would find the second. The status lines in between are left out.
    // The statistics window, as it opens, says its counts.
    EXPECT_EQ(Vor_der_Statistik,
              (Liste{"Gewürfelt 4, 9, 8. Sie haben verloren, vier blaue Steine in Zeile 9.",
                     "gewonnen 0, verloren 1, remis 0, Spiele 1, Prozent 0.00"}));
    EXPECT_EQ(Gesagt(), Liste{"Würfeln Sie endlich"}) << "the new game";
    // The focus the window gives back once it is active again.
    EXPECT_EQ(F->focusWidget(), F->Elemente().cmd_Wuerfeln);
}

// The game's four ends, each said as one sentence with its reason, in both languages; the
// status line keeps its designed words.
TEST_F(Zugang, JedesSpielendeSagtSeinenGrund) {
    struct Fall {
        const char* Was;
        std::vector<std::pair<int, int>> Rot, Blau;  // the board before the last action
        std::array<std::pair<int, int>, 3> Wurf;
        std::optional<std::pair<int, int>> Stein;  // the stone that ends it, after the throw
        const char* Deutsch;
        const char* Englisch;
    };
    // Column 5 filled up to row 2, red and blue by turns.
    std::vector<std::pair<int, int>> Saeule_rot, Saeule_blau;
    for (int z = 2; z <= 9; ++z) (z % 2 ? Saeule_rot : Saeule_blau).push_back({z, 5});
    const Fall Faelle[] = {
        {"fünf rote in einer Spalte",
         {{9, 1}, {8, 1}, {7, 1}, {6, 1}},
         {},
         {{{1, 6}, {2, 8}, {3, 7}}},
         std::pair{5, 1},
         "Roter Stein in Zeile 5, Spalte 1. Sie haben gewonnen, fünf rote Steine in Spalte 1.",
         "Red stone in row 5, column 1. You win, five red stones in column 1."},
        {"fünf rote schräg",
         {{9, 1}, {8, 2}, {7, 3}, {6, 4}, {9, 2}, {8, 3}, {8, 4}, {9, 5}, {7, 5}},
         {{9, 3}, {9, 4}, {7, 4}, {8, 5}, {6, 5}},
         {{{1, 9}, {2, 9}, {3, 8}}},
         std::pair{5, 5},
         "Roter Stein in Zeile 5, Spalte 5. Sie haben gewonnen, fünf rote Steine schräg von "
         "Zeile 9, Spalte 1 bis Zeile 5, Spalte 5.",
         "Red stone in row 5, column 5. You win, five red stones diagonally from row 9, "
         "column 1 to row 5, column 5."},
        {"ein blauer oben",
         Saeule_rot,
         Saeule_blau,
         {{{1, 5}, {2, 1}, {3, 8}}},
         std::nullopt,
         "Gewürfelt 5, 1, 8. Unentschieden, ein blauer Stein in der obersten Zeile.",
         "Thrown 5, 1, 8. Draw, a blue stone in the top row."},
        {"ein roter oben",
         Saeule_rot,
         Saeule_blau,
         {{{1, 1}, {2, 3}, {3, 8}}},
         std::pair{1, 5},
         "Roter Stein in Zeile 1, Spalte 5. Unentschieden, ein roter Stein in der obersten Zeile.",
         "Red stone in row 1, column 5. Draw, a red stone in the top row."},
    };
    for (const Sprache Tysk : {Sprache::Deutsch, Sprache::Englisch}) {
        for (const Fall& f : Faelle) {
            if (F->Lauf().Tysk() != Tysk) F->Elemente().mnu_Sprache->trigger();
            for (auto [z, s] : f.Rot) F->Lauf().Zustand().Feld_Spieler.setzen(z, s);
            for (auto [z, s] : f.Blau) F->Lauf().Zustand().Feld_Wuerfel.setzen(z, s);
            Liste Vor_der_Statistik;
            std::string Statuszeile;
            Beim_naechsten_Modal([&](QWidget* m) {
                Vor_der_Statistik = Gesagt();
                Statuszeile = S(F->Elemente().lbl_Meldungen->text());
                m->hide();
            });
            if (f.Stein) {
                Werfen(f.Wurf);
                Gesagt();
                Klicken(f.Stein->first, f.Stein->second);
            } else {
                Gesagt();
                Werfen(f.Wurf);
            }
            // (The statistics say their counts after it.)
            ASSERT_FALSE(Vor_der_Statistik.empty()) << f.Was;
            EXPECT_EQ(Vor_der_Statistik.front(), Tysk == Sprache::Deutsch ? f.Deutsch : f.Englisch)
                << f.Was;
            EXPECT_TRUE(Statuszeile == "Sie haben gewonnen" || Statuszeile == "unendschieden!" ||
                        Statuszeile == "You win" || Statuszeile == "remis!")
                << Statuszeile;
        }
    }
}

TEST_F(Zugang, BrettAlsTabelle) {
    QAccessibleInterface* b = QAccessible::queryAccessibleInterface(F->Elemente().Bild);
    EXPECT_EQ(b->role(), QAccessible::Table);
    // With a table interface Orca reads the whole row from its first cell at each row change.
    EXPECT_EQ(b->tableInterface(), nullptr);
    EXPECT_EQ(b->childCount(), 81);
    Werfen({{{1, 6}, {2, 8}, {3, 7}}});
    F->Lauf().Zustand().Feld_Spieler.setzen(9, 1);
    struct Fall {
        int Zeile, Spalte;
        const char* Deutsch;
        const char* Englisch;
    };
    const Fall Faelle[] = {{9, 6, "Zeile 9, Spalte 6, blauer Stein", "row 9, column 6, blue stone"},
                           {9, 1, "Zeile 9, Spalte 1, roter Stein", "row 9, column 1, red stone"},
                           {1, 9, "Zeile 1, Spalte 9, leer", "row 1, column 9, empty"}};
    for (const Sprache Tysk : {Sprache::Deutsch, Sprache::Englisch}) {
        F->Lauf().Sprache_setzen(Tysk);
        for (const Fall& f : Faelle) {
            QAccessibleInterface* z = b->child((f.Zeile - 1) * 9 + f.Spalte - 1);
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(S(z->text(QAccessible::Name)),
                      Tysk == Sprache::Deutsch ? f.Deutsch : f.Englisch);
            EXPECT_EQ(z->role(), QAccessible::Cell);
            EXPECT_EQ(b->indexOfChild(z), (f.Zeile - 1) * 9 + f.Spalte - 1);
            // The cell lies where it is drawn.
            const QPoint Mitte = F->Elemente().Bild->mapToGlobal(
                QPoint(int((f.Spalte - 0.5) * F->Elemente().Bild->width() / 9),
                       int((f.Zeile - 0.5) * F->Elemente().Bild->height() / 9)));
            EXPECT_EQ(b->childAt(Mitte.x(), Mitte.y()), z);
        }
    }
    F->Lauf().Sprache_setzen(Sprache::Deutsch);

    // The reader's focus follows the cursor while the board has the focus.
    QTest::keyClick(F->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(F->Elemente().Bild->hasFocus());
    QCoreApplication::processEvents();
    Ereignisse().clear();
    QTest::keyClick(F->windowHandle(), Qt::Key_Left);
    bool Fokus = false;
    for (const Aufzeichnung& a : Ereignisse())
        if (a.Art == QAccessible::Focus && a.Objekt == F->Elemente().Bild) {
            EXPECT_EQ(a.Kind, 8 * 9 + 3);
            EXPECT_EQ(S(a.Name), "Zeile 9, Spalte 4, leer");
            Fokus = true;
        }
    EXPECT_TRUE(Fokus);
    QAccessibleInterface* f = b->focusChild();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(S(f->text(QAccessible::Name)), "Zeile 9, Spalte 4, leer");
    EXPECT_TRUE(f->state().focused);
}

TEST_F(Zugang, GeldfensterNenntUndSagtDieBetraege) {
    frm_Geld& g = F->Fenster().Geldfenster();
    g.show();
    g.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
    g.cmd_Einsatz->setFocus();
    EXPECT_EQ(S(Name(g.txt_Einsatz)), "Einsatz 0");
    EXPECT_EQ(S(Name(g.txt_Kredit)), "Kredit 5000");
    EXPECT_TRUE(S(g.cmd_Einsatz->accessibleDescription()).find("Minustaste") != std::string::npos);
    EXPECT_EQ(S(Name(&g)), "Tovi Win") << "the title's dash would be read as a word";
    EXPECT_EQ(Gesagt(), Liste{"Einsatz 0, Kredit 5000"}) << "both amounts as it opens";
    struct Fall {
        Qt::Key k;
        int Einsatz;
        Qt::KeyboardModifiers m;
        Liste Erwartet;
    };
    for (const Fall& f :
         {Fall{Qt::Key_Space, 10, {}, {"Einsatz 10"}}, Fall{Qt::Key_Space, 20, {}, {"Einsatz 20"}},
          Fall{Qt::Key_Minus, 10, {}, {"Einsatz 10"}},
          Fall{Qt::Key_Space, 20, Qt::ShiftModifier, {"Einsatz 20"}},
          Fall{Qt::Key_Minus, 10, {}, {"Einsatz 10"}}, Fall{Qt::Key_Minus, 0, {}, {"Einsatz 0"}},
          Fall{Qt::Key_Minus, 0, {}, {}}}) {  // nothing left to lower
        Taste(&g, f.k, f.m);
        const std::string n = "Einsatz " + std::to_string(f.Einsatz);
        EXPECT_EQ(F->Lauf().Daten().Einsatz, f.Einsatz) << n;
        EXPECT_EQ(S(Name(g.txt_Einsatz)), n);
        EXPECT_EQ(Gesagt(), f.Erwartet) << n;
    }

    // Every press of the clear button is heard once, also when the stake is already 0.
    for (int Einsatz : {20, 0, 0}) {
        F->Lauf().Daten().Einsatz = Einsatz;
        g.Form_Paint();
        Gesagt();
        g.cmd_Loeschen->click();
        EXPECT_EQ(Gesagt(), Liste{"Einsatz 0"}) << "the clear from " << Einsatz;
    }

    F->Lauf().Daten().Kredit = 0;
    F->Lauf().Daten().Einsatz = 10;
    g.Form_Paint();
    Gesagt();
    Taste(&g, Qt::Key_Space);
    EXPECT_EQ(Gesagt(), Liste{"Einsatz zu hoch!!!"});

    // Shown anew with other amounts (as after a refused throw): each said once, as it opens,
    // and not once more as a change.
    g.hide();
    F->Lauf().Daten().Kredit = 30;
    F->Lauf().Daten().Einsatz = 40;
    Gesagt();
    g.show();
    EXPECT_EQ(Gesagt(), Liste{"Einsatz zu hoch!!!. Einsatz 40, Kredit 30"});
    Taste(&g, Qt::Key_Minus);
    EXPECT_EQ(Gesagt(), Liste{"Einsatz 30"}) << "changes are said again once it is open";
    F->Lauf().Daten().Kredit = 0;
    F->Lauf().Daten().Einsatz = 10;
    g.Form_Paint();

    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(S(Name(g.txt_Kredit)), "credit 0");
    EXPECT_TRUE(S(g.cmd_Einsatz->accessibleDescription()).find("minus key") != std::string::npos);
}

TEST_F(Zugang, GezeichneteTexteSindLesbar) {
    frm_Zelk& z = F->Fenster().Zelkfenster();
    z.show();
    QCoreApplication::processEvents();
    QAccessibleTextInterface* t = QAccessible::queryAccessibleInterface(z.Flaeche)->textInterface();
    ASSERT_NE(t, nullptr);
    const QString Deutsch = t->text(0, t->characterCount());
    EXPECT_TRUE(Deutsch.startsWith("\nDie Tessim'schen Würfel:")) << S(Deutsch.left(60));
    EXPECT_EQ(Deutsch.count('\n'), 26);
    z.hide();
    F->Elemente().mnu_Sprache->trigger();
    z.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(t->text(0, t->characterCount()).contains(QString::fromUtf8("Würfel:")));
    EXPECT_EQ(t->text(0, t->characterCount()).count('\n'), 26);

    frm_GeldRegeln& r = F->Fenster().Geldregelfenster();
    r.show();
    QCoreApplication::processEvents();
    QAccessibleTextInterface* rt =
        QAccessible::queryAccessibleInterface(r.Flaeche)->textInterface();
    ASSERT_NE(rt, nullptr);
    EXPECT_TRUE(rt->text(0, rt->characterCount()).startsWith("Only, if you give a bet"));
}

TEST_F(Zugang, DiagrammHeisstNachSeinenZahlenUndZeigtDenTastaturfokus) {
    F->Lauf().Daten().gewonnene_partien = 3;
    F->Lauf().Daten().verlorene_partien = 1;
    frm_Statistik& s = F->Fenster().Statistikfenster();
    s.show();
    s.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
    QCoreApplication::processEvents();
    EXPECT_EQ(S(Name(s.Bild)),
              "Statistik, gewonnen 3, verloren 1, remis 0, Spiele 4, Prozent 75.00");
    const QImage Ohne = s.Bild->grab().toImage();
    s.Bild->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.Bild->grab().toImage(), Ohne) << "the mouse shows no frame";
    s.cmd_OK->setFocus();
    QTest::keyClick(s.windowHandle(), Qt::Key_Tab);
    QTest::keyClick(s.windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(s.Bild->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_NE(s.Bild->grab().toImage(), Ohne) << "Tab shows the frame";
    QTest::keyClick(s.windowHandle(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.Bild->grab().toImage(), Ohne);
    s.hide();
}

// What a reader's own review commands find again: the status bar, named by the two status lines
// and the last throw, and over the dice panel's drawings objects named by what is drawn there.
TEST_F(Zugang, ZustandIstWiederZuLesen) {
    QWidget* Flaeche = F->Elemente().Flaeche;
    QWidget* Leiste = F->Hilfen().Ansager().parentWidget();
    ASSERT_EQ(QAccessible::queryAccessibleInterface(Leiste)->role(), QAccessible::StatusBar);
    // The objects of the client area named by what is drawn there, with where they lie.
    const auto Gelesen = [Flaeche] {
        QCoreApplication::processEvents();
        std::vector<std::pair<std::string, QRect>> g;
        QAccessibleInterface* f = QAccessible::queryAccessibleInterface(Flaeche);
        for (int i = 0; i < f->childCount(); ++i) {
            QAccessibleInterface* k = f->child(i);
            // (Besides the board, the button and the labels, each read by itself.)
            if (k->role() == QAccessible::Client && !k->text(QAccessible::Name).isEmpty())
                g.push_back({S(k->text(QAccessible::Name)), k->rect()});
        }
        return g;
    };
    const auto Gefunden = [&](const std::string& Name) -> std::optional<QRect> {
        for (const auto& [n, r] : Gelesen())
            if (n == Name) return r;
        return std::nullopt;
    };
    const QPoint Ecke = Flaeche->mapToGlobal(QPoint(0, 0));
    struct Fall {
        const char* Was;
        std::function<void()> Tun;
        const char *Leiste, *Augen, *Zaehlung, *Marken;
    };
    const Fall Faelle[] = {
        {"the throw",
         [this] {
             Werfen({{{1, 6}, {2, 8}, {3, 7}}});
         },
         "Sie müssen ziehen, Erster Zug, Gewürfelt 6, 8, 7", "Die Würfel zeigen 6, 8, 7",
         "Zahlen gewürfelt die 6 1 mal, die 7 1 mal, die 8 1 mal", "Markiert Spalte 6, 8, 7"},
        {"a stone", [this] { Klicken(9, 1); }, "Sie müssen ziehen, Zweiter Zug, Gewürfelt 6, 8, 7",
         "Die Würfel zeigen 6, 8, 7", "Zahlen gewürfelt die 6 1 mal, die 7 1 mal, die 8 1 mal",
         "Markiert Spalte 6, 8, 7"},
        {"a double",
         [this] {
             Klicken(9, 3);
             Werfen({{{1, 2}, {2, 4}, {3, 2}}});
         },
         "Sie müssen ziehen, Erster Zug, Gewürfelt 2, 4, 2", "Die Würfel zeigen 2, 4, 2",
         "Zahlen gewürfelt die 2 2 mal, die 4 1 mal, die 6 1 mal, die 7 1 mal, die 8 1 mal. "
         "Pasch die 2 1 mal",
         "Markiert Spalte 2, 4. Pasch über Spalte 2"},
        {"a new game", [this] { F->Elemente().mnu_neu->trigger(); }, "Würfeln Sie endlich", "", "",
         ""},
        {"english", [this] { F->Elemente().mnu_Sprache->trigger(); }, "Play dice", "", "", ""},
        {"a throw in english",
         [this] {
             Werfen({{{1, 1}, {2, 9}, {3, 4}}});
         },
         "Move your stones, first draw, Thrown 1, 9, 4", "The dice show 1, 9, 4",
         "Numbers thrown 1 1 times, 2 2 times, 4 2 times, 6 1 times, 7 1 times, 8 1 times, "
         "9 1 times. Doubles 2 1 times",
         "Marked column 1, 9, 4"},
    };
    for (const Fall& f : Faelle) {
        f.Tun();
        QCoreApplication::processEvents();
        EXPECT_EQ(S(Name(Leiste)), f.Leiste) << f.Was;
        EXPECT_EQ(Gelesen().size(), *f.Augen ? 3u : 0u) << f.Was << ": nothing drawn, nothing read";
        if (!*f.Augen) continue;
        // Each lies over what it names: a pip of the first face, the bar of 7 (x = 16 * 7 + 3)
        // and its axis label, the marker over column 1, left of the board.
        const auto Augen = Gefunden(f.Augen), Zaehlung = Gefunden(f.Zaehlung),
                   Marken = Gefunden(f.Marken);
        ASSERT_TRUE(Augen && Zaehlung && Marken) << f.Was;
        EXPECT_TRUE(Augen->contains(Ecke + QPoint(250 + 25, 330 + 25))) << f.Was;
        EXPECT_TRUE(Zaehlung->contains(Ecke + QPoint(16 * 7 + 3, 200))) << f.Was;
        EXPECT_TRUE(Zaehlung->contains(Ecke + QPoint(16 * 7 + 3, 268))) << f.Was;
        const int L = F->Elemente().Bild->x();
        EXPECT_TRUE(Marken->contains(Ecke + QPoint(33 + L - 16, 27))) << f.Was;
        EXPECT_TRUE(Marken->contains(Ecke + QPoint(33 * 9 + L - 16, 17))) << f.Was;
    }
}

TEST_F(Zugang, WuerfelnZeigtDenFokusWennEinVorleserLaeuft) {
    // Black pixels on the button's face, where the designed button has only its caption.
    const auto Rahmenpunkte = [this] {
        const QImage b = F->Elemente().cmd_Wuerfeln->grab().toImage();
        const double r = b.devicePixelRatio();
        int n = 0;
        for (int x = int(8 * r); x < b.width() - int(8 * r); ++x)
            if (b.pixelColor(x, int(3.5 * r)) == Qt::black) ++n;
        return n;
    };
    ASSERT_TRUE(F->Elemente().cmd_Wuerfeln->hasFocus());
    EXPECT_GT(Rahmenpunkte(), 20) << "a screen reader runs: the frame shows from the start";
    QTest::keyClick(F->windowHandle(), Qt::Key_Tab);
    ASSERT_TRUE(F->Elemente().Bild->hasFocus());
    EXPECT_EQ(Rahmenpunkte(), 0);
    QTest::keyClick(F->windowHandle(), Qt::Key_Backtab);
    EXPECT_GT(Rahmenpunkte(), 20);
}

TEST_F(Zugang, SprachwechselMeldetJedeMenueleiste) {
    F->Fenster().Geldfenster();  // its menu bar too
    Ereignisse().clear();
    F->Elemente().mnu_Sprache->trigger();
    QStringList Umbenannt;
    for (const Aufzeichnung& a : Ereignisse())
        if (a.Art == QAccessible::NameChanged && a.Rolle == QAccessible::MenuItem)
            Umbenannt << a.Name;
    for (const char* n :
         {"&game", "&options", "&rules", "&Tessim'ian Dice", "&Money", "&german", "&game-rules"})
        EXPECT_TRUE(Umbenannt.contains(QString::fromUtf8(n)) ||
                    Umbenannt.contains(QString::fromUtf8(n).remove('&')))
            << n << " in " << S(Umbenannt.join('|'));
}

}  // namespace

namespace {

// A stone taken back is named by its cell, with the turn line that comes back; Ctrl+Z while
// nothing can be taken back says so, as Alt and the letter of a greyed menu entry do.
TEST_F(Zugang, ZuruecknehmenWirdAngesagt) {
    Werfen({{{1, 6}, {2, 8}, {3, 7}}});
    Klicken(9, 3);
    Gesagt();
    Taste(F.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Gesagt(), (Liste{"Stein in Zeile 9, Spalte 3 zurückgenommen. Erster Zug"}));
    Taste(F.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Gesagt(), (Liste{"Zurücknehmen ist jetzt nicht verfügbar"}));

    F->Elemente().mnu_Sprache->trigger();
    Werfen({{{1, 6}, {2, 8}, {3, 7}}});
    Klicken(9, 3);
    Klicken(9, 1);
    Gesagt();
    Taste(F.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Gesagt(),
              (Liste{"Stone in row 9, column 1 taken back. Move your stones. second draw"}));
}

}  // namespace

namespace {

// Each turn the look back shows is heard as one sentence, the last saying that it is; the
// graph is named by what it shows and reads the turn's point.
TEST_F(Zugang, RueckblickSagtJedenGezeigtenZug) {
    Werfen({{{1, 6}, {2, 8}, {3, 7}}});
    Klicken(9, 5);
    Klicken(9, 9);
    Werfen({{{1, 1}, {2, 3}, {3, 4}}});
    F->Elemente().mnu_Rueckblick->trigger();
    frm_Rueckblick& R = F->Fenster().Rueckblickfenster();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !R.Bewertet_gerade(); }, 120000));
    Gesagt();
    Taste(&R, Qt::Key_Right);
    const Liste Satz = Gesagt();
    ASSERT_EQ(Satz.size(), 1u);
    EXPECT_EQ(
        Satz[0].rfind(
            "Zug 2 von 2, der letzte. Gewürfelt 1, 3, 4. Noch kein ganzer Zug gesetzt. Berater ",
            0),
        0u)
        << Satz[0];
    EXPECT_EQ(S(Name(R.Graph)), "Gewinnchance Zug für Zug");
    const QString Punkt = QAccessible::queryAccessibleInterface(R.Graph)->text(QAccessible::Description);
    EXPECT_EQ(S(Punkt).rfind("Zug 2, nach dem Zug des Beraters ", 0), 0u) << S(Punkt);
}

}  // namespace
