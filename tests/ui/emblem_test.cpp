// SPDX-License-Identifier: GPL-3.0-or-later
// The emblem and the main window's dark scheme: the emblem's geometry against its worked figures,
// its pixels in the window, the background click with its text pattern, and which presses count.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "fenster_fixture.h"
#include "ui/main/emblem.h"
#include "ui/canvas/farben.h"

namespace {

const QColor Dunkel = Farbe::Palette_1;

// Text of palette 5 on the dark background, smoothed at its edges: purple blended into dark blue
// keeps blue at 128 and no green; the red emblem and the panel's colours never look like that.
bool Musterfarbe(const QColor& c) {
    return c.green() == 0 && c.blue() == 128 && c.red() >= 32;
}

// How many pixels of a region of the client area (in units) satisfy a test.
template <typename Test>
int Zaehlen(const QImage& Bild, const QRectF& Bereich, Test&& passt) {
    const double r = Bild.devicePixelRatio();
    const QRect px = QRectF(Bereich.topLeft() * r, Bereich.size() * r).toRect();
    int n = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            if (Bild.valid(x, y) && passt(Bild.pixelColor(x, y))) ++n;
    return n;
}

int Anzahl_in(const QImage& Bild, const QRectF& Bereich, const QColor& Farbe) {
    return Zaehlen(Bild, Bereich, [&](const QColor& c) { return c == Farbe; });
}

// Whether the colour lies within d units of (x, y): a line at fractional units may fall on the
// pixel beside.
bool Nahe(const QImage& Bild, QPointF p, const QColor& Farbe, double d = 1) {
    return Anzahl_in(Bild, {p.x() - d, p.y() - d, 2 * d, 2 * d}, Farbe) > 0;
}

int Abweichungen(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

QPointF Zwischen(QPointF a, QPointF b, double t) {
    return a + (b - a) * t;
}

// The point of a circle at an angle, counter-clockwise on screen from 3 o'clock.
QPointF Auf_Kreis(QPointF Mitte, double Radius, double Winkel) {
    return Mitte + QPointF(Radius * std::cos(Winkel), -Radius * std::sin(Winkel));
}

#define EXPECT_PUNKT(Ist, Soll_x, Soll_y, Toleranz) \
    do {                                            \
        EXPECT_NEAR((Ist).x(), Soll_x, Toleranz);   \
        EXPECT_NEAR((Ist).y(), Soll_y, Toleranz);   \
    } while (false)

TEST(Emblem_Masse, stimmen_mit_den_durchgerechneten_Figuren) {
    // The small one; fractions of x and y are dropped before anything is computed.
    for (const auto& [x, y] : {std::pair{450.0, 355.0}, std::pair{450.9, 355.99}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        const Emblem_Masse m = Emblem_berechnen(x, y, 7);
        EXPECT_NEAR(m.h, 12.124, 5e-4);
        EXPECT_PUNKT(m.Mitte, 450, 355, 0);
        EXPECT_PUNKT(m.Links_unten, 437.876, 362, 5e-4);
        EXPECT_PUNKT(m.Rechts_unten, 462.124, 362, 5e-4);
        EXPECT_PUNKT(m.Spitze, 450, 341, 5e-4);
        EXPECT_PUNKT(m.Schaft_Anfang, 453.5, 348.938, 5e-4);
        EXPECT_PUNKT(m.Pfeilspitze, 455.25, 345.907, 5e-4);
        EXPECT_PUNKT(m.Widerhaken_1, 452.219, 346.782, 5e-4);
        EXPECT_PUNKT(m.Widerhaken_2, 456.116, 348.407, 5e-4);
        EXPECT_PUNKT(m.Bogen_Mitte, 437.876, 362, 5e-4);
        EXPECT_NEAR(m.Bogen_Radius, 12.124, 5e-4);
        EXPECT_PUNKT(Auf_Kreis(m.Bogen_Mitte, m.Bogen_Radius, Emblem_Masse::Bogen_Start), 447.28,
                     369.65, 5e-3);
        EXPECT_PUNKT(Auf_Kreis(m.Bogen_Mitte, m.Bogen_Radius, Emblem_Masse::Bogen_Ende), 437.76,
                     349.88, 5e-3);
    }
    const Emblem_Masse g = Emblem_berechnen(90, 209, 20);
    EXPECT_NEAR(g.h, 34.641, 5e-4);
    EXPECT_PUNKT(g.Links_unten, 55.359, 229, 5e-4);
    EXPECT_PUNKT(g.Rechts_unten, 124.641, 229, 5e-4);
    EXPECT_PUNKT(g.Spitze, 90, 169, 0);
    // The circle touches the two drawn sides at their midpoints, where the arc crosses them.
    for (const QPointF& Mitte_der_Seite :
         {Zwischen(g.Links_unten, g.Rechts_unten, 0.5), Zwischen(g.Links_unten, g.Spitze, 0.5)}) {
        EXPECT_NEAR(QLineF(g.Mitte, Mitte_der_Seite).length(), g.r, 1e-9);
        EXPECT_NEAR(QLineF(g.Bogen_Mitte, Mitte_der_Seite).length(), g.Bogen_Radius, 1e-9);
    }
}

using Emblem = Fenstertest;

// The drawn strokes of an emblem in red, and none where its right side would be.
void Emblem_pruefen(const QImage& b, const Emblem_Masse& m) {
    const QColor Rot = Farbe::Rot;
    const QPointF Stellen[] = {
        Zwischen(m.Links_unten, m.Rechts_unten, 0.3),   // bottom side
        Zwischen(m.Links_unten, m.Rechts_unten, 0.8),   //
        Zwischen(m.Links_unten, m.Spitze, 0.2),         // left side
        Zwischen(m.Links_unten, m.Spitze, 0.9),         //
        m.Mitte + QPointF(-m.r, 0),                     // circle
        m.Mitte + QPointF(m.r, 0),                      //
        m.Mitte + QPointF(0, -m.r),                     //
        Zwischen(m.Schaft_Anfang, m.Pfeilspitze, 0.5),  // arrow
        Zwischen(m.Pfeilspitze, m.Widerhaken_1, 0.8),   //
        Zwischen(m.Pfeilspitze, m.Widerhaken_2, 0.8),   //
        Auf_Kreis(m.Bogen_Mitte, m.Bogen_Radius, 5.8),  // arc, below the bottom side
        Auf_Kreis(m.Bogen_Mitte, m.Bogen_Radius, 1.3),  // arc, up at its end
    };
    for (const QPointF& p : Stellen)
        EXPECT_TRUE(Nahe(b, p, Rot)) << "no red near (" << p.x() << ", " << p.y() << ")";
    for (double t : {0.15, 0.25, 0.9}) {
        const QPointF p = Zwischen(m.Rechts_unten, m.Spitze, t);
        EXPECT_FALSE(Nahe(b, p, Rot, 0.6)) << "right side at (" << p.x() << ", " << p.y() << ")";
    }
    // Nor on the arc's part that is not drawn, left of the corner.
    const QPointF p = Auf_Kreis(m.Bogen_Mitte, m.Bogen_Radius, 3.6);
    EXPECT_FALSE(Nahe(b, p, Rot, 0.6)) << "arc at (" << p.x() << ", " << p.y() << ")";
}

TEST_F(Emblem, klein_unten_rechts_vom_Start_an_und_nach_jedem_neuen_Spiel) {
    Emblem_pruefen(Bildschirm(), Emblem_berechnen(450, 355, 7));
    Werfen({{{1, 1}, {2, 9}, {3, 4}}});
    F->Elemente().mnu_neu->trigger();
    Emblem_pruefen(Bildschirm(), Emblem_berechnen(450, 355, 7));
    EXPECT_EQ(F->Elemente().Flaeche->Stiftbreite(), 1);
}

TEST_F(Emblem, gross_nach_einem_Klick_auf_die_Meldezeile) {
    const Emblem_Masse g = Emblem_berechnen(90, 209, 20);
    EXPECT_FALSE(Nahe(Bildschirm(), Zwischen(g.Links_unten, g.Rechts_unten, 0.5), Farbe::Rot));
    QTest::mouseClick(F->Elemente().lbl_Meldungen, Qt::LeftButton);
    const QImage b = Bildschirm();
    Emblem_pruefen(b, g);
    Emblem_pruefen(b, Emblem_berechnen(450, 355, 7));
    EXPECT_EQ(F->Elemente().Flaeche->Hintergrundfarbe(), Farbe::Gruen)
        << "the message line is no background";
    QTest::mouseClick(F->Elemente().lbl_Meldungen, Qt::LeftButton);
    EXPECT_EQ(Abweichungen(Bildschirm(), b), 0) << "drawn over itself";
}

// The heights of the pattern's lines in the window's face: 14, 12, 12, 10, 10 and 8 points.
struct Musterhoehen {
    double Links = 0;  // bottom of the nine left-hand lines
    double Zeile_8 = 0;
};

Musterhoehen Hoehen_messen(const Zeichenflaeche& Vorbild) {
    Zeichenflaeche f;
    f.setFont(Vorbild.font());
    f.resize(Vorbild.size());
    f.Massstab_setzen(Vorbild.Massstab_Breite(), Vorbild.Massstab_Hoehe());
    for (double Groesse : {14, 12, 12, 10, 10, 8, 8, 8, 8}) {
        f.setSchriftgroesse(Groesse);
        f.Leerzeile_schreiben();
    }
    Musterhoehen h;
    h.Links = f.Schreibmarke_y();
    f.setSchreibmarke_y(0);
    f.Leerzeile_schreiben();
    h.Zeile_8 = f.Schreibmarke_y();
    return h;
}

TEST_F(Emblem, Hintergrundklick_schaltet_auf_das_dunkle_Schema_mit_Textmuster) {
    QTest::mouseClick(F->Elemente().Flaeche, Qt::LeftButton, {}, QPoint(100, 200));
    EXPECT_EQ(F->Elemente().Flaeche->Hintergrundfarbe(), Dunkel);
    EXPECT_EQ(F->Elemente().Flaeche->Vordergrundfarbe(), Farbe::Palette_5);
    EXPECT_EQ(F->Elemente().Flaeche->Schriftgroesse(), 8) << "later axis labels use it";

    struct Zeile {
        QLabel* l;
        QColor Text;
        QPointF Leer;  // a point of the label that its text does not reach
    };
    for (const Zeile& z : {Zeile{F->Elemente().lbl_Zug, Farbe::Palette_3, {30, 384}},
                           Zeile{F->Elemente().lbl_Meldungen, Farbe::Palette_12, {166, 360}}}) {
        EXPECT_EQ(z.l->palette().color(QPalette::Window), Dunkel);
        EXPECT_EQ(z.l->palette().color(QPalette::WindowText), z.Text);
        EXPECT_FARBE(Bildschirm(), z.Leer.x(), z.Leer.y(), Dunkel);
    }

    const QImage b = Bildschirm();
    const Musterhoehen h = Hoehen_messen(*F->Elemente().Flaeche);
    const double W = 495, T = F->Elemente().Flaeche->Textbreite("Varnel") + 1;
    ASSERT_GT(h.Links, 100);
    ASSERT_LT(h.Links, 250);
    // Left: "Tessim'sche Würfel" nine times, above the board and beside it down to the last line.
    EXPECT_GT(Zaehlen(b, {3, 0, 160, 20}, Musterfarbe), 20);
    EXPECT_GT(Zaehlen(b, {3, h.Links - h.Zeile_8, 160, h.Zeile_8}, Musterfarbe), 20);
    EXPECT_EQ(Zaehlen(b, {0, 0, 2.5, h.Links}, Musterfarbe), 0) << "the lines start at x = 3";
    // Right: "Varnel" in 31 lines, ending one unit inside the right edge, top to bottom.
    for (int Zeile : {0, 15, 27, 30}) {
        EXPECT_GT(Zaehlen(b, {465, Zeile * h.Zeile_8, 30, h.Zeile_8}, Musterfarbe), 5)
            << "line " << Zeile + 1;
    }
    EXPECT_EQ(Zaehlen(b, {W - T - 3, 340, 2, 60}, Musterfarbe), 0);
    // Where the pattern does not reach: below the left-hand lines and along the bottom.
    EXPECT_EQ(Zaehlen(b, {0, h.Links + 3, 160, 290 - h.Links - 3}, Musterfarbe), 0);
    EXPECT_EQ(Zaehlen(b, {170, 340, W - T - 175, 60}, Musterfarbe), 0);
    EXPECT_FARBE(b, 100, 205, Dunkel);
    Emblem_pruefen(b, Emblem_berechnen(450, 355, 7));

    // A second click draws the same picture again.
    QTest::mouseClick(F->Elemente().Flaeche, Qt::LeftButton, {}, QPoint(150, 360));
    EXPECT_EQ(Abweichungen(Bildschirm(), b), 0);
}

TEST_F(Emblem, nach_dem_Umschalten_zeichnet_der_Wurf_in_den_dunklen_Farben) {
    QTest::mouseClick(F->Elemente().Flaeche, Qt::LeftButton, {}, QPoint(100, 200));
    // Die 3 shows 8, die 1 shows 1, die 2 shows 4: the green and the blue value squares shrink
    // to single points, (30, 30) and (50, 50); green would vanish on the green background.
    Werfen({{{3, 8}, {1, 1}, {2, 4}}});
    const QImage b = Bildschirm();
    EXPECT_TRUE(Nahe(b, {290 + 25 + 2, 330 + 25}, Farbe::Gruen)) << "the pip of the 1";
    EXPECT_EQ(Anzahl_in(b, {250, 330, 120, 50}, Farbe::Palette_5), 0);
    EXPECT_FARBE(b, 11, 250, Farbe::Gruen);  // a tick
    for (const auto& [Punkt, Farbe] :
         {std::pair{30.0, Farbe::Gruen}, std::pair{50.0, Farbe::Blau}}) {
        // A point of pen 4: four units square, nothing further out.
        EXPECT_TRUE(Nahe(b, {Punkt, Punkt}, Farbe));
        const int n = Anzahl_in(b, {Punkt - 4, Punkt - 4, 8, 8}, Farbe);
        const int Seite = int(4 * b.devicePixelRatio());
        EXPECT_EQ(n, Seite * Seite) << Farbe.name().toStdString();
    }
}

TEST_F(Emblem, Druecke_auf_Steuerelemente_und_andere_Tasten_lassen_das_Schema_gruen) {
    struct Druck {
        const char* Name;
        std::function<void()> Ausfuehren;
    };
    const Druck Druecke[] = {
        {"Wuerfeln",
         [&] {
             for (double d : Ziehungen_fuer({{{1, 1}, {2, 9}, {3, 4}}})) Zufall->Anhaengen({d});
             QTest::mouseClick(F->Elemente().cmd_Wuerfeln, Qt::LeftButton);
         }},
        {"Brett", [&] { Klicken(9, 5); }},
        {"Zugzeile", [&] { QTest::mouseClick(F->Elemente().lbl_Zug, Qt::LeftButton); }},
        {"Zugzeile doppelt", [&] { QTest::mouseDClick(F->Elemente().lbl_Zug, Qt::LeftButton); }},
        {"Meldezeile rechts",
         [&] { QTest::mouseClick(F->Elemente().lbl_Meldungen, Qt::RightButton); }},
        {"Meldezeile doppelt",
         [&] { QTest::mouseDClick(F->Elemente().lbl_Meldungen, Qt::LeftButton); }},
        {"Hintergrund rechts",
         [&] { QTest::mouseClick(F->Elemente().Flaeche, Qt::RightButton, {}, QPoint(100, 200)); }},
        {"Hintergrund Mitte",
         [&] { QTest::mouseClick(F->Elemente().Flaeche, Qt::MiddleButton, {}, QPoint(100, 200)); }},
        {"Wuerfeln rechts",
         [&] { QTest::mouseClick(F->Elemente().cmd_Wuerfeln, Qt::RightButton); }},
    };
    for (const Druck& d : Druecke) {
        SCOPED_TRACE(d.Name);
        d.Ausfuehren();
        QCoreApplication::processEvents();
        EXPECT_EQ(F->Elemente().Flaeche->Hintergrundfarbe(), Farbe::Gruen);
        EXPECT_EQ(F->Elemente().lbl_Zug->palette().color(QPalette::Window), Farbe::Gruen);
        EXPECT_FARBE(Bildschirm(), 100, 205, Farbe::Gruen);
    }
    // The throw went through, and the board took its press.
    EXPECT_EQ(F->Lauf().Zustand().Feld_Spieler(9, 5), 1);
    EXPECT_TRUE(F->Lauf().Zustand().Zweiter_Zug);
}

TEST_F(Emblem, neues_Spiel_behaelt_das_dunkle_Schema_und_loescht_das_Muster) {
    QTest::mouseClick(F->Elemente().Flaeche, Qt::LeftButton, {}, QPoint(100, 200));
    F->Elemente().mnu_neu->trigger();
    const QImage b = Bildschirm();
    EXPECT_EQ(F->Elemente().Flaeche->Hintergrundfarbe(), Dunkel);
    EXPECT_EQ(F->Elemente().lbl_Meldungen->palette().color(QPalette::WindowText),
              Farbe::Palette_12);
    EXPECT_EQ(Zaehlen(b, {0, 0, 495, 400}, Musterfarbe), 0) << "the pattern is gone";
    EXPECT_FARBE(b, 100, 205, Dunkel);
    EXPECT_FARBE(b, 480, 100, Dunkel);
    Emblem_pruefen(b, Emblem_berechnen(450, 355, 7));
}

}  // namespace
