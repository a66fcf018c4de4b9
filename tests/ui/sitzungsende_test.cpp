// SPDX-License-Identifier: GPL-3.0-or-later
// A polite request to end the program (SIGTERM, SIGHUP, SIGINT) ends it as closing the main window
// does: the record is written, with the stake of a game whose end is under way settled, and every
// window is closed, also while a modal window is up.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <cstring>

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
        for (const auto& w : F->Fensterliste())
            if (w && w->isVisible()) return false;
        return true;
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
        F->Daten = Spielerdaten{3, 0, 0, 0, 4960, 40, 0};
        Sitzungsende Ende([this] { F->Speichern_und_Beenden(); });
        // Something to close besides the main window: the money window, made by the throw.
        if (f.im_Spielende) {
            for (int Spalte = 1; Spalte <= 3; ++Spalte) F->Zustand.Feld_Wuerfel.setzen(9, Spalte);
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
        EXPECT_EQ(F->Daten.Kredit, f.im_Spielende ? 4920 : 4960) << Fall_ << ": settled once";
        EXPECT_EQ(Handler_von(f.Signal), SIG_DFL) << Fall_ << ": a second signal ends at once";
        EXPECT_TRUE(Hinweise.isEmpty()) << Fall_;
    }
}

// nohup and background jobs start a program with some signals ignored; they stay ignored.
TEST_F(Sitzungsende_test, IgnoriertesSignalBleibtIgnoriert) {
    std::signal(SIGHUP, SIG_IGN);
    {
        Sitzungsende Ende([this] { F->Speichern_und_Beenden(); });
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
