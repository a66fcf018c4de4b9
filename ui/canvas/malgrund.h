// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The image a drawing surface keeps, and the steps that paint figures into it.
//
// A step paints one figure in device pixels, from places already mapped to device-independent
// pixels, at the ratio it is given. The image keeps the steps since it was last cleared: when it
// lands on a screen of another scale factor it paints them all again, crisp, instead of scaling
// its pixels (which would leave fragments behind when something is later erased by drawing it
// over in the background colour).

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

using Malschritt = std::function<void(QPainter&, qreal dpr)>;

class Malgrund {
public:
    // Makes the image anew when its size in device pixels or its ratio changed, filled with
    // Hintergrund: with the old content when Inhalt_uebernehmen (copied at the same ratio,
    // painted again from the steps at another), else empty and without steps. True when made.
    bool Anpassen(QSize Pixel, qreal dpr, int dpi_x, int dpi_y, const QColor& Hintergrund,
                  bool Inhalt_uebernehmen);
    void Malen(Malschritt Schritt);  // paints it now and keeps it
    void Fuellen(const QColor& Farbe) { m_bild.fill(Farbe); }
    void Schritte_vergessen() { m_seit_leeren.clear(); }
    bool Gemacht() const { return !m_bild.isNull(); }
    const QImage& Bild() const { return m_bild; }

private:
    QImage m_bild;
    std::vector<Malschritt> m_seit_leeren;  // what the image holds since it was last cleared
};

// The figures, each as a step; places and radii in device-independent pixels, pen widths in
// device-independent pixels (rounded to whole device pixels when painted).
Malschritt Linie_malen(QPointF a, QPointF b, QColor Farbe, int Stiftbreite);
Malschritt Rechteck_malen(QPointF a, QPointF b, QColor Farbe, int Stiftbreite, QBrush Pinsel);
Malschritt Kreis_malen(QPointF Mitte, qreal r, QColor Farbe, int Stiftbreite, QBrush Pinsel);
// Angles in radians, counter-clockwise on screen from 3 o'clock; passes 0 when Ende < Start.
Malschritt Bogen_malen(QPointF Mitte, qreal r, double Start, double Ende, QColor Farbe,
                       int Stiftbreite);
// Text whose top left corner is Ecke, its baseline Oberlaenge below it.
Malschritt Text_malen(QPointF Ecke, QString Text, QFont Schriftart, qreal Oberlaenge, QColor Farbe);
