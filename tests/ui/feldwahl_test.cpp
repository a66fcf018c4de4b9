// SPDX-License-Identifier: GPL-3.0-or-later
// A press on the board picks the cell under the pointer at every scale, fractional ones too: run
// at the scales 1, 1.25, 1.5, 1.75 and 2 (QT_SCALE_FACTOR, see CMakeLists.txt). A press comes at a
// whole device pixel of the window, as an X server gives it; QTest offers whole device-independent
// pixels only, so the press goes to the window as the platform's event would, and the window
// hands it to the widget under it.

#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <cmath>

#include "fenster_fixture.h"

namespace {

using Feldwahl = Fenstertest;

// At each inner edge of the board (between cells k and k + 1, k = 1 to 8, across and down), the
// first device pixel at or past the edge picks cell k + 1 and the last one before it cell k; the
// other coordinate stays in the middle of cell 5.
TEST_F(Feldwahl, JedeKanteTrenntDieZellenAufsPixel) {
    QWindow* Fenster = F->windowHandle();
    const double dpr = Fenster->devicePixelRatio();
    Zeichenflaeche* Bild = F->Elemente().Bild;
    std::pair<int, int> Gewaehlt{0, 0};
    Bild->Bei_Maustaste = [&](Qt::MouseButton, double x, double y) {
        Gewaehlt = F->Brettbild().Feld_unter(x, y);
    };
    const QPointF Ecke = Bild->mapTo(F.get(), QPointF(0, 0));
    const double Zelle = Bild->width() / 9.0;
    const auto Druecken = [&](double px, double py) {
        Gewaehlt = {0, 0};
        const QPointF Ort(px / dpr, py / dpr);  // a device pixel, as Qt's platform turns it
        const QPointF Global = Fenster->mapToGlobal(Ort);
        QMouseEvent Druck(QEvent::MouseButtonPress, Ort, Ort, Global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Fenster, &Druck);
        QMouseEvent Los(QEvent::MouseButtonRelease, Ort, Ort, Global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(Fenster, &Los);
        return Gewaehlt;
    };
    const double Mitte_x = std::floor((Ecke.x() + 4.5 * Zelle) * dpr);
    const double Mitte_y = std::floor((Ecke.y() + 4.5 * Zelle) * dpr);
    for (int k = 1; k <= 8; ++k) {
        const double Kante_x = std::ceil((Ecke.x() + k * Zelle) * dpr - 1e-9);
        const double Kante_y = std::ceil((Ecke.y() + k * Zelle) * dpr - 1e-9);
        EXPECT_EQ(Druecken(Kante_x, Mitte_y), std::make_pair(5, k + 1))
            << "scale " << dpr << ", first pixel right of the edge after column " << k;
        EXPECT_EQ(Druecken(Mitte_x, Kante_y), std::make_pair(k + 1, 5))
            << "scale " << dpr << ", first pixel below the edge after row " << k;
        // And the last device pixel before the edge is still cell k.
        EXPECT_EQ(Druecken(Kante_x - 1, Mitte_y), std::make_pair(5, k))
            << "scale " << dpr << ", last pixel left of the edge after column " << k;
        EXPECT_EQ(Druecken(Mitte_x, Kante_y - 1), std::make_pair(k, 5))
            << "scale " << dpr << ", last pixel above the edge after row " << k;
    }
}

}  // namespace
