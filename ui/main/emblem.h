// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The emblem: a circle inside a triangle of which only two sides are drawn, an arrow leaving
// the circle up and to the right, and an arc around the triangle's lower left corner.
//
//                     Spitze (X, Y - 2r)
//                    /        ↗  Pfeilspitze: 1.5 r out from the centre, 60° above 3 o'clock
//                   /   ( o )    Mitte o = (X, Y), circle radius r
//            ( ----/-------------  bottom side at Y + r, from X - h to X + h, h = r √3
//           arc   Links_unten (X - h, Y + r): the arc's centre; radius h, 5.6 to 1.58 radians
//
// The circle touches both drawn sides at their midpoints, and the arc crosses them there too.

#include <QPointF>

class Zeichenflaeche;

struct Emblem_Masse {
    QPointF Mitte;  // X = ⌊x⌋, Y = ⌊y⌋
    double r = 0, h = 0;
    QPointF Links_unten, Rechts_unten, Spitze;  // corners; the right side is never drawn
    QPointF Schaft_Anfang, Pfeilspitze, Widerhaken_1, Widerhaken_2;
    QPointF Bogen_Mitte;
    double Bogen_Radius = 0;
    static constexpr double Bogen_Start = 5.6, Bogen_Ende = 1.58;  // radians
};

// The emblem's points for centre (x, y) and circle radius r, in the window's units.
Emblem_Masse Emblem_berechnen(double x, double y, double r);

// Draws the emblem in RGB(rot, gruen, blau) with a pen 1 wide, and leaves the pen at 1.
void Emblem_zeichnen(Zeichenflaeche& Fenster, double x, double y, double r, int rot, int gruen,
                     int blau);

// The main window's two emblems, both red: the small one at the bottom right that every fresh
// picture of the window gets, and the large one that a click on the message line draws.
void Kleines_Emblem_zeichnen(Zeichenflaeche& Fenster);
void Grosses_Emblem_zeichnen(Zeichenflaeche& Fenster);
