// SPDX-License-Identifier: GPL-3.0-or-later
// The keys overview: every key the menus carry is in it, read from the menus as they stand (so a
// shortcut added to a menu and missing here fails), in both languages; F1 and its menu entry
// open it; its lines fit its columns and its height; the board's help names the menus'
// shortcuts for the hint and the take back.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

#include "fenster_fixture.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/bedienhilfen.h"
#include "ui/windows/ansage.h"
#include "ui/windows/frm_tasten.h"

namespace {

std::string S(const QString& q) {
    return q.toStdString();
}

// The key as a player reads it in a language: the test's own words for the modifiers.
QString Erwarteter_Name(const QKeySequence& Taste, ::Sprache s) {
    QString t = Taste.toString(QKeySequence::PortableText);
    if (s == ::Sprache::Deutsch)
        t.replace(QStringLiteral("Ctrl+"), QStringLiteral("Strg+"))
            .replace(QStringLiteral("Shift+"), QStringLiteral("Umschalt+"));
    return t;
}

QString Ohne_Zeichen(QString t) {
    return t.remove('&');
}

class Tastenfenster : public Fenstertest {
protected:
    frm_Tasten& T() { return F->Fenster().Tastenfenster(); }

    // Every key the menu bar and its menus carry, each with the name its line must hold.
    std::vector<std::pair<QKeySequence, QString>> Menuetasten() {
        std::vector<std::pair<QKeySequence, QString>> Tasten;
        for (QAction* a : F->menuBar()->actions()) {
            Tasten.emplace_back(QKeySequence::mnemonic(a->text()), Ohne_Zeichen(a->text()));
            if (a->menu() == nullptr) continue;
            for (QAction* e : a->menu()->actions())
                if (!e->shortcut().isEmpty())
                    Tasten.emplace_back(e->shortcut(), Ohne_Zeichen(e->text()));
        }
        return Tasten;
    }

    void Alle_Menuetasten_aufgefuehrt(::Sprache s) {
        ASSERT_EQ(F->Lauf().Tysk(), s);
        const QStringList Zeilen = T().Text().split('\n');
        for (const auto& [Taste, Name] : Menuetasten()) {
            ASSERT_FALSE(Taste.isEmpty()) << "every entry of the bar has its letter: " << S(Name);
            const QString Anfang = Erwarteter_Name(Taste, s) + QStringLiteral(", ");
            const bool Da = std::any_of(Zeilen.begin(), Zeilen.end(), [&](const QString& z) {
                return z.startsWith(Anfang) && z.contains(Name);
            });
            EXPECT_TRUE(Da) << "no line '" << S(Anfang) << "... " << S(Name) << "' in\n"
                            << S(T().Text());
        }
    }
};

TEST_F(Tastenfenster, JedeTasteDerMenuesInBeidenSprachen) {
    // The overview's own entry and key are among them.
    EXPECT_TRUE(F->Elemente().mnu_Optionen->actions().contains(F->Elemente().mnu_Tasten));
    EXPECT_EQ(F->Elemente().mnu_Tasten->shortcut(), QKeySequence(Qt::Key_F1));
    Alle_Menuetasten_aufgefuehrt(::Sprache::Deutsch);
    EXPECT_TRUE(T().Text().contains(QStringLiteral("\nStrg+Z, Zurücknehmen (Menü Optionen)\n")))
        << S(T().Text());
    F->Elemente().mnu_Sprache->trigger();
    Alle_Menuetasten_aufgefuehrt(::Sprache::Englisch);
    EXPECT_TRUE(T().Text().contains(QStringLiteral("\nCtrl+H, hint (options menu)\n")))
        << S(T().Text());
    EXPECT_EQ(S(T().windowTitle()), "keys");
    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(S(T().windowTitle()), "Tasten");
}

// A shortcut a later change gives a menu's entry is listed without a word more.
TEST_F(Tastenfenster, EineSpaeterHinzugefuegteTasteStehtDarin) {
    QAction* Neu = F->Elemente().mnu_Spiel->addAction(QStringLiteral("&Probe"));
    Neu->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    Alle_Menuetasten_aufgefuehrt(::Sprache::Deutsch);
    EXPECT_TRUE(T().Text().contains(QStringLiteral("Strg+Umschalt+L, Probe (Menü Spiel)")))
        << S(T().Text());
}

TEST_F(Tastenfenster, F1UndDerMenueeintragZeigenEs) {
    F->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    QTest::keyClick(F->windowHandle(), Qt::Key_F1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(F->Fenster().Tastenfenster_falls_da());
    EXPECT_TRUE(T().isVisible());
    EXPECT_EQ(T().parentWidget(), F.get()) << "a secondary window of the main window";
    T().hide();
    F->Elemente().mnu_Tasten->trigger();
    EXPECT_TRUE(T().isVisible());
    // An open overview shows the new language at once.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&T()));
    const QImage Deutsch = T().Flaeche->grab().toImage();
    F->Elemente().mnu_Sprache->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(T().Flaeche->grab().toImage(), Deutsch);
}

// Every key and every text within its column, every line above the window's bottom edge, in
// both languages; measured as the surface prints them.
TEST_F(Tastenfenster, JederTextPasstInSeineSpalte) {
    T().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&T()));
    Zeichenflaeche& Fl = *T().Flaeche;
    for (int Runde = 0; Runde < 2; ++Runde) {
        const auto Zeilen = T().Zeilen();
        ASSERT_GT(Zeilen.size(), 20u);
        const double Breite = Fl.Massstab_Breite(), Luecke = 6;
        for (const frm_Tasten::Zeile& z : Zeilen) {
            const double Ende =
                z.Taste.isEmpty() ? frm_Tasten::Tastenspalte : frm_Tasten::Wirkungsspalte;
            EXPECT_LE(Ende + Fl.Textbreite(z.Wirkung), Breite - frm_Tasten::Rand) << S(z.Wirkung);
            EXPECT_LE(frm_Tasten::Tastenspalte + Fl.Textbreite(z.Taste),
                      frm_Tasten::Wirkungsspalte - Luecke)
                << S(z.Taste);
        }
        T().Form_Paint();
        EXPECT_LE(Fl.Schreibmarke_y(), Fl.Massstab_Hoehe()) << "the last line's bottom";
        EXPECT_GT(Fl.Schreibmarke_y(), Fl.Massstab_Hoehe() * 0.75) << "no large empty bottom";
        F->Elemente().mnu_Sprache->trigger();
        QCoreApplication::processEvents();
    }
}

// The board's help, which H says, names the menus' keys for the hint and the take back, and
// the overview's, as the menus carry them.
TEST_F(Tastenfenster, HilfeDesBrettsNenntDieMenuetasten) {
    for (::Sprache s : {::Sprache::Deutsch, ::Sprache::Englisch}) {
        if (F->Lauf().Tysk() != s) F->Elemente().mnu_Sprache->trigger();
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
        F->Elemente().Bild->setFocus(Qt::TabFocusReason);
        QTest::keyClick(F->windowHandle(), Qt::Key_H);
        const QString Hilfe = F->Hilfen().Ansager().Gesagt();
        for (QAction* a :
             {F->Elemente().mnu_Tipp, F->Elemente().mnu_Zuruecknehmen, F->Elemente().mnu_Tasten})
            EXPECT_TRUE(Hilfe.contains(Erwarteter_Name(a->shortcut(), s) + ' '))
                << S(Erwarteter_Name(a->shortcut(), s)) << " in " << S(Hilfe);
    }
}

}  // namespace

// The language switched while the board has the focus (its help heard long ago): the help is
// said at once in the new language, as H says it; switched elsewhere, the board's next focus
// carries it.
TEST_F(Tastenfenster, HilfeNachDemSprachwechselAufDemBrett) {
    F->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    F->Elemente().Bild->setFocus(Qt::TabFocusReason);
    F->Elemente().cmd_Wuerfeln->setFocus(Qt::BacktabFocusReason);
    F->Elemente().Bild->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(S(F->Elemente().Bild->accessibleDescription()), "") << "heard at the first focus";
    F->Elemente().mnu_Sprache->trigger();
    QCoreApplication::processEvents();
    EXPECT_NE(S(F->Hilfen().Ansager().Gesagt()).find("Arrow keys choose a cell"), std::string::npos)
        << S(F->Hilfen().Ansager().Gesagt());
    EXPECT_EQ(S(F->Elemente().Bild->accessibleDescription()), "") << "said once, not again at Tab";
}
