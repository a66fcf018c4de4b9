// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas/zeichenflaeche.h"

#include "ui/canvas/standardfarben.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QScopedValueRollback>
#include <QScreen>
#include <cmath>
#include <numbers>

namespace {

// The design gives sizes in points at 96 dpi; Qt turns points into pixels with the screen's
// logical dpi, so the point size is scaled by 96 / that dpi to land on the designed pixels.
double Punkte_fuer_96_dpi(double Punkte) {
    const QScreen* Bildschirm = QGuiApplication::primaryScreen();
    const double dpi = Bildschirm != nullptr ? Bildschirm->logicalDotsPerInchY() : 96.0;
    return Punkte * 96.0 / (dpi > 0 ? dpi : 96.0);
}

constexpr double Grad_je_Radiant = 180.0 / std::numbers::pi;

void Malen(QImage& Bild, const std::function<void(QPainter&, qreal)>& Schritt) {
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

}  // namespace

QFont Schrift(double Punkte, bool fett) {
    // Condensed: the plain face is too wide for several of the designed boxes (the credit box,
    // "gewonnen:", the English captions).
    QFont Ergebnis(QStringLiteral("DejaVu Sans Condensed"));
    Ergebnis.setPointSizeF(Punkte_fuer_96_dpi(Punkte));
    Ergebnis.setBold(fett);
    return Ergebnis;
}

Zeichenflaeche::Zeichenflaeche(QWidget* Eltern) : QWidget(Eltern) {
    // The design's standard colours, not the parent's nor the desktop theme's: a picture box
    // keeps them even when its window has been given other ones.
    m_hintergrund = Standardfarbe::Flaeche;
    m_vordergrund = Standardfarbe::Text;
    // The blit covers every pixel, so Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The image itself waits for the first drawing: a fresh widget has no final size yet, and a
    // large image made now would only be made again.
    Masse_aktualisieren();
}

// --- image and coordinates -------------------------------------------------------------

QTransform Zeichenflaeche::Abbildung() const {
    if (!m_einheiten_gesetzt) return {};
    const qreal sx = width() / m_breite;
    const qreal sy = height() / m_hoehe;
    return {sx, 0, 0, sy, -m_x1 * sx, -m_y1 * sy};
}

const QImage& Zeichenflaeche::Bild() {
    Bild_bereitstellen();
    return m_bild;
}

void Zeichenflaeche::Masse_aktualisieren() {
    if (!m_einheiten_gesetzt) {
        m_breite = width();
        m_hoehe = height();
    }
}

void Zeichenflaeche::Bild_bereitstellen(bool Inhalt_uebernehmen) {
    const qreal dpr = devicePixelRatioF();
    const QSize Pixel = (QSizeF(size()) * dpr).toSize().expandedTo(QSize(1, 1));
    if (m_bild.size() != Pixel || m_bild.devicePixelRatio() != dpr) {
        QImage Neu(Pixel, QImage::Format_ARGB32_Premultiplied);
        Neu.setDevicePixelRatio(dpr);
        // Text sizes are measured on the widget; the image must turn points into the same pixels.
        Neu.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
        Neu.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
        Neu.fill(m_hintergrund);
        const bool neue_Skala = m_bild.devicePixelRatio() != dpr;
        if (Inhalt_uebernehmen && !m_bild.isNull() && !neue_Skala) {
            QPainter Maler(&Neu);
            Maler.drawImage(QPointF(0, 0), m_bild);
        }
        m_bild = std::move(Neu);
        if (Inhalt_uebernehmen && neue_Skala) {
            // Another screen: every step since the last clear again, in whole pixels of the new
            // ratio, so that erasing by overdrawing still meets exactly what it erases.
            for (const Schritt& s : m_seit_leeren) Malen(m_bild, s);
        } else if (!Inhalt_uebernehmen) {
            m_seit_leeren.clear();
        }
        if (!m_behalten) m_neu_zeichnen = true;
    }
    Masse_aktualisieren();
}

void Zeichenflaeche::Zeichnen(Schritt Neu) {
    Bild_bereitstellen();
    Malen(m_bild, Neu);
    m_seit_leeren.push_back(std::move(Neu));
    if (!m_im_paint_event) update();
}

void Zeichenflaeche::Massstab_setzen(double Breite, double Hoehe) {
    Massstab_Ecken(0, 0, Breite, Hoehe);
}

void Zeichenflaeche::Massstab_Ecken(double x1, double y1, double x2, double y2) {
    if (x2 == x1 || y2 == y1) return;  // an empty extent maps nothing
    m_x1 = x1;
    m_y1 = y1;
    m_breite = x2 - x1;
    m_hoehe = y2 - y1;
    m_einheiten_gesetzt = true;
}

QPointF Zeichenflaeche::Logisch(QPointF Pixel) const {
    bool umkehrbar = false;
    const QTransform Zurueck = Abbildung().inverted(&umkehrbar);
    if (!umkehrbar) return Pixel;
    return Zurueck.map(Pixel);
}

// --- drawing -----------------------------------------------------------------------------

QPen Zeichenflaeche::Stift(const QColor& Farbe, int Stiftbreite, qreal dpr) {
    // Whole device pixels: at ratios like 1.25 a fractional width would come out one pixel
    // wide here and two there, and a grid would look uneven.
    const double Breite = std::max(1.0, std::round(std::max(Stiftbreite, 1) * dpr));
    QPen Ergebnis(Farbe, Breite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    Ergebnis.setCosmetic(true);
    return Ergebnis;
}

QBrush Zeichenflaeche::Pinsel() const {
    return m_fuellstil == Fuellstil::voll ? QBrush(m_fuellfarbe) : QBrush();
}

void Zeichenflaeche::Leeren() {
    m_seit_leeren.clear();
    // An image not made yet starts out in the background colour anyway.
    if (!m_bild.isNull()) {
        Bild_bereitstellen(false);
        m_bild.fill(m_hintergrund);
    }
    m_marke_x = 0;
    m_marke_y = 0;
    if (!m_im_paint_event) update();
}

void Zeichenflaeche::Linie(double x1, double y1, double x2, double y2,
                           std::optional<QColor> Farbe) {
    const QTransform t = Abbildung();
    const QPointF a = t.map(QPointF(x1, y1)), b = t.map(QPointF(x2, y2));
    Zeichnen([a, b, Farbe = Farbe.value_or(m_vordergrund), Breite = m_stiftbreite](QPainter& Maler,
                                                                                   qreal dpr) {
        Maler.setPen(Stift(Farbe, Breite, dpr));
        Maler.drawLine(a * dpr, b * dpr);
    });
}

void Zeichenflaeche::Rechteck(double x1, double y1, double x2, double y2,
                              std::optional<QColor> Farbe) {
    const QTransform t = Abbildung();
    const QPointF a = t.map(QPointF(x1, y1)), b = t.map(QPointF(x2, y2));
    Zeichnen([a, b, Farbe = Farbe.value_or(m_vordergrund), Breite = m_stiftbreite,
              Pinsel = Pinsel()](QPainter& Maler, qreal dpr) {
        Maler.setPen(Stift(Farbe, Breite, dpr));
        // Qt draws nothing for a box without extent; the classic surface drew the pen there, a
        // point of the pen's size when both corners coincide, as a line of no length does.
        if (a.x() == b.x() || a.y() == b.y()) {
            Maler.drawLine(a * dpr, b * dpr);
            return;
        }
        Maler.setBrush(Pinsel);
        Maler.drawRect(QRectF(a * dpr, b * dpr).normalized());
    });
}

void Zeichenflaeche::Kreis(double x, double y, double Radius, std::optional<QColor> Farbe) {
    // Radius in x units on both axes: a circle even when y is flipped or scaled otherwise.
    const QTransform t = Abbildung();
    const qreal r = std::abs(Radius * t.m11());
    const QPointF Mitte = t.map(QPointF(x, y));
    Zeichnen([Mitte, r, Farbe = Farbe.value_or(m_vordergrund), Breite = m_stiftbreite,
              Pinsel = Pinsel()](QPainter& Maler, qreal dpr) {
        Maler.setPen(Stift(Farbe, Breite, dpr));
        Maler.setBrush(Pinsel);
        Maler.drawEllipse(Mitte * dpr, r * dpr, r * dpr);
    });
}

void Zeichenflaeche::Bogen(double x, double y, double Radius, std::optional<QColor> Farbe,
                           double Start, double Ende) {
    double Spanne = Ende - Start;
    if (Spanne < 0) Spanne += 2 * std::numbers::pi;
    const QTransform t = Abbildung();
    const qreal r = std::abs(Radius * t.m11());
    const QPointF Mitte = t.map(QPointF(x, y));
    Zeichnen([Mitte, r, Start, Spanne, Farbe = Farbe.value_or(m_vordergrund),
              Breite = m_stiftbreite](QPainter& Maler, qreal dpr) {
        Maler.setPen(Stift(Farbe, Breite, dpr));
        Maler.setBrush(Qt::NoBrush);
        const QRectF Rahmen((Mitte.x() - r) * dpr, (Mitte.y() - r) * dpr, 2 * r * dpr, 2 * r * dpr);
        // Device pixels have y down, where Qt's positive angles already turn counter-clockwise
        // on screen; a flipped logical y therefore needs no sign change here.
        QPainterPath Pfad;
        Pfad.arcMoveTo(Rahmen, Start * Grad_je_Radiant);
        Pfad.arcTo(Rahmen, Start * Grad_je_Radiant, Spanne * Grad_je_Radiant);
        Maler.drawPath(Pfad);
    });
}

// --- text --------------------------------------------------------------------------------

QFont Zeichenflaeche::Zeichenschrift() const {
    QFont Ergebnis = font();
    Ergebnis.setPointSizeF(Punkte_fuer_96_dpi(m_schriftgroesse));
    return Ergebnis;
}

QFontMetricsF Zeichenflaeche::Schriftmasse() const {
    return QFontMetricsF(Zeichenschrift(), this);
}

void Zeichenflaeche::Text_ausgeben(const QString& Text) {
    // Text is laid out in device-independent pixels from the mapped cursor, outside the
    // logical transform, so a y-up scale never mirrors it.
    const QPointF Ecke = Abbildung().map(QPointF(m_marke_x, m_marke_y));
    Zeichnen([Ecke, Text, Schriftart = Zeichenschrift(), Oberlaenge = Schriftmasse().ascent(),
              Farbe = m_vordergrund](QPainter& Maler, qreal dpr) {
        Maler.setTransform(QTransform(dpr, 0, 0, dpr, Ecke.x() * dpr, Ecke.y() * dpr));
        Maler.setFont(Schriftart);
        Maler.setPen(Farbe);
        Maler.drawText(QPointF(0, Oberlaenge), Text);
    });
    m_marke_x += Abbildung().m11() < 0 ? -Textbreite(Text) : Textbreite(Text);
}

void Zeichenflaeche::Zeilenende() {
    m_marke_x = 0;
    const qreal sy = Abbildung().m22();
    if (sy != 0) m_marke_y += Schriftmasse().lineSpacing() / sy;
}

double Zeichenflaeche::Textbreite(const QString& Text) const {
    const qreal sx = std::abs(Abbildung().m11());
    if (sx == 0) return 0;
    return Schriftmasse().horizontalAdvance(Text) / sx;
}

void Zeichenflaeche::Text_schreiben(const QString& Text) {
    Text_ausgeben(Text);
    Zeilenende();
}

void Zeichenflaeche::Zahl_schreiben(long long Zahl) {
    // BASIC's Print of a number: the sign's place is a blank for a number that is not negative.
    const QString Ziffern = QString::number(Zahl);
    Text_ausgeben((Zahl < 0 ? Ziffern : QLatin1Char(' ') + Ziffern) + QLatin1Char(' '));
}

void Zeichenflaeche::Leerzeile_schreiben() {
    Zeilenende();
}

void Zeichenflaeche::Eingerueckt_schreiben(const QString& Text) {
    const double Einzug = Textbreite(QStringLiteral("     "));
    m_marke_x = Abbildung().m11() < 0 ? -Einzug : Einzug;
    Text_schreiben(Text);
}

// --- colours and persistence -------------------------------------------------------------

void Zeichenflaeche::setHintergrundfarbe(const QColor& Farbe) {
    m_hintergrund = Farbe;
    m_seit_leeren.clear();
    QPalette Farben = palette();
    Farben.setColor(backgroundRole(), Farbe);
    setPalette(Farben);
    setAutoFillBackground(true);
    if (!m_bild.isNull()) {
        Bild_bereitstellen(false);
        m_bild.fill(Farbe);
    }
    if (!m_im_paint_event) update();
}

void Zeichenflaeche::Inhalt_behalten(bool wahr) {
    m_behalten = wahr;
}

void Zeichenflaeche::Neu_zeichnen() {
    Bild_bereitstellen();
    m_neu_zeichnen = false;
    Leeren();
    if (Bei_Paint && !m_in_bei_paint) {
        const QScopedValueRollback im_Handler(m_in_bei_paint, true);
        Bei_Paint();
    }
}

void Zeichenflaeche::Auffrischen() {
    if (!m_behalten && !m_in_bei_paint) {
        if (!isVisible()) {
            m_neu_zeichnen = true;
            return;
        }
        Neu_zeichnen();
    }
    // Only this widget: a child surface blits its own image and keeps its handler asleep.
    update();
}

// --- events ------------------------------------------------------------------------------

void Zeichenflaeche::paintEvent(QPaintEvent* Ereignis) {
    const QScopedValueRollback im_Paint(m_im_paint_event, true);
    Bild_bereitstellen();
    if (!m_behalten && m_neu_zeichnen) Neu_zeichnen();
    QPainter Maler(this);
    Maler.setClipRegion(Ereignis->region());
    Maler.drawImage(QPointF(0, 0), m_bild);
}

void Zeichenflaeche::resizeEvent(QResizeEvent*) {
    // The image follows at the next drawing or paint, keeping what it holds.
    Masse_aktualisieren();
    if (!m_behalten) m_neu_zeichnen = true;
}

void Zeichenflaeche::showEvent(QShowEvent*) {
    if (!m_behalten) m_neu_zeichnen = true;
}

// Qt hands a widget its press rounded to a whole device-independent pixel; at a scale above 1
// that moves it by up to half a pixel, across a line between two cells. The position in the
// window keeps the device pixel the press came at, and the way down to this surface is whole
// pixels. An event sent to this surface alone carries no position in the window (its own stands
// there), and then the rounded one is all there is.
QPointF Zeichenflaeche::Genauer_Ort(const QMouseEvent& Ereignis) const {
    const QPointF Genau = mapFrom(window(), Ereignis.scenePosition());
    const QPointF Abstand = Genau - Ereignis.position();
    return std::abs(Abstand.x()) <= 0.5 && std::abs(Abstand.y()) <= 0.5 ? Genau
                                                                        : Ereignis.position();
}

void Zeichenflaeche::mousePressEvent(QMouseEvent* Ereignis) {
    if (!Bei_Maustaste) {
        Ereignis->ignore();  // let the window under the surface have the click
        return;
    }
    const QPointF Punkt = Logisch(Genauer_Ort(*Ereignis));
    Bei_Maustaste(Ereignis->button(), Punkt.x(), Punkt.y());
}
