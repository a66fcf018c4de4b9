// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/wuerfelanzeige.h"

#include <span>
#include <utility>

#include "engine/wuerfel.h"
#include "ui/canvas/farben.h"

namespace {

using Auge = std::pair<int, int>;  // offset (dx, dy) of one pip from the face's reference point

// Pips of each face, in drawing order; 8 and 9 are a 3 x 3 grid with pitch 8.
constexpr Auge Augen_1[] = {{25, 25}};
constexpr Auge Augen_2[] = {{20, 20}, {30, 30}};
constexpr Auge Augen_3[] = {{20, 28}, {25, 20}, {30, 28}};
constexpr Auge Augen_4[] = {{25, 17}, {17, 25}, {25, 33}, {33, 25}};
constexpr Auge Augen_5[] = {{25, 17}, {17, 25}, {25, 25}, {33, 25}, {25, 33}};
constexpr Auge Augen_6[] = {{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 33}, {33, 29}};
constexpr Auge Augen_7[] = {{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 25}, {33, 29}, {25, 33}};
constexpr Auge Augen_8[] = {{17, 17}, {25, 17}, {33, 17}, {17, 25},
                            {33, 25}, {17, 33}, {25, 33}, {33, 33}};
constexpr Auge Augen_9[] = {{17, 17}, {25, 17}, {33, 17}, {17, 25}, {25, 25},
                            {33, 25}, {17, 33}, {25, 33}, {33, 33}};
// Indexed by the face's number, with an empty entry 0 so that Augen[Zahl] needs no offset;
// Augen_zeichnen keeps Zahl within 1..9 before indexing.
constexpr std::span<const Auge> Augen[] = {{},      Augen_1, Augen_2, Augen_3, Augen_4,
                                           Augen_5, Augen_6, Augen_7, Augen_8, Augen_9};
static_assert(std::size(Augen_9) == 9 && std::size(Augen_8) == 8);

// The top left corner of face j (1 to 3).
constexpr double Flaeche_x(int j) {
    // Faces lie Augenabstand apart: j = 3 gives 250 + 40 * 2 = 330.
    return Wuerfelanzeige::Augenfeld.x() + Wuerfelanzeige::Augenabstand * (j - 1);
}
constexpr double Flaechen_y = Wuerfelanzeige::Augenfeld.y();
// The histogram's baseline; at Einheit_je_Wurf pixels a count, ten counts reach y = 160, the top
// of the axis and grid.
constexpr double Grundlinie = 260;
constexpr double Einheit_je_Wurf = 10;
constexpr int Bar_Grenze = 10;  // a counter past this starts again from 0

const QColor Zahlbalken{149, 149, 0};
const QColor Paschbalken{149, 0, 149};
const QColor Rasterlinie{14, 0, 14};
const QColor Markierung{255, 0, 255};

}  // namespace

bool Wuerfelanzeige::Dunkel() const {
    // The dark scheme is recognised by the window's background being Palette_1; Hintergrund then
    // erases in that colour, otherwise in Gruen.
    return m_fenster.Hintergrundfarbe() == Farbe::Palette_1;
}

QColor Wuerfelanzeige::Hintergrund() const {
    return Dunkel() ? Farbe::Palette_1 : Farbe::Gruen;
}

void Wuerfelanzeige::Augen_zeichnen(int Zahl, double x, double y, const QColor& Farbe) {
    m_fenster.setStiftbreite(1);
    // A number outside 1..9 draws nothing, though the pen width is already set.
    if (Zahl < 1 || Zahl > 9) return;
    // Each pip is a circle of radius 2: face 2 at (250, 330) has pips at (270, 350) and (280,
    // 360).
    for (const auto& [dx, dy] : Augen[Zahl]) m_fenster.Kreis(x + dx, y + dy, 2, Farbe);
}

void Wuerfelanzeige::Achse_beschriften() {
    m_fenster.setSchreibmarke_x(12);
    m_fenster.setSchreibmarke_y(262);
    for (int n = 1; n <= 9; ++n) m_fenster.Zahl_schreiben(n);
}

void Wuerfelanzeige::Wurf_zeigen(const Dreier& Reihenfolge, const Dreier& Wurf, double L) {
    Augen_wechseln(Wurf);
    // Pasch gives 0 when no number came twice, and then no doubles count or marker is added.
    const int Pasch_Zahl = Pasch(Wurf);
    Wertquadrate_zeichnen(Reihenfolge, Wurf);
    // Counted before Histogramm_zeichnen, so the bars already include this throw; the face numbers
    // index the arrays directly.
    for (int j = 1; j <= 3; ++j) ++Zahl_Anzahl[static_cast<std::size_t>(Wurf(j))];
    if (Pasch_Zahl != 0) ++Pasch_Anzahl[static_cast<std::size_t>(Pasch_Zahl)];
    Achse_beschriften();
    Histogramm_zeichnen();
    Markierungen_zeichnen(Wurf, Pasch_Zahl, L);
}

void Wuerfelanzeige::Augen_wechseln(const Dreier& Wurf) {
    // The previous faces are erased by drawing them again in the background colour.
    const QColor Loeschfarbe = Hintergrund();
    const QColor Augenfarbe = Dunkel() ? Farbe::Gruen : Farbe::Palette_5;
    // Erased before drawing, so a pip that the old and new faces share stays; Wurf_alt must then
    // take this throw, or the next erase misses these faces.
    for (int j = 1; j <= 3; ++j) Augen_zeichnen(Wurf_alt(j), Flaeche_x(j), Flaechen_y, Loeschfarbe);
    for (int j = 1; j <= 3; ++j) Augen_zeichnen(Wurf(j), Flaeche_x(j), Flaechen_y, Augenfarbe);
    Wurf_alt = Wurf;
}

void Wuerfelanzeige::Wertquadrate_zeichnen(const Dreier& Reihenfolge, const Dreier& Wurf) {
    // From the die's place on the diagonal to the number's; they accumulate.
    m_fenster.setStiftbreite(4);
    const int w1 = Wurf(1), w2 = Wurf(2), w3 = Wurf(3);
    const int k1 = Reihenfolge(1), k2 = Reihenfolge(2), k3 = Reihenfolge(3);
    // A die at place 2 showing 5 spans (30, 30) to (80, 80); the second and third squares start 10
    // and 20 further along and end 10 and 20 short.
    m_fenster.Rechteck(10 * (k1 + 1), 10 * (k1 + 1), 10 * w1 + 30, 10 * w1 + 30, Farbe::Rot);
    m_fenster.Rechteck(10 * (k2 + 2), 10 * (k2 + 2), 10 * w2 + 20, 10 * w2 + 20, Farbe::Gruen);
    m_fenster.Rechteck(10 * (k3 + 3), 10 * (k3 + 3), 10 * w3 + 10, 10 * w3 + 10, Farbe::Blau);
}

void Wuerfelanzeige::Histogramm_zeichnen() {
    const QColor Loeschfarbe = Hintergrund();
    m_fenster.setStiftbreite(3);
    auto Balken = [&](double x, int Anzahl, const QColor& Farbe) {
        m_fenster.Linie(x, Grundlinie, x, Grundlinie - Einheit_je_Wurf * Anzahl, Farbe);
    };
    for (std::size_t i = 1; i <= 9; ++i) {
        // Number i's bar at 16 i + 3, its doubles bar beside it at 16 i + 6: i = 9 gives 147 and
        // 150.
        const double a = 16.0 * i + 3, b = 16.0 * i + 6;
        // The 11th count of a number erases its bar at that full height (up to y = 150) and
        // restarts from 0, so nothing is drawn for it this throw.
        if (Zahl_Anzahl[i] > Bar_Grenze) {
            Balken(a, Zahl_Anzahl[i], Loeschfarbe);
            Zahl_Anzahl[i] = 0;
        }
        if (Pasch_Anzahl[i] > Bar_Grenze) {
            Balken(b, Pasch_Anzahl[i], Loeschfarbe);
            Pasch_Anzahl[i] = 0;
        }
        // Counts only grow between resets, so the bar drawn at its new height covers the shorter
        // one before it.
        if (Zahl_Anzahl[i] > 0) Balken(a, Zahl_Anzahl[i], Zahlbalken);
        if (Pasch_Anzahl[i] > 0) Balken(b, Pasch_Anzahl[i], Paschbalken);
    }

    m_fenster.Linie(7, Grundlinie, 7, 160, Farbe::Schwarz);
    m_fenster.setStiftbreite(1);
    const QColor Strichfarbe = Dunkel() ? Farbe::Gruen : Farbe::Palette_1;
    for (int i = 1; i <= 10; ++i) {
        // Grid lines from y = 250 up to 160, each with a short tick from x 7 to 14 in the scheme's
        // colour.
        const double y = Grundlinie - 10 * i;
        m_fenster.Linie(7, y, 150, y, Rasterlinie);
        m_fenster.Linie(7, y, 14, y, Strichfarbe);
    }
    // The baseline in the background colour trims the feet of the bars and of the axis.
    m_fenster.setStiftbreite(3);
    m_fenster.Linie(7, Grundlinie, 150, Grundlinie, Loeschfarbe);
}

void Wuerfelanzeige::Markierungen_zeichnen(const Dreier& Wurf, int Pasch_Zahl, double L) {
    const QColor Loeschfarbe = Hintergrund();
    // Over column c, from x = 33 c + L - 26 to 33 c + L - 6.
    auto Marke = [&](int c, double y, const QColor& Farbe) {
        m_fenster.Rechteck(Markenabstand * c + L - 26, y, Markenabstand * c + L - 6, y + 5, Farbe);
    };
    m_fenster.setStiftbreite(2);
    // All nine columns are cleared at both heights, since the previous throw's columns are not
    // kept here.
    for (int c = 1; c <= 9; ++c) {
        Marke(c, 25, Loeschfarbe);
        Marke(c, 15, Loeschfarbe);
    }
    for (int j = 1; j <= 3; ++j) {
        // A number thrown twice is marked twice at the same place; with L = 100, column 1 spans x
        // 107 to 127.
        Marke(Wurf(j), 25, Markierung);
        // The doubles marker once, right after the first throw marker.
        if (j == 1 && Pasch_Zahl != 0) Marke(Pasch_Zahl, 15, Markierung);
    }
}
