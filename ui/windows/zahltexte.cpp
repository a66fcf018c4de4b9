// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/zahltexte.h"

#include <cmath>

QString Zahltext(std::int64_t n) {
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

QString Dezimaltext(std::int64_t n) {
    return QString::number(n);
}

float Prozentwert(std::int32_t gewonnen, std::int32_t remis, std::int32_t Spiele) {
    // The score is formed in double (a draw is half a game) and only then taken to single
    // precision, as is the percentage.
    const float Punkte = static_cast<float>(gewonnen + remis / 2.0);
    const float Partien = static_cast<float>(Spiele);
    if (Spiele <= 0) return 0.0f;
    return 100.0f * Punkte / Partien;
}

QString Prozenttext(float Prozent, QChar Dezimalzeichen) {
    // A float times 100 is exact in double (24 + 7 bits), so the halfway test sees the
    // float's true value and not a rounding artefact of the multiplication.
    const double Hundertstel = std::round(static_cast<double>(Prozent) * 100.0);
    const double Betrag = std::fabs(Hundertstel);
    const auto Ganz = static_cast<long long>(std::floor(Betrag / 100.0));
    const auto Rest = static_cast<int>(Betrag - Ganz * 100.0);
    QString Text = Hundertstel < 0 ? QStringLiteral("-") : QString();
    if (Ganz > 0) Text += QString::number(Ganz);
    Text += Dezimalzeichen;
    Text += QStringLiteral("%1").arg(Rest, 2, 10, QLatin1Char('0'));
    return Text;
}
