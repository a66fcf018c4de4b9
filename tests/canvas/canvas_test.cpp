// SPDX-License-Identifier: GPL-3.0-or-later
// What the surface draws, checked through the pixels of its image; the same checks run at
// device pixel ratio 1 and (canvas_hidpi_test) at ratio 2.
#include "pruefhilfen.h"
#include "ui/canvas/zeichenflaeche.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#ifndef VARNEL_ERWARTETES_DPR
// Without a ratio from the build, the surface is expected at ratio 1 and no scale factor is forced
// on the QApplication.
#define VARNEL_ERWARTETES_DPR 1
#else
// Runs before main() creates the QApplication, which reads the scale factor once.
static const bool Skalierung_gesetzt =
    qputenv("QT_SCALE_FACTOR", QByteArray::number(VARNEL_ERWARTETES_DPR));
#endif

namespace {
// Arc angles below are in radians, so the case table uses this constant for its quarter turns.
constexpr double pi = std::numbers::pi;
}  // namespace

// The image must be premultiplied ARGB at the widget's size times its device pixel ratio, so at
// ratio 2 the 200 x 100 surface has 400 x 200 pixels.
TEST(Zeichenflaeche_Bild, folgt_Groesse_und_Pixelverhaeltnis_des_Widgets) {
    auto f = Neue_Flaeche();
    EXPECT_EQ(Verhaeltnis(*f), VARNEL_ERWARTETES_DPR);
    EXPECT_EQ(f->Bild().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(f->Bild().size(), QSize(200, 100) * VARNEL_ERWARTETES_DPR);
    // The line is drawn after the resize, so the size check covers an image that has been drawn on
    // at the new size.
    f->resize(300, 50);
    f->Linie(0, 0, 1, 1);
    EXPECT_EQ(f->Bild().size(), QSize(300, 50) * VARNEL_ERWARTETES_DPR);
}

// Each case draws a red box in logical units and probes the expected DIP rectangle. Both
// rectangles are QRectF(x, y, width, height), and Rechteck receives left, top, right and bottom.
// For "setzen 400 x 50", x runs at 0.5 DIP per unit and y at 2, so the box from 40,10 to 120,40
// lands at 20,20 to 60,80. For the statistics corners, x runs at 200 / 4.3 = 46.5 DIP per unit, so
// x 0 maps to 0.8 * 46.5 = 37.2. The y axis runs at 100 / 1.2 = 83.3 DIP per unit, flipped, so y
// 0.5 maps to 0.6 * 83.3 = 50.
TEST(Zeichenflaeche_Massstab, bildet_logische_Ecken_auf_die_erwarteten_Pixel_ab) {
    struct Fall {
        const char* Name;
        std::function<void(Zeichenflaeche&)> Massstab;
        QRectF Logisch;   // corners of a filled box
        QRectF Erwartet;  // where it must land, in DIP
    };
    const Fall Faelle[] = {
        {"ohne Massstab: DIP", [](Zeichenflaeche&) {}, {20, 10, 40, 30}, {20, 10, 40, 30}},
        {"setzen 400 x 50",
         [](Zeichenflaeche& f) { f.Massstab_setzen(400, 50); },
         {40, 10, 80, 30},
         {20, 20, 40, 60}},
        {"Ecken y nach oben: 0..0.5 in der unteren Haelfte",
         [](Zeichenflaeche& f) { f.Massstab_Ecken(-1, 1, 3, -1); },
         {0, 0, 1, 0.5},
         {50, 25, 50, 25}},
        {"Ecken der Statistik",
         [](Zeichenflaeche& f) { f.Massstab_Ecken(-0.8, 1.1, 3.5, -0.1); },
         {0, 0, 1, 0.5},
         {37.2, 50.0, 46.5, 41.7}},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        auto f = Neue_Flaeche();
        c.Massstab(*f);
        f->setFuellstil(Fuellstil::voll);
        f->setFuellfarbe(Rot);
        f->Rechteck(c.Logisch.left(), c.Logisch.top(), c.Logisch.right(), c.Logisch.bottom(), Rot);
        const QRectF& e = c.Erwartet;
        // Probes sit 2 DIP inside the expected corners and 2 DIP outside them, so a pixel of
        // rounding at the edge does not decide the result.
        for (const QPointF& Innen : {e.topLeft() + QPointF(2, 2), e.bottomRight() - QPointF(2, 2)})
            EXPECT_EQ(Farbe_bei(*f, Innen.x(), Innen.y()), Rot) << Innen.x() << "," << Innen.y();
        for (const QPointF& Aussen : {e.topLeft() - QPointF(2, 2), e.bottomRight() + QPointF(2, 2)})
            EXPECT_EQ(Farbe_bei(*f, Aussen.x(), Aussen.y()), Weiss)
                << Aussen.x() << "," << Aussen.y();
    }
}

// After the resize to 400 x 200, the 400 x 50 scale gives 1 DIP per unit in x and 4 in y. The box
// 200..400 x 25..50 therefore covers DIP 200..400 x 100..200, and the probes at x 190 and y 90
// fall just left of it and just above it.
TEST(Zeichenflaeche_Massstab, gilt_nach_einer_Groessenaenderung_weiter) {
    auto f = Neue_Flaeche();
    f->Massstab_setzen(400, 50);
    f->resize(400, 200);
    EXPECT_EQ(f->Massstab_Breite(), 400);
    EXPECT_EQ(f->Massstab_Hoehe(), 50);
    f->setFuellstil(Fuellstil::voll);
    f->setFuellfarbe(Rot);
    f->Rechteck(200, 25, 400, 50, Rot);  // the bottom right quarter
    EXPECT_EQ(Farbe_bei(*f, 210, 110), Rot);
    EXPECT_EQ(Farbe_bei(*f, 390, 190), Rot);
    EXPECT_EQ(Farbe_bei(*f, 190, 110), Weiss);
    EXPECT_EQ(Farbe_bei(*f, 210, 90), Weiss);
}

// Column 50 * r crosses the horizontal line, and row 50 * r crosses the vertical one at x 170. Any
// pixel in that column that is not black must be pure white, so an antialiased grey row fails the
// test. Pen width 3 at ratio 2 must give exactly 6 black rows, all within 2 * r of row 20 * r.
TEST(Zeichenflaeche_Linie, ist_Stiftbreite_mal_Verhaeltnis_Pixel_breit_und_scharf) {
    for (int Breite : {1, 2, 3}) {
        SCOPED_TRACE(Breite);
        auto f = Neue_Flaeche();
        f->setStiftbreite(Breite);
        // Neue_Flaeche set the foreground colour to black, which is what the column scan counts.
        f->Linie(10, 20, 150, 20);  // no colour: Vordergrundfarbe
        f->Linie(170, 10, 170, 90, Blau);
        const int r = int(Verhaeltnis(*f));
        int Zeilen = 0, Spalten = 0;
        for (int py = 0; py < f->Bild().height(); ++py) {
            const QColor c = f->Bild().pixelColor(50 * r, py);
            if (c == Schwarz) {
                ++Zeilen;
                EXPECT_NEAR(py, 20 * r, 2 * r);
            } else {
                EXPECT_EQ(c, Weiss) << "blurred row " << py;
            }
        }
        for (int px = 0; px < f->Bild().width(); ++px)
            if (f->Bild().pixelColor(px, 50 * r) == Blau) ++Spalten;
        EXPECT_EQ(Zeilen, Breite * r);
        EXPECT_EQ(Spalten, Breite * r);
    }
}

// All four cases describe the same box, 20..60 x 10..40, with the corners given in different
// orders. Without a colour, the outline takes the green foreground. The red fill appears only with
// Fuellstil::voll.
TEST(Zeichenflaeche_Rechteck, Umriss_in_Farbe_Innen_nur_bei_voll) {
    struct Fall {
        Fuellstil Stil;
        std::array<double, 4> Ecken;
        std::optional<QColor> Farbe;
    };
    const Fall Faelle[] = {
        {Fuellstil::voll, {20, 10, 60, 40}, Blau},
        {Fuellstil::voll, {60, 40, 20, 10}, std::nullopt},
        {Fuellstil::durchsichtig, {20, 40, 60, 10}, Blau},
        {Fuellstil::durchsichtig, {60, 10, 20, 40}, std::nullopt},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(testing::Message() << int(c.Stil) << " " << c.Ecken[0] << "," << c.Ecken[1]);
        auto f = Neue_Flaeche();
        f->setVordergrundfarbe(Gruen);
        f->setFuellfarbe(Rot);
        f->setFuellstil(c.Stil);
        f->Rechteck(c.Ecken[0], c.Ecken[1], c.Ecken[2], c.Ecken[3], c.Farbe);
        const QColor Umriss = c.Farbe.value_or(Gruen);
        // The four probes are the midpoints of the sides. Farbe_nahe accepts the colour within one
        // DIP, because an outline may sit half a pixel to either side.
        for (const QPointF& p :
             {QPointF(20, 25), QPointF(60, 25), QPointF(40, 10), QPointF(40, 40)})
            EXPECT_TRUE(Farbe_nahe(*f, p.x(), p.y(), Umriss)) << p.x() << "," << p.y();
        EXPECT_EQ(Farbe_bei(*f, 40, 25), c.Stil == Fuellstil::voll ? Rot : Weiss);
        EXPECT_EQ(Farbe_bei(*f, 70, 25), Weiss);
        EXPECT_EQ(Farbe_bei(*f, 40, 50), Weiss);
    }
}

// Both surfaces get the same pen, fill style and fill colour. Each case must then leave some blue,
// no red fill at all, and the same pixels as the Linie drawn with those corners.
TEST(Zeichenflaeche_Rechteck, ohne_Ausdehnung_zeichnet_es_den_Stift_wie_eine_Linie) {
    // A value square whose corners coincide is one point of the pen's size; a box of no width
    // is the line between its corners. Each must match what Linie draws there.
    struct Fall {
        const char* Name;
        std::array<double, 4> Ecken;
        int Stiftbreite;
    };
    const Fall Faelle[] = {
        {"Punkt, Stift 4", {30, 30, 30, 30}, 4},
        {"Punkt, Stift 1", {30.5, 70.5, 30.5, 70.5}, 1},
        {"senkrecht", {100, 80, 100, 20}, 2},
        {"waagerecht", {150, 50, 120, 50}, 3},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        auto Kasten = Neue_Flaeche(), Strich = Neue_Flaeche();
        for (Zeichenflaeche* f : {Kasten.get(), Strich.get()}) {
            f->setStiftbreite(c.Stiftbreite);
            f->setFuellstil(Fuellstil::voll);
            f->setFuellfarbe(Rot);
        }
        const auto& [x1, y1, x2, y2] = c.Ecken;
        Kasten->Rechteck(x1, y1, x2, y2, Blau);
        Strich->Linie(x1, y1, x2, y2, Blau);
        EXPECT_GT(Anzahl(*Kasten, {0, 0, 200, 100}, Blau), 0);
        EXPECT_EQ(Anzahl(*Kasten, {0, 0, 200, 100}, Rot), 0);
        EXPECT_EQ(Abweichende_Pixel(Kasten->Bild(), Strich->Bild()), 0);
    }
    // The point is a square of the pen's width in device pixels.
    auto f = Neue_Flaeche();
    f->setStiftbreite(4);
    f->Rechteck(30, 30, 30, 30, Blau);
    // The point is a square of side 4 * r device pixels, so at ratio 2 it covers 8 * 8 = 64 blue
    // pixels.
    const int Seite = 4 * int(Verhaeltnis(*f));
    EXPECT_EQ(Anzahl(*f, {0, 0, 200, 100}, Blau), Seite * Seite);
    EXPECT_TRUE(Farbe_nahe(*f, 30, 30, Blau));
}

// In the second case, x runs at 50 DIP per unit and y at 10 DIP per unit, flipped. The centre (2,
// 5) maps to (100, (10 - 5) * 10) = (100, 50), and a radius of 0.5 x units is 25 DIP. A radius
// taken in y units would give only 5 DIP.
TEST(Zeichenflaeche_Kreis, ist_rund_mit_Radius_in_x_Einheiten) {
    struct Fall {
        const char* Name;
        std::function<void(Zeichenflaeche&)> Massstab;
        double x, y, Radius;  // logical; every case lands at (100, 50) with 25 DIP
    };
    const Fall Faelle[] = {
        {"DIP", [](Zeichenflaeche&) {}, 100, 50, 25},
        {"y nach oben, 50 x 10 DIP je Einheit",
         [](Zeichenflaeche& f) { f.Massstab_Ecken(0, 10, 4, 0); }, 2, 5, 0.5},
    };
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        auto f = Neue_Flaeche();
        c.Massstab(*f);
        f->setFuellstil(Fuellstil::voll);
        f->setFuellfarbe(Rot);
        f->Kreis(c.x, c.y, c.Radius, Blau);
        EXPECT_EQ(Farbe_bei(*f, 100, 50), Rot);
        // The diagonal probe sits at 25 * cos 45° = 17.7 DIP from the centre on each axis. The
        // white probe at (122, 28) is about 31 DIP out, beyond the radius.
        for (const QPointF& p : {QPointF(125, 50), QPointF(75, 50), QPointF(100, 25),
                                 QPointF(100, 75), QPointF(117.7, 32.3)})
            EXPECT_TRUE(Farbe_nahe(*f, p.x(), p.y(), Blau)) << p.x() << "," << p.y();
        EXPECT_EQ(Farbe_bei(*f, 100, 50 - 20), Rot);
        EXPECT_EQ(Farbe_bei(*f, 100, 50 - 30), Weiss);
        EXPECT_EQ(Farbe_bei(*f, 122, 28), Weiss);  // outside, beyond the diagonal point
    }
}

// An end angle below the start angle wraps through 0. From 5.6 to 1.58, the arc covers the lower
// right and upper right quadrants.
TEST(Zeichenflaeche_Bogen, laeuft_am_Bildschirm_gegen_den_Uhrzeigersinn) {
    // Quadrants on screen around the centre: upper right, upper left, lower left, lower right.
    struct Fall {
        const char* Name;
        bool y_nach_oben;
        double Start, Ende;
        std::array<bool, 4> Erwartet;
    };
    const Fall Faelle[] = {
        {"0 bis pi/2", false, 0, pi / 2, {true, false, false, false}},
        {"pi/2 bis pi", false, pi / 2, pi, {false, true, false, false}},
        {"pi bis 3pi/2", false, pi, 3 * pi / 2, {false, false, true, false}},
        {"3pi/2 bis pi/2 ueber 0", false, 3 * pi / 2, pi / 2, {true, false, false, true}},
        {"Emblem 5.6 bis 1.58", false, 5.6, 1.58, {true, false, false, true}},
        {"pi/2 bis 0: fast ganz herum", false, pi / 2, 0, {false, true, true, true}},
        {"y nach oben, 0 bis pi/2", true, 0, pi / 2, {true, false, false, false}},
        {"y nach oben, pi bis 3pi/2", true, pi, 3 * pi / 2, {false, false, true, false}},
    };
    // Each probe box starts 3 DIP from the centre lines. The ends of the arc at an axis, with
    // their pen width, therefore stay out of the neighbouring quadrant, and 1.58 lies only 0.3 DIP
    // past the vertical.
    const std::array<QRectF, 4> Quadrant = {QRectF(103, 17, 32, 30), QRectF(65, 17, 32, 30),
                                            QRectF(65, 53, 32, 30), QRectF(103, 53, 32, 30)};
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        auto f = Neue_Flaeche();
        // These corners map y 100..0 onto DIP 0..100 at one unit per DIP, so the centre stays at
        // DIP (100, 50). The same screen quadrants are expected with or without the flip.
        if (c.y_nach_oben) f->Massstab_Ecken(0, 100, 200, 0);
        f->setFuellstil(Fuellstil::voll);  // an arc is never filled
        f->setFuellfarbe(Rot);
        f->Bogen(100, 50, 30, Blau, c.Start, c.Ende);
        for (int q = 0; q < 4; ++q) {
            const int n = Anzahl(*f, Quadrant[q], Blau);
            if (c.Erwartet[q])
                EXPECT_GT(n, 8) << "quadrant " << q;
            else
                EXPECT_EQ(n, 0) << "quadrant " << q;
        }
        EXPECT_EQ(Anzahl(*f, {0, 0, 200, 100}, Rot), 0);
    }
}

TEST(Zeichenflaeche_Text, Zeilenende_setzt_x_auf_0_und_y_eine_Zeile_nach_unten_am_Bildschirm) {
    // The helper returns how far the cursor's y moved, in logical units, after one write that ends
    // the line from (7, 5).
    auto Vorschub = [](const std::function<void(Zeichenflaeche&)>& Massstab,
                       const std::function<void(Zeichenflaeche&)>& Schreiben) {
        auto f = Neue_Flaeche();
        Massstab(*f);
        f->setSchreibmarke_x(7);
        f->setSchreibmarke_y(5);
        Schreiben(*f);
        EXPECT_EQ(f->Schreibmarke_x(), 0);
        return f->Schreibmarke_y() - 5;
    };
    for (const auto& [Name, Schreiben] :
         std::initializer_list<std::pair<const char*, std::function<void(Zeichenflaeche&)>>>{
             {"Text_schreiben", [](Zeichenflaeche& f) { f.Text_schreiben("Abc"); }},
             {"Leerzeile_schreiben", [](Zeichenflaeche& f) { f.Leerzeile_schreiben(); }},
             {"Eingerueckt_schreiben", [](Zeichenflaeche& f) { f.Eingerueckt_schreiben("Ab"); }}}) {
        SCOPED_TRACE(Name);
        const double Zeile = Vorschub([](Zeichenflaeche&) {}, Schreiben);
        // 8 pt are 10.67 DIP; a line is that plus a little leading.
        EXPECT_GT(Zeile, 8 * 96.0 / 72);
        EXPECT_LT(Zeile, 8 * 96.0 / 72 * 1.5);
        // With 50 y units over 100 DIP, one line is half as many units. With y pointing up at one
        // unit per DIP, the same line is a negative step of equal size.
        EXPECT_NEAR(Vorschub([](Zeichenflaeche& f) { f.Massstab_setzen(400, 50); }, Schreiben),
                    Zeile / 2, 1e-9);
        EXPECT_NEAR(
            Vorschub([](Zeichenflaeche& f) { f.Massstab_Ecken(0, 100, 200, 0); }, Schreiben),
            -Zeile, 1e-9);
    }
}

TEST(Zeichenflaeche_Text, steht_mit_der_linken_oberen_Ecke_an_der_Schreibmarke_ungespiegelt) {
    for (bool y_nach_oben : {false, true}) {
        SCOPED_TRACE(y_nach_oben);
        auto f = Neue_Flaeche();
        f->setSchriftgroesse(24);
        if (y_nach_oben) f->Massstab_Ecken(0, 100, 200, 0);
        f->setSchreibmarke_x(20);
        // With y pointing up at one unit per DIP, logical y 70 maps to DIP 100 - 70 = 30.
        f->setSchreibmarke_y(y_nach_oben ? 70 : 30);  // DIP (20, 30) on screen either way
        f->Text_schreiben("L");
        const QRectF Box = Tinte(*f);
        ASSERT_FALSE(Box.isEmpty());
        EXPECT_GE(Box.left(), 20);
        EXPECT_LT(Box.left(), 20 + 8);
        EXPECT_GE(Box.top(), 30);
        EXPECT_LT(Box.top(), 30 + 12);
        // 24 pt is 32 DIP at 96 dpi, so the ink must end above 30 + 32 * 1.3 = 71.6.
        EXPECT_LE(Box.bottom(), 30 + 24 * 96.0 / 72 * 1.3);
        EXPECT_LE(Box.right(), 20 + f->Textbreite("L") + 1);
        // An "L" has its long bar at the bottom; mirrored, the top row would be the wide one.
        const double r = Verhaeltnis(*f);
        // Each term counts black pixels in a band one device pixel high. Two bands sit just above
        // the ink's bottom edge and two just below its top edge, with the offsets divided by r so
        // that the bands stay one device pixel high at ratio 2.
        EXPECT_GT(Anzahl(*f, {Box.left(), Box.bottom() - 1.5 / r, Box.width(), 1 / r}, Schwarz) +
                      Anzahl(*f, {Box.left(), Box.bottom() - 2.5 / r, Box.width(), 1 / r}, Schwarz),
                  Anzahl(*f, {Box.left(), Box.top() + 0.5 / r, Box.width(), 1 / r}, Schwarz) +
                      Anzahl(*f, {Box.left(), Box.top() + 1.5 / r, Box.width(), 1 / r}, Schwarz));
    }
}

TEST(Zeichenflaeche_Text, Zahl_schreiben_druckt_wie_Print_ohne_Zeilenende) {
    // Each number must print like its text: a leading space unless it is negative, and one
    // trailing space. One value lies beyond the 32-bit range.
    const std::pair<long long, QString> Faelle[] = {
        {5, " 5 "}, {0, " 0 "}, {-12, "-12 "}, {1234567890123, " 1234567890123 "}};
    for (const auto& [Zahl, Text] : Faelle) {
        SCOPED_TRACE(Text.toStdString());
        auto Zahlen = Neue_Flaeche(), Texte = Neue_Flaeche();
        for (Zeichenflaeche* f : {Zahlen.get(), Texte.get()}) {
            f->setSchreibmarke_x(12);
            f->setSchreibmarke_y(30);
        }
        Zahlen->Zahl_schreiben(Zahl);
        Texte->Text_schreiben(Text);
        // The images must match pixel for pixel. The cursor moves right by the text's width and
        // keeps its y, because no line end is written.
        EXPECT_EQ(Zahlen->Bild(), Texte->Bild());
        EXPECT_NEAR(Zahlen->Schreibmarke_x(), 12 + Zahlen->Textbreite(Text), 1e-9);
        EXPECT_EQ(Zahlen->Schreibmarke_y(), 30);
    }
}

TEST(Zeichenflaeche_Text, Eingerueckt_schreiben_beginnt_fuenf_Zeichen_weiter_rechts) {
    auto f = Neue_Flaeche();
    f->Eingerueckt_schreiben("Hallo");
    const QRectF Box = Tinte(*f);
    ASSERT_FALSE(Box.isEmpty());
    // The cursor starts at (0, 0), so the ink's left edge must lie between the widths of four and
    // six spaces, and its top must lie near the top of the surface.
    EXPECT_GE(Box.left(), f->Textbreite("    "));
    EXPECT_LE(Box.left(), f->Textbreite("      "));
    EXPECT_LT(Box.top(), 5);
}

TEST(Zeichenflaeche_Text, Textbreite_waechst_mit_Schriftgroesse_und_folgt_dem_Massstab) {
    auto f = Neue_Flaeche();
    f->setSchriftgroesse(8);
    const double Klein = f->Textbreite("Varnel");
    EXPECT_GT(Klein, 25);  // six letters at 10.67 DIP
    EXPECT_LT(Klein, 50);
    f->setSchriftgroesse(16);
    // Doubling the point size may miss double the width by up to 10 %, since glyph widths are
    // rounded. A scale change, however, must double the width exactly, because 400 x units over
    // 200 DIP make each DIP two units.
    EXPECT_NEAR(f->Textbreite("Varnel"), 2 * Klein, 0.1 * Klein);
    f->setSchriftgroesse(8);
    f->Massstab_setzen(400, 50);
    EXPECT_NEAR(f->Textbreite("Varnel"), 2 * Klein, 1e-9);
    f->Massstab_Ecken(0, 100, 200, 0);
    EXPECT_NEAR(f->Textbreite("Varnel"), Klein, 1e-9);
    EXPECT_EQ(f->Textbreite(""), 0);
}

// QFontInfo reports the font that was actually matched, so the family check requires that font to
// be present. The expected pixel sizes are points * 96 / 72: 9 → 12, 12 → 16 and 24 → 32.
TEST(Zeichenflaeche_Text, Schrift_hat_die_Gestaltungsgroesse_bei_96_dpi) {
    for (const auto& [Punkte, fett, Pixel] :
         {std::tuple{9.0, false, 12}, std::tuple{12.0, true, 16}, std::tuple{24.0, false, 32}}) {
        const QFont s = Schrift(Punkte, fett);
        const QFontInfo Info(s);
        EXPECT_EQ(Info.family().toStdString(), "DejaVu Sans Condensed");
        EXPECT_EQ(Info.pixelSize(), Pixel) << Punkte;
        EXPECT_EQ(Info.bold(), fett);
    }
}

// The box is drawn before the colour changes, so every device pixel must take the new colour
// exactly, including the earlier red. The widget's palette must also report that colour for its
// background role.
TEST(Zeichenflaeche_Farben, Hintergrundfarbe_gilt_genau_und_ueberdeckt_alles) {
    for (const QColor& Farbe : {QColor(1, 2, 3), QColor(0, 0, 128), QColor(0, 255, 0)}) {
        SCOPED_TRACE(Farbe.name().toStdString());
        auto f = Neue_Flaeche();
        f->setFuellstil(Fuellstil::voll);
        f->Rechteck(0, 0, 200, 100, Rot);
        f->setHintergrundfarbe(Farbe);
        EXPECT_EQ(f->Hintergrundfarbe(), Farbe);
        EXPECT_EQ(f->palette().color(f->backgroundRole()), Farbe);
        EXPECT_EQ(Anzahl(*f, {0, 0, 200, 100}, Farbe), f->Bild().width() * f->Bild().height());
    }
}

// The line and the text mark the image and move the cursor, so Leeren must repaint every pixel in
// green and reset the cursor to (0, 0).
TEST(Zeichenflaeche_Farben, Leeren_fuellt_mit_Hintergrund_und_setzt_die_Schreibmarke_zurueck) {
    auto f = Neue_Flaeche();
    f->setHintergrundfarbe(Gruen);
    f->Linie(0, 50, 200, 50, Rot);
    f->setSchreibmarke_x(40);
    f->Text_schreiben("x");
    f->Leeren();
    EXPECT_EQ(f->Schreibmarke_x(), 0);
    EXPECT_EQ(f->Schreibmarke_y(), 0);
    EXPECT_EQ(Anzahl(*f, {0, 0, 200, 100}, Gruen), f->Bild().width() * f->Bild().height());
}
