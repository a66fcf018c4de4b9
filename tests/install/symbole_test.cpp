// SPDX-License-Identifier: GPL-3.0-or-later
// The installed icons: every size shows the corner of the board, its grid sharp on whole
// pixels and the stones in their cells, and the SVG shows the same stones.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <string>
#include <vector>

namespace {

using Brettbild = std::vector<std::string>;  // rows from the top: '.' empty, 'R' red, 'B' blue

const Brettbild Vier = {"...R", "..RB", ".RBB", "RBRB"};
const Brettbild Drei = {"..R", ".RB", "RBR"};  // the bottom left of Vier, where four do not fit

struct Groesse {
    int Kante;
    const Brettbild& Stellung;
};
const Groesse Groessen[] = {{16, Drei}, {22, Vier}, {24, Vier},  {32, Vier},
                            {48, Vier}, {64, Vier}, {128, Vier}, {256, Vier}};

const QRgb Linie = qRgb(0, 0, 0);
const QRgb Feld = qRgb(240, 240, 240);

QString Pfad(const QString& Teil) {
    return QStringLiteral(VARNEL_SYMBOLE "/%1/apps/org.varnel.Varnel").arg(Teil);
}

char Lesen(QRgb c) {
    if (c == Feld) return '.';
    if (qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60) return 'R';
    if (qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60) return 'B';
    return '?';
}

// Runs of indices [von, bis] where Ist holds, in order.
struct Lauf {
    int von, bis;
};
template <typename F>
std::vector<Lauf> Laeufe(int Anfang, int Ende, F Ist) {
    std::vector<Lauf> l;
    for (int i = Anfang; i <= Ende; ++i) {
        if (!Ist(i)) continue;
        if (!l.empty() && l.back().bis == i - 1)
            l.back().bis = i;
        else
            l.push_back({i, i});
    }
    return l;
}

// The lines of the grid along one axis: whole pixel columns (or rows) of the board in the
// line colour. Between them lie the cells, all of one width, or the grid is not sharp.
std::vector<Lauf> Gitter(const QImage& b, const QRect& Brett, bool senkrecht, int Zellen) {
    auto Voll = [&](int i) {
        for (int j = senkrecht ? Brett.top() : Brett.left();
             j <= (senkrecht ? Brett.bottom() : Brett.right()); ++j)
            if (b.pixel(senkrecht ? QPoint(i, j) : QPoint(j, i)) != Linie) return false;
        return true;
    };
    const std::vector<Lauf> l = senkrecht ? Laeufe(Brett.left(), Brett.right(), Voll)
                                          : Laeufe(Brett.top(), Brett.bottom(), Voll);
    EXPECT_EQ(l.size(), static_cast<std::size_t>(Zellen + 1)) << (senkrecht ? "columns" : "rows");
    if (l.size() != static_cast<std::size_t>(Zellen + 1)) return {};
    EXPECT_EQ(l.front().von, senkrecht ? Brett.left() : Brett.top()) << "frame";
    EXPECT_EQ(l.back().bis, senkrecht ? Brett.right() : Brett.bottom()) << "frame";
    for (std::size_t i = 1; i + 1 < l.size(); ++i) {
        EXPECT_EQ(l[i].von - l[i - 1].bis, l[1].von - l[0].bis) << "cell " << i;
        EXPECT_EQ(l[i].bis - l[i].von, l[1].bis - l[1].von) << "line " << i;
    }
    EXPECT_GE(l[1].von - l[0].bis - 1, 4) << "cells of at least 4 pixels";
    return l;
}

TEST(Symbole, JedeGroesseZeigtGitterUndSteine) {
    for (const Groesse& g : Groessen) {
        const int n = g.Kante;
        SCOPED_TRACE(n);
        const QImage b = QImage(Pfad(QStringLiteral("%1x%1").arg(n)) + ".png")
                             .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(b.size(), QSize(n, n));

        // The board: everything not transparent, a centred square filling most of the icon.
        QRect Brett;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                if (qAlpha(b.pixel(x, y)) != 0) Brett |= QRect(x, y, 1, 1);
        ASSERT_FALSE(Brett.isEmpty());
        EXPECT_EQ(Brett.width(), Brett.height());
        EXPECT_GE(Brett.width(), n * 85 / 100) << "board of " << Brett.width();
        EXPECT_LE(std::abs(Brett.left() - (n - 1 - Brett.right())), 1) << "centred";
        EXPECT_EQ(Brett.top(), Brett.left());
        for (int y = Brett.top(); y <= Brett.bottom(); ++y)
            for (int x = Brett.left(); x <= Brett.right(); ++x)
                ASSERT_EQ(qAlpha(b.pixel(x, y)), 255) << "hole at " << x << "," << y;

        const int Zellen = static_cast<int>(g.Stellung.size());
        const std::vector<Lauf> Spalten = Gitter(b, Brett, true, Zellen);
        const std::vector<Lauf> Zeilen = Gitter(b, Brett, false, Zellen);
        if (Spalten.empty() || Zeilen.empty()) continue;

        // Each cell read at its middle; along its edge it holds only pure colours (the
        // board's, or a small stone's drawn without blending), or it is blurred.
        Brettbild Gelesen;
        for (int z = 0; z < Zellen; ++z) {
            std::string Zeile;
            for (int s = 0; s < Zellen; ++s) {
                const QRect Zelle(QPoint(Spalten[s].bis + 1, Zeilen[z].bis + 1),
                                  QPoint(Spalten[s + 1].von - 1, Zeilen[z + 1].von - 1));
                for (int i = 0; i < Zelle.width(); ++i) {
                    for (const QPoint p :
                         {Zelle.topLeft() + QPoint(i, 0), Zelle.bottomLeft() + QPoint(i, 0),
                          Zelle.topLeft() + QPoint(0, i), Zelle.topRight() + QPoint(0, i)}) {
                        const QRgb c = b.pixel(p);
                        EXPECT_TRUE(c == Feld || c == qRgb(255, 0, 0) || c == qRgb(0, 0, 255))
                            << "blurred pixel at " << p.x() << "," << p.y();
                    }
                }
                const int x = (Spalten[s].bis + Spalten[s + 1].von) / 2;
                const int y = (Zeilen[z].bis + Zeilen[z + 1].von) / 2;
                Zeile += Lesen(b.pixel(x, y));
            }
            Gelesen.push_back(Zeile);
        }
        EXPECT_EQ(Gelesen, g.Stellung);
    }
}

TEST(Symbole, SvgZeigtDieSteineDesGroesstenBildes) {
    QFile f(Pfad("scalable") + ".svg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QImage Gross = QImage(Pfad("256x256") + ".png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(Gross.isNull());
    QXmlStreamReader x(&f);
    int Rote = 0, Blaue = 0;
    while (x.readNextStartElement()) {
        if (x.name() == u"svg") {
            EXPECT_EQ(x.attributes().value("viewBox"), u"0 0 256 256");
            continue;
        }
        const auto a = x.attributes();
        if (x.name() == u"circle") {
            const QString Fuellung = a.value("fill").toString();
            Rote += Fuellung == "#ff0000";
            Blaue += Fuellung == "#0000ff";
            // Each stone's middle has its colour in the 256-pixel picture too.
            const QPoint Mitte(static_cast<int>(a.value("cx").toDouble()),
                               static_cast<int>(a.value("cy").toDouble()));
            EXPECT_EQ(QColor(Gross.pixel(Mitte)).name(), Fuellung) << Mitte.x() << "," << Mitte.y();
        }
        x.skipCurrentElement();
    }
    EXPECT_FALSE(x.hasError()) << x.errorString().toStdString();
    EXPECT_EQ(Rote, 5);
    EXPECT_EQ(Blaue, 5);
}

}  // namespace
