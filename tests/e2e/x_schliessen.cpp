// SPDX-License-Identifier: GPL-3.0-or-later
// Asks a window to close as its close box does: the window manager's WM_DELETE_WINDOW message
// (ICCCM), which a bare X server without a window manager never sends by itself.
//
//   x_schliessen WINDOW_ID

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: x_schliessen WINDOW_ID\n", stderr);
        return 2;
    }
    Display* Anzeige = XOpenDisplay(nullptr);
    if (Anzeige == nullptr) {
        std::fputs("x_schliessen: no X display\n", stderr);
        return 2;
    }
    const Window Fenster = std::strtoul(argv[1], nullptr, 0);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = Fenster;
    e.xclient.message_type = XInternAtom(Anzeige, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(Anzeige, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(Anzeige, Fenster, False, NoEventMask, &e);
    XSync(Anzeige, False);
    XCloseDisplay(Anzeige);
    return 0;
}
