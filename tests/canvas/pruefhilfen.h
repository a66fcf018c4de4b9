// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared fixtures of the surface tests. Positions are in device-independent pixels (DIP) of a
// 200 x 100 surface and are multiplied by the image's device pixel ratio when pixels are read.
#include "ui/canvas/zeichenflaeche.h"

#include <QImage>
#include <algorithm>
#include <memory>

inline const QColor Weiss(255, 255, 255), Schwarz(0, 0, 0), Rot(255, 0, 0), Blau(0, 0, 255),
    Gruen(0, 160, 0);

inline std::unique_ptr<Zeichenflaeche> Neue_Flaeche(QWidget* Eltern = nullptr) {
    auto f = std::make_unique<Zeichenflaeche>(Eltern);
    f->resize(200, 100);
    f->setFont(Schrift(8, false));
    f->setVordergrundfarbe(Schwarz);
    f->setHintergrundfarbe(Weiss);
    return f;
}

inline double Verhaeltnis(Zeichenflaeche& f) {
    return f.Bild().devicePixelRatio();
}

inline QColor Farbe_bei(Zeichenflaeche& f, double x, double y) {
    const double r = Verhaeltnis(f);
    return f.Bild().pixelColor(int(x * r), int(y * r));
}

// Whether the colour appears within one DIP of (x, y): outlines may sit half a pixel either way.
inline bool Farbe_nahe(Zeichenflaeche& f, double x, double y, const QColor& Farbe) {
    const double r = Verhaeltnis(f);
    const QImage& b = f.Bild();
    for (int py = int((y - 1) * r); py <= int((y + 1) * r); ++py)
        for (int px = int((x - 1) * r); px <= int((x + 1) * r); ++px)
            if (b.valid(px, py) && b.pixelColor(px, py) == Farbe) return true;
    return false;
}

inline int Anzahl(Zeichenflaeche& f, const QRectF& Bereich_dip, const QColor& Farbe) {
    const double r = Verhaeltnis(f);
    const QRect Bereich = QRectF(Bereich_dip.topLeft() * r, Bereich_dip.size() * r).toRect();
    int n = 0;
    for (int py = Bereich.top(); py <= Bereich.bottom(); ++py)
        for (int px = Bereich.left(); px <= Bereich.right(); ++px)
            if (f.Bild().valid(px, py) && f.Bild().pixelColor(px, py) == Farbe) ++n;
    return n;
}

// Bounding box, in DIP, of everything that is not background.
inline QRectF Tinte(Zeichenflaeche& f) {
    const QImage& b = f.Bild();
    QRect Box;
    for (int py = 0; py < b.height(); ++py)
        for (int px = 0; px < b.width(); ++px)
            if (b.pixelColor(px, py) != f.Hintergrundfarbe()) Box |= QRect(px, py, 1, 1);
    const double r = Verhaeltnis(f);
    return {Box.x() / r, Box.y() / r, Box.width() / r, Box.height() / r};
}

// How many pixels two images of one size differ in (all of them when the sizes differ).
inline int Abweichende_Pixel(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
    int n = 0;
    for (int py = 0; py < a.height(); ++py)
        for (int px = 0; px < a.width(); ++px)
            if (a.pixel(px, py) != b.pixel(px, py)) ++n;
    return n;
}
