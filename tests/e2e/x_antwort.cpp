// SPDX-License-Identifier: GPL-3.0-or-later
// Waits until a window's program has handled everything the X server handed it before: a
// _NET_WM_PING (EWMH) goes to the program in order behind its input, and the program sends it
// back to the root window from its event loop. Twice, so that what the first answer's turn of the
// loop posted (a repaint) is done too.
//
//   x_antwort WINDOW_ID [SECONDS]     exit status 0 when answered, 1 when not within SECONDS (30)

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: x_antwort WINDOW_ID [SECONDS]\n", stderr);
        return 2;
    }
    Display* Anzeige = XOpenDisplay(nullptr);
    if (Anzeige == nullptr) {
        std::fputs("x_antwort: no X display\n", stderr);
        return 2;
    }
    const Window Fenster = std::strtoul(argv[1], nullptr, 0);
    const auto Frist = std::chrono::steady_clock::now() +
                       std::chrono::seconds(argc == 3 ? std::atoi(argv[2]) : 30);
    const Window Wurzel = DefaultRootWindow(Anzeige);
    const Atom Protokolle = XInternAtom(Anzeige, "WM_PROTOCOLS", False);
    const Atom Ping = XInternAtom(Anzeige, "_NET_WM_PING", False);
    // The answer comes to the root as a client message for those who listen to its structure
    // (Qt sends it to structure and substructure listeners, depending on its version).
    XSelectInput(Anzeige, Wurzel, StructureNotifyMask | SubstructureNotifyMask);
    for (long Nummer = 1; Nummer <= 2; ++Nummer) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = Fenster;
        e.xclient.message_type = Protokolle;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(Ping);
        e.xclient.data.l[1] = Nummer;  // a timestamp, here only told apart
        e.xclient.data.l[2] = static_cast<long>(Fenster);
        XSendEvent(Anzeige, Fenster, False, NoEventMask, &e);
        XFlush(Anzeige);
        for (bool Beantwortet = false; !Beantwortet;) {
            while (!Beantwortet && XPending(Anzeige) > 0) {
                XEvent a;
                XNextEvent(Anzeige, &a);
                Beantwortet = a.type == ClientMessage && a.xclient.message_type == Protokolle &&
                              static_cast<Atom>(a.xclient.data.l[0]) == Ping &&
                              a.xclient.data.l[1] == Nummer;
            }
            if (Beantwortet) break;
            const auto Rest = std::chrono::duration_cast<std::chrono::milliseconds>(
                Frist - std::chrono::steady_clock::now());
            if (Rest.count() <= 0) {
                std::fprintf(stderr, "x_antwort: window %s did not answer\n", argv[1]);
                XCloseDisplay(Anzeige);
                return 1;
            }
            pollfd p{ConnectionNumber(Anzeige), POLLIN, 0};
            ::poll(&p, 1, static_cast<int>(Rest.count()));
        }
    }
    XCloseDisplay(Anzeige);
    return 0;
}
