// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the colour of points of the X screen, as the user sees them: one "#rrggbb" line per
// point given as "x,y" in root coordinates.
//
//   x_farbe 210,330 243,330
//
// With --flaeche RRGGBB, prints "x y width height" of the smallest rectangle that holds every
// pixel of that colour on the screen (nothing when there is none): where a window of a known
// colour stands when nothing tells where.
//
//   x_farbe --flaeche 00ff00

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    Display* Anzeige = XOpenDisplay(nullptr);
    if (Anzeige == nullptr) {
        std::fputs("x_farbe: no X display\n", stderr);
        return 2;
    }
    const Window Wurzel = DefaultRootWindow(Anzeige);
    XWindowAttributes a;
    XGetWindowAttributes(Anzeige, Wurzel, &a);
    XImage* Bild = XGetImage(Anzeige, Wurzel, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (Bild == nullptr) return 2;
    int Fehler = 0;
    if (argc == 3 && std::string_view(argv[1]) == "--flaeche") {
        const unsigned long Gesucht = std::strtoul(argv[2], nullptr, 16);
        int links = a.width, oben = a.height, rechts = -1, unten = -1;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const unsigned long p = XGetPixel(Bild, x, y);
                const unsigned long rgb = ((p & Bild->red_mask) >> 16) << 16 |
                                          ((p & Bild->green_mask) >> 8) << 8 |
                                          (p & Bild->blue_mask);
                if (rgb != Gesucht) continue;
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        if (rechts >= 0)
            std::printf("%d %d %d %d\n", links, oben, rechts - links + 1, unten - oben + 1);
        argc = 0;
    }
    for (int i = 1; i < argc; ++i) {
        int x = 0, y = 0;
        if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= a.width ||
            y >= a.height) {
            std::printf("?\n");
            Fehler = 1;
            continue;
        }
        const unsigned long p = XGetPixel(Bild, x, y);
        std::printf("#%02lx%02lx%02lx\n", (p & Bild->red_mask) >> 16, (p & Bild->green_mask) >> 8,
                    p & Bild->blue_mask);
    }
    XDestroyImage(Bild);
    XCloseDisplay(Anzeige);
    return Fehler;
}
