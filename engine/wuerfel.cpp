// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/wuerfel.h"

#include <chrono>

Uhr_Zufall::Uhr_Zufall()
    : Saat_Zufall(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

double Saat_Zufall::Ziehen() {
    // The top 53 bits as a fraction: exactly uniform on [0, 1) and never 1, which
    // std::generate_canonical does not promise.
    m_stand += 0x9E3779B97F4A7C15ULL;
    return static_cast<double>(Mischen(m_stand) >> 11) * 0x1.0p-53;
}

void Wuerfel_werfen(Spielzustand& Zustand, Zufallsquelle& Zufall) {
    // Scales a draw in [0, 1) to a whole number from 1 to Anzahl.
    auto Ganz = [&](int Anzahl) { return static_cast<int>(Anzahl * Zufall.Ziehen()) + 1; };

    const int k1 = Ganz(3);
    int k2 = Ganz(3);
    while (k2 == k1) k2 = Ganz(3);
    // The die left over, since 1 + 2 + 3 = 6: k1 = 2 and k2 = 3 give k3 = 1.
    const int k3 = 6 - k1 - k2;
    const int s1 = Ganz(6);
    const int s2 = Ganz(6);
    const int s3 = Ganz(6);

    // Die k_i shows face s_i, so Wurf lists the numbers in the order the dice were drawn, and
    // Reihenfolge keeps that order.
    Zustand.Wurf = {{Wuerfel_Zahl(k1, s1), Wuerfel_Zahl(k2, s2), Wuerfel_Zahl(k3, s3)}};
    Zustand.Reihenfolge = {{static_cast<std::int16_t>(k1), static_cast<std::int16_t>(k2),
                            static_cast<std::int16_t>(k3)}};
}
