// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Immediate-mode drawing surface of a window or picture box.
//
// Everything is drawn into a backing image (device pixels = logical widget size x device
// pixel ratio) with QPainter, from anywhere, at any time; paintEvent only blits that image.
// A logical coordinate system (Massstab_*) maps to the widget's pixels through one transform.
//
// What was drawn since the last clear is also kept as a list of steps in device-independent
// pixels, to be drawn again, crisp, on a screen of another scale factor (see malgrund.h).
//
// Two modes, as the game's windows expect them:
//   - not kept (the default): whenever the widget needs a real repaint (first show, a show
//     after hiding, a resize, Auffrischen) the image is cleared to the background colour and
//     the owner's Paint handler (Bei_Paint) is run to draw it anew; what was drawn meanwhile
//     outside the handler (a stone, a line) lasts only until then.
//   - kept (Inhalt_behalten(true)): the image is the content; the Paint handler is no longer
//     called, and a repaint shows the image as it is.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <optional>

#include "ui/canvas/malgrund.h"
#include "ui/canvas/schrift.h"

class QFontMetricsF;

enum class Fuellstil { voll, durchsichtig };

class Zeichenflaeche : public QWidget {
    Q_OBJECT

public:
    explicit Zeichenflaeche(QWidget* Eltern = nullptr);

    // --- drawing ---------------------------------------------------------------------
    void Leeren();  // whole surface in Hintergrundfarbe; text cursor to (0, 0)
    void Linie(double x1, double y1, double x2, double y2, std::optional<QColor> Farbe = {});
    void Rechteck(double x1, double y1, double x2, double y2, std::optional<QColor> Farbe = {});
    void Kreis(double x, double y, double Radius, std::optional<QColor> Farbe = {});
    // Angles in radians, counter-clockwise on screen from 3 o'clock; passes 0 when Ende < Start.
    void Bogen(double x, double y, double Radius, std::optional<QColor> Farbe, double Start,
               double Ende);

    // --- text at the cursor ----------------------------------------------------------
    void Text_schreiben(const QString& Text);  // text, then line end
    void Zahl_schreiben(long long Zahl);       // " <digits> " (sign before digits), no line end
    void Leerzeile_schreiben();                // line end only
    void Eingerueckt_schreiben(const QString& Text);  // five character positions in, text, line end
    double Textbreite(const QString& Text) const;     // in x units at the current size

    // --- coordinates -----------------------------------------------------------------
    void Massstab_setzen(double Breite, double Hoehe);                // origin top left, y down
    void Massstab_Ecken(double x1, double y1, double x2, double y2);  // y2 < y1: y points up
    double Massstab_Breite() const { return m_breite; }
    double Massstab_Hoehe() const { return m_hoehe; }
    QPointF Logisch(QPointF Pixel) const;  // widget position (device-independent px) -> units

    // --- drawing state ---------------------------------------------------------------
    int Stiftbreite() const { return m_stiftbreite; }
    void setStiftbreite(int Pixel) { m_stiftbreite = Pixel; }
    QColor Vordergrundfarbe() const { return m_vordergrund; }
    void setVordergrundfarbe(const QColor& Farbe) { m_vordergrund = Farbe; }
    QColor Hintergrundfarbe() const { return m_hintergrund; }
    void setHintergrundfarbe(const QColor& Farbe);  // shows over the whole surface at once
    QColor Fuellfarbe() const { return m_fuellfarbe; }
    void setFuellfarbe(const QColor& Farbe) { m_fuellfarbe = Farbe; }
    Fuellstil Fuellart() const { return m_fuellstil; }
    void setFuellstil(Fuellstil Stil) { m_fuellstil = Stil; }
    double Schreibmarke_x() const { return m_marke_x; }
    double Schreibmarke_y() const { return m_marke_y; }
    void setSchreibmarke_x(double x) { m_marke_x = x; }
    void setSchreibmarke_y(double y) { m_marke_y = y; }
    double Schriftgroesse() const { return m_schriftgroesse; }
    void setSchriftgroesse(double Punkte) { m_schriftgroesse = Punkte; }

    // --- persistence -----------------------------------------------------------------
    void Inhalt_behalten(bool wahr);
    bool Inhalt_behalten() const { return m_behalten; }
    // Repaints now: from the kept image, or (not kept) by clearing and running Bei_Paint before
    // it returns. A surface that is not on screen yet is repainted when it is first shown.
    void Auffrischen();

    // The current image (device pixels, device pixel ratio set), e.g. for checks.
    const QImage& Bild();

    // --- events for the owner --------------------------------------------------------
    std::function<void()> Bei_Paint;                                         // Paint
    std::function<void(Qt::MouseButton, double x, double y)> Bei_Maustaste;  // MouseDown, in units

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    QPointF Genauer_Ort(const QMouseEvent& Ereignis) const;

    QTransform Abbildung() const;  // logical units -> device-independent pixels at the current size
    // Image in step with the widget's size and ratio; the old content is kept unless it is
    // about to be overwritten anyway.
    void Bild_bereitstellen(bool Inhalt_uebernehmen = true);
    void Masse_aktualisieren();     // units in step with the widget's size
    void Neu_zeichnen();            // clear, then let the owner draw (Bei_Paint)
    void Zeichnen(Malschritt Neu);  // draws it now and keeps it for a change of scale
    QBrush Pinsel() const;
    QFont Zeichenschrift() const;
    QFontMetricsF Schriftmasse() const;
    void Text_ausgeben(const QString& Text);
    void Zeilenende();

    Malgrund m_grund;
    double m_breite = 0, m_hoehe = 0;
    double m_x1 = 0, m_y1 = 0;
    int m_stiftbreite = 1;
    QColor m_vordergrund{0, 0, 0};
    QColor m_hintergrund{255, 255, 255};
    QColor m_fuellfarbe{0, 0, 0};
    Fuellstil m_fuellstil = Fuellstil::durchsichtig;
    double m_marke_x = 0, m_marke_y = 0;
    double m_schriftgroesse = 8.25;
    bool m_behalten = false;
    bool m_neu_zeichnen = true;        // a real repaint (clear + Bei_Paint) is due
    bool m_einheiten_gesetzt = false;  // false: units are device-independent pixels
    bool m_im_paint_event = false;     // the blit follows anyway; no further update() needed
    bool m_in_bei_paint = false;       // the owner's handler must not restart itself
};
