// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/tippmarken.h"

#include <QPainter>
#include <algorithm>

// The radius is 0.4 of the cell's width less half the pen, so the ring's outer edge is at 0.4; a
// 50-pixel cell with a 3-pixel pen gives radius 18.5. The number's font is 45% of the cell's
// height, at least 1 pixel. Save and restore leave the painter as it was.
void Tippmarke_zeichnen(QPainter& Maler, const QRectF& Zelle, double Breite, int Nummer) {
    const double Radius = Zelle.width() * 0.4 - Breite / 2;
    Maler.save();
    Maler.setRenderHint(QPainter::Antialiasing);
    Maler.setPen(QPen(Auflagefarbe::Tipp, Breite));
    Maler.setBrush(Qt::NoBrush);
    Maler.drawEllipse(Zelle.center(), Radius, Radius);
    if (Nummer > 0) {
        QFont Schrift = Maler.font();
        Schrift.setPixelSize(std::max(1, static_cast<int>(Zelle.height() * 0.45)));
        Schrift.setBold(true);
        Maler.setFont(Schrift);
        Maler.drawText(Zelle, Qt::AlignCenter, QString::number(Nummer));
    }
    Maler.restore();
}
