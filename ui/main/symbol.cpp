// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/symbol.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Each column from the bottom up: 'S' black, 'R' red.
constexpr std::array<std::string_view, 5> Saeulen = {"SSSR", "RRS", "SSR", "R", "RSSS"};

// The design at 32 pixels: left edges of the columns and top edges of the levels, lowest first.
//
//   x:  2     8     14    20    26        y: 13, 18, 23, 28 (the lowest dot ends on the edge)
//       ##    ##    ##    ##    ##        every dot 4 x 4 without its corner pixels
constexpr std::array<int, 5> Links_32 = {2, 8, 14, 20, 26};
constexpr std::array<int, 4> Oben_32 = {28, 23, 18, 13};

// Where the dots stand at one size: all in whole pixels.
struct Raster {
    int Kante;      // the icon's edge
    int Punkt;      // a dot's edge
    int Abstand_x;  // the gap between two columns
    int Abstand_y;  // the gap between two levels
    int Rand;       // the gap left of the first column

    constexpr int Links(std::size_t Saeule) const {
        return Rand + static_cast<int>(Saeule) * (Punkt + Abstand_x);
    }
    constexpr int Oben(std::size_t Ebene) const {
        return Kante - Punkt - static_cast<int>(Ebene) * (Punkt + Abstand_y);
    }
    // Corners rounded by a quarter of the dot: one pixel at 32, none below 4 pixels.
    constexpr int Ecke() const { return Punkt / 4; }
};

constexpr int Runden(double x) {
    return static_cast<int>(x + 0.5);
}

// The 32-pixel proportions (dot 4, column gap 2, level gap 1) scaled to the size and rounded
// to whole pixels; each gap keeps at least one pixel so the dots never run together.
constexpr Raster Raster_fuer(int Kante) {
    const double s = Kante / 32.0;
    Raster r{Kante, std::max(2, Runden(4 * s)), std::max(1, Runden(2 * s)), std::max(1, Runden(s)),
             0};
    // A crowded row gives up column gap first, so a white margin remains on both sides.
    if (5 * r.Punkt + 4 * r.Abstand_x > Kante - 2 && r.Abstand_x > 1) --r.Abstand_x;
    r.Rand = (Kante - (5 * r.Punkt + 4 * r.Abstand_x) + 1) / 2;
    return r;
}

constexpr bool Ist_Entwurf(const Raster& r) {
    if (r.Punkt != 4 || r.Ecke() != 1) return false;
    for (std::size_t s = 0; s < Links_32.size(); ++s)
        if (r.Links(s) != Links_32[s]) return false;
    for (std::size_t h = 0; h < Oben_32.size(); ++h)
        if (r.Oben(h) != Oben_32[h]) return false;
    return true;
}
static_assert(Ist_Entwurf(Raster_fuer(32)), "the scaled layout must give the 32-pixel design");

QRgb Farbe_von(char Stein) {
    return Stein == 'R' ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
}

}  // namespace

QImage Varnel_Symbol() {
    return Varnel_Symbol(32);
}

QImage Varnel_Symbol(int Kante) {
    const Raster r = Raster_fuer(Kante);
    QImage Bild(Kante, Kante, QImage::Format_RGB32);
    Bild.fill(Qt::white);
    QPainter p(&Bild);
    p.setPen(Qt::NoPen);
    for (std::size_t s = 0; s < Saeulen.size(); ++s) {
        for (std::size_t h = 0; h < Saeulen[s].size(); ++h) {
            const QRect Punkt(r.Links(s), r.Oben(h), r.Punkt, r.Punkt);
            const QColor Farbe = QColor::fromRgb(Farbe_von(Saeulen[s][h]));
            if (r.Ecke() <= 1) {
                // One-pixel corners are left out exactly, as drawn in the design.
                p.setRenderHint(QPainter::Antialiasing, false);
                const int e = r.Ecke();
                p.fillRect(Punkt.adjusted(e, 0, -e, 0), Farbe);
                p.fillRect(Punkt.adjusted(0, e, 0, -e), Farbe);
            } else {
                p.setRenderHint(QPainter::Antialiasing, true);
                QPainterPath Pfad;
                Pfad.addRoundedRect(QRectF(Punkt), r.Ecke(), r.Ecke());
                p.fillPath(Pfad, Farbe);
            }
        }
    }
    p.end();
    return Bild;
}
