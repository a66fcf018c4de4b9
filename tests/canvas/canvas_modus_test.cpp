// SPDX-License-Identifier: GPL-3.0-or-later
// When the surface runs its owner's Paint handler, what a repaint keeps, and what a mouse press
// reports: checked on shown widgets of the offscreen platform.
#include "pruefhilfen.h"
#include "ui/canvas/zeichenflaeche.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <functional>

namespace {

// A surface whose Paint handler counts its calls and draws a red line at y = 5.
std::unique_ptr<Zeichenflaeche> Flaeche_mit_Paint(int& Aufrufe, QWidget* Eltern = nullptr) {
    auto f = Neue_Flaeche(Eltern);
    f->Bei_Paint = [z = f.get(), &Aufrufe] {
        ++Aufrufe;
        z->Linie(0, 5, 200, 5, Rot);
    };
    return f;
}

void Zeigen(QWidget& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window()));
    QApplication::processEvents();
    w.repaint();
}

// What the widget puts on the screen, as opposed to what its image holds.
QColor Am_Bildschirm(QWidget& w, double x, double y) {
    const QImage Bild = w.grab().toImage();
    const double r = Bild.devicePixelRatio();
    return Bild.pixelColor(int(x * r), int(y * r));
}

}  // namespace

TEST(Zeichenflaeche_Modus, Paint_laeuft_nur_ohne_behaltenes_Bild_bei_echtem_Neuzeichnen) {
    struct Anlass {
        const char* Name;
        std::function<void(Zeichenflaeche&)> Ausloesen;
        bool zeichnet_neu;  // when the image is not kept
    };
    const Anlass Anlaesse[] = {
        {"update",
         [](Zeichenflaeche& f) {
             f.update();
             QApplication::processEvents();
         },
         false},
        {"verbergen und zeigen",
         [](Zeichenflaeche& f) {
             f.hide();
             Zeigen(f);
         },
         true},
        {"Groesse aendern", [](Zeichenflaeche& f) { f.resize(240, 120); }, true},
        {"Auffrischen", [](Zeichenflaeche& f) { f.Auffrischen(); }, true},
    };
    for (bool behalten : {false, true}) {
        for (const Anlass& a : Anlaesse) {
            SCOPED_TRACE(testing::Message() << a.Name << (behalten ? ", behalten" : ""));
            int Aufrufe = 0;
            auto f = Flaeche_mit_Paint(Aufrufe);
            Zeigen(*f);
            ASSERT_EQ(Aufrufe, 1);
            f->Inhalt_behalten(behalten);
            f->Linie(0, 50, 200, 50, Blau);  // drawn outside the handler
            a.Ausloesen(*f);
            f->repaint();
            const bool neu = a.zeichnet_neu && !behalten;
            EXPECT_EQ(Aufrufe, neu ? 2 : 1);
            EXPECT_EQ(Farbe_bei(*f, 100, 5), Rot);
            EXPECT_EQ(Farbe_bei(*f, 100, 50), neu ? Weiss : Blau);
            EXPECT_EQ(Am_Bildschirm(*f, 100, 50), neu ? Weiss : Blau);
            if (f->width() > 200) {
                EXPECT_EQ(Farbe_bei(*f, 230, 110), Weiss);  // the new area
            }
        }
    }
}

TEST(Zeichenflaeche_Modus, Auffrischen_zeichnet_sichtbar_sofort_und_verborgen_beim_Zeigen) {
    int Aufrufe = 0;
    auto f = Flaeche_mit_Paint(Aufrufe);
    f->Linie(0, 50, 200, 50, Blau);
    f->Auffrischen();
    EXPECT_EQ(Aufrufe, 0);
    EXPECT_EQ(Farbe_bei(*f, 100, 50), Blau);
    Zeigen(*f);
    EXPECT_EQ(Aufrufe, 1);
    EXPECT_EQ(Farbe_bei(*f, 100, 50), Weiss);

    f->Linie(0, 50, 200, 50, Blau);
    f->Auffrischen();  // no event is processed before the checks
    EXPECT_EQ(Aufrufe, 2);
    EXPECT_EQ(Farbe_bei(*f, 100, 5), Rot);
    EXPECT_EQ(Farbe_bei(*f, 100, 50), Weiss);
}

TEST(Zeichenflaeche_Modus, Auffrischen_im_eigenen_Paint_startet_es_nicht_erneut) {
    int Aufrufe = 0;
    auto f = Neue_Flaeche();
    f->Bei_Paint = [&] {
        ++Aufrufe;
        f->Auffrischen();
    };
    Zeigen(*f);
    EXPECT_EQ(Aufrufe, 1);
}

TEST(Zeichenflaeche_Modus, Auffrischen_des_Fensters_laesst_das_Bild_darin_unberuehrt) {
    int Fenster_Aufrufe = 0, Bild_Aufrufe = 0;
    auto Fenster = Flaeche_mit_Paint(Fenster_Aufrufe);
    auto Bild = Flaeche_mit_Paint(Bild_Aufrufe, Fenster.get());
    Bild->setGeometry(0, 40, 100, 50);
    Zeigen(*Fenster);
    ASSERT_EQ(Fenster_Aufrufe, 1);
    ASSERT_EQ(Bild_Aufrufe, 1);
    Bild->Linie(0, 20, 100, 20, Blau);
    Fenster->Auffrischen();
    QApplication::processEvents();
    Fenster->repaint();
    EXPECT_EQ(Fenster_Aufrufe, 2);
    EXPECT_EQ(Bild_Aufrufe, 1);
    EXPECT_EQ(Farbe_bei(*Bild, 50, 20), Blau);
    EXPECT_EQ(Am_Bildschirm(*Fenster, 50, 60), Blau);
}

// The board's way: its paint refreshes the window around it and then keeps that window's image.
TEST(Zeichenflaeche_Modus, Bild_Paint_darf_das_Fenster_auffrischen_und_behalten) {
    int Fenster_Aufrufe = 0, Bild_Aufrufe = 0;
    auto Fenster = Flaeche_mit_Paint(Fenster_Aufrufe);
    auto Bild = Neue_Flaeche(Fenster.get());
    Bild->setGeometry(0, 40, 100, 50);
    Bild->Bei_Paint = [&] {
        ++Bild_Aufrufe;
        Bild->Leeren();
        Fenster->Auffrischen();
        Fenster->Inhalt_behalten(true);
    };
    Zeigen(*Fenster);
    QApplication::processEvents();
    EXPECT_EQ(Bild_Aufrufe, 1);
    EXPECT_EQ(Fenster_Aufrufe, 2);  // its own first paint, then the board's refresh
    Fenster->Linie(150, 0, 150, 100, Blau);
    Fenster->hide();
    Zeigen(*Fenster);
    EXPECT_EQ(Bild_Aufrufe, 2);
    EXPECT_EQ(Fenster_Aufrufe, 2);
    EXPECT_EQ(Am_Bildschirm(*Fenster, 150, 50), Blau);
}

TEST(Zeichenflaeche_Maus, meldet_jede_Taste_in_logischen_Einheiten) {
    struct Fall {
        Qt::MouseButton Taste;
        QPoint Pixel;
        QPointF Erwartet;
    };
    const Fall Faelle[] = {
        {Qt::RightButton, {50, 25}, {25, 7.5}},
        {Qt::MiddleButton, {150, 80}, {75, 2}},
        {Qt::LeftButton, {1, 99}, {0.5, 0.1}},  // (0, 0) would mean "the centre" to QTest
    };
    auto f = Neue_Flaeche();
    f->Massstab_Ecken(0, 10, 100, 0);
    Zeigen(*f);
    for (const Fall& c : Faelle) {
        SCOPED_TRACE(testing::Message() << c.Pixel.x() << "," << c.Pixel.y());
        std::optional<std::tuple<Qt::MouseButton, double, double>> Gemeldet;
        f->Bei_Maustaste = [&](Qt::MouseButton Taste, double x, double y) {
            Gemeldet.emplace(Taste, x, y);
        };
        QTest::mousePress(f.get(), c.Taste, {}, c.Pixel);
        QTest::mouseRelease(f.get(), c.Taste, {}, c.Pixel);
        ASSERT_TRUE(Gemeldet.has_value());
        EXPECT_EQ(std::get<0>(*Gemeldet), c.Taste);
        EXPECT_NEAR(std::get<1>(*Gemeldet), c.Erwartet.x(), 1e-9);
        EXPECT_NEAR(std::get<2>(*Gemeldet), c.Erwartet.y(), 1e-9);
    }
}

TEST(Zeichenflaeche_Maus, ohne_Behandlung_geht_der_Druck_an_das_Fenster_darunter) {
    auto Fenster = Neue_Flaeche();
    auto Bild = Neue_Flaeche(Fenster.get());
    Bild->setGeometry(50, 20, 100, 50);
    std::optional<QPointF> Gemeldet;
    Fenster->Bei_Maustaste = [&](Qt::MouseButton, double x, double y) { Gemeldet.emplace(x, y); };
    Zeigen(*Fenster);
    QTest::mousePress(Bild.get(), Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(Gemeldet.has_value());
    EXPECT_EQ(*Gemeldet, QPointF(60, 30));
}

namespace {

// A surface whose screen scale the test chooses, as if its window were moved between screens.
class Flaeche_auf_Bildschirm : public Zeichenflaeche {
public:
    qreal Verhaeltnis_gewaehlt = 1;

protected:
    int metric(PaintDeviceMetric Mass) const override {
        if (Mass == PdmDevicePixelRatio) return int(Verhaeltnis_gewaehlt);
        if (Mass == PdmDevicePixelRatioScaled)
            return int(Verhaeltnis_gewaehlt * devicePixelRatioFScale());
        return Zeichenflaeche::metric(Mass);
    }
};

std::unique_ptr<Flaeche_auf_Bildschirm> Flaeche_mit_Verhaeltnis(qreal dpr) {
    auto f = std::make_unique<Flaeche_auf_Bildschirm>();
    f->Verhaeltnis_gewaehlt = dpr;
    f->resize(200, 100);
    f->setFont(Schrift(8, false));
    f->setVordergrundfarbe(Schwarz);
    f->setHintergrundfarbe(Weiss);
    f->Massstab_setzen(400, 200);
    f->Inhalt_behalten(true);
    return f;
}

// What the dice panel leaves in the kept image and erases by overdrawing: pips, a bar, a
// marker, a value point, and an arc like the emblem's.
void Zeichne_Wurfbild(Zeichenflaeche& f, std::optional<QColor> Farbe) {
    f.setStiftbreite(1);
    for (int i = 0; i < 5; ++i) f.Kreis(21 + 16.5 * i, 33.3, 4, Farbe);
    f.Bogen(300, 60, 23, Farbe, 5.6, 1.58);
    f.setStiftbreite(3);
    f.Linie(35, 180, 35, 101, Farbe);
    f.setStiftbreite(2);
    f.Rechteck(201, 25, 241, 35, Farbe);
    f.setStiftbreite(4);
    f.Rechteck(61, 61, 61, 61, Farbe);
}

}  // namespace

TEST(Zeichenflaeche_Skala, neue_Skala_zeichnet_das_Bild_seit_dem_Leeren_scharf_neu) {
    const std::pair<qreal, qreal> Wechsel[] = {{1, 2}, {2, 1}, {1, 1.25}, {1.5, 3}};
    for (const auto& [vorher, nachher] : Wechsel) {
        SCOPED_TRACE(testing::Message() << vorher << " -> " << nachher);
        auto Umgezogen = Flaeche_mit_Verhaeltnis(vorher);
        Umgezogen->Linie(0, 0, 400, 200, Rot);
        Umgezogen->Leeren();  // gone for good: not drawn again
        Zeichne_Wurfbild(*Umgezogen, std::nullopt);
        Umgezogen->setSchreibmarke_x(250);
        Umgezogen->setSchreibmarke_y(150);
        Umgezogen->Zahl_schreiben(7);
        Umgezogen->Verhaeltnis_gewaehlt = nachher;

        auto Frisch = Flaeche_mit_Verhaeltnis(nachher);
        Zeichne_Wurfbild(*Frisch, std::nullopt);
        Frisch->setSchreibmarke_x(250);
        Frisch->setSchreibmarke_y(150);
        Frisch->Zahl_schreiben(7);

        const QImage& Bild = Umgezogen->Bild();
        EXPECT_EQ(Bild.devicePixelRatio(), nachher);
        EXPECT_EQ(Bild.size(), (QSizeF(200, 100) * nachher).toSize());
        EXPECT_EQ(Abweichende_Pixel(Bild, Frisch->Bild()), 0) << "unlike a drawing at that scale";

        // Erasing by drawing the same figures again in the background colour leaves nothing
        // behind but the label, which is never erased that way.
        Zeichne_Wurfbild(*Umgezogen, Weiss);
        const QRectF Beschriftung(125, 75, 75, 25);  // in DIP, from the cursor (250, 150)
        const QImage& Danach = Umgezogen->Bild();
        const QRect Beschriftung_px =
            QRectF(Beschriftung.topLeft() * nachher, Beschriftung.size() * nachher).toRect();
        const int Weiss_dort = Anzahl(*Umgezogen, Beschriftung, Weiss);
        EXPECT_LT(Weiss_dort, Beschriftung_px.width() * Beschriftung_px.height());
        EXPECT_EQ(
            Anzahl(*Umgezogen, {0, 0, 200, 100}, Weiss) - Weiss_dort,
            Danach.width() * Danach.height() - Beschriftung_px.width() * Beschriftung_px.height());
    }
}

TEST(Zeichenflaeche_Skala, neue_Groesse_bei_gleicher_Skala_behaelt_die_Pixel) {
    auto f = Flaeche_mit_Verhaeltnis(2);
    f->Linie(0, 100, 400, 100, Blau);
    f->resize(300, 100);  // units follow the size: a line drawn now would be longer
    EXPECT_EQ(Farbe_bei(*f, 199, 50), Blau);
    EXPECT_EQ(Farbe_bei(*f, 250, 50), Weiss);
}
