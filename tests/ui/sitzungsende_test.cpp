// SPDX-License-Identifier: GPL-3.0-or-later
// A polite request to end the program (SIGTERM, SIGHUP, SIGINT) ends it as closing the main window
// does: the record is written, with the stake of a game whose end is under way settled, and every
// window is closed, also while a modal window is up. A failed final write keeps no program that
// was asked from outside waiting for a player; a save of the desktop session writes the record and
// lets the game go on.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "fenster_fixture.h"
#include "ui/main/sitzungsende.h"

namespace {

class Sitzungsende_test : public Fenstertest {
protected:
    // Runs Schritt once the next modal window is up.
    void Beim_naechsten_Modal(std::function<void()> Schritt) {
        auto* Uhr = new QTimer(F.get());
        Uhr->setInterval(2);
        QObject::connect(Uhr, &QTimer::timeout, Uhr, [Uhr, Schritt] {
            if (QApplication::activeModalWidget() == nullptr) return;
            Uhr->stop();
            Uhr->deleteLater();
            Schritt();
        });
        Uhr->start();
    }

    bool Alle_Fenster_zu() const {
        for (const auto& w : F->Fenster().Fensterliste())
            if (w && w->isVisible()) return false;
        return true;
    }

    // The player file made unwritable: a folder stands at its name.
    void Schreiben_verhindern() {
        std::filesystem::remove(Ordner / "Gorma_.dat");
        std::filesystem::create_directory(Ordner / "Gorma_.dat");
    }

    static void (*Handler_von(int Signal))(int) {
        struct sigaction a {};
        sigaction(Signal, nullptr, &a);
        return a.sa_handler;
    }
};

TEST_F(Sitzungsende_test, SignalBeendetWieDasSchliessen) {
    struct Fall {
        int Signal;
        bool im_Spielende;  // the signal comes while a lost game's statistics are shown
        const char* Datei;
    };
    for (const Fall& f : {
             Fall{SIGTERM, false, "3\r\n0\r\n0\r\n0\r\n40\r\n4960\r\n0\r\n"},
             Fall{SIGHUP, false, "3\r\n0\r\n0\r\n0\r\n40\r\n4960\r\n0\r\n"},
             Fall{SIGINT, false, "3\r\n0\r\n0\r\n0\r\n40\r\n4960\r\n0\r\n"},
             Fall{SIGTERM, true, "3\r\n1\r\n0\r\n4\r\n40\r\n4920\r\n0\r\n"},
             Fall{SIGHUP, true, "3\r\n1\r\n0\r\n4\r\n40\r\n4920\r\n0\r\n"},
             Fall{SIGINT, true, "3\r\n1\r\n0\r\n4\r\n40\r\n4920\r\n0\r\n"},
         }) {
        const std::string Fall_ = std::string(strsignal(f.Signal)) +
                                  (f.im_Spielende ? ", statistics shown" : ", in a game");
        Oeffnen();
        F->Lauf().Daten() = Spielerdaten{3, 0, 0, 0, 4960, 40, 0};
        Sitzungsende Ende([this] { F->Sitzung_sichern(); },
                          [this] { F->Speichern_und_Beenden(Endeanlass::von_aussen); });
        // Something to close besides the main window: the money window, made by the throw.
        if (f.im_Spielende) {
            for (int Spalte = 1; Spalte <= 3; ++Spalte)
                F->Lauf().Zustand().Feld_Wuerfel.setzen(9, Spalte);
            Beim_naechsten_Modal([&] { std::raise(f.Signal); });
            // Should the signal be lost, the modal window must not hang the test.
            QTimer::singleShot(5000, F.get(), [] {
                if (QWidget* m = QApplication::activeModalWidget()) m->close();
            });
            Werfen({{{2, 4}, {1, 9}, {3, 8}}});  // the fourth blue stone in line
        } else {
            Werfen({{{1, 1}, {2, 9}, {3, 4}}});
            std::raise(f.Signal);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return Alle_Fenster_zu(); }, 5000)) << Fall_;
        EXPECT_EQ(Ordner.Lesen("Gorma_.dat"), f.Datei) << Fall_;
        EXPECT_EQ(F->Lauf().Daten().Kredit, f.im_Spielende ? 4920 : 4960)
            << Fall_ << ": settled once";
        EXPECT_EQ(Handler_von(f.Signal), SIG_DFL) << Fall_ << ": a second signal ends at once";
        EXPECT_TRUE(Hinweise.isEmpty()) << Fall_;
    }
}

// nohup and background jobs start a program with some signals ignored; they stay ignored.
TEST_F(Sitzungsende_test, IgnoriertesSignalBleibtIgnoriert) {
    std::signal(SIGHUP, SIG_IGN);
    {
        Sitzungsende Ende([this] { F->Sitzung_sichern(); },
                          [this] { F->Speichern_und_Beenden(Endeanlass::von_aussen); });
        EXPECT_EQ(Handler_von(SIGHUP), SIG_IGN);
        EXPECT_NE(Handler_von(SIGTERM), SIG_DFL);
        std::raise(SIGHUP);
        QTest::qWait(50);
        EXPECT_TRUE(F->isVisible());
    }
    EXPECT_EQ(Handler_von(SIGTERM), SIG_DFL) << "the former handler is back";
    std::signal(SIGHUP, SIG_DFL);
}

}  // namespace

namespace {

// The end's failed write is told the way the end allows: a message box for the player who ended
// the game, a line on standard error for an end from outside, with the same words.
TEST_F(Sitzungsende_test, FehlgeschlagenesEndeOhneFensterWennVonAussen) {
    QString Box, Ausgabe;
    for (const Endeanlass Anlass : {Endeanlass::Spieler, Endeanlass::von_aussen}) {
        const bool Spieler = Anlass == Endeanlass::Spieler;
        std::filesystem::remove_all(Ordner / "Gorma_.dat");
        Oeffnen();
        QStringList Ausgaben;
        F->Hinweise_ausgeben_mit([&](const QString& Text) { Ausgaben << Text; });
        Werfen({{{1, 1}, {2, 9}, {3, 4}}});
        Schreiben_verhindern();
        F->Speichern_und_Beenden(Anlass);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Alle_Fenster_zu(); }, 5000)) << Spieler;
        ASSERT_EQ(Hinweise.size(), Spieler ? 1 : 0) << Spieler;
        ASSERT_EQ(Ausgaben.size(), Spieler ? 0 : 1) << Spieler;
        (Spieler ? Box : Ausgabe) = (Spieler ? Hinweise : Ausgaben).front();
        Hinweise.clear();
    }
    EXPECT_TRUE(Ausgabe.contains(QString::fromStdString((Ordner / "Gorma_.dat").string())))
        << Ausgabe.toStdString();
    EXPECT_EQ(Ausgabe, Box);
}

// A signal that comes while the player's end shows why the record was not saved does not wait
// for the player either: the message box goes and the program ends.
TEST_F(Sitzungsende_test, SignalSchliesstDieMeldungDesSpielerendes) {
    F->Hinweise_zeigen_mit([this](const QString& Titel, const QString& Text) {
        QMessageBox::warning(F.get(), Titel, Text);
    });
    Sitzungsende Ende([this] { F->Sitzung_sichern(); },
                      [this] { F->Speichern_und_Beenden(Endeanlass::von_aussen); });
    Schreiben_verhindern();
    QWidget* Meldung = nullptr;
    Beim_naechsten_Modal([&] {
        Meldung = QApplication::activeModalWidget();
        std::raise(SIGTERM);
    });
    // Should the signal not end it, the message box must not hang the test.
    bool Gewartet = false;
    QTimer::singleShot(5000, F.get(), [&Gewartet] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            Gewartet = true;
            m->close();
        }
    });
    F->Speichern_und_Beenden(Endeanlass::Spieler);
    EXPECT_FALSE(Gewartet) << "the message box waited for the player";
    EXPECT_NE(Meldung, nullptr);
    EXPECT_TRUE(Alle_Fenster_zu());
    EXPECT_EQ(Handler_von(SIGTERM), SIG_DFL);
}

// A save of the desktop session while a lost game's statistics are shown, and in a game: the
// record is written as the end would write it then, and the game goes on as if nothing had
// happened; the lost stake is settled once, by the game. (The game's end comes first: after an
// end in this process, every modal window returns at once.)
TEST_F(Sitzungsende_test, SitzungSichernLaesstDasSpielWeiterlaufen) {
    for (const bool im_Spielende : {true, false}) {
        Oeffnen();
        F->Lauf().Daten() = Spielerdaten{3, 0, 0, 3, 4960, 40, 0};
        QStringList Ausgaben;
        F->Hinweise_ausgeben_mit([&](const QString& Text) { Ausgaben << Text; });
        std::string Gesichert;
        QString Gesichert_bei;
        if (im_Spielende) {
            for (int Spalte = 1; Spalte <= 3; ++Spalte)
                F->Lauf().Zustand().Feld_Wuerfel.setzen(9, Spalte);
            // The statistics first, then the money window that shows the lost stake.
            Fenstertest::Beim_naechsten_Modal([&](QWidget* Statistik) {
                F->Sitzung_sichern();
                Gesichert = Ordner.Lesen("Gorma_.dat");
                Gesichert_bei = Statistik->windowTitle();
                Statistik->close();
                Fenstertest::Beim_naechsten_Modal([](QWidget* Geld) { Geld->close(); });
            });
            Werfen({{{2, 4}, {1, 9}, {3, 8}}});  // the fourth blue stone in line
            EXPECT_EQ(Gesichert_bei, "Statistik");
        } else {
            Werfen({{{1, 1}, {2, 9}, {3, 4}}});
            F->Sitzung_sichern();
            Gesichert = Ordner.Lesen("Gorma_.dat");
        }
        EXPECT_EQ(Gesichert, im_Spielende ? "3\r\n1\r\n0\r\n4\r\n40\r\n4920\r\n0\r\n"
                                          : "3\r\n0\r\n0\r\n3\r\n40\r\n4960\r\n0\r\n")
            << im_Spielende;
        QCoreApplication::processEvents();
        EXPECT_TRUE(F->isVisible()) << im_Spielende;
        EXPECT_EQ(F->Lauf().Zustand().Spieler, !im_Spielende)
            << im_Spielende << ": the turn goes on";
        EXPECT_EQ(F->Lauf().Daten().Kredit, im_Spielende ? 4920 : 4960) << im_Spielende;
        EXPECT_TRUE(Hinweise.isEmpty()) << im_Spielende;
        EXPECT_TRUE(Ausgaben.isEmpty()) << im_Spielende;
        F->Speichern_und_Beenden();
        EXPECT_EQ(Ordner.Lesen("Gorma_.dat"), Gesichert) << im_Spielende;
    }
}

}  // namespace
