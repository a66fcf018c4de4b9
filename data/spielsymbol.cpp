// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/spielsymbol.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <string_view>

#include "ui/canvas/standardfarben.h"
#include "ui/canvas/farben.h"

namespace {

// Rows from the top; 'R' red, 'B' blue.
constexpr std::array<std::string_view, 4> Stellung = {"...R", "..RB", ".RBB", "RBRB"};

// The board at one size, in whole pixels:
//
//   |Rand|Rahmen|Zelle|Linie|Zelle|Linie| ... |Zelle|Rahmen|
//
// and a stone in a cell, Luecke pixels from each of its edges.
struct Raster {
    int Kante;
    int Zellen;  // per side
    int Rahmen;  // the frame's width
    int Linie;   // an inner line's width
    int Zelle;   // a cell's edge
    int Rand;    // transparent, left and top; right and bottom get the rest

    constexpr int Brett() const { return 2 * Rahmen + Zellen * Zelle + (Zellen - 1) * Linie; }
    constexpr int Anfang(int i) const { return Rand + Rahmen + i * (Zelle + Linie); }
    constexpr int Luecke() const { return Zelle / 8; }
    constexpr int Stein() const { return Zelle - 2 * Luecke(); }
    // Stones this small are drawn as pixel patterns; larger ones as circles, from 10 pixels
    // up outlined (a thinner outline would leave little colour).
    constexpr bool Kleiner_Stein() const { return Stein() <= 6; }
    constexpr bool Umrandet() const { return Stein() >= 10; }
    constexpr int Umriss() const { return std::max(1, (Stein() + 6) / 12); }
};

constexpr int Runden(double x) {
    return static_cast<int>(x + 0.5);
}

constexpr Raster Raster_fuer(int Kante) {
    Raster r{};
    r.Kante = Kante;
    r.Zellen = Kante < 20 ? 3 : 4;
    r.Rahmen = std::max(1, Runden(Kante / 24.0));
    r.Linie = std::max(1, Runden(Kante / 64.0));
    const int Platz = Kante - 2 * (Kante / 24);
    r.Zelle = (Platz - 2 * r.Rahmen - (r.Zellen - 1) * r.Linie) / r.Zellen;
    r.Rand = (Kante - r.Brett()) / 2;
    return r;
}
static_assert(Raster_fuer(16).Brett() == 16 && Raster_fuer(16).Zelle == 4,
              "at 16 pixels the board fills the icon with cells of 4 pixels");
static_assert(Raster_fuer(256).Brett() <= 256 && Raster_fuer(22).Zelle >= 4,
              "from 22 pixels up four cells of at least 4 pixels fit");

// The stone in the cell (Zeile, Spalte) of the picture, or '.'; a picture of fewer cells
// shows the bottom left of the position.
char Stein_in(const Raster& r, int Zeile, int Spalte) {
    const int Versatz = static_cast<int>(Stellung.size()) - r.Zellen;
    return Stellung[static_cast<std::size_t>(Zeile + Versatz)][static_cast<std::size_t>(Spalte)];
}

QColor Farbe_von(char Stein) {
    return Stein == 'R' ? Farbe::Rot : Farbe::Blau;
}

}  // namespace

QImage Spielsymbol(int Kante) {
    const Raster r = Raster_fuer(Kante);
    QImage Bild(Kante, Kante, QImage::Format_ARGB32);
    Bild.fill(Qt::transparent);
    QPainter p(&Bild);
    // The frame and the lines are what remains of a black square between the cells.
    p.fillRect(r.Rand, r.Rand, r.Brett(), r.Brett(), Farbe::Schwarz);
    for (int z = 0; z < r.Zellen; ++z) {
        for (int s = 0; s < r.Zellen; ++s) {
            const QRect Zelle(r.Anfang(s), r.Anfang(z), r.Zelle, r.Zelle);
            p.fillRect(Zelle, Standardfarbe::Flaeche);
            const char Stein = Stein_in(r, z, s);
            if (Stein == '.') continue;
            const QRect Feld = Zelle.adjusted(r.Luecke(), r.Luecke(), -r.Luecke(), -r.Luecke());
            if (r.Kleiner_Stein()) {
                // A square without its corner pixels: round enough, and not blurred.
                p.setRenderHint(QPainter::Antialiasing, false);
                p.fillRect(Feld.adjusted(1, 0, -1, 0), Farbe_von(Stein));
                p.fillRect(Feld.adjusted(0, 1, 0, -1), Farbe_von(Stein));
            } else {
                // Outlined in black like the stones on the board; the pen stays inside Feld.
                p.setRenderHint(QPainter::Antialiasing, true);
                const qreal w = r.Umrandet() ? r.Umriss() : 0;
                if (r.Umrandet())
                    p.setPen(QPen(Farbe::Schwarz, w));
                else
                    p.setPen(Qt::NoPen);
                p.setBrush(Farbe_von(Stein));
                p.drawEllipse(QRectF(Feld).adjusted(w / 2, w / 2, -w / 2, -w / 2));
            }
        }
    }
    p.end();
    return Bild;
}

QString Spielsymbol_SVG() {
    const Raster r = Raster_fuer(256);
    QString Text = QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                       "viewBox=\"0 0 256 256\">\n"
                       "  <rect x=\"%1\" y=\"%1\" width=\"%2\" height=\"%2\" fill=\"%3\"/>\n")
                       .arg(r.Rand)
                       .arg(r.Brett())
                       .arg(Farbe::Schwarz.name());
    QString Steine;
    for (int z = 0; z < r.Zellen; ++z) {
        for (int s = 0; s < r.Zellen; ++s) {
            Text += QStringLiteral(
                        "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%3\" fill=\"%4\"/>\n")
                        .arg(r.Anfang(s))
                        .arg(r.Anfang(z))
                        .arg(r.Zelle)
                        .arg(Standardfarbe::Flaeche.name());
            const char Stein = Stein_in(r, z, s);
            if (Stein == '.') continue;
            const double w = r.Umriss();
            Steine += QStringLiteral(
                          "  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"%5\" "
                          "stroke-width=\"%6\"/>\n")
                          .arg(r.Anfang(s) + r.Zelle / 2.0)
                          .arg(r.Anfang(z) + r.Zelle / 2.0)
                          .arg((r.Stein() - w) / 2.0)
                          .arg(Farbe_von(Stein).name())
                          .arg(Farbe::Schwarz.name())
                          .arg(w);
        }
    }
    return Text + Steine + QStringLiteral("</svg>\n");
}
