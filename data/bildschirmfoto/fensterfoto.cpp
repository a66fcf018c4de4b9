// SPDX-License-Identifier: GPL-3.0-or-later
// Saves what an X window shows as a PNG file, and fails when the picture is blank: fewer than a
// handful of colours, or one colour over 98% of it.
//
//   fensterfoto WINDOW_ID FILE.png

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: fensterfoto WINDOW_ID FILE.png\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication App(argc, argv);
    bool ok = false;
    const WId Fenster = QString::fromLocal8Bit(argv[1]).toULongLong(&ok, 0);
    if (!ok) return 2;
    const QImage Bild = QGuiApplication::primaryScreen()->grabWindow(Fenster).toImage();
    if (Bild.isNull()) {
        std::fputs("fensterfoto: the window could not be read\n", stderr);
        return 1;
    }
    QHash<QRgb, qint64> Farben;
    for (int y = 0; y < Bild.height(); ++y)
        for (int x = 0; x < Bild.width(); ++x) ++Farben[Bild.pixel(x, y)];
    qint64 Meiste = 0;
    for (qint64 n : Farben) Meiste = std::max(Meiste, n);
    const qint64 Alle = qint64(Bild.width()) * Bild.height();
    std::printf("%dx%d, %lld colours, the commonest on %.0f%%\n", Bild.width(), Bild.height(),
                static_cast<long long>(Farben.size()), 100.0 * Meiste / std::max<qint64>(Alle, 1));
    if (Farben.size() < 8 || Meiste > Alle * 98 / 100) {
        std::fputs("fensterfoto: the picture is blank\n", stderr);
        return 1;
    }
    if (!Bild.save(QString::fromLocal8Bit(argv[2]), "PNG")) return 1;
    return 0;
}
