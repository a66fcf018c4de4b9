// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/schliessanfrage.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// With only_if_exists 0, the server creates the atom if it is missing; a failed reply gives
// XCB_ATOM_NONE, and the reply is released with free.
xcb_atom_t Atom(xcb_connection_t* Verbindung, const char* Name) {
    const auto Frage =
        xcb_intern_atom(Verbindung, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name);
    xcb_intern_atom_reply_t* Antwort = xcb_intern_atom_reply(Verbindung, Frage, nullptr);
    const xcb_atom_t a = Antwort != nullptr ? Antwort->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(Antwort);
    return a;
}

}  // namespace

Schliessanfrage::Schliessanfrage(QWidget& Hauptfenster, std::function<bool()> Gilt,
                                 std::function<void()> Beenden)
    : m_hauptfenster(Hauptfenster), m_gilt(std::move(Gilt)), m_beenden(std::move(Beenden)) {
    const auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* X11 =
        App != nullptr ? App->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Off X11 there is no native interface: nothing is installed, m_eingerichtet stays false, and
    // the destructor removes nothing.
    if (X11 == nullptr || X11->connection() == nullptr) return;
    m_protokolle = Atom(X11->connection(), "WM_PROTOCOLS");
    m_loeschen = Atom(X11->connection(), "WM_DELETE_WINDOW");
    if (m_protokolle == XCB_ATOM_NONE || m_loeschen == XCB_ATOM_NONE) return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_eingerichtet = true;
}

Schliessanfrage::~Schliessanfrage() {
    if (m_eingerichtet && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool Schliessanfrage::Schliessen_fuer_Hauptfenster(const void* Nachricht) const {
    const auto* Ereignis = static_cast<const xcb_generic_event_t*>(Nachricht);
    // Masking with 0x7f clears the bit that marks an event sent by another client, which is how a
    // window manager's close request arrives.
    if ((Ereignis->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* Botschaft = static_cast<const xcb_client_message_event_t*>(Nachricht);
    // A close request is a 32-bit client message of type WM_PROTOCOLS whose first data word is
    // WM_DELETE_WINDOW.
    if (Botschaft->format != 32 || Botschaft->type != m_protokolle ||
        Botschaft->data.data32[0] != m_loeschen)
        return false;
    const QWindow* Fenster = m_hauptfenster.windowHandle();
    // A main window without a native handle yet cannot be the one addressed.
    return Fenster != nullptr && Botschaft->window == Fenster->winId();
}

bool Schliessanfrage::nativeEventFilter(const QByteArray& Art, void* Nachricht, qintptr*) {
    if (Art != "xcb_generic_event_t" || Nachricht == nullptr) return false;
    if (!Schliessen_fuer_Hauptfenster(Nachricht)) return false;
    // Not blocked: the window's own close event ends the program.
    const QWindow* Modal = QGuiApplication::modalWindow();
    // Returning false lets Qt handle the event as usual.
    if (Modal == nullptr || Modal == m_hauptfenster.windowHandle() || !m_gilt()) return false;
    // Not from inside Qt's handling of the X event: closing windows there is not safe.
    QTimer::singleShot(0, &m_hauptfenster, m_beenden);
    // True swallows the event, so Qt does not drop it as well.
    return true;
}
