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
    const qreal dpr = devicePixelRatioF();
    if (!m_einheiten_gesetzt) return QTransform::fromScale(dpr, dpr);
    const qreal sx = width() * dpr / m_breite;
    const qreal sy = height() * dpr / m_hoehe;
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
    m_transform = Abbildung();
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
        if (Inhalt_uebernehmen && !m_bild.isNull()) {
            // Both images carry their ratio, so a change of screen rescales the old content.
            QPainter Maler(&Neu);
            Maler.drawImage(QPointF(0, 0), m_bild);
        }
        m_bild = std::move(Neu);
        if (!m_behalten) m_neu_zeichnen = true;
    }
    Masse_aktualisieren();
}

void Zeichenflaeche::Zeichnen(const std::function<void(QPainter&)>& Schritt) {
    Bild_bereitstellen();
    // Painting happens in device pixels through m_transform; with the image's ratio left in
    // place QPainter would scale everything, cosmetic pen widths included, a second time.
    const qreal dpr = m_bild.devicePixelRatio();
    m_bild.setDevicePixelRatio(1);
    {
        QPainter Maler(&m_bild);
        // Aliased, as the classic surface drew: a 1-pixel line stays one crisp pixel row.
        Maler.setRenderHint(QPainter::Antialiasing, false);
        Schritt(Maler);
    }
    m_bild.setDevicePixelRatio(dpr);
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
    m_transform = Abbildung();
}

QPointF Zeichenflaeche::Logisch(QPointF Pixel) const {
    bool umkehrbar = false;
    const QTransform Zurueck = Abbildung().inverted(&umkehrbar);
    if (!umkehrbar) return Pixel;
    return Zurueck.map(Pixel * devicePixelRatioF());
}

// --- drawing -----------------------------------------------------------------------------

QPen Zeichenflaeche::Stift(const std::optional<QColor>& Farbe) const {
    // Whole device pixels: at ratios like 1.25 a fractional width would come out one pixel
    // wide here and two there, and a grid would look uneven.
    const double Breite =
        std::max(1.0, std::round(std::max(m_stiftbreite, 1) * devicePixelRatioF()));
    QPen Ergebnis(Farbe.value_or(m_vordergrund), Breite, Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin);
    Ergebnis.setCosmetic(true);
    return Ergebnis;
}

void Zeichenflaeche::Leeren() {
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
    Zeichnen([&](QPainter& Maler) {
        Maler.setPen(Stift(Farbe));
        Maler.drawLine(m_transform.map(QPointF(x1, y1)), m_transform.map(QPointF(x2, y2)));
    });
}

void Zeichenflaeche::Rechteck(double x1, double y1, double x2, double y2,
                              std::optional<QColor> Farbe) {
    Zeichnen([&](QPainter& Maler) {
        Maler.setPen(Stift(Farbe));
        Maler.setBrush(m_fuellstil == Fuellstil::voll ? QBrush(m_fuellfarbe) : QBrush());
        const QPointF a = m_transform.map(QPointF(x1, y1));
        const QPointF b = m_transform.map(QPointF(x2, y2));
        Maler.drawRect(QRectF(a, b).normalized());
    });
}

void Zeichenflaeche::Kreis(double x, double y, double Radius, std::optional<QColor> Farbe) {
    Zeichnen([&](QPainter& Maler) {
        Maler.setPen(Stift(Farbe));
        Maler.setBrush(m_fuellstil == Fuellstil::voll ? QBrush(m_fuellfarbe) : QBrush());
        // Radius in x units on both axes: a circle even when y is flipped or scaled otherwise.
        const qreal r = std::abs(Radius * m_transform.m11());
        Maler.drawEllipse(m_transform.map(QPointF(x, y)), r, r);
    });
}

void Zeichenflaeche::Bogen(double x, double y, double Radius, std::optional<QColor> Farbe,
                           double Start, double Ende) {
    double Spanne = Ende - Start;
    if (Spanne < 0) Spanne += 2 * std::numbers::pi;
    Zeichnen([&](QPainter& Maler) {
        Maler.setPen(Stift(Farbe));
        Maler.setBrush(Qt::NoBrush);
        const qreal r = std::abs(Radius * m_transform.m11());
        const QPointF Mitte = m_transform.map(QPointF(x, y));
        const QRectF Rahmen(Mitte.x() - r, Mitte.y() - r, 2 * r, 2 * r);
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
    const QFont Schriftart = Zeichenschrift();
    const qreal Oberlaenge = Schriftmasse().ascent();
    Zeichnen([&](QPainter& Maler) {
        // Text is laid out in device-independent pixels from the mapped cursor, outside the
        // logical transform, so a y-up scale never mirrors it.
        const QPointF Ecke = m_transform.map(QPointF(m_marke_x, m_marke_y));
        const qreal dpr = devicePixelRatioF();
        Maler.setTransform(QTransform(dpr, 0, 0, dpr, Ecke.x(), Ecke.y()));
        Maler.setFont(Schriftart);
        Maler.setPen(m_vordergrund);
        Maler.drawText(QPointF(0, Oberlaenge), Text);
    });
    m_marke_x += m_transform.m11() < 0 ? -Textbreite(Text) : Textbreite(Text);
}

void Zeichenflaeche::Zeilenende() {
    m_marke_x = 0;
    const qreal sy = Abbildung().m22();
    if (sy != 0) m_marke_y += Schriftmasse().lineSpacing() * devicePixelRatioF() / sy;
}

double Zeichenflaeche::Textbreite(const QString& Text) const {
    const qreal sx = std::abs(Abbildung().m11());
    if (sx == 0) return 0;
    return Schriftmasse().horizontalAdvance(Text) * devicePixelRatioF() / sx;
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
    m_marke_x = m_transform.m11() < 0 ? -Einzug : Einzug;
    Text_schreiben(Text);
}

// --- colours and persistence -------------------------------------------------------------

void Zeichenflaeche::setHintergrundfarbe(const QColor& Farbe) {
    m_hintergrund = Farbe;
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

void Zeichenflaeche::mousePressEvent(QMouseEvent* Ereignis) {
    if (!Bei_Maustaste) {
        Ereignis->ignore();  // let the window under the surface have the click
        return;
    }
    const QPointF Punkt = Logisch(Ereignis->position());
    Bei_Maustaste(Ereignis->button(), Punkt.x(), Punkt.y());
}
