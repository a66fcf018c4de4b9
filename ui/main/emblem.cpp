// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/emblem.h"

#include <QColor>
#include <cmath>
#include <numbers>

#include "ui/canvas/zeichenflaeche.h"

// Derives every point of the emblem from the floored centre and the radius. h = r√3 is half the
// triangle's base, so the circle of radius r touches a base at Y + r and an apex at Y - 2r.
// Emblem_zeichnen turns these points into one circle, five lines and one arc. For the small
// emblem, (450, 355, 7) gives h ≈ 12.12, a base from about 437.88 to 462.12 at y 362, and the apex
// at (450, 341).
Emblem_Masse Emblem_berechnen(double x, double y, double r) {
    Emblem_Masse m;
    const double X = std::floor(x), Y = std::floor(y);
    const double h = r * std::numbers::sqrt3;
    m.Mitte = {X, Y};
    m.r = r;
    m.h = h;
    m.Links_unten = {X - h, Y + r};
    m.Rechts_unten = {X + h, Y + r};
    m.Spitze = {X, Y - 2 * r};
    m.Schaft_Anfang = {X + r / 2, Y - h / 2};
    // The point (3r/4, 3h/4) lies 1.5 r from the centre, since r² + h² = 4r².
    m.Pfeilspitze = {X + 3 * r / 4, Y - 3 * h / 4};
    const QPointF& T = m.Pfeilspitze;
    m.Widerhaken_1 = {T.x() - h / 4, T.y() + r / 8};
    m.Widerhaken_2 = {T.x() + h / 14, T.y() + r / 2.8};
    m.Bogen_Mitte = m.Links_unten;
    m.Bogen_Radius = h;
    return m;
}

void Emblem_zeichnen(Zeichenflaeche& Fenster, double x, double y, double r, int rot, int gruen,
                     int blau) {
    const Emblem_Masse m = Emblem_berechnen(x, y, r);
    const QColor C(rot, gruen, blau);
    auto Linie = [&](const QPointF& a, const QPointF& b) {
        Fenster.Linie(a.x(), a.y(), b.x(), b.y(), C);
    };
    Fenster.setStiftbreite(1);
    Fenster.Kreis(m.Mitte.x(), m.Mitte.y(), m.r, C);
    Linie(m.Links_unten, m.Rechts_unten);
    Linie(m.Links_unten, m.Spitze);
    Linie(m.Schaft_Anfang, m.Pfeilspitze);
    Linie(m.Pfeilspitze, m.Widerhaken_1);
    Linie(m.Pfeilspitze, m.Widerhaken_2);
    Fenster.Bogen(m.Bogen_Mitte.x(), m.Bogen_Mitte.y(), m.Bogen_Radius, C,
                  Emblem_Masse::Bogen_Start, Emblem_Masse::Bogen_Ende);
    Fenster.setStiftbreite(1);
}

void Kleines_Emblem_zeichnen(Zeichenflaeche& Fenster) {
    Emblem_zeichnen(Fenster, 450, 355, 7, 255, 0, 0);
}

void Grosses_Emblem_zeichnen(Zeichenflaeche& Fenster) {
    Emblem_zeichnen(Fenster, 90, 209, 20, 255, 0, 0);
}
