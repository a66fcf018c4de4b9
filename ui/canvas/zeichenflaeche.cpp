// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas/zeichenflaeche.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <cmath>

#include "ui/canvas/standardfarben.h"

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
    return m_grund.Bild();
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
    if (m_grund.Anpassen(Pixel, dpr, logicalDpiX(), logicalDpiY(), m_hintergrund,
                         Inhalt_uebernehmen) &&
        !m_behalten)
        m_neu_zeichnen = true;
    Masse_aktualisieren();
}

void Zeichenflaeche::Zeichnen(Malschritt Neu) {
    Bild_bereitstellen();
    m_grund.Malen(std::move(Neu));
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

QBrush Zeichenflaeche::Pinsel() const {
    return m_fuellstil == Fuellstil::voll ? QBrush(m_fuellfarbe) : QBrush();
}

void Zeichenflaeche::Leeren() {
    m_grund.Schritte_vergessen();
    // An image not made yet starts out in the background colour anyway.
    if (m_grund.Gemacht()) {
        Bild_bereitstellen(false);
        m_grund.Fuellen(m_hintergrund);
    }
    m_marke_x = 0;
    m_marke_y = 0;
    if (!m_im_paint_event) update();
}

void Zeichenflaeche::Linie(double x1, double y1, double x2, double y2,
                           std::optional<QColor> Farbe) {
    const QTransform t = Abbildung();
    Zeichnen(Linie_malen(t.map(QPointF(x1, y1)), t.map(QPointF(x2, y2)),
                         Farbe.value_or(m_vordergrund), m_stiftbreite));
}

void Zeichenflaeche::Rechteck(double x1, double y1, double x2, double y2,
                              std::optional<QColor> Farbe) {
    const QTransform t = Abbildung();
    Zeichnen(Rechteck_malen(t.map(QPointF(x1, y1)), t.map(QPointF(x2, y2)),
                            Farbe.value_or(m_vordergrund), m_stiftbreite, Pinsel()));
}

void Zeichenflaeche::Kreis(double x, double y, double Radius, std::optional<QColor> Farbe) {
    // Radius in x units on both axes: a circle even when y is flipped or scaled otherwise.
    const QTransform t = Abbildung();
    Zeichnen(Kreis_malen(t.map(QPointF(x, y)), std::abs(Radius * t.m11()),
                         Farbe.value_or(m_vordergrund), m_stiftbreite, Pinsel()));
}

void Zeichenflaeche::Bogen(double x, double y, double Radius, std::optional<QColor> Farbe,
                           double Start, double Ende) {
    const QTransform t = Abbildung();
    Zeichnen(Bogen_malen(t.map(QPointF(x, y)), std::abs(Radius * t.m11()), Start, Ende,
                         Farbe.value_or(m_vordergrund), m_stiftbreite));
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
    Zeichnen(Text_malen(Ecke, Text, Zeichenschrift(), Schriftmasse().ascent(), m_vordergrund));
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
    m_grund.Schritte_vergessen();
    QPalette Farben = palette();
    Farben.setColor(backgroundRole(), Farbe);
    setPalette(Farben);
    setAutoFillBackground(true);
    if (m_grund.Gemacht()) {
        Bild_bereitstellen(false);
        m_grund.Fuellen(Farbe);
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
    Maler.drawImage(QPointF(0, 0), m_grund.Bild());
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
