// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's close box while a game's end shows its windows. The statistics and the
// money window of the end are modal, and Qt drops a close request for a window that a modal
// window blocks before any event of it reaches the widget: a click on the close box during the
// end's write, which reaches the program only when the statistics window is already open, would
// be lost, and the program would not end. Here such a request ends the program the way Beenden
// does, from the event loop the modal window runs. A close box used while a window opened from
// the menu is shown stays without effect, as Qt has it.
//
// Only X11 hands Qt's native events to the program; elsewhere nothing is installed.

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class QWidget;

class Schliessanfrage : public QAbstractNativeEventFilter {
public:
    // Gilt: whether a close request that a modal window blocks ends the program now; Beenden
    // runs queued, once per request.
    Schliessanfrage(QWidget& Hauptfenster, std::function<bool()> Gilt,
                    std::function<void()> Beenden);
    ~Schliessanfrage() override;

    Schliessanfrage(const Schliessanfrage&) = delete;
    Schliessanfrage& operator=(const Schliessanfrage&) = delete;

    bool nativeEventFilter(const QByteArray& Art, void* Nachricht, qintptr* Ergebnis) override;

private:
    bool Schliessen_fuer_Hauptfenster(const void* Nachricht) const;

    QWidget& m_hauptfenster;
    std::function<bool()> m_gilt;
    std::function<void()> m_beenden;
    bool m_eingerichtet = false;
    std::uint32_t m_protokolle = 0;  // the atoms WM_PROTOCOLS and WM_DELETE_WINDOW
    std::uint32_t m_loeschen = 0;
};
