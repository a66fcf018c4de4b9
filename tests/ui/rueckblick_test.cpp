// SPDX-License-Identifier: GPL-3.0-or-later
// Learning from a game in the window: a stone taken back by Ctrl+Z or the menu, and the look back
// on the last game.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include "engine/faustregel.h"
#include "fenster_fixture.h"
#include "texts/hilfetexte.h"
#include "texts/rueckblickfenster.h"
#include "texts/rueckblicktexte.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/bedienhilfen.h"
#include "ui/main/brettauflage.h"
#include "ui/main/fensterbestand.h"
#include "ui/main/tastatur.h"
#include "ui/main/tipp.h"
#include "ui/windows/frm_rueckblick.h"
#include "ui/windows/rueckblickanalyse.h"
#include "ui/windows/rueckblickbild.h"
#include "ui/windows/rueckblickgraph.h"

namespace {

std::string S(const QString& q) {
    return q.toStdString();
}

// Threads of the look back's valuing now, known by their name; a thread counts until it begins
// to end (PF_EXITING in its flags: a thread that was joined may still be listed a moment).
int Faeden() {
    constexpr unsigned long Endet = 0x4;  // PF_EXITING
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream Datei(e.path() / "stat");
        std::string Stat;
        std::getline(Datei, Stat);
        const std::size_t Auf = Stat.find('('), Zu = Stat.rfind(')');
        if (Auf == std::string::npos || Zu == std::string::npos) continue;
        // After the name: state, ppid, pgrp, session, tty_nr, tpgid, flags.
        std::istringstream Rest(Stat.substr(Zu + 1));
        std::string Feld;
        for (int i = 0; i < 6; ++i) Rest >> Feld;
        unsigned long Flags = 0;
        Rest >> Flags;
        n += Stat.substr(Auf + 1, Zu - Auf - 1) == Rueckblickanalyse::Fadenname &&
             (Flags & Endet) == 0;
    }
    return n;
}

// Holds the valuing before turn Runde until it is asked to stop: until then it is under way.
void Halten_vor(frm_Rueckblick& R, std::size_t Runde) {
    R.Analyse().Vor_der_Runde = [Runde](std::size_t i, std::stop_token Halt) {
        if (i != Runde) return;
        std::mutex m;
        std::condition_variable_any Nie;
        std::unique_lock l(m);
        Nie.wait(l, Halt, [] { return false; });
    };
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

    // Three turns of a game that goes on: two whole ones, and a throw without stones yet.
    void Drei_Zuege() {
        Werfen({{{1, 6}, {2, 8}, {3, 7}}});  // blue at (9, 6), (9, 7), (9, 8)
        Klicken(9, 5);
        Klicken(9, 9);
        Werfen({{{1, 1}, {2, 3}, {3, 4}}});  // blue at (9, 1), (9, 3), (9, 4)
        Klicken(9, 2);
        Klicken(8, 5);
        Werfen({{{1, 2}, {2, 5}, {3, 8}}});  // blue at (8, 2), (7, 5), (8, 8)
        ASSERT_TRUE(F->Lauf().Zustand().Spieler);
    }

    frm_Rueckblick& Rueckblick_oeffnen() {
        F->Elemente().mnu_Rueckblick->trigger();
        QCoreApplication::processEvents();
        return F->Fenster().Rueckblickfenster();
    }

    static bool Fertig_warten(frm_Rueckblick& R) {
        return QTest::qWaitFor([&] { return !R.Bewertet_gerade(); }, 120000);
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

TEST_F(Lernen, RueckblickZeigtJedenZugMitDemRatDesBeraters) {
    Drei_Zuege();
    frm_Rueckblick& R = Rueckblick_oeffnen();
    EXPECT_TRUE(R.isVisible());
    EXPECT_EQ(S(R.windowTitle()), "Rückblick");
    EXPECT_EQ(S(R.cbo_Spiel->currentText()), "Laufendes Spiel") << "no game has finished yet";
    EXPECT_EQ(R.cbo_Spiel->count(), 1);
    EXPECT_EQ(R.Gezeigte_Runde(), 0);
    ASSERT_TRUE(Fertig_warten(R));
    EXPECT_FALSE(R.pgb_Bewertung->isVisible());

    const std::string Erster = S(R.lbl_Runde->text());
    EXPECT_EQ(Erster.rfind("Zug 1 von 3\nGewürfelt 6, 8, 7\nIhr Zug: Zeile 9, Spalte 5, dann Zeile "
                           "9, Spalte 9\nGewinnchance ",
                           0),
              0u)
        << Erster;
    EXPECT_NE(Erster.find("\nBerater: Zeile "), std::string::npos) << Erster;
    ASSERT_TRUE(R.Wertung(0));
    const Rundenwertung& w = *R.Wertung(0);
    const std::string Urteil = w.Bewertung == Urteil::wie_der_Tipp  ? "\nZug 1 wie der Tipp"
                               : w.Bewertung == Urteil::etwa_gleich ? "\nZug 1 etwa gleich gut"
                               : w.Bewertung == Urteil::besser      ? "\nZug 1 besser bewertet"
                                                                    : "\nZug 1 kostete ";
    EXPECT_NE(Erster.find(Urteil), std::string::npos) << Erster;
    // The picture: the throw's stones dotted, the player's stones, the advisor's rings.
    const Rueckblickbild::Inhalt& Bild = R.Bild->Gezeigt();
    EXPECT_EQ(Bild.Wurfsteine(9, 6) + Bild.Wurfsteine(9, 7) + Bild.Wurfsteine(9, 8), 3);
    EXPECT_EQ(Bild.Gespielt, (std::vector<Zelle>{{9, 5}, {9, 9}}));
    EXPECT_EQ(Bild.Rat.size(), 2u);

    // The keys step through the turns; each is said as one sentence, the first and the last
    // saying so, and the graph's point is read with it.
    struct Schritt {
        Qt::Key Taste;
        int Runde;
        const char* Beginn;
    };
    for (const Schritt& k :
         {Schritt{Qt::Key_Right, 1, "Zug 2 von 3. Gewürfelt 1, 3, 4. Ihr Zug "},
          Schritt{Qt::Key_End, 2, "Zug 3 von 3, der letzte. Gewürfelt 2, 5, 8. Noch kein "},
          Schritt{Qt::Key_Down, 2, "Zug 3 von 3, der letzte"},
          Schritt{Qt::Key_PageUp, 1, "Zug 2 von 3. "},
          Schritt{Qt::Key_Home, 0, "Zug 1 von 3, der erste. "},
          Schritt{Qt::Key_Left, 0, "Zug 1 von 3, der erste"},
          Schritt{Qt::Key_PageDown, 1, "Zug 2 von 3. "},
          Schritt{Qt::Key_Up, 0, "Zug 1 von 3, der erste"}}) {
        QTest::keyClick(R.windowHandle(), k.Taste);
        EXPECT_EQ(R.Gezeigte_Runde(), k.Runde);
        EXPECT_EQ(S(R.Satz()).rfind(k.Beginn, 0), 0u) << S(R.Satz());
        EXPECT_EQ(S(R.Graph->accessibleDescription()), S(R.Graph->Satz(k.Runde)));
        EXPECT_EQ(S(R.Graph->accessibleDescription()).rfind("Zug " + std::to_string(k.Runde + 1) + ", ", 0), 0u)
            << S(R.Graph->accessibleDescription());
    }
    const std::string Zusammenfassung = S(R.lbl_Zusammenfassung->text());
    EXPECT_TRUE(Zusammenfassung.rfind("Am teuersten: Zug ", 0) == 0 ||
                Zusammenfassung.rfind("Kein Zug kostete Punkte.", 0) == 0)
        << Zusammenfassung;

    F->Elemente().mnu_Sprache->trigger();
    EXPECT_EQ(S(R.windowTitle()), "review");
    EXPECT_EQ(S(F->Elemente().mnu_Rueckblick->text()), "&review");
}

// The look back has a shortcut of its own, shown in the menu with the keys' names of the
// language, and it opens the window.
TEST_F(Lernen, RueckblickHatEinTastenkuerzel) {
    QAction* Rueckblick = F->Elemente().mnu_Rueckblick;
    const QKeySequence Kuerzel(Qt::CTRL | Qt::Key_R);
    EXPECT_EQ(Rueckblick->shortcut(), Kuerzel);
    for (QAction* a : F->findChildren<QAction*>()) {
        if (a != Rueckblick) {
            EXPECT_NE(a->shortcut(), Kuerzel) << S(a->text());
        }
    }
    struct Fall {
        const char* Gezeigt;
        const char* Tipp;
    };
    for (const Fall& f : {Fall{"Strg+R", "Strg+H"}, Fall{"Ctrl+R", "Ctrl+H"}}) {
        EXPECT_EQ(S(Rueckblick->shortcut().toString(QKeySequence::NativeText)), f.Gezeigt);
        EXPECT_EQ(S(F->Elemente().mnu_Tipp->shortcut().toString(QKeySequence::NativeText)),
                  f.Tipp);
        F->Elemente().mnu_Sprache->trigger();
    }
    Drei_Zuege();
    QTest::keyClick(F->windowHandle(), Qt::Key_R, Qt::ControlModifier);
    QCoreApplication::processEvents();
    frm_Rueckblick& R = F->Fenster().Rueckblickfenster();
    EXPECT_TRUE(R.isVisible());
    EXPECT_EQ(R.Gezeigte_Runde(), 0);
}

// The longest texts of a turn and of the summary fit their boxes in both languages, wrapped at
// the boxes' width.
TEST_F(Lernen, RueckblickTextePassenInIhreKaestchen) {
    frm_Rueckblick& R = F->Fenster().Rueckblickfenster();
    namespace T = Rueckblicktext;
    for (Sprache s : {Sprache::Deutsch, Sprache::Englisch}) {
        const QString Zwei = Q(Hilfetext::Feld(s)).arg(9).arg(9) + Q(Hilfetext::Dann(s)) +
                             Q(Hilfetext::Feld(s)).arg(9).arg(9);
        const QString Chancen = Q(T::Chancen(s)).arg(100).arg(100);
        const QString Teuer = Q(T::Kostete(s)).arg(99).arg(100);
        // The longest reason: a blue diagonal after the advice, closed by two numbers.
        const QString Grund =
            Q(T::Blau_droht_beim_Rat(s))
                .arg(Q(T::Linie_fallend(s)).arg(9).arg(9),
                     Q(T::Schliessen(s)).arg(Q(T::Zahlen_und(s)).arg("4, 6", Q(T::Eine_Acht(s)))),
                     "100");
        const QString Waswaere =
            QStringList{Q(Rueckblickfenstertext::Waswaere(s))
                            .arg(Q(Rueckblickfenstertext::Waswaere_ergaenzt(s))
                                     .arg(Q(Hilfetext::Feld(s)).arg(9).arg(9),
                                          Q(Hilfetext::Feld(s)).arg(9).arg(9)),
                                 Chancen),
                        Q(T::Dieser_Zug_kostete(s)).arg(100).arg(10), Grund}
                .join(", ");
        const QString Runde = QStringList{
            Q(T::Zug_von(s)).arg(99).arg(99),
            Q(Hilfetext::Gewuerfelt(s)).arg("9, 9, 8"),
            Q(T::Ihr_Zug(s)).arg(Zwei),
            Chancen,
            Q(T::Berater(s)).arg(Zwei),
            Chancen,
            Q(T::Kostete_ungefaehr(s)).arg(99).arg(100).arg(10),
            Grund}.join('\n');
        const QString Zusammenfassung =
            QStringList{Q(T::Am_teuersten(s)).arg(QStringList{Teuer, Teuer, Teuer}.join(", ")),
                        Q(T::Ohne_Tafel(s)), Q(T::Punkte_erklaert(s))}
                .join('\n');
        for (const auto& [Kasten, Text] :
             {std::pair{R.lbl_Runde, Runde}, std::pair{R.lbl_Zusammenfassung, Zusammenfassung},
              std::pair{R.lbl_Waswaere, Waswaere},
              std::pair{R.lbl_Bedienung, Q(T::Bedienung(s))},
              std::pair{R.lbl_Legende, Q(Rueckblickfenstertext::Legende(s))}}) {
            const QRect Braucht = QFontMetrics(Kasten->font())
                                      .boundingRect(QRect(0, 0, Kasten->width(), 10000),
                                                    Qt::TextWordWrap | Qt::AlignLeft, Text);
            EXPECT_LE(Braucht.height(), Kasten->height()) << S(Text);
            EXPECT_LE(Braucht.width(), Kasten->width()) << S(Text);
        }
    }
}

// Closing the window, a new game or the end of the program stops the valuing: no thread is left.
TEST_F(Lernen, RueckblickHinterlaesstKeinenFaden) {
    const int Vorher = Faeden();
    Drei_Zuege();
    Halten_vor(F->Fenster().Rueckblickfenster(), 1);
    frm_Rueckblick& R = Rueckblick_oeffnen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return R.Wertung(0).has_value(); }, 120000));
    ASSERT_TRUE(R.Bewertet_gerade()) << "the second turn is being valued";
    EXPECT_TRUE(R.pgb_Bewertung->isVisible());
    EXPECT_GT(Faeden(), Vorher);
    R.close();
    EXPECT_FALSE(R.Bewertet_gerade());
    EXPECT_EQ(Faeden(), Vorher) << "closing the window";

    // Valued turns stay valued, and show at once.
    R.Zeigen();
    EXPECT_TRUE(R.Wertung(0).has_value());
    EXPECT_TRUE(R.Bewertet_gerade());
    F->Elemente().mnu_neu->trigger();
    EXPECT_EQ(Faeden(), Vorher) << "a new game";
    EXPECT_EQ(R.Gezeigte_Runde(), -1) << "the game left was not finished: none to show";

    Drei_Zuege();
    R.Zeigen();
    ASSERT_TRUE(R.Bewertet_gerade());
    F.reset();
    EXPECT_EQ(Faeden(), Vorher) << "the end of the program";
}

}  // namespace
