// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas/malgrund.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Grad_je_Radiant = 180.0 / std::numbers::pi;

void Malen_in(QImage& Bild, const Malschritt& Schritt) {
    // A step paints in device pixels itself; with the image's ratio left in place QPainter would
    // scale everything, cosmetic pen widths included, a second time.
    const qreal dpr = Bild.devicePixelRatio();
    Bild.setDevicePixelRatio(1);
    {
        QPainter Maler(&Bild);
        // Aliased, as the classic surface drew: a 1-pixel line stays one crisp pixel row.
        Maler.setRenderHint(QPainter::Antialiasing, false);
        Schritt(Maler, dpr);
    }
    Bild.setDevicePixelRatio(dpr);
}

QPen Stift(const QColor& Farbe, int Stiftbreite, qreal dpr) {
    // Whole device pixels: at ratios like 1.25 a fractional width would come out one pixel
    // wide here and two there, and a grid would look uneven.
    const double Breite = std::max(1.0, std::round(std::max(Stiftbreite, 1) * dpr));
    QPen Ergebnis(Farbe, Breite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    Ergebnis.setCosmetic(true);
    return Ergebnis;
}

}  // namespace

bool Malgrund::Anpassen(QSize Pixel, qreal dpr, int dpi_x, int dpi_y, const QColor& Hintergrund,
                        bool Inhalt_uebernehmen) {
    if (m_bild.size() == Pixel && m_bild.devicePixelRatio() == dpr) return false;
    QImage Neu(Pixel, QImage::Format_ARGB32_Premultiplied);
    Neu.setDevicePixelRatio(dpr);
    // Text sizes are measured on the widget; the image must turn points into the same pixels.
    Neu.setDotsPerMeterX(qRound(dpi_x / 0.0254));
    Neu.setDotsPerMeterY(qRound(dpi_y / 0.0254));
    Neu.fill(Hintergrund);
    const bool neue_Skala = m_bild.devicePixelRatio() != dpr;
    if (Inhalt_uebernehmen && !m_bild.isNull() && !neue_Skala) {
        QPainter Maler(&Neu);
        Maler.drawImage(QPointF(0, 0), m_bild);
    }
    m_bild = std::move(Neu);
    if (Inhalt_uebernehmen && neue_Skala) {
        // Another screen: every step since the last clear again, in whole pixels of the new
        // ratio, so that erasing by overdrawing still meets exactly what it erases.
        for (const Malschritt& s : m_seit_leeren) Malen_in(m_bild, s);
    } else if (!Inhalt_uebernehmen) {
        m_seit_leeren.clear();
    }
    return true;
}

void Malgrund::Malen(Malschritt Schritt) {
    Malen_in(m_bild, Schritt);
    m_seit_leeren.push_back(std::move(Schritt));
}

Malschritt Linie_malen(QPointF a, QPointF b, QColor Farbe, int Stiftbreite) {
    return [a, b, Farbe, Stiftbreite](QPainter& Maler, qreal dpr) {
        Maler.setPen(Stift(Farbe, Stiftbreite, dpr));
        Maler.drawLine(a * dpr, b * dpr);
    };
}

Malschritt Rechteck_malen(QPointF a, QPointF b, QColor Farbe, int Stiftbreite, QBrush Pinsel) {
    return [a, b, Farbe, Stiftbreite, Pinsel](QPainter& Maler, qreal dpr) {
        Maler.setPen(Stift(Farbe, Stiftbreite, dpr));
        // Qt draws nothing for a box without extent; the classic surface drew the pen there, a
        // point of the pen's size when both corners coincide, as a line of no length does.
        if (a.x() == b.x() || a.y() == b.y()) {
            Maler.drawLine(a * dpr, b * dpr);
            return;
        }
        Maler.setBrush(Pinsel);
        Maler.drawRect(QRectF(a * dpr, b * dpr).normalized());
    };
}

Malschritt Kreis_malen(QPointF Mitte, qreal r, QColor Farbe, int Stiftbreite, QBrush Pinsel) {
    return [Mitte, r, Farbe, Stiftbreite, Pinsel](QPainter& Maler, qreal dpr) {
        Maler.setPen(Stift(Farbe, Stiftbreite, dpr));
        Maler.setBrush(Pinsel);
        Maler.drawEllipse(Mitte * dpr, r * dpr, r * dpr);
    };
}

Malschritt Bogen_malen(QPointF Mitte, qreal r, double Start, double Ende, QColor Farbe,
                       int Stiftbreite) {
    double Spanne = Ende - Start;
    if (Spanne < 0) Spanne += 2 * std::numbers::pi;
    return [Mitte, r, Start, Spanne, Farbe, Stiftbreite](QPainter& Maler, qreal dpr) {
        Maler.setPen(Stift(Farbe, Stiftbreite, dpr));
        Maler.setBrush(Qt::NoBrush);
        const QRectF Rahmen((Mitte.x() - r) * dpr, (Mitte.y() - r) * dpr, 2 * r * dpr, 2 * r * dpr);
        // Device pixels have y down, where Qt's positive angles already turn counter-clockwise
        // on screen; a flipped logical y therefore needs no sign change here.
        QPainterPath Pfad;
        Pfad.arcMoveTo(Rahmen, Start * Grad_je_Radiant);
        Pfad.arcTo(Rahmen, Start * Grad_je_Radiant, Spanne * Grad_je_Radiant);
        Maler.drawPath(Pfad);
    };
}

Malschritt Text_malen(QPointF Ecke, QString Text, QFont Schriftart, qreal Oberlaenge,
                      QColor Farbe) {
    return [Ecke, Text, Schriftart, Oberlaenge, Farbe](QPainter& Maler, qreal dpr) {
        Maler.setTransform(QTransform(dpr, 0, 0, dpr, Ecke.x() * dpr, Ecke.y() * dpr));
        Maler.setFont(Schriftart);
        Maler.setPen(Farbe);
        Maler.drawText(QPointF(0, Oberlaenge), Text);
    };
}
