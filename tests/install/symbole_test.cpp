// The installed icons: every size is there, drawn sharp, and shows the window icon's dots.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "ui/main/symbol.h"

namespace {

// The design, read column by column from the bottom up: 'S' black, 'R' red.
const std::vector<std::string> Saeulen = {"SSSR", "RRS", "SSR", "R", "RSSS"};

constexpr std::array Groessen = {16, 22, 24, 32, 48, 64, 128, 256};

QString Pfad(const QString& Teil) {
    return QStringLiteral(VARNEL_SYMBOLE "/%1/apps/org.varnel.Varnel").arg(Teil);
}

bool Rein(QRgb c) {
    return c == qRgb(255, 255, 255) || c == qRgb(255, 0, 0) || c == qRgb(0, 0, 0);
}

// One dot as found in the picture: a 4-connected patch of non-white pixels.
struct Fleck {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;  // bounding box, inclusive
    char Farbe = '?';
    std::vector<QPoint> Unrein;  // pixels of mixed colour (antialiased corners)
};

std::vector<Fleck> Flecken(const QImage& b) {
    std::vector<int> Marke(b.width() * b.height(), -1);
    std::vector<Fleck> f;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (b.pixel(x, y) == qRgb(255, 255, 255) || Marke[y * b.width() + x] >= 0) continue;
            Fleck n;
            std::vector<QPoint> Stapel{{x, y}};
            Marke[y * b.width() + x] = static_cast<int>(f.size());
            while (!Stapel.empty()) {
                const QPoint p = Stapel.back();
                Stapel.pop_back();
                n.x0 = std::min(n.x0, p.x()), n.x1 = std::max(n.x1, p.x());
                n.y0 = std::min(n.y0, p.y()), n.y1 = std::max(n.y1, p.y());
                if (!Rein(b.pixel(p))) n.Unrein.push_back(p);
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (!b.rect().contains(q) || b.pixel(q) == qRgb(255, 255, 255)) continue;
                    int& m = Marke[q.y() * b.width() + q.x()];
                    if (m < 0) m = static_cast<int>(f.size()), Stapel.push_back(q);
                }
            }
            const QRgb Mitte = b.pixel((n.x0 + n.x1) / 2, (n.y0 + n.y1) / 2);
            n.Farbe = Mitte == qRgb(255, 0, 0) ? 'R' : Mitte == qRgb(0, 0, 0) ? 'S' : '?';
            f.push_back(n);
        }
    }
    return f;
}

TEST(Symbole, JedeGroesseZeigtDieSaeulenScharf) {
    for (const int n : Groessen) {
        SCOPED_TRACE(n);
        const QImage b = QImage(Pfad(QStringLiteral("%1x%1").arg(n)) + ".png")
                             .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(b.size(), QSize(n, n));

        std::vector<Fleck> f = Flecken(b);
        ASSERT_EQ(f.size(), 15u);
        const int Kante = f[0].x1 - f[0].x0 + 1;
        int Boden = 0;
        for (const Fleck& p : f) {
            // Equal squares on whole pixels; mixed colours only in the rounded corners.
            EXPECT_EQ(p.x1 - p.x0 + 1, Kante);
            EXPECT_EQ(p.y1 - p.y0 + 1, Kante);
            for (const QPoint& q : p.Unrein) {
                const int dx = std::min(q.x() - p.x0, p.x1 - q.x());
                const int dy = std::min(q.y() - p.y0, p.y1 - q.y());
                EXPECT_TRUE(dx < Kante / 4 && dy < Kante / 4)
                    << "blurred pixel at " << q.x() << "," << q.y();
            }
            Boden = std::max(Boden, p.y1);
        }
        EXPECT_EQ(Boden, n - 1) << "the stones stand on the bottom edge";

        // Read the columns back from left to right, each from the bottom up.
        std::sort(f.begin(), f.end(), [](const Fleck& a, const Fleck& c) {
            return a.x0 != c.x0 ? a.x0 < c.x0 : a.y0 > c.y0;
        });
        std::map<int, std::string> Spalten;
        for (const Fleck& p : f) Spalten[p.x0] += p.Farbe;
        std::vector<std::string> Gelesen;
        for (const auto& [x, s] : Spalten) Gelesen.push_back(s);
        EXPECT_EQ(Gelesen, Saeulen);

        const int Links = f.front().x0, Rechts = n - 1 - f.back().x1;
        EXPECT_GE(Links, 1);
        EXPECT_LE(std::abs(Links - Rechts), 1) << "centred: " << Links << " | " << Rechts;
    }
}

TEST(Symbole, ZweiunddreissigIstDasFenstersymbol) {
    const QImage b = QImage(Pfad("32x32") + ".png").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(b, Varnel_Symbol().convertToFormat(QImage::Format_RGB32));
}

TEST(Symbole, SvgHatDieselbenPunkte) {
    QFile f(Pfad("scalable") + ".svg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader x(&f);
    int Punkte = 0, Rote = 0;
    const QImage Fenster = Varnel_Symbol();
    while (x.readNextStartElement()) {
        if (x.name() == u"svg") {
            EXPECT_EQ(x.attributes().value("viewBox"), u"0 0 32 32");
            continue;
        }
        const auto a = x.attributes();
        if (a.value("width") == u"4") {
            ++Punkte;
            Rote += a.value("fill") == u"#ff0000";
            // Each dot's middle has its colour in the window icon too.
            const QPoint Mitte(a.value("x").toInt() + 2, a.value("y").toInt() + 2);
            EXPECT_EQ(QColor(Fenster.pixel(Mitte)).name(), a.value("fill").toString())
                << Mitte.x() << "," << Mitte.y();
        }
        x.skipCurrentElement();
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    EXPECT_EQ(Punkte, 15);
    EXPECT_EQ(Rote, 6);
}

}  // namespace
