// SPDX-License-Identifier: GPL-3.0-or-later
// Whole sessions played by a seeded random player through the real widgets: throws, presses on
// and around the board, every menu, the secondary windows (answered from a timer while they are
// modal), the stake buttons, the language switch, the dark scheme and the large emblem, and at
// last one of the ways the program ends, some of them in the middle of a game's end. After every
// step the test checks what must always hold against a model of its own.
//
// Replay one session: VARNEL_SEED=<seed> [VARNEL_SCHRITTE=<steps>] zufallssitzung_test
// With VARNEL_SPUR=<file> every check also writes what the player could read then (every text of
// every window, the board, the record and its file) to that file: two builds that play a seed
// alike write the same bytes.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../temp_ordner.h"
#include "engine/spiel.h"
#include "records/konto.h"
#include "texts/meldungen.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/farben.h"
#include "ui/main/frm_varnel.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/frm_geldregeln.h"
#include "ui/windows/frm_regeln.h"
#include "ui/windows/frm_statistik.h"
#include "ui/windows/frm_zelk.h"

namespace {

// The dice from a 32-bit Mersenne Twister, the same numbers on every platform. Not the engine's
// Saat_Zufall: a session is replayed by its seed, so a seed keeps throwing the dice it threw
// when a failure was reported with it.
class Mersenne_Zufall : public Zufallsquelle {
public:
    explicit Mersenne_Zufall(std::uint32_t Saat) : m_generator(Saat) {}
    double Ziehen() override { return m_generator() / 4294967296.0; }

private:
    std::mt19937 m_generator;
};

// The main window, reporting each throw it shows before showing it.
class Beobachtetes_Fenster : public frm_Varnel {
public:
    using frm_Varnel::frm_Varnel;
    std::function<void(const Dreier&)> Bei_Wurf;
    void Wurf_zeigen(const Dreier& Reihenfolge, const Dreier& Wurf) override {
        if (Bei_Wurf) Bei_Wurf(Wurf);
        frm_Varnel::Wurf_zeigen(Reihenfolge, Wurf);
    }
};

// The board as the test sees it, indexed [Zeile][Spalte] from 1.
using Gitter = std::array<std::array<bool, 10>, 10>;
struct Brettbild {
    Gitter Rot{}, Blau{};
    bool Belegt(int z, int s) const { return Rot[z][s] || Blau[z][s]; }
};

Brettbild Brett_von(const Spielzustand& Z) {
    Brettbild b;
    for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s) {
            b.Rot[z][s] = Z.Feld_Spieler(z, s) == 1;
            b.Blau[z][s] = Z.Feld_Wuerfel(z, s) == 1;
        }
    return b;
}

std::string Als_Text(const Brettbild& b) {
    std::string t;
    for (int z = 1; z <= 9; ++z) {
        t += "\n    ";
        for (int s = 1; s <= 9; ++s) t += b.Rot[z][s] ? 'R' : b.Blau[z][s] ? 'B' : '.';
    }
    return t;
}

bool Reihe_von(const Gitter& g, int Laenge) {
    constexpr int Richtungen[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s)
            for (const auto& [dz, ds] : Richtungen) {
                int k = 0;
                for (; k < Laenge; ++k) {
                    const int zz = z + k * dz, ss = s + k * ds;
                    if (zz < 1 || zz > 9 || ss < 1 || ss > 9 || !g[zz][ss]) break;
                }
                if (k == Laenge) return true;
            }
    return false;
}

// The longest red line through a cell if a red stone stood there.
int Laenge_durch(const Gitter& Rot, int z, int s) {
    constexpr int Richtungen[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    int Laengste = 0;
    for (const auto& [dz, ds] : Richtungen) {
        int n = 1;
        for (int Seite : {1, -1})
            for (int k = 1;; ++k) {
                const int zz = z + Seite * k * dz, ss = s + Seite * k * ds;
                if (zz < 1 || zz > 9 || ss < 1 || ss > 9 || !Rot[zz][ss]) break;
                ++n;
            }
        Laengste = std::max(Laengste, n);
    }
    return Laengste;
}

// Where a stone set into a column comes to rest; 0 when the column is full.
int Landezeile(const Brettbild& b, int s) {
    for (int z = 9; z >= 1; --z)
        if (!b.Belegt(z, s)) return z;
    return 0;
}

bool Oben_belegt(const Brettbild& b) {
    for (int s = 1; s <= 9; ++s)
        if (b.Belegt(1, s)) return true;
    return false;
}

enum class Ausgang { keiner, gewonnen, verloren, remis };
const char* Name(Ausgang a) {
    constexpr const char* Namen[] = {"none", "won", "lost", "drawn"};
    return Namen[static_cast<int>(a)];
}

// What a throw must lead to: the stones drop onto the columns' stacks, then four blue in a line
// lose and otherwise a blue stone in the top row draws.
Ausgang Wurf_vorhersagen(Brettbild b, const Dreier& Wurf) {
    for (int i = 1; i <= 3; ++i) {
        const int s = Wurf(i);
        for (int z = 9; z >= 1; --z)
            if (!b.Belegt(z, s)) {
                b.Blau[z][s] = true;
                break;
            }
    }
    if (Reihe_von(b.Blau, 4)) return Ausgang::verloren;
    for (int s = 1; s <= 9; ++s)
        if (b.Blau[1][s]) return Ausgang::remis;
    return Ausgang::keiner;
}

std::string Dateibild(const Spielerdaten& d) {
    std::string t;
    for (std::int32_t v : {d.gewonnene_partien, d.verlorene_partien, d.remis_partien,
                           d.gesamte_partien, d.Einsatz, d.Kredit, d.Punkte})
        t += std::to_string(v) + "\r\n";
    return t;
}

std::string Als_Text(const Spielerdaten& d) {
    std::string t = Dateibild(d);
    for (char& c : t)
        if (c == '\r') c = ' ';
    for (char& c : t)
        if (c == '\n') c = ' ';
    return t;
}

// How a session ends, tried once its steps are used up.
enum class Schluss {
    Schliessfeld,          // the main window's close box between two actions
    Menue,                 // "Beenden" in the game menu
    In_Statistik,          // the main window closed while a game's end shows the statistics
    In_Geld_nach_Verlust,  // ... while a lost stake shows the money window
    Waehrend_Ereignissen,  // a close that waits in the queue when a throw ends the game
};
constexpr int Schlussarten = 5;

// The data file a session starts with, and the record in it.
struct Anfangsdatei {
    const char* Inhalt;  // none: the initial record is created
    Spielerdaten Daten;
};
// clang-format off
const Anfangsdatei Anfangsdateien[] = {
    {nullptr,                                           {}},
    // A stored total that is not the sum.
    {"3\r\n1\r\n2\r\n99\r\n20\r\n5120\r\n7\r\n",       {3, 1, 2, 99, 5120, 20, 7}},
    // A credit above the ceiling (an edited file): the first won stake resets the record.
    {"2\r\n0\r\n0\r\n2\r\n50\r\n6000000\r\n0\r\n",      {2, 0, 0, 2, 6000000, 50, 0}},
    {"10\r\n20\r\n5\r\n35\r\n0\r\n5000\r\n3\r\n",      {10, 20, 5, 35, 5000, 0, 3}},
};
// clang-format on

// Which modal window the player's last action must bring up.
enum class Erwartet { nichts, Menue_Statistik, Menue_Geld, Geld_nach_Verlust, Regeln, Zelk };

class Sitzung {
public:
    Sitzung(std::uint32_t Saat, int Schritte)
        : m_saat(Saat), m_schritte(Schritte), m_r(Saat * 2654435761U + 1) {}

    void Spielen();

private:
    // --- the random player ----------------------------------------------------------------
    std::uint32_t Zahl(std::uint32_t n) { return m_r() % n; }
    int Waehlen(std::initializer_list<int> Gewichte);
    int Spalte_waehlen(const Brettbild& b);
    void Hauptschleife();
    void Aktion();
    void Wuerfeln_klicken();
    void Brett_druecken();
    void Irgendwo_klicken();
    void Geldfenster_bedienen(frm_Geld& g);
    void Modal_beantworten();
    void Modal_erschienen(QWidget* m);
    void Statistik_bedienen(frm_Statistik& s);
    void Statistik_geloescht();
    void Statistik_geschlossen();
    bool Schluss_versuchen();

    // --- what the player sees -----------------------------------------------------------
    void Wurf_gesehen(const Dreier& Wurf);
    void Pruefen(const char* Ort, bool Zwischen_Aktionen);
    void Nach_Aktion();
    void Spielende_ohne_Anzeige();
    void Abrechnen(Ausgang a, std::int32_t Betrag);
    void Notiz(std::string t);
    std::string Kontext() const;
    bool Vorbei() const { return m_beendet || !F->isVisible(); }
    // The session waits to end in a lost game's money window, which needs a stake.
    bool Einsatz_gewuenscht() const {
        return m_schluss_bereit && m_schluss == Schluss::In_Geld_nach_Verlust && M.Einsatz == 0 &&
               !m_einsatz_steht;
    }

    std::uint32_t m_saat;
    int m_schritte;
    std::mt19937 m_r;
    Schluss m_schluss = Schluss::Schliessfeld;
    Temp_Ordner m_ordner;
    std::unique_ptr<Beobachtetes_Fenster> F;

    // The model: the record as it must be, and what has happened since the last check.
    Spielerdaten M;
    Sprache m_tysk = Sprache::Deutsch;
    bool m_dunkel = false;
    std::int32_t m_startsumme = 0;  // won + lost + drawn in the record before any observed end
    int m_beendete = 0;             // games whose end the player saw (since the last clear)
    Brettbild m_vorher;
    std::array<int, 10> m_wurfspalten{};  // stones thrown into each column since the last check
    int m_druecke = 0;                    // presses on the board since the last check
    int m_wuerfe_in_aktion = 0;
    Ausgang m_offenes_Ende = Ausgang::keiner;  // predicted by a throw, not yet shown
    bool m_im_spielende = false;
    bool m_einsatz_steht = false;          // from a game's decided outcome until its settling
    bool m_geld_nach_verlust = false;      // the modal money window of a lost stake is up
    Ausgang m_ende_art = Ausgang::keiner;  // of the game whose statistics are up
    std::int32_t m_ende_einsatz = 0;
    Erwartet m_erwartet = Erwartet::nichts;
    QWidget* m_modal = nullptr;
    bool m_schluss_bereit = false;
    bool m_beendet = false;
    int m_schritt = 0;
    std::deque<std::string> m_verlauf;
};

// A column as a player would choose it: any, one that lengthens a red line, or the tallest one
// (which leads to the top row and a draw).
int Sitzung::Spalte_waehlen(const Brettbild& b) {
    const int Art = Waehlen({1, 8, 1});
    int Beste = 1 + int(Zahl(9)), Wert = -1;
    if (Art == 0) return Beste;
    for (int s = 1; s <= 9; ++s) {
        const int z = Landezeile(b, s);
        if (z == 0) continue;
        const int w =
            (Art == 1 ? 2 * Laenge_durch(b.Rot, z, s) + Laenge_durch(b.Blau, z, s) : 10 - z) * 16 +
            int(Zahl(16));
        if (w > Wert) {
            Wert = w;
            Beste = s;
        }
    }
    return Beste;
}

int Sitzung::Waehlen(std::initializer_list<int> Gewichte) {
    int Summe = 0;
    for (int g : Gewichte) Summe += g;
    int x = static_cast<int>(Zahl(static_cast<std::uint32_t>(Summe))), i = 0;
    for (int g : Gewichte) {
        if (x < g) return i;
        x -= g;
        ++i;
    }
    return i - 1;
}

void Sitzung::Notiz(std::string t) {
    m_verlauf.push_back(std::to_string(m_schritt) + ":" + std::move(t));
    if (m_verlauf.size() > 12) m_verlauf.pop_front();
}

std::string Sitzung::Kontext() const {
    std::ostringstream o;
    o << "\n  step " << m_schritt << ", last actions:";
    for (const std::string& v : m_verlauf) o << " " << v;
    o << "\n  board:" << Als_Text(Brett_von(F->Lauf().Zustand())) << "\n  record "
      << Als_Text(F->Lauf().Daten()) << "\n  model  " << Als_Text(M);
    return o.str();
}

void Sitzung::Spielen() {
    m_schluss = static_cast<Schluss>(m_saat % Schlussarten);
    const Anfangsdatei& Anfang = Anfangsdateien[m_saat % std::size(Anfangsdateien)];
    if (Anfang.Inhalt != nullptr) m_ordner.Schreiben("Gorma_.dat", Anfang.Inhalt);
    M = Anfang.Daten;
    m_startsumme = M.gewonnene_partien + M.verlorene_partien + M.remis_partien;

    F = std::make_unique<Beobachtetes_Fenster>(std::make_unique<Mersenne_Zufall>(m_saat),
                                               m_ordner.Pfad());
    F->Hinweise_zeigen_mit([this](const QString&, const QString& Text) {
        ADD_FAILURE() << "message box: " << Text.toStdString() << Kontext();
    });
    F->Bei_Wurf = [this](const Dreier& w) { Wurf_gesehen(w); };
    F->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
    EXPECT_EQ(m_ordner.Lesen("Gorma_.dat"), Dateibild(M)) << "the file at start";
    m_vorher = Brett_von(F->Lauf().Zustand());

    // The modal windows are answered from here; the game's own loop runs them.
    QTimer Uhr;
    Uhr.setInterval(0);
    QObject::connect(&Uhr, &QTimer::timeout, [this] { Modal_beantworten(); });
    Uhr.start();
    QTimer::singleShot(0, F.get(), [this] { Hauptschleife(); });
    // Like the program: the event loop runs until the main window's close ends it.
    QApplication::exec();
    Uhr.stop();

    EXPECT_TRUE(m_beendet) << "the session did not end through closing" << Kontext();
    for (const auto& w : F->Fenster().Fensterliste())
        EXPECT_FALSE(w && w->isVisible()) << w->windowTitle().toStdString() << " still shown";
    EXPECT_EQ(F->Lauf().Daten(), M) << "the record at the end" << Kontext();
    EXPECT_EQ(m_ordner.Lesen("Gorma_.dat"), Dateibild(F->Lauf().Daten()))
        << "the file after quitting";
    F.reset();
}

void Sitzung::Hauptschleife() {
    for (m_schritt = 0; !Vorbei(); ++m_schritt) {
        Pruefen("between actions", true);
        if (::testing::Test::HasFailure()) break;
        if (m_schritt >= m_schritte) {
            m_schluss_bereit = true;
            if (Schluss_versuchen()) continue;
        }
        m_wuerfe_in_aktion = 0;
        Aktion();
        QCoreApplication::processEvents();
        Nach_Aktion();
    }
    if (!Vorbei()) F->close();
    m_beendet = !F->isVisible();
}

// Acts towards the session's end; false when it has to wait for its moment.
bool Sitzung::Schluss_versuchen() {
    // The endings inside a game's end wait for one; a session that finds none ends plainly.
    const bool Zu_lang = m_schritt >= m_schritte + 3000;
    switch (Zu_lang ? Schluss::Schliessfeld : m_schluss) {
        case Schluss::Schliessfeld:
            Notiz("close box");
            F->close();
            break;
        case Schluss::Menue:
            Notiz("menu quit");
            F->Elemente().mnu_exit->trigger();
            break;
        case Schluss::Waehrend_Ereignissen: {
            if (F->Lauf().Zustand().Spieler || M.Kredit < M.Einsatz) return false;
            // The close box pressed right after the throw button: its close waits in the queue and
            // arrives while the throw's end of the game lets pending events run. A throw that does
            // not end the game takes the press back, and the next throw tries again.
            Notiz("queued close, throw");
            auto Scharf = std::make_shared<bool>(true);
            QMetaObject::invokeMethod(
                F.get(),
                [Scharf, this] {
                    if (*Scharf) F->close();
                },
                Qt::QueuedConnection);
            m_wuerfe_in_aktion = 0;
            F->Elemente().cmd_Wuerfeln->click();
            *Scharf = false;
            QCoreApplication::processEvents();
            Nach_Aktion();
            return true;
        }
        case Schluss::In_Statistik:
        case Schluss::In_Geld_nach_Verlust:
            return false;
    }
    if (!Vorbei()) ADD_FAILURE() << "the main window stayed open" << Kontext();
    return true;
}

void Sitzung::Aktion() {
    frm_Geld* Geld = F->findChild<frm_Geld*>();
    frm_GeldRegeln* Geldregeln = F->findChild<frm_GeldRegeln*>();
    const bool Geld_offen = Geld != nullptr && Geld->isVisible();
    const bool Regeln_offen = Geldregeln != nullptr && Geldregeln->isVisible();
    const bool Steine = F->Lauf().Zustand().Spieler;
    switch (Waehlen({Steine ? 4 : 30, Steine ? 45 : 6, 1, 2, Einsatz_gewuenscht() ? 40 : 6, 1, 1, 1,
                     3, 1, Geld_offen ? 8 : 0, Regeln_offen ? 2 : 0, Steine ? 0 : 2, 1})) {
        case 0:
            Wuerfeln_klicken();
            break;
        case 1:
            Brett_druecken();
            break;
        case 2:
            Notiz("new");
            m_einsatz_steht = false;
            F->Elemente().mnu_neu->trigger();
            break;
        case 3:
            Notiz("statistics");
            m_erwartet = Erwartet::Menue_Statistik;
            F->Elemente().mnu_Statistik->trigger();
            break;
        case 4:
            // A greyed menu item cannot be chosen.
            if (!F->Elemente().mnu_Geld->isEnabled()) return;
            Notiz("money");
            m_erwartet = Erwartet::Menue_Geld;
            F->Elemente().mnu_Geld->trigger();
            break;
        case 5:
            Notiz("rules");
            m_erwartet = Erwartet::Regeln;
            F->Elemente().mnu_Regeln->trigger();
            break;
        case 6:
            Notiz("dice info");
            m_erwartet = Erwartet::Zelk;
            F->Elemente().mnu_TessimWuerfel->trigger();
            break;
        case 7:
            Notiz("language");
            m_tysk = Andere_Sprache(m_tysk);
            m_einsatz_steht = false;
            F->Elemente().mnu_Sprache->trigger();
            break;
        case 8:
            Irgendwo_klicken();
            break;
        case 9: {
            const Qt::MouseButton Taste = Waehlen({3, 1}) == 0 ? Qt::LeftButton : Qt::RightButton;
            Notiz(Taste == Qt::LeftButton ? "message line" : "message line right");
            QTest::mouseClick(F->Elemente().lbl_Meldungen, Taste);
            break;
        }
        case 10:
            Geldfenster_bedienen(*Geld);
            break;
        case 11:
            if (Waehlen({3, 1}) == 0) {
                Notiz("money rules OK");
                Geldregeln->cmd_OK->click();
                EXPECT_TRUE(Geld != nullptr && Geld->isVisible()) << "back to the money window";
            } else {
                Notiz("money rules close box");
                Geldregeln->close();
            }
            break;
        case 12:
            // A double click on the throw button, with a press on the board queued behind it:
            // what the queue holds runs while a game's end lets pending events run.
            Notiz("queued throw and press, throw");
            QMetaObject::invokeMethod(F->Elemente().cmd_Wuerfeln, "click", Qt::QueuedConnection);
            QMetaObject::invokeMethod(
                F->Elemente().Bild,
                [this] {
                    ++m_druecke;
                    QTest::mousePress(
                        F->Elemente().Bild, Qt::LeftButton, {},
                        QPoint(int(Zahl(9) * 33 + 16), F->Elemente().Bild->height() - 5));
                },
                Qt::QueuedConnection);
            F->Elemente().cmd_Wuerfeln->click();
            break;
        case 13:
            // The hint asks on a thread of its own; its answer may come during later actions.
            Notiz("hint");
            F->Elemente().mnu_Tipp->trigger();
            break;
    }
}

void Sitzung::Wuerfeln_klicken() {
    const bool Zu_hoch = M.Kredit < M.Einsatz, Steine = F->Lauf().Zustand().Spieler;
    Notiz(Zu_hoch ? "throw (stake too high)" : Steine ? "throw (stones due)" : "throw");
    F->Elemente().cmd_Wuerfeln->click();
    if (Vorbei()) return;
    if (Zu_hoch || Steine) {
        EXPECT_FALSE(F->Elemente().mnu_Geld->isEnabled()) << "after a refused throw" << Kontext();
        EXPECT_EQ(m_wuerfe_in_aktion, 0) << "a refused throw was thrown" << Kontext();
    }
    if (Zu_hoch) {
        frm_Geld* g = F->findChild<frm_Geld*>();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->isVisible()) << Kontext();
        EXPECT_EQ(g->lbl_Meldg->text().toStdString(), Meldung::Einsatz_zu_hoch(m_tysk))
            << Kontext();
    }
}

void Sitzung::Brett_druecken() {
    const int B = F->Elemente().Bild->width(), H = F->Elemente().Bild->height();
    const auto Mitte = [&](int z, int s) {
        return QPoint(int((s - 0.5) * B / 9.0), int((z - 0.5) * H / 9.0));
    };
    QPoint p;
    std::string Wo;
    switch (Waehlen({8, 2, 2, 1, 1})) {
        case 0: {  // on top of a column, where a stone may rest
            const Brettbild b = Brett_von(F->Lauf().Zustand());
            const int s = Spalte_waehlen(b);
            p = Mitte(std::max(Landezeile(b, s), 1), s);
            Wo = "top of column " + std::to_string(s);
            break;
        }
        case 1:
            p = Mitte(1 + int(Zahl(9)), 1 + int(Zahl(9)));
            Wo = "cell";
            break;
        case 2:  // anywhere, also outside the board
            p = QPoint(int(Zahl(B + 30)) - 15, int(Zahl(H + 30)) - 15);
            Wo = "anywhere";
            break;
        case 3:
            p = QPoint(B - 1, H - 1);
            Wo = "last pixel";
            break;
        case 4:
            p = Zahl(2) == 0 ? QPoint(B - 1, int(Zahl(H))) : QPoint(int(Zahl(B)), H - 1);
            Wo = "last column or row of pixels";
            break;
    }
    const Qt::MouseButton Taste =
        std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[Waehlen({6, 2, 1})];
    Notiz("press " + Wo + " (" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")");
    ++m_druecke;
    QTest::mousePress(F->Elemente().Bild, Taste, {}, p);
    if (!Vorbei()) QTest::mouseRelease(F->Elemente().Bild, Taste, {}, p);
}

void Sitzung::Irgendwo_klicken() {
    // A point of the client area, delivered to whatever stands there.
    const QPoint p(int(Zahl(495)), int(Zahl(400)));
    QWidget* Ziel = F->Elemente().Flaeche->childAt(p);
    if (Ziel == nullptr) Ziel = F->Elemente().Flaeche;
    const Qt::MouseButton Taste = Waehlen({3, 1}) == 0 ? Qt::LeftButton : Qt::RightButton;
    Notiz("click at (" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ") on " +
          Ziel->metaObject()->className() + (Taste == Qt::LeftButton ? "" : " right"));
    if (Ziel == F->Elemente().Flaeche && Taste == Qt::LeftButton) m_dunkel = true;
    if (Ziel == F->Elemente().Bild) ++m_druecke;
    QTest::mouseClick(Ziel, Taste, {}, Ziel->mapFrom(F->Elemente().Flaeche, p));
}

void Sitzung::Geldfenster_bedienen(frm_Geld& g) {
    const bool Modal = g.isModal();
    const bool Geld_schluss = m_schluss_bereit && m_schluss == Schluss::In_Geld_nach_Verlust &&
                              m_geld_nach_verlust && Modal;
    switch (Geld_schluss ? 8 : Einsatz_gewuenscht() ? 0 : Waehlen({5, 4, 1, 1, 4, 1, 1, 1})) {
        case 0:
            Notiz("stake left");
            if (M.Kredit >= M.Einsatz && !m_einsatz_steht) M.Einsatz += 10;
            QTest::mouseClick(g.cmd_Einsatz, Qt::LeftButton);
            break;
        case 1:
            Notiz("stake right");
            if (M.Einsatz >= 10 && !m_einsatz_steht) M.Einsatz -= 10;
            QTest::mouseClick(g.cmd_Einsatz, Qt::RightButton);
            break;
        case 2:
            Notiz("stake middle");
            QTest::mouseClick(g.cmd_Einsatz, Qt::MiddleButton);
            break;
        case 3:
            Notiz("stake clear");
            if (!m_einsatz_steht) M.Einsatz = 0;
            g.cmd_Loeschen->click();
            break;
        case 4:
            Notiz("money OK");
            g.cmd_OK->click();
            EXPECT_EQ(g.isVisible(), M.Kredit < M.Einsatz)
                << "OK with the stake above the credit" << Kontext();
            break;
        case 5:
            Notiz("money Esc");
            QTest::keyClick(&g, Qt::Key_Escape);
            break;
        case 6:
            Notiz("money close box");
            g.close();
            break;
        case 7:
            Notiz("money rules");
            g.mnu_GeldRegeln->trigger();
            EXPECT_FALSE(g.isVisible()) << Kontext();
            break;
        case 8:
            Notiz("close main window in a lost game's money window");
            F->close();
            break;
    }
    if (!Vorbei()) {
        EXPECT_EQ(g.txt_Einsatz->text().toStdString(), std::to_string(M.Einsatz)) << Kontext();
    }
    // A stake changed in the window reaches the file as the window closes.
    if (!Vorbei() && !g.isVisible()) {
        const auto Datei = Dateiinhalt_lesen(m_ordner.Lesen("Gorma_.dat"));
        EXPECT_TRUE(Datei && Datei->Einsatz == M.Einsatz) << "the stake in the file" << Kontext();
    }
}

// --- modal windows --------------------------------------------------------------------------

void Sitzung::Modal_beantworten() {
    QWidget* m = QApplication::activeModalWidget();
    if (m == nullptr || F == nullptr || Vorbei()) return;
    if (m != m_modal) {
        m_modal = m;
        Modal_erschienen(m);
    }
    Pruefen("in a modal window", false);
    if (::testing::Test::HasFailure()) {
        F->close();
        return;
    }
    ++m_schritt;
    if (auto* s = qobject_cast<frm_Statistik*>(m)) {
        Statistik_bedienen(*s);
    } else if (auto* g = qobject_cast<frm_Geld*>(m)) {
        Geldfenster_bedienen(*g);
    } else {
        const bool Esc = Zahl(2) == 0;
        Notiz(Esc ? "Esc" : "close box");
        if (Esc)
            QTest::keyClick(m, Qt::Key_Escape);
        else
            m->close();
    }
    if (!m->isVisible()) m_modal = nullptr;
}

void Sitzung::Modal_erschienen(QWidget* m) {
    const Erwartet e = std::exchange(m_erwartet, Erwartet::nichts);
    if (auto* s = qobject_cast<frm_Statistik*>(m)) {
        if (e == Erwartet::Menue_Statistik) {
            M.gesamte_partien = M.gewonnene_partien + M.verlorene_partien + M.remis_partien;
            return;
        }
        EXPECT_TRUE(e == Erwartet::nichts) << "the statistics came instead" << Kontext();
        // The end of a game: what it was shows in the message line, and the board still shows
        // why.
        const QString Text = F->Elemente().lbl_Meldungen->text();
        const Brettbild b = Brett_von(F->Lauf().Zustand());
        Ausgang a = Ausgang::keiner;
        if (Text == Q(Meldung::Gewonnen(m_tysk))) a = Ausgang::gewonnen;
        if (Text == Q(Meldung::Verloren(m_tysk))) a = Ausgang::verloren;
        if (Text == Q(Meldung::Remis(m_tysk))) a = Ausgang::remis;
        ASSERT_NE(a, Ausgang::keiner) << "statistics shown at a game's end with the message \""
                                      << Text.toStdString() << "\"" << Kontext();
        EXPECT_FALSE(F->Lauf().Zustand().Spieler || F->Lauf().Zustand().Zweiter_Zug) << Kontext();
        if (m_offenes_Ende != Ausgang::keiner)
            EXPECT_STREQ(Name(a), Name(m_offenes_Ende)) << "the throw's outcome" << Kontext();
        else
            EXPECT_STRNE(Name(a), Name(Ausgang::verloren)) << "a loss without a throw" << Kontext();
        m_offenes_Ende = Ausgang::keiner;
        switch (a) {
            case Ausgang::gewonnen:
                EXPECT_TRUE(Reihe_von(b.Rot, 5)) << Kontext();
                ++M.gewonnene_partien;
                break;
            case Ausgang::verloren:
                EXPECT_TRUE(Reihe_von(b.Blau, 4)) << Kontext();
                ++M.verlorene_partien;
                break;
            default:
                EXPECT_TRUE(Oben_belegt(b) && !Reihe_von(b.Rot, 5) && !Reihe_von(b.Blau, 4))
                    << Kontext();
                ++M.remis_partien;
                break;
        }
        ++m_beendete;
        M.gesamte_partien = M.gewonnene_partien + M.verlorene_partien + M.remis_partien;
        m_im_spielende = true;
        m_ende_art = a;
        m_ende_einsatz = M.Einsatz;
        m_einsatz_steht = a != Ausgang::remis;
        Notiz(std::string("game ") + Name(a) + ", stake " + std::to_string(M.Einsatz));
        const std::array Zahlen{M.gewonnene_partien, M.verlorene_partien, M.remis_partien};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(s->lbl_Anzahl(i)->text().trimmed().toInt(), Zahlen[std::size_t(i)])
                << "shown in the statistics" << Kontext();
    } else if (auto* g = qobject_cast<frm_Geld*>(m)) {
        EXPECT_TRUE(e == Erwartet::Menue_Geld || e == Erwartet::Geld_nach_Verlust)
            << "the money window came unasked" << Kontext();
        m_geld_nach_verlust = e == Erwartet::Geld_nach_Verlust;
        EXPECT_EQ(g->txt_Kredit->text().toStdString(), std::to_string(M.Kredit)) << Kontext();
    } else if (qobject_cast<frm_Regeln*>(m)) {
        EXPECT_TRUE(e == Erwartet::Regeln) << Kontext();
    } else if (qobject_cast<frm_Zelk*>(m)) {
        EXPECT_TRUE(e == Erwartet::Zelk) << Kontext();
    } else {
        ADD_FAILURE() << "unknown modal window " << m->metaObject()->className() << Kontext();
    }
}

void Sitzung::Statistik_bedienen(frm_Statistik& s) {
    const bool Ende = m_im_spielende && m_ende_art != Ausgang::keiner;
    const bool Schliessen = Ende && m_schluss_bereit && m_schluss == Schluss::In_Statistik;
    switch (Schliessen ? 5 : Waehlen({8, 2, 2, 1, 1})) {
        case 0:
            Notiz("statistics OK");
            s.cmd_OK->click();
            break;
        case 1:
            Notiz("statistics Esc");
            QTest::keyClick(&s, Qt::Key_Escape);
            break;
        case 2:
            Notiz("statistics close box");
            s.close();
            break;
        case 3: {
            // Enter presses the focused button; on the chart it does nothing.
            QWidget* Fokus = s.focusWidget() != nullptr ? s.focusWidget() : &s;
            auto* Knopf = qobject_cast<QPushButton*>(Fokus);
            const bool Loescht = Knopf == s.cmd_loeschen;
            Notiz(Knopf == nullptr ? "statistics Enter on the chart"
                  : Loescht        ? "statistics Enter on clear"
                                   : "statistics Enter");
            QTest::keyClick(Fokus, Qt::Key_Return);
            if (Loescht) Statistik_geloescht();
            EXPECT_EQ(s.isVisible(), Knopf != s.cmd_OK) << Kontext();
            break;
        }
        case 4:
            Notiz("statistics clear");
            s.cmd_loeschen->click();
            Statistik_geloescht();
            break;
        case 5:
            Notiz("close main window in a game's statistics");
            F->close();
            // The end of the program settles the stake that the game's end had still to settle.
            Statistik_geschlossen();
            return;
    }
    if (!s.isVisible()) Statistik_geschlossen();
}

void Sitzung::Statistik_geloescht() {
    M.gewonnene_partien = M.verlorene_partien = M.remis_partien = M.gesamte_partien = 0;
    M.Punkte = 0;
    m_startsumme = 0;
    m_beendete = 0;
    EXPECT_EQ(m_ordner.Lesen("Tovi_.dat"), Dateibild(M)) << Kontext();
}

void Sitzung::Statistik_geschlossen() {
    if (!m_im_spielende || m_ende_art == Ausgang::keiner) return;
    const Ausgang a = std::exchange(m_ende_art, Ausgang::keiner);
    Abrechnen(a, m_ende_einsatz);
    if (a == Ausgang::verloren && m_ende_einsatz > 0 && !Vorbei())
        m_erwartet = Erwartet::Geld_nach_Verlust;
}

void Sitzung::Abrechnen(Ausgang a, std::int32_t Betrag) {
    if (Betrag <= 0 || a == Ausgang::remis) return;
    m_einsatz_steht = false;
    M.Kredit += a == Ausgang::gewonnen ? Betrag : -Betrag;
    if (a == Ausgang::gewonnen && M.Kredit > Kreditgrenze) {
        Notiz("reset above the credit ceiling");
        M = Spielerdaten{};
        m_startsumme = 0;
        m_beendete = 0;
    }
}

// --- checks ---------------------------------------------------------------------------------

void Sitzung::Wurf_gesehen(const Dreier& Wurf) {
    ++m_wuerfe_in_aktion;
    Notiz("thrown " + std::to_string(Wurf(1)) + std::to_string(Wurf(2)) + std::to_string(Wurf(3)));
    EXPECT_EQ(m_wuerfe_in_aktion, 1) << "more than one throw for one action" << Kontext();
    EXPECT_FALSE(F->Lauf().Zustand().Spieler) << "a throw while stones are due" << Kontext();
    EXPECT_TRUE(m_offenes_Ende == Ausgang::keiner) << "a throw in a game's end" << Kontext();
    EXPECT_FALSE(m_im_spielende) << "a throw in a game's end" << Kontext();
    EXPECT_LE(M.Einsatz, M.Kredit) << "a throw with the stake above the credit" << Kontext();
    for (int i = 1; i <= 3; ++i) ++m_wurfspalten[static_cast<std::size_t>(Wurf(i))];
    m_offenes_Ende = Wurf_vorhersagen(Brett_von(F->Lauf().Zustand()), Wurf);
}

// Every text a window shows or hands to a screen reader, one line each, sorted so that the order
// in which the controls were made does not count.
std::string Fenstertexte(const std::vector<QPointer<QWidget>>& Fenster) {
    std::vector<std::string> Zeilen;
    auto Zeile = [&Zeilen](const QObject* o, const char* Art, const QString& Text) {
        if (!Text.isEmpty())
            Zeilen.push_back(std::string(o->metaObject()->className()) + " " + Art + ": " +
                             Text.toStdString());
    };
    auto Zugang = [&Zeile](const QWidget* w) {
        Zeile(w, "name", w->accessibleName());
        Zeile(w, "description", w->accessibleDescription());
        Zeile(w, "tooltip", w->toolTip());
    };
    for (const QPointer<QWidget>& f : Fenster) {
        if (!f) continue;
        const std::string Kopf =
            "[" + f->windowTitle().toStdString() + (f->isVisible() ? " shown]" : " hidden]");
        Zeilen.push_back(Kopf);
        Zugang(f);
        for (const QWidget* w : f->findChildren<QWidget*>()) {
            if (w->window() != f) continue;
            if (const auto* l = qobject_cast<const QLabel*>(w)) Zeile(l, "text", l->text());
            if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                Zeile(b, b->isEnabled() ? "text" : "text (off)", b->text());
            if (const auto* e = qobject_cast<const QLineEdit*>(w)) Zeile(e, "text", e->text());
            if (const auto* m = qobject_cast<const QMenu*>(w)) Zeile(m, "title", m->title());
            Zugang(w);
        }
        for (const QAction* a : f->findChildren<QAction*>())
            Zeile(a, a->isEnabled() ? "text" : "text (off)", a->text());
    }
    std::sort(Zeilen.begin(), Zeilen.end());
    std::string t;
    for (const std::string& z : Zeilen) t += "  " + z + "\n";
    return t;
}

void Sitzung::Pruefen(const char* Ort, bool Zwischen_Aktionen) {
    SCOPED_TRACE(Ort);
    if (const char* Spur = std::getenv("VARNEL_SPUR")) {
        std::ofstream Datei(Spur, std::ios::app | std::ios::binary);
        Datei << "seed " << m_saat << " step " << m_schritt << " " << Ort << ": "
              << (m_verlauf.empty() ? std::string() : m_verlauf.back()) << "\n"
              << Als_Text(Brett_von(F->Lauf().Zustand())) << "\n  record "
              << Als_Text(F->Lauf().Daten()) << "\n  file " << m_ordner.Lesen("Gorma_.dat") << "\n"
              << Fenstertexte(F->Fenster().Fensterliste());
    }
    const Brettbild b = Brett_von(F->Lauf().Zustand());
    for (int z = 1; z <= 9; ++z)
        for (int s = 1; s <= 9; ++s) {
            EXPECT_FALSE(b.Rot[z][s] && b.Blau[z][s]) << "two stones in one cell" << Kontext();
            if (z < 9 && b.Belegt(z, s)) {
                EXPECT_TRUE(b.Belegt(z + 1, s))
                    << "a floating stone at (" << z << ", " << s << ")" << Kontext();
            }
        }

    // New stones since the last check: blue ones only in the thrown columns, red ones at most one
    // per press. A board that lost stones was cleared, and then all of its stones are new.
    const auto Neu = [](const Gitter& Vorher, const Gitter& Jetzt, int Spalte) {
        bool Teilmenge = true;
        for (int z = 1; z <= 9; ++z)
            for (int s = 1; s <= 9; ++s) Teilmenge &= !Vorher[z][s] || Jetzt[z][s];
        int n = 0;
        for (int z = 1; z <= 9; ++z)
            for (int s = 1; s <= 9; ++s)
                if ((Spalte == 0 || s == Spalte) && Jetzt[z][s] && !(Teilmenge && Vorher[z][s]))
                    ++n;
        return n;
    };
    for (int s = 1; s <= 9; ++s)
        EXPECT_LE(Neu(m_vorher.Blau, b.Blau, s), m_wurfspalten[static_cast<std::size_t>(s)])
            << "blue stones in column " << s << " that no throw put there" << Kontext();
    EXPECT_LE(Neu(m_vorher.Rot, b.Rot, 0), m_druecke)
        << "more red stones than presses on the board" << Kontext();
    m_vorher = b;
    m_wurfspalten = {};
    m_druecke = 0;

    const Spielerdaten& D = F->Lauf().Daten();
    EXPECT_EQ(std::int64_t{D.gewonnene_partien} + D.verlorene_partien + D.remis_partien,
              m_startsumme + m_beendete)
        << "won + lost + drawn against the games ended" << Kontext();
    EXPECT_EQ(D, M) << "the record against the model" << Kontext();
    EXPECT_EQ(F->Lauf().Tysk(), m_tysk) << Kontext();
    EXPECT_EQ(F->Elemente().Flaeche->Hintergrundfarbe() == Farbe::Palette_1, m_dunkel)
        << "the dark scheme" << Kontext();

    if (!Zwischen_Aktionen) return;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << Kontext();
    EXPECT_FALSE(Reihe_von(b.Rot, 5) || Reihe_von(b.Blau, 4) || Oben_belegt(b))
        << "a finished game still on the board" << Kontext();
    const Spielzustand& Z = F->Lauf().Zustand();
    EXPECT_FALSE(!Z.Spieler && Z.Zweiter_Zug) << Kontext();
    const std::string_view Meldung =
        Z.Spieler ? Meldung::Ziehen(m_tysk) : Meldung::Wuerfeln(m_tysk);
    const std::string_view Zug = !Z.Spieler      ? ""
                                 : Z.Zweiter_Zug ? Meldung::Zweiter_Zug(m_tysk)
                                                 : Meldung::Erster_Zug(m_tysk);
    EXPECT_EQ(F->Elemente().lbl_Meldungen->text().toStdString(), Meldung)
        << "the message line" << Kontext();
    EXPECT_EQ(F->Elemente().lbl_Zug->text().toStdString(), Zug) << "the turn line" << Kontext();
}

void Sitzung::Nach_Aktion() {
    if (Vorbei() && m_offenes_Ende != Ausgang::keiner) {
        Spielende_ohne_Anzeige();
    } else if (m_offenes_Ende != Ausgang::keiner) {
        ADD_FAILURE() << "the throw must have ended the game as " << Name(m_offenes_Ende)
                      << Kontext();
        m_offenes_Ende = Ausgang::keiner;
    }
    if (!Vorbei()) {
        EXPECT_TRUE(m_erwartet == Erwartet::nichts)
            << "an expected window did not come" << Kontext();
    }
    m_erwartet = Erwartet::nichts;
    if (m_im_spielende) m_einsatz_steht = false;  // a new game followed the end
    m_im_spielende = false;
    m_geld_nach_verlust = false;
    m_ende_art = Ausgang::keiner;
}

void Sitzung::Spielende_ohne_Anzeige() {
    // The program ended while the game's end let pending events run: the end counts, with the
    // games in all, and its stake is settled, though no statistics were shown any more.
    const Ausgang a = std::exchange(m_offenes_Ende, Ausgang::keiner);
    Notiz(std::string("game ") + Name(a) + " while the program ended");
    ++(a == Ausgang::verloren ? M.verlorene_partien : M.remis_partien);
    M.gesamte_partien = M.gewonnene_partien + M.verlorene_partien + M.remis_partien;
    ++m_beendete;
    Abrechnen(a, M.Einsatz);
}

std::vector<std::uint32_t> Saaten() {
    if (const char* s = std::getenv("VARNEL_SEED"))
        return {static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10))};
    // Between them: every start file and every way of ending.
    return {1, 2, 3, 4, 5, 6};
}

TEST(Zufallssitzung, HaeltIhreInvariantenBisZumSchluss) {
    const char* n = std::getenv("VARNEL_SCHRITTE");
    const int Schritte = n != nullptr ? std::atoi(n) : 2000;
    for (std::uint32_t Saat : Saaten()) {
        SCOPED_TRACE(::testing::Message() << "seed " << Saat << " (replay: VARNEL_SEED=" << Saat
                                          << " VARNEL_SCHRITTE=" << Schritte << ")");
        Sitzung(Saat, Schritte).Spielen();
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
