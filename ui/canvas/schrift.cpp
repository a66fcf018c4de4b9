// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas/schrift.h"

#include <QGuiApplication>
#include <QScreen>

// The design gives sizes in points at 96 dpi; Qt turns points into pixels with the screen's
// logical dpi, so the point size is scaled by 96 / that dpi to land on the designed pixels.
double Punkte_fuer_96_dpi(double Punkte) {
    const QScreen* Bildschirm = QGuiApplication::primaryScreen();
    const double dpi = Bildschirm != nullptr ? Bildschirm->logicalDotsPerInchY() : 96.0;
    return Punkte * 96.0 / (dpi > 0 ? dpi : 96.0);
}

QFont Schrift(double Punkte, bool fett) {
    // Condensed: the plain face is too wide for several of the designed boxes (the credit box,
    // "gewonnen:", the English captions).
    QFont Ergebnis(QStringLiteral("DejaVu Sans Condensed"));
    Ergebnis.setPointSizeF(Punkte_fuer_96_dpi(Punkte));
    Ergebnis.setBold(fett);
    return Ergebnis;
}
