// SPDX-License-Identifier: GPL-3.0-or-later
// The language switch and the captions of every window in both languages.

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "fenster_fixture.h"
#include "texts/beschriftungen.h"
#include "texts/meldungen.h"
#include "texts/rueckblickfenster.h"
#include "texts/rueckblicktexte.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"
#include "ui/main/sprachumschaltung.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/frm_geldregeln.h"
#include "ui/windows/frm_regeln.h"
#include "ui/windows/frm_rueckblick.h"
#include "ui/windows/frm_statistik.h"
#include "ui/windows/frm_tasten.h"
#include "ui/windows/frm_zelk.h"

namespace {

using Sprache = Fenstertest;

// Turns a QString into a std::string, so gtest can print the text in failure messages and
// EXPECT_EQ can compare it with plain string literals.
std::string S(const QString& q) {
    return q.toStdString();
}

// Walks the Beschriftungen table in its own order and asks the language switch for the caption
// each target shows now. The captions are joined with "|", so one comparison covers all of them,
// and an empty or shifted caption still shows up in the printed difference.
std::string Alle_Beschriftungen(frm_Varnel& F) {
    std::string r;
    for (const Beschriftung& b : Beschriftungen)
        r += S(F.Sprachwechsel().Beschriftung_von(b.Ziel)) + "|";
    return r;
}

// Takes a pointer to one string_view column of Beschriftung (Entwurf, Deutsch or Englisch) and
// joins that column in the table's order, so it lines up entry for entry with Alle_Beschriftungen.
// Two entries with "A" and "B" in the chosen column give "A|B|".
std::string Spalte(std::string_view Beschriftung::*Sprache_) {
    std::string r;
    for (const Beschriftung& b : Beschriftungen) r += std::string(b.*Sprache_) + "|";
    return r;
}

// The data is set to 99 games first, so the check at the end can show that creating the statistics
// window on the first switch leaves the record as it was.
TEST_F(Sprache, ErsteUmschaltungLegtDieFensterVerborgenInFesterFolgeAn) {
    F->Lauf().Daten() = {1, 1, 1, 99, 5000, 0, 0};
    F->Elemente().mnu_Sprache->trigger();
    std::vector<QWidget*> Folge;
    // data() gives the raw pointer behind each list entry, so the order can be compared with the
    // expected window addresses.
    for (const auto& w : F->Fenster().Fensterliste()) Folge.push_back(w.data());
    EXPECT_EQ(Folge, (std::vector<QWidget*>{
                         F.get(), &F->Fenster().Statistikfenster(), &F->Fenster().Regelfenster(),
                         &F->Fenster().Zelkfenster(), &F->Fenster().Geldfenster(),
                         &F->Fenster().Rueckblickfenster(), &F->Fenster().Tastenfenster()}))
        << "statistics, rules, dice information, money, the look back, the keys; the money rules "
           "are not created";
    // The main window is skipped because it is shown by the fixture; every other window must have
    // been created hidden.
    for (QWidget* w : Folge)
        if (w != F.get()) {
            EXPECT_FALSE(w->isVisible()) << S(w->windowTitle());
        }
    EXPECT_EQ(F->Lauf().Daten().gesamte_partien, 99) << "the statistics window has not painted";
}

// Before any switch the captions are the designed ones. The first switch gives English, and the
// second gives the German column, which need not match the design column.
TEST_F(Sprache, JedeBeschriftungWieEntworfenEnglischUndZurueck) {
    EXPECT_EQ(Alle_Beschriftungen(*F), Spalte(&Beschriftung::Entwurf));
    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(F->Lauf().Tysk(), ::Sprache::Englisch);
    EXPECT_EQ(Alle_Beschriftungen(*F), Spalte(&Beschriftung::Englisch));
    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(F->Lauf().Tysk(), ::Sprache::Deutsch);
    EXPECT_EQ(Alle_Beschriftungen(*F), Spalte(&Beschriftung::Deutsch));

    // What stays German stays German.
    F->Elemente().mnu_Sprache->trigger();
    // A third switch brings English back. These titles and buttons, and the rules text, keep their
    // German wording in either language.
    EXPECT_EQ(S(F->windowTitle()), "Varnel");
    EXPECT_EQ(S(F->Fenster().Geldfenster().windowTitle()), "Tovi - Win");
    EXPECT_EQ(S(F->Fenster().Geldfenster().cmd_OK->text()), "&OK");
    EXPECT_EQ(S(F->Fenster().Statistikfenster().cmd_OK->text()), "&OK");
    EXPECT_EQ(S(F->Fenster().Geldregelfenster().windowTitle()), "Regeln");
    EXPECT_EQ(S(F->Fenster().Geldregelfenster().cmd_OK->text()), "&OK");
    EXPECT_TRUE(F->Fenster().Regelfenster().txt_Regeln->toPlainText().contains("Spielmaterial:"));
}

TEST_F(Sprache, UmschaltenMittenImSpielBeginntNeuUndLaesstDenStand) {
    F->Lauf().Daten() = {3, 2, 1, 6, 4960, 40, 7};
    const Spielerdaten Vorher = F->Lauf().Daten();
    Werfen({{{1, 1}, {2, 3}, {3, 8}}});
    Klicken(8, 1);
    ASSERT_TRUE(F->Lauf().Zustand().Zweiter_Zug);
    // A second move is pending at this point. The switch must leave the record equal to Vorher,
    // end the turn and clear every one of the 81 fields.
    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(F->Lauf().Daten(), Vorher);
    EXPECT_FALSE(F->Lauf().Zustand().Spieler);
    for (int Zeile = 1; Zeile <= 9; ++Zeile)
        for (int Spalte = 1; Spalte <= 9; ++Spalte)
            EXPECT_TRUE(F->Lauf().Zustand().Leer(Zeile, Spalte)) << Zeile << "," << Spalte;
    EXPECT_EQ(S(F->Elemente().lbl_Meldungen->text()), "Play dice");
    EXPECT_EQ(S(F->Elemente().lbl_Zug->text()), "");
    EXPECT_TRUE(F->Elemente().mnu_Geld->isEnabled());

    // After the restart a throw still works, and its messages come in the new language. Switching
    // back then shows the German prompt to throw, not the move prompt, because the switch starts
    // the game over.
    Werfen({{{1, 1}, {2, 3}, {3, 8}}});
    EXPECT_EQ(S(F->Elemente().lbl_Meldungen->text()), "Move your stones");
    EXPECT_EQ(S(F->Elemente().lbl_Zug->text()), "first draw");
    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(S(F->Elemente().lbl_Meldungen->text()), "Würfeln Sie endlich");
}

TEST_F(Sprache, OffeneGeldregelnZeigenDieNeueSpracheSofort) {
    F->Fenster().Geldfenster().mnu_GeldRegeln->trigger();
    frm_GeldRegeln& r = F->Fenster().Geldregelfenster();
    ASSERT_TRUE(r.isVisible());
    // Lets the newly opened window lay itself out and paint before its surface is grabbed. The
    // same applies after each switch, so the grab shows the new language.
    QCoreApplication::processEvents();
    const QImage Deutsch = r.Flaeche->grab().toImage();
    F->Elemente().mnu_Sprache->trigger();
    QCoreApplication::processEvents();
    const QImage Englisch = r.Flaeche->grab().toImage();
    EXPECT_NE(Deutsch, Englisch);
    F->Elemente().mnu_Sprache->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(r.Flaeche->grab().toImage(), Deutsch) << "back in German, the same picture";
}

// The dice information opened in German, closed, switched and opened again: English now.
TEST_F(Sprache, ZelkfensterNachDemUmschaltenEnglisch) {
    // The dice window runs modally, so trigger() does not return until it closes. The zero timer
    // fires inside that modal loop. It checks that the dice window is the active modal, grabs its
    // surface, and closes it so trigger() can return the picture.
    const auto Ansehen = [&] {
        QImage Bild;
        QTimer::singleShot(0, [&] {
            frm_Zelk& z = F->Fenster().Zelkfenster();
            EXPECT_EQ(QApplication::activeModalWidget(), &z);
            Bild = z.Flaeche->grab().toImage();
            z.close();
        });
        F->Elemente().mnu_TessimWuerfel->trigger();
        return Bild;
    };
    const QImage Deutsch = Ansehen();
    EXPECT_EQ(S(F->Fenster().Zelkfenster().windowTitle()), "Tessim'sche Würfel");
    F->Elemente().mnu_Sprache->trigger();
    const QImage Englisch = Ansehen();
    EXPECT_EQ(S(F->Fenster().Zelkfenster().windowTitle()), "Tessim'ian Dice");
    EXPECT_NE(Deutsch, Englisch);
    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(Ansehen(), Deutsch) << "back in German, the same text at the same places";
}

// In English "&game" and "&german" share the G: Alt+G only moves between them, Enter chooses.
TEST_F(Sprache, GeteilterZugriffsbuchstabeSchaltetNichtUm) {
    F->Elemente().mnu_Sprache->trigger();
    Werfen({{{1, 1}, {2, 3}, {3, 8}}});
    ASSERT_TRUE(F->Lauf().Zustand().Spieler);
    QMenuBar* Leiste = F->menuBar();
    const auto Alt_G = [&] {
        QTest::keyClick(F.get(), Qt::Key_G, Qt::AltModifier);
        QCoreApplication::processEvents();
    };
    // The first Alt+G only highlights the game menu. Because the letter is shared, the menu is not
    // opened.
    Alt_G();
    EXPECT_EQ(Leiste->activeAction(), F->Elemente().mnu_Spiel->menuAction());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "highlighted, not opened";
    {
        // Visibly so, whatever the style would draw for a highlighted entry.
        const QImage Bild = Leiste->grab().toImage();
        // The area of the highlighted entry, in logical coordinates. The pixel is read 2 points
        // inside its top-left corner, clear of any border the style draws.
        const QRect Ort = Leiste->actionGeometry(F->Elemente().mnu_Spiel->menuAction());
        // Converts logical coordinates to image pixels. At a ratio of 2, an entry at (10, 5) is
        // read at pixel ((10+2)*2, (5+2)*2) = (24, 14).
        const double d = Bild.devicePixelRatio();
        EXPECT_EQ(Bild.pixelColor(int((Ort.left() + 2) * d), int((Ort.top() + 2) * d)),
                  Standardfarbe::Auswahl);
    }
    // The second press moves the highlight to the language command without running it, so the
    // language and the running turn stay as they were.
    Alt_G();
    EXPECT_EQ(Leiste->activeAction(), F->Elemente().mnu_Sprache);
    EXPECT_EQ(F->Lauf().Tysk(), ::Sprache::Englisch) << "a highlighted command does not run";
    EXPECT_TRUE(F->Lauf().Zustand().Spieler) << "the game goes on";
    Alt_G();
    EXPECT_EQ(Leiste->activeAction(), F->Elemente().mnu_Spiel->menuAction()) << "round again";
    // The presses cycle game, language, game, language. After this fourth press the language
    // command is highlighted, and Return runs it, switching back to German.
    Alt_G();
    QTest::keyClick(Leiste, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(F->Lauf().Tysk(), ::Sprache::Deutsch) << "Enter chooses the highlighted command";

    // A letter of its own still works at once: Alt+R opens the rules.
    bool Regeln = false;
    // The rules window opens modally from Alt+R. The zero timer records that it is the active
    // modal and hides it, which ends the modal loop so keyClick returns.
    QTimer::singleShot(0, [&] {
        Regeln = QApplication::activeModalWidget() == &F->Fenster().Regelfenster();
        F->Fenster().Regelfenster().hide();
    });
    QTest::keyClick(F.get(), Qt::Key_R, Qt::AltModifier);
    EXPECT_TRUE(Regeln);
}

// A message about the data file comes in the language of the moment.
TEST_F(Sprache, DateihinweisInDerSpracheDesAugenblicks) {
    // Switching first puts the game into English. A folder at the file's name makes the save on
    // exit fail, which must produce exactly one message in English that names the path.
    F->Elemente().mnu_Sprache->trigger();
    std::filesystem::remove(Ordner / "Gorma_.dat");
    std::filesystem::create_directory(Ordner / "Gorma_.dat");  // cannot be written as a file
    F->Elemente().mnu_exit->trigger();
    ASSERT_EQ(Hinweise.size(), 1);
    EXPECT_TRUE(Hinweise[0].startsWith("The record could not be saved to")) << S(Hinweise[0]);
    EXPECT_TRUE(Hinweise[0].contains(QString::fromStdString((Ordner / "Gorma_.dat").string())))
        << S(Hinweise[0]);
}

// Every caption and every amount the game can show fits its box, in both languages, in the
// face that stands in for the design's.
TEST_F(Sprache, JedeBeschriftungPasstInIhrKaestchen) {
    // The check is on the face the font resolves to, by family or style name, not on the font that
    // was requested.
    const QFontInfo Gesetzt(F->Elemente().cmd_Wuerfeln->font());
    EXPECT_TRUE(Gesetzt.family().contains("Condensed") || Gesetzt.styleName().contains("Condensed"))
        << S(Gesetzt.family()) << " " << S(Gesetzt.styleName());

    frm_Statistik& St = F->Fenster().Statistikfenster();
    frm_Geld& G = F->Fenster().Geldfenster();
    frm_GeldRegeln& GR = F->Fenster().Geldregelfenster();
    frm_Rueckblick& RB = F->Fenster().Rueckblickfenster();
    struct Kaestchen {
        QWidget* w;
        std::vector<std::string> Texte;
    };
    // Returns the designed, German and English captions of one target. A target missing from the
    // table gives an empty list, and its box is then not checked at all.
    const auto Alle = [](Beschriftet b) {
        for (const Beschriftung& x : Beschriftungen)
            if (x.Ziel == b)
                return std::vector<std::string>{std::string(x.Entwurf), std::string(x.Deutsch),
                                                std::string(x.Englisch)};
        return std::vector<std::string>{};
    };
    // Collects the German and the English text of each message given, in that order.
    const auto Meldungen = [](std::initializer_list<Zweisprachig> m) {
        std::vector<std::string> r;
        for (const Zweisprachig& z : m) {
            r.emplace_back(z.Deutsch);
            r.emplace_back(z.Englisch);
        }
        return r;
    };
    std::vector<Kaestchen> Tabelle{
        {F->Elemente().cmd_Wuerfeln, Alle(Beschriftet::cmd_Wuerfeln)},
        {F->Elemente().lbl_Meldungen,
         Meldungen({Meldung::Wuerfeln, Meldung::Ziehen, Meldung::Gewonnen, Meldung::Verloren,
                    Meldung::Remis})},
        {F->Elemente().lbl_Zug, Meldungen({Meldung::Erster_Zug, Meldung::Zweiter_Zug})},
        {St.lbl_Spiele(1), Alle(Beschriftet::lbl_Spiele_1)},
        {St.lbl_Spiele(2), Alle(Beschriftet::lbl_Spiele_2)},
        {St.lbl_Spiele(3), Alle(Beschriftet::lbl_Spiele_3)},
        {St.lbl_Spiele(4), Alle(Beschriftet::lbl_Spiele_4)},
        {St.lbl_Spiele(5), Alle(Beschriftet::lbl_Spiele_5)},
        {St.lbl_Anzahl(0), {" 99999", "-99999"}},
        {St.lbl_Anzahl(3), {" 99999"}},
        {St.lbl_Anzahl(4), {"100.00", "66,67"}},
        {St.cmd_OK, {"&OK"}},
        {St.cmd_loeschen, Alle(Beschriftet::cmd_loeschen)},
        {G.lbl_Meldg, {"Einsatz zu hoch!!!"}},
        {G.lbl_Einsatz, Alle(Beschriftet::lbl_Einsatz)},
        {G.lbl_Kredit, Alle(Beschriftet::lbl_Kredit)},
        {G.cmd_Einsatz, Alle(Beschriftet::cmd_Einsatz)},
        {G.cmd_Loeschen, Alle(Beschriftet::cmd_Loeschen)},
        {G.cmd_OK, {"&OK"}},
        {G.txt_Einsatz, {"5000010", "-5000"}},
        {G.txt_Kredit, {"5000010", "-5000"}},
        {GR.cmd_OK, {"&OK"}},
        {RB.cbo_Spiel,
         [] {
             // The look-back list holds the running-game entry and, for each result, the
             // finished-game pattern filled with game 999 and that result's word, in both
             // languages.
             std::vector<std::string> r;
             for (::Sprache s : {::Sprache::Deutsch, ::Sprache::Englisch}) {
                 r.emplace_back(Rueckblicktext::Laufendes_Spiel(s));
                 for (const Zweisprachig& z : {Rueckblicktext::Gewonnen, Rueckblicktext::Verloren,
                                               Rueckblicktext::Unentschieden})
                     r.push_back(Q(Rueckblickfenstertext::Beendetes_Spiel(s))
                                     .arg(999)
                                     .arg(Q(z(s)))
                                     .toStdString());
             }
             return r;
         }()},
        {RB.cmd_Erster, Meldungen({Rueckblickfenstertext::Erster})},
        {RB.cmd_Zurueck, Meldungen({Rueckblickfenstertext::Zurueck})},
        {RB.cmd_Vor, Meldungen({Rueckblickfenstertext::Vor})},
        {RB.cmd_Letzter, Meldungen({Rueckblickfenstertext::Letzter})},
    };
    // Each box is checked against every text it can hold, for width first and then for height.
    for (const Kaestchen& k : Tabelle) {
        // What a box leaves for its text: a label all of it, a button and a text box their
        // frame and margins less.
        int Platz = k.w->width();
        // A button loses 8 for its frame and margins, so a 100-wide button leaves 92 for its text.
        // A text box loses 6 for the same reason.
        if (qobject_cast<QPushButton*>(k.w)) Platz -= 8;
        if (qobject_cast<QLineEdit*>(k.w)) Platz -= 6;
        // A combo box's arrow and frame.
        if (qobject_cast<QComboBox*>(k.w)) Platz -= 28;
        const QFontMetrics Masse(k.w->font());
        for (const std::string& t : k.Texte) {
            // The '&' marks the access letter and is not drawn, so it is removed before the text
            // is measured.
            const QString Zeige = QString::fromStdString(t).remove('&');
            // The advance width of the shown text must fit the space computed above. The failure
            // message names the text, the widget class and the box's width.
            EXPECT_LE(Masse.horizontalAdvance(Zeige), Platz)
                << "\"" << t << "\" in " << S(k.w->metaObject()->className()) << " " << k.w->width()
                << " wide";
            // Top-aligned, the ink reaches from the top down to the text's lowest point.
            EXPECT_LE(Masse.ascent() + Masse.tightBoundingRect(Zeige).bottom(), k.w->height()) << t;
        }
    }
}

}  // namespace
