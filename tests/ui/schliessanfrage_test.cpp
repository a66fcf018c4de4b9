// SPDX-License-Identifier: GPL-3.0-or-later
// The close box while a modal window blocks the main window, under a real X server: the close
// request is the window manager's WM_DELETE_WINDOW, sent by a client of its own. Qt drops it
// for a blocked window; during a game's end it must end the program all the same.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/QTest>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "ui/main/schliessanfrage.h"

namespace {

class Hauptfenster : public QWidget {
public:
    int Schliessen = 0;

protected:
    void closeEvent(QCloseEvent* Ereignis) override {
        ++Schliessen;
        Ereignis->ignore();
    }
};

// Another X client: the window manager that sends the close request, then a message of no
// meaning that the program sees only once the request before it has been handled.
class Fensterverwalter {
public:
    Fensterverwalter() : m_x(xcb_connect(nullptr, nullptr)) {}
    ~Fensterverwalter() { xcb_disconnect(m_x); }
    bool Verbunden() const { return xcb_connection_has_error(m_x) == 0; }

    xcb_atom_t Atom(const char* Name) const {
        auto* Antwort = xcb_intern_atom_reply(
            m_x, xcb_intern_atom(m_x, 0, static_cast<uint16_t>(std::strlen(Name)), Name), nullptr);
        const xcb_atom_t a = Antwort != nullptr ? Antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(Antwort);
        return a;
    }

    void Senden(xcb_window_t Fenster, xcb_atom_t Typ, xcb_atom_t Wert) const {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = Fenster;
        e.type = Typ;
        e.data.data32[0] = Wert;
        xcb_send_event(m_x, 0, Fenster, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(m_x);
    }

private:
    xcb_connection_t* m_x;
};

// Ends the given loop when the marker message arrives.
class Markenwaechter : public QAbstractNativeEventFilter {
public:
    Markenwaechter(xcb_atom_t Marke, std::function<void()> Dann)
        : m_marke(Marke), m_dann(std::move(Dann)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Markenwaechter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& Art, void* Nachricht, qintptr*) override {
        const auto* e = static_cast<const xcb_client_message_event_t*>(Nachricht);
        if (Art == "xcb_generic_event_t" && (e->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
            e->type == m_marke)
            QTimer::singleShot(0, m_dann);
        return false;
    }

private:
    xcb_atom_t m_marke;
    std::function<void()> m_dann;
};

struct Fall {
    const char* Name;
    bool Modal;      // a modal window blocks the main window
    bool Gilt;       // a game is being ended
    int Beendet;     // how often the program is ended
    int Schliessen;  // how many close events the main window gets
};

class SchliessanfrageTest : public ::testing::TestWithParam<Fall> {};

TEST_P(SchliessanfrageTest, CloseBoxWhileBlocked) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs a real X server";
    const Fall& f = GetParam();
    Fensterverwalter Verwalter;
    ASSERT_TRUE(Verwalter.Verbunden());

    Hauptfenster Haupt;
    Haupt.resize(200, 100);
    Haupt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Haupt));
    int Beendet = 0;
    QDialog Dialog(&Haupt);
    QEventLoop Schleife;
    const Schliessanfrage Anfrage(
        Haupt, [&f] { return f.Gilt; }, [&Beendet] { ++Beendet; });
    const Markenwaechter Waechter(Verwalter.Atom("VARNEL_TEST_MARKE"), [&] {
        Dialog.reject();
        Schleife.quit();
    });

    const auto Fenster = static_cast<xcb_window_t>(Haupt.windowHandle()->winId());
    const auto Anfragen = [&] {
        Verwalter.Senden(Fenster, Verwalter.Atom("WM_PROTOCOLS"),
                         Verwalter.Atom("WM_DELETE_WINDOW"));
        Verwalter.Senden(Fenster, Verwalter.Atom("VARNEL_TEST_MARKE"), 0);
    };
    QTimer Notbremse;
    Notbremse.setSingleShot(true);
    QObject::connect(&Notbremse, &QTimer::timeout, [&] {
        Dialog.reject();
        Schleife.quit();
    });
    Notbremse.start(10000);
    QTimer::singleShot(0, Anfragen);
    if (f.Modal)
        Dialog.exec();
    else
        Schleife.exec();
    ASSERT_TRUE(Notbremse.isActive()) << "the marker after the close request never arrived";
    QCoreApplication::processEvents();  // what the filter queued
    EXPECT_EQ(Beendet, f.Beendet);
    EXPECT_EQ(Haupt.Schliessen, f.Schliessen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SchliessanfrageTest,
    ::testing::Values(
        // Qt's own behaviour, which the game's end must get round: the request is lost.
        Fall{"blocked_outside_a_games_end", true, false, 0, 0},
        Fall{"blocked_during_a_games_end", true, true, 1, 0},
        // Not blocked: the window's close event, as ever.
        Fall{"not_blocked", false, true, 0, 1}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
