// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play, the screen reader's texts and the hint, on the real main window: keys set the
// same stones as the mouse, the cursor and the hint's marks lie over the board without entering
// its drawn picture, and a hint lasts until the position moves on.

#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "engine/faustregel.h"
#include "fenster_fixture.h"
#include "ui/main/bedienhilfen.h"
#include "ui/main/brettauflage.h"
#include "ui/main/tastatur.h"
#include "ui/main/tipp.h"
#include "ui/windows/ansage.h"

namespace {

std::string S(const QString& q) {
    return q.toStdString();
}

// Waits, letting events run, until the condition holds; false after a generous limit.
template <typename Bedingung>
bool Warten_bis(Bedingung&& erfuellt, int Millisekunden = 60000) {
    QElapsedTimer Uhr;
    Uhr.start();
    while (!erfuellt()) {
        if (Uhr.elapsed() > Millisekunden) return false;
        QTest::qWait(5);
    }
    return true;
}

// Pixels of a colour within a region given in the image's device-independent pixels.
int Anzahl_in(const QImage& Bild, const QRectF& Bereich, const QColor& Farbe) {
    const double r = Bild.devicePixelRatio();
    const QRect px = QRectF(Bereich.topLeft() * r, Bereich.size() * r).toRect();
    int n = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (Bild.valid(x, y) && Bild.pixelColor(x, y) == Farbe) ++n;
    return n;
}

int Anzahl(const QImage& Bild, const QColor& Farbe) {
    return Anzahl_in(Bild, QRectF(QPointF(0, 0), QSizeF(Bild.size()) / Bild.devicePixelRatio()),
                     Farbe);
}

// Pixels in the region that are neither of two colours.
int Andere_in(const QImage& Bild, const QRectF& Bereich, const QColor& a, const QColor& b) {
    const double r = Bild.devicePixelRatio();
    const QRect px = QRectF(Bereich.topLeft() * r, Bereich.size() * r).toRect();
    int n = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (const QColor c = Bild.pixelColor(x, y); c != a && c != b) ++n;
    return n;
}

std::string Brett_als_Text(const Spielzustand& z) {
    std::string s;
    for (int Zeile = 1; Zeile <= 9; ++Zeile) {
        for (int Spalte = 1; Spalte <= 9; ++Spalte)
            s += z.Feld_Spieler(Zeile, Spalte) ? 'R' : z.Feld_Wuerfel(Zeile, Spalte) ? 'B' : '.';
        s += '\n';
    }
    return s + (z.Spieler ? "Spieler" : "Wurf") + (z.Zweiter_Zug ? " zweiter" : "");
}

class Tastatur : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        Aktivieren();
        // Few games: these tests look at where the answer goes, not at how good it is.
        F->Hilfen().Tippgeber().Einstellungen.Simulationen = 300;
    }

    void Aktivieren() {
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    }

    void Taste(int k, Qt::KeyboardModifiers m = {}) {
        QWidget* Ziel = QApplication::focusWidget();
        QTest::keyClick(Ziel != nullptr ? Ziel : F.get(), Qt::Key(k), m);
        QCoreApplication::processEvents();
    }

    void Brett_fokussieren() {
        F->Elemente().cmd_Wuerfeln->setFocus(Qt::OtherFocusReason);
        Taste(Qt::Key_Tab);
        ASSERT_TRUE(F->Elemente().Bild->hasFocus());
    }

    // Walks the cursor there with the arrow keys.
    void Gehen_zu(int Zeile, int Spalte) {
        for (;;) {
            const Zelle z = F->Hilfen().Tastatur().Schreibmarke();
            if (z.Zeile < Zeile)
                Taste(Qt::Key_Down);
            else if (z.Zeile > Zeile)
                Taste(Qt::Key_Up);
            else if (z.Spalte < Spalte)
                Taste(Qt::Key_Right);
            else if (z.Spalte > Spalte)
                Taste(Qt::Key_Left);
            else
                return;
        }
    }

    // Asks for a hint and waits for its answer.
    void Tipp_holen() {
        int Antworten = 0;
        F->Hilfen().Tippgeber().Bei_Antwort = [&] { ++Antworten; };
        F->Elemente().mnu_Tipp->trigger();
        ASSERT_TRUE(Warten_bis([&] { return Antworten > 0; }));
        F->Hilfen().Tippgeber().Bei_Antwort = nullptr;
        QCoreApplication::processEvents();
    }

    // Pixels of a colour on the board as the user sees it.
    int Im_Brett(const QImage& Bild, const QColor& Farbe) const {
        return Anzahl_in(Bild, F->Elemente().Bild->geometry(), Farbe);
    }

    // The board's square of a cell in the client area, in device-independent pixels.
    QRectF Zellrechteck(Zelle z) const {
        const double Seite = F->Elemente().Bild->width() / 9.0;
        return {F->Elemente().Bild->x() + (z.Spalte - 1) * Seite,
                F->Elemente().Bild->y() + (z.Zeile - 1) * Seite, Seite, Seite};
    }
};

// One press of a game: a known throw, or a cell chosen and whether the engine takes it.
struct Schritt {
    std::array<std::pair<int, int>, 3> Wurf{};
    int Zeile = 0, Spalte = 0;
    bool genommen = false;
    bool ist_Wurf() const { return Zeile == 0; }
};
Schritt Wurf(std::array<std::pair<int, int>, 3> w) {
    return {w, 0, 0, false};
}
Schritt Nimmt(int Zeile, int Spalte) {
    return {{}, Zeile, Spalte, true};
}
Schritt Verweigert(int Zeile, int Spalte) {
    return {{}, Zeile, Spalte, false};
}

// Blue stones fall at (9, 1), (9, 9) and (9, 4).
constexpr std::array<std::pair<int, int>, 3> Wurf_1_9_4{{{1, 1}, {2, 9}, {3, 4}}};
// The next ones on top of columns 1, 9 and 3.
constexpr std::array<std::pair<int, int>, 3> Wurf_1_9_3{{{2, 1}, {1, 9}, {3, 3}}};

TEST_F(Tastatur, SetztUndVerweigertDieselbenFelderWieDieMaus) {
    struct Fall {
        const char* Name;
        std::vector<Schritt> Schritte;
    };
    const std::vector<Fall> Faelle{
        {"no stone due before the throw", {Verweigert(9, 5), Verweigert(9, 1)}},
        {"a turn, then no stone due",
         {Wurf(Wurf_1_9_4), Nimmt(9, 5), Nimmt(9, 7), Verweigert(9, 2), Verweigert(8, 5)}},
        {"occupied and unsupported cells",
         {Wurf(Wurf_1_9_4), Verweigert(9, 1), Verweigert(9, 4), Verweigert(7, 5), Verweigert(1, 1),
          Nimmt(8, 4)}},
        {"the second stone not beside nor on the first",
         {Wurf(Wurf_1_9_4), Nimmt(9, 5), Verweigert(9, 6), Verweigert(8, 5), Verweigert(9, 5),
          Nimmt(9, 3)}},
        {"on blue stones over two turns",
         {Wurf(Wurf_1_9_4), Nimmt(8, 1), Nimmt(8, 9), Wurf(Wurf_1_9_3), Verweigert(7, 1),
          Nimmt(6, 1), Verweigert(5, 1), Nimmt(8, 3)}},
    };

    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // By mouse first, remembering the state and the board's drawn picture after each press.
        std::vector<std::string> Zustaende;
        std::vector<QImage> Bilder;
        F->Elemente().mnu_neu->trigger();
        for (const Schritt& s : f.Schritte) {
            if (s.ist_Wurf()) {
                Werfen(s.Wurf);
                continue;
            }
            const Raster Vorher = F->Lauf().Zustand().Feld_Spieler;
            Klicken(s.Zeile, s.Spalte);
            EXPECT_EQ(F->Lauf().Zustand().Feld_Spieler != Vorher, s.genommen)
                << "mouse at " << s.Zeile << "," << s.Spalte;
            Zustaende.push_back(Brett_als_Text(F->Lauf().Zustand()));
            Bilder.push_back(F->Elemente().Bild->Bild());
        }

        // Then by keyboard in a fresh game with the same throws, the board holding the focus.
        F->Elemente().mnu_neu->trigger();
        Brett_fokussieren();
        std::size_t i = 0;
        for (const Schritt& s : f.Schritte) {
            if (s.ist_Wurf()) {
                Werfen(s.Wurf);
                F->Elemente().Bild->setFocus(Qt::TabFocusReason);
                continue;
            }
            Gehen_zu(s.Zeile, s.Spalte);
            ASSERT_EQ(F->Hilfen().Tastatur().Schreibmarke(), (Zelle{s.Zeile, s.Spalte}));
            // Enter and Space alike.
            Taste(i % 2 == 0 ? Qt::Key_Return : Qt::Key_Space);
            EXPECT_EQ(Brett_als_Text(F->Lauf().Zustand()), Zustaende[i])
                << "keys at " << s.Zeile << "," << s.Spalte;
            // The cursor is showing, yet the drawn picture is the mouse game's.
            EXPECT_TRUE(F->Hilfen().Auflage().Schreibmarke().has_value());
            EXPECT_EQ(F->Elemente().Bild->Bild(), Bilder[i])
                << "after " << s.Zeile << "," << s.Spalte;
            ++i;
        }
    }
}

TEST_F(Tastatur, PfeileBleibenAufDemBrettPos1UndEndeSpringen) {
    Brett_fokussieren();
    EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), (Zelle{9, 5}));
    for (int n = 0; n < 12; ++n) Taste(Qt::Key_Right);
    for (int n = 0; n < 12; ++n) Taste(Qt::Key_Down);
    EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), (Zelle{9, 9}));
    for (int n = 0; n < 12; ++n) Taste(Qt::Key_Up);
    for (int n = 0; n < 12; ++n) Taste(Qt::Key_Left);
    EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), (Zelle{1, 1}));

    // While a throw is due no cell takes a stone: Home and End leave the cursor.
    Taste(Qt::Key_End);
    EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), (Zelle{1, 1}));

    Werfen(Wurf_1_9_4);
    F->Elemente().Bild->setFocus(Qt::TabFocusReason);
    Taste(Qt::Key_Home);
    EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), (Zelle{8, 1}));
    Taste(Qt::Key_End);
    EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), (Zelle{8, 9}));
    Taste(Qt::Key_Return);
    // The first stone's neighbours are out: End now finds column 8.
    Taste(Qt::Key_End);
    EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), (Zelle{9, 8}));
}

TEST_F(Tastatur, BrettFolgtInDerTabFolgeDemWurfknopfUndNimmtKeinenMausfokus) {
    EXPECT_NE(QApplication::focusWidget(), F->Elemente().Bild)
        << "a new window starts on the button";
    F->Elemente().cmd_Wuerfeln->setFocus(Qt::OtherFocusReason);
    Taste(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), F->Elemente().Bild);
    Taste(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), F->Elemente().cmd_Wuerfeln);

    Werfen(Wurf_1_9_4);
    Klicken(9, 5);
    EXPECT_EQ(F->Lauf().Zustand().Feld_Spieler(9, 5), 1);
    EXPECT_FALSE(F->Elemente().Bild->hasFocus()) << "a mouse press does not bring up the cursor";
}

TEST_F(Tastatur, SchreibmarkeNurMitFokusUndNieImGezeichnetenBild) {
    const QColor Marke = Auflagefarbe::Schreibmarke;
    Werfen(Wurf_1_9_4);
    Klicken(9, 5);

    // A game by mouse shows exactly what it showed without the overlay.
    const QImage Maus = Bildschirm();
    EXPECT_EQ(Im_Brett(Maus, Marke), 0);
    F->Hilfen().Auflage().hide();
    EXPECT_EQ(Bildschirm(), Maus);
    F->Hilfen().Auflage().show();

    Brett_fokussieren();
    Gehen_zu(8, 5);
    const QImage Mit_Fokus = Bildschirm();
    const QRectF Feld = Zellrechteck({8, 5});
    const int In_der_Zelle = Anzahl_in(Mit_Fokus, Feld, Marke);
    EXPECT_GT(In_der_Zelle, 0);
    EXPECT_EQ(Im_Brett(Mit_Fokus, Marke), In_der_Zelle) << "only around the cursor's cell";
    // Sharp at any scale: inside the empty cell only the frame's colour and the board's.
    EXPECT_EQ(Andere_in(Mit_Fokus, Feld.adjusted(2, 2, -2, -2), Marke,
                        F->Elemente().Bild->Hintergrundfarbe()),
              0);
    EXPECT_EQ(Anzahl(F->Elemente().Bild->Bild(), Marke), 0) << "the drawn picture holds no cursor";

    Taste(Qt::Key_Backtab);
    EXPECT_EQ(Im_Brett(Bildschirm(), Marke), 0) << "gone with the focus";

    F->Elemente().Bild->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_GT(Im_Brett(Bildschirm(), Marke), 0);
    QWidget Davor;
    Davor.show();
    Davor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Davor));
    EXPECT_EQ(Im_Brett(Bildschirm(), Marke), 0) << "gone while another window is active";
}

TEST_F(Tastatur, VorleseTexteInBeidenSprachen) {
    auto Name = [](QWidget* w) {
        return S(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name));
    };
    auto Beschreibung = [](QWidget* w) {
        return S(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description));
    };
    EXPECT_EQ(Name(F->Elemente().Bild), "Zeile 9, Spalte 5, leer, Spielbrett");
    EXPECT_EQ(Name(F->Elemente().cmd_Wuerfeln), "Würfeln");
    EXPECT_EQ(Beschreibung(F->Elemente().cmd_Wuerfeln),
              "Wirft die drei Würfel. Danach setzen Sie zwei Steine.");
    EXPECT_EQ(Name(F->Elemente().lbl_Meldungen), "Würfeln Sie endlich")
        << "a status line is read as it reads";
    EXPECT_EQ(Beschreibung(F->Elemente().lbl_Meldungen),
              "Was als Nächstes zu tun ist, oder wie das Spiel ausging");
    EXPECT_EQ(Beschreibung(F->Elemente().lbl_Zug), "Welcher der beiden Steine fällig ist");
    EXPECT_NE(Beschreibung(F->Elemente().Bild).find("Pfeiltasten"), std::string::npos);

    Werfen(Wurf_1_9_4);
    Brett_fokussieren();
    Gehen_zu(9, 4);
    EXPECT_EQ(Name(F->Elemente().Bild), "Zeile 9, Spalte 4, blauer Stein, Spielbrett");
    Gehen_zu(9, 5);
    Taste(Qt::Key_Space);
    EXPECT_EQ(Name(F->Elemente().Bild), "Zeile 9, Spalte 5, roter Stein, Spielbrett");
    EXPECT_EQ(Name(F->Elemente().lbl_Zug), "Zweiter Zug");

    F->Elemente().mnu_Sprache->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Name(F->Elemente().Bild), "row 9, column 5, empty, Board");
    EXPECT_EQ(Name(F->Elemente().cmd_Wuerfeln), "Throw Dice");
    EXPECT_EQ(Beschreibung(F->Elemente().cmd_Wuerfeln),
              "Throws the three dice. Then you set two stones.");
    EXPECT_EQ(Beschreibung(F->Elemente().lbl_Meldungen), "What to do next, or how the game ended");
    EXPECT_EQ(Beschreibung(F->Elemente().lbl_Zug), "Which of the two stones is due");
    // Switched on the board, the help is said at once rather than kept for the next focus.
    EXPECT_NE(S(F->Hilfen().Ansager().Gesagt()).find("Arrow keys"), std::string::npos);
    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(Beschreibung(F->Elemente().cmd_Wuerfeln),
              "Wirft die drei Würfel. Danach setzen Sie zwei Steine.");
}

// Letters a screen reader leaves to the program: the cursor's row and column in one sentence,
// the next cell a stone may take, and the help, which the board's description carries only
// until the board has had the focus once (a reader reads a description at every Tab).
TEST_F(Tastatur, BuchstabenSagenZeileSpalteNaechstesFeldUndHilfe) {
    Brett_fokussieren();
    EXPECT_NE(S(F->Elemente().Bild->accessibleDescription()).find("Pfeiltasten"), std::string::npos)
        << "the help at the first focus";
    Taste(Qt::Key_Home);
    EXPECT_EQ(S(F->Hilfen().Ansager().Gesagt()), "Würfeln Sie endlich") << "no stone is due";
    Werfen(Wurf_1_9_4);
    Gehen_zu(9, 2);
    Taste(Qt::Key_Return);  // the first stone
    struct Fall {
        Zelle Von;
        int Taste;
        const char* Gesagt;  // nothing new when empty
        Zelle Nach;
    };
    const Fall Faelle[] = {
        {{9, 2}, Qt::Key_Z, "Zeile 9, rot in Spalte 2, blau in Spalte 1, 4, 9", {9, 2}},
        {{9, 2}, Qt::Key_R, "Zeile 9, rot in Spalte 2, blau in Spalte 1, 4, 9", {9, 2}},
        {{6, 2}, Qt::Key_S, "Spalte 2, von unten rot", {6, 2}},
        {{8, 1}, Qt::Key_C, "Spalte 1, von unten blau", {8, 1}},
        {{8, 1}, Qt::Key_Z, "Zeile 8, leer", {8, 1}},
        {{5, 3}, Qt::Key_S, "Spalte 3, leer", {5, 3}},
        // Not beside, above or below the first stone: (8, 2) and (9, 3) are left out.
        {{8, 1}, Qt::Key_N, "", {8, 4}},
        {{8, 4}, Qt::Key_N, "", {9, 5}},
        {{8, 9}, Qt::Key_N, "", {8, 1}},  // after the last, the first
        // Already there: the reader hears no new focus, so the cell is said.
        {{8, 1}, Qt::Key_Home, "Zeile 8, Spalte 1, leer", {8, 1}},
        {{8, 9}, Qt::Key_End, "Zeile 8, Spalte 9, leer", {8, 9}},
        {{1, 1}, Qt::Key_H, "Pfeiltasten", {1, 1}},
    };
    for (const Fall& f : Faelle) {
        Gehen_zu(f.Von.Zeile, f.Von.Spalte);
        QCoreApplication::processEvents();
        const QString Vorher = F->Hilfen().Ansager().Gesagt();
        Taste(f.Taste);
        const std::string Gesagt = S(F->Hilfen().Ansager().Gesagt());
        const std::string Was = QKeySequence(f.Taste).toString().toStdString() + " at " +
                                std::to_string(f.Von.Zeile) + "," + std::to_string(f.Von.Spalte);
        if (*f.Gesagt == '\0')
            EXPECT_EQ(Gesagt, S(Vorher)) << Was;
        else
            EXPECT_EQ(Gesagt.rfind(f.Gesagt, 0), 0u) << Was << ": " << Gesagt;
        EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), f.Nach) << Was;
    }
    Taste(Qt::Key_Backtab);
    EXPECT_EQ(S(F->Elemente().Bild->accessibleDescription()), "")
        << "heard once: from now on H says it";
    F->Elemente().mnu_Sprache->trigger();  // a new game, in English
    EXPECT_EQ(S(F->Elemente().Bild->accessibleDescription()).rfind("Arrow keys", 0), 0u)
        << "once more in the new language";
    Werfen(Wurf_1_9_4);
    Brett_fokussieren();
    Gehen_zu(9, 3);
    Taste(Qt::Key_R);
    EXPECT_EQ(S(F->Hilfen().Ansager().Gesagt()), "row 9, blue in column 1, 4, 9");
    Taste(Qt::Key_H);
    EXPECT_EQ(S(F->Hilfen().Ansager().Gesagt()).rfind("Arrow keys", 0), 0u);
}

// --- the hint ---------------------------------------------------------------------------------

TEST_F(Tastatur, TippMarkiertErlaubteFelderNebenDemBild) {
    EXPECT_EQ(S(F->Elemente().mnu_Tipp->text()), "&Tipp");
    EXPECT_EQ(F->Elemente().mnu_Tipp->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_TRUE(F->Elemente().mnu_Optionen->actions().contains(F->Elemente().mnu_Tipp));

    // While a throw is due there is nothing to advise, and the hint says so.
    F->Elemente().mnu_Tipp->trigger();
    EXPECT_FALSE(F->Hilfen().Tippgeber().Rechnet());
    EXPECT_TRUE(F->Hilfen().Auflage().Marken().empty());
    EXPECT_EQ(S(F->Hilfen().Tippgeber().Text()), "Einen Tipp gibt es, wenn Sie ziehen müssen.");

    Werfen(Wurf_1_9_4);
    const QImage Bild_vorher = F->Elemente().Bild->Bild();
    const std::vector<Zelle> Erlaubt = Erlaubte_Steine(F->Lauf().Zustand());
    Tipp_holen();
    const std::vector<Zelle> Marken = F->Hilfen().Auflage().Marken();
    ASSERT_EQ(Marken.size(), 2u) << "the first stone of a turn: a pair";
    EXPECT_NE(std::find(Erlaubt.begin(), Erlaubt.end(), Marken[0]), Erlaubt.end());
    EXPECT_EQ(F->Hilfen().Tastatur().Schreibmarke(), Marken[0]) << "the cursor waits on the advice";

    const std::string Text = S(F->Hilfen().Tippgeber().Text());
    EXPECT_EQ(Text.rfind("Tipp: Zeile ", 0), 0u) << Text;
    EXPECT_NE(Text.find("Gewinnchance "), std::string::npos) << Text;
    EXPECT_EQ(S(F->Elemente().Bild->toolTip()), Text);
    EXPECT_NE(S(F->Elemente().Bild->accessibleDescription()).find(Text), std::string::npos);
    EXPECT_EQ(S(F->Elemente().lbl_Meldungen->text()), "Sie müssen ziehen")
        << "the status lines stay";
    EXPECT_EQ(S(F->Elemente().lbl_Zug->text()), "Erster Zug");

    const QImage b = Bildschirm();
    for (const Zelle& z : Marken) EXPECT_GT(Anzahl_in(b, Zellrechteck(z), Auflagefarbe::Tipp), 0);
    EXPECT_EQ(F->Elemente().Bild->Bild(), Bild_vorher)
        << "the marks are not drawn into the picture";

    // The advised pair is one the engine takes, as played by keys.
    Brett_fokussieren();
    Gehen_zu(Marken[0].Zeile, Marken[0].Spalte);
    Taste(Qt::Key_Return);
    Gehen_zu(Marken[1].Zeile, Marken[1].Spalte);
    Taste(Qt::Key_Return);
    EXPECT_EQ(F->Lauf().Zustand().Feld_Spieler(Marken[0].Zeile, Marken[0].Spalte), 1);
    EXPECT_EQ(F->Lauf().Zustand().Feld_Spieler(Marken[1].Zeile, Marken[1].Spalte), 1);
    EXPECT_FALSE(F->Lauf().Zustand().Spieler);
}

TEST_F(Tastatur, TippPerTastenkuerzelInBeidenSprachen) {
    Werfen(Wurf_1_9_4);
    Klicken(9, 5);
    int Antworten = 0;
    F->Hilfen().Tippgeber().Bei_Antwort = [&] { ++Antworten; };
    QTest::keyClick(F.get(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(Warten_bis([&] { return Antworten > 0; }));
    ASSERT_EQ(F->Hilfen().Auflage().Marken().size(), 1u) << "the second stone: one cell";
    const std::vector<Zelle> Erlaubt = Erlaubte_Steine(F->Lauf().Zustand());
    EXPECT_NE(std::find(Erlaubt.begin(), Erlaubt.end(), F->Hilfen().Auflage().Marken()[0]),
              Erlaubt.end());

    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(S(F->Elemente().mnu_Tipp->text()), "&hint");
    Werfen(Wurf_1_9_4);
    QTest::keyClick(F.get(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(Warten_bis([&] { return Antworten > 1; }));
    const std::string Text = S(F->Hilfen().Tippgeber().Text());
    EXPECT_EQ(Text.rfind("Hint: row ", 0), 0u) << Text;
    EXPECT_NE(Text.find(", then row "), std::string::npos) << Text;
    EXPECT_NE(Text.find("Chance of winning "), std::string::npos) << Text;
}

// On a focused board the hint moves the cursor, and a reader says the new cell by itself: the
// spoken hint then calls it "here" and names only the second cell. Elsewhere it names both.
TEST_F(Tastatur, TippNenntSeinFeldNurEinmal) {
    Werfen(Wurf_1_9_4);
    for (const bool Auf_dem_Brett : {false, true}) {
        if (Auf_dem_Brett) Brett_fokussieren();
        Tipp_holen();
        const std::vector<Zelle> Marken = F->Hilfen().Auflage().Marken();
        ASSERT_EQ(Marken.size(), 2u);
        QCoreApplication::processEvents();
        const std::string Gesagt = S(F->Hilfen().Ansager().Gesagt());
        const std::string Erstes = "Zeile " + std::to_string(Marken[0].Zeile) + ", Spalte " +
                                   std::to_string(Marken[0].Spalte);
        const std::string Zweites = "dann Zeile " + std::to_string(Marken[1].Zeile) + ", Spalte " +
                                    std::to_string(Marken[1].Spalte) + ". ";
        if (Auf_dem_Brett) {
            EXPECT_EQ(Gesagt.rfind("Tipp hier, " + Zweites, 0), 0u) << Gesagt;
        } else {
            EXPECT_EQ(Gesagt.rfind("Tipp, " + Erstes + ", " + Zweites, 0), 0u) << Gesagt;
        }
        EXPECT_NE(Gesagt.find("Gewinnchance "), std::string::npos) << Gesagt;
    }
}

TEST_F(Tastatur, TippVergehtMitDemNaechstenStein) {
    struct Fall {
        const char* Name;
        std::function<void()> Handlung;
        bool bleibt;
    };
    const std::vector<Fall> Faelle{
        {"a stone by mouse", [this] { Klicken(9, 5); }, false},
        {"a stone by keys",
         [this] {
             Brett_fokussieren();
             Gehen_zu(9, 5);
             Taste(Qt::Key_Space);
         },
         false},
        {"a new game", [this] { F->Elemente().mnu_neu->trigger(); }, false},
        {"the language switch", [this] { F->Elemente().mnu_Sprache->trigger(); }, false},
        {"a refused press", [this] { Klicken(9, 1); }, true},
        {"a refused throw", [this] { F->Elemente().cmd_Wuerfeln->click(); }, true},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        F->Elemente().mnu_neu->trigger();
        if (F->Lauf().Tysk() == Sprache::Englisch) F->Elemente().mnu_Sprache->trigger();
        Werfen(Wurf_1_9_4);
        Tipp_holen();
        ASSERT_FALSE(F->Hilfen().Auflage().Marken().empty());
        f.Handlung();
        QCoreApplication::processEvents();
        EXPECT_EQ(F->Hilfen().Auflage().Marken().empty(), !f.bleibt);
        EXPECT_EQ(F->Hilfen().Tippgeber().Text().isEmpty(), !f.bleibt);
        EXPECT_EQ(F->Elemente().Bild->toolTip().isEmpty(), !f.bleibt);
        EXPECT_EQ(Im_Brett(Bildschirm(), Auflagefarbe::Tipp) == 0, !f.bleibt);
    }

    // The throw after a turn takes the second stone's hint with it too.
    F->Elemente().mnu_neu->trigger();
    Werfen(Wurf_1_9_4);
    Klicken(9, 5);
    Klicken(9, 7);
    Werfen(Wurf_1_9_3);
    Tipp_holen();
    ASSERT_FALSE(F->Hilfen().Auflage().Marken().empty());
    Klicken(8, 5);
    Klicken(8, 7);
    Werfen({{{1, 6}, {2, 8}, {3, 7}}});
    EXPECT_TRUE(F->Lauf().Zustand().Spieler) << "the game goes on";
    EXPECT_TRUE(F->Hilfen().Auflage().Marken().empty());
}

TEST_F(Tastatur, EinDruckWaehrendDesRechnensBrichtAbOhneZuWarten) {
    // Far more games than fit in the test: only a cancel ends it.
    F->Hilfen().Tippgeber().Einstellungen.Simulationen = 10'000'000;
    F->Hilfen().Tippgeber().Einstellungen.Kandidaten = 0;
    int Antworten = 0;
    F->Hilfen().Tippgeber().Bei_Antwort = [&] { ++Antworten; };
    Werfen(Wurf_1_9_4);

    struct Fall {
        const char* Name;
        std::function<void()> Druck;
    };
    for (const Fall& f :
         std::vector<Fall>{{"a refused throw", [&] { F->Elemente().cmd_Wuerfeln->click(); }},
                           {"a refused press on the board", [&] { Klicken(9, 1); }},
                           {"a refused key", [&] {
                                Brett_fokussieren();
                                Gehen_zu(7, 7);
                                Taste(Qt::Key_Return);
                            }}}) {
        SCOPED_TRACE(f.Name);
        F->Elemente().mnu_Tipp->trigger();
        EXPECT_TRUE(F->Hilfen().Tippgeber().Rechnet())
            << "the command returns while the advisor works";
        QTest::qWait(50);
        EXPECT_EQ(S(F->Elemente().lbl_Meldungen->text()), "Sie müssen ziehen");
        f.Druck();
        EXPECT_FALSE(F->Hilfen().Tippgeber().Rechnet());
        QTest::qWait(100);
        EXPECT_TRUE(F->Hilfen().Auflage().Marken().empty());
        EXPECT_EQ(Antworten, 0);
    }
    // A question asked again replaces the one before; a new game ends it.
    F->Elemente().mnu_Tipp->trigger();
    F->Elemente().mnu_Tipp->trigger();
    EXPECT_TRUE(F->Hilfen().Tippgeber().Rechnet());
    F->Elemente().mnu_neu->trigger();
    EXPECT_FALSE(F->Hilfen().Tippgeber().Rechnet());
    QTest::qWait(50);
    EXPECT_EQ(Antworten, 0);
}

TEST_F(Tastatur, AntwortFuerEineVergangeneStellungVerfaellt) {
    Werfen(Wurf_1_9_4);
    int Antworten = 0;
    F->Hilfen().Tippgeber().Bei_Antwort = [&] { ++Antworten; };
    F->Elemente().mnu_Tipp->trigger();
    // The board moves on without a press the hint hears of: the answer finds another position.
    F->Lauf().Zustand().Feld_Wuerfel.setzen(8, 1);
    ASSERT_TRUE(Warten_bis([&] { return Antworten > 0; }));
    EXPECT_TRUE(F->Hilfen().Auflage().Marken().empty());
    EXPECT_TRUE(F->Hilfen().Tippgeber().Text().isEmpty());
    EXPECT_FALSE(F->Hilfen().Tippgeber().Rechnet());
}

}  // namespace
