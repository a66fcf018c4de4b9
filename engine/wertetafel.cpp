// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/wertetafel.h"

#include <algorithm>

namespace {

// A window's cell bit numbers in rising order, and the first entry of its group's table in the
// flat list of entries.
struct Fensterplan {
    std::array<std::uint8_t, 5> Zellen{};  // bits of the cells, the fifth unused for a four
    int Laenge = 0;
    std::uint32_t Anfang = 0;  // first entry of the window's group
};

// Gives each new (direction, first row) pair of n-cell windows Zellarten to the n entries, 3125
// for a five and 625 for a four, starting at Naechster. Naechster runs on across calls, so the
// blue groups follow the red ones.
template <int n>
void Gruppen_anlegen(std::vector<Fensterplan>& Plan, std::uint32_t& Naechster) {
    constexpr std::uint32_t Groesse = [] {
        std::uint32_t g = 1;
        for (int i = 0; i < n; ++i) g *= Zellarten;
        return g;
    }();
    // Groups by direction and first row, numbered as they first come up.
    std::array<std::array<int, 10>, 4> Gruppe{};
    for (auto& r : Gruppe) r.fill(-1);
    std::array<std::array<std::uint32_t, 10>, 4> Anfang{};
    for (const Fenster& f : Fenster_in_Suchfolge<n>) {
        const auto d = bitbrett_detail::Richtung_von(f);
        const auto z = static_cast<std::size_t>(f.Zeile1);
        if (Gruppe[d][z] < 0) {
            Gruppe[d][z] = 1;
            Anfang[d][z] = Naechster;
            Naechster += Groesse;
        }
        Fensterplan p;
        p.Laenge = n;
        p.Anfang = Anfang[d][z];
        int k = 0;
        for (Bitbrett b = f.Maske; b != 0; b &= b - 1)
            p.Zellen[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(Niedrigstes_Bit(b));
        Plan.push_back(p);
    }
}

struct Bauplan {
    std::vector<Fensterplan> Fenster;
    std::uint32_t Eintraege = 0;  // without the constants
};

// Built once on first use, with fives before fours, the order Merkmale counts windows in.
// Eintraege ends as the sum of all group sizes.
const Bauplan& Plan() {
    static const Bauplan p = [] {
        Bauplan b;
        Gruppen_anlegen<Rote_Reihe>(b.Fenster, b.Eintraege);
        Gruppen_anlegen<Blaue_Reihe>(b.Fenster, b.Eintraege);
        return b;
    }();
    return p;
}

// Per cell, the windows through it, as bits of a mask over all windows.
using Fenstermaske = std::array<std::uint64_t, (Fenster_je_Brett + 63) / 64>;
// Window i sits in word i / 64 at bit i % 64, so 320 windows take five words per cell.
const std::array<Fenstermaske, Bitzahl>& Fenster_durch_Zelle() {
    static const std::array<Fenstermaske, Bitzahl> a = [] {
        std::array<Fenstermaske, Bitzahl> m{};
        const auto& F = Plan().Fenster;
        for (std::size_t i = 0; i < F.size(); ++i)
            for (int j = 0; j < F[i].Laenge; ++j)
                m[F[i].Zellen[static_cast<std::size_t>(j)]][i / 64] |= std::uint64_t{1} << (i % 64);
        return m;
    }();
    return a;
}

// Reads the kinds as a base-5 number with the lowest cell as the lowest digit. A four whose kinds
// run 2, 0, 3, 4 from its first cell gives ((4 * 5 + 3) * 5 + 0) * 5 + 2 = 577 past its group's
// start.
std::uint32_t Index(const Fensterplan& p, const std::array<std::uint8_t, Bitzahl>& Zelle) {
    std::uint32_t k = 0;
    for (int j = p.Laenge - 1; j >= 0; --j)
        k = k * Zellarten + Zelle[p.Zellen[static_cast<std::size_t>(j)]];
    return p.Anfang + k;
}

// Later calls overwrite earlier ones, so callers set the weaker kinds first; cells never set stay
// 0, empty and out of reach.
void Setzen_je_Bit(Bitbrett b, std::uint8_t Art, std::array<std::uint8_t, Bitzahl>& Zelle) {
    for (; b != 0; b &= b - 1) Zelle[static_cast<std::size_t>(Niedrigstes_Bit(b))] = Art;
}

}  // namespace

Eichkurve::Eichkurve() {
    for (std::size_t i = 0; i < Punkte; ++i) x[i] = y[i] = static_cast<float>(i) / (Punkte - 1);
}

float Eichkurve::operator()(float p) const {
    // Beyond the points the curve runs on to (0, 0) and (1, 1): it keeps telling moves apart.
    auto Zwischen = [](float p, float x0, float y0, float x1, float y1) {
        // Equal x would divide by zero, so the later y is taken instead; p = 0 with x[0] = 0 gives
        // y[0].
        return x1 > x0 ? y0 + (p - x0) / (x1 - x0) * (y1 - y0) : y1;
    };
    if (p <= x[0]) return Zwischen(p, 0, 0, x[0], y[0]);
    // On the diagonal curve, p = 0.5 first lies below x[5] = 5/9 and comes back as 0.5 from the
    // segment that starts at x[4].
    for (std::size_t i = 1; i < Punkte; ++i)
        if (p < x[i]) return Zwischen(p, x[i - 1], y[i - 1], x[i], y[i]);
    return Zwischen(p, x[Punkte - 1], y[Punkte - 1], 1, 1);
}

std::size_t Wertetafel::Eintraege() {
    return Plan().Eintraege + 1;
}

Wertetafel::Wertetafel() : m_werte(2 * Eintraege(), 0.0F) {}

void Wertetafel::Merkmale_lesen(Bitbrett Rot, Bitbrett Blau, Merkmale& m) {
    const Bitbrett Belegt = Rot | Blau;
    const Bitbrett Offen = Setzbar(Belegt);
    // A shift by 10 is one row up, as in Mit. Kept to board cells that are empty, this marks the
    // cells one above a cell in reach.
    const Bitbrett Darueber = (Offen >> 10) & Ganzes_Brett & ~Belegt;
    std::array<std::uint8_t, Bitzahl> Zelle{};
    Setzen_je_Bit(Darueber, 1, Zelle);
    Setzen_je_Bit(Offen, 2, Zelle);
    Setzen_je_Bit(Rot, 3, Zelle);
    Setzen_je_Bit(Blau, 4, Zelle);
    const auto& F = Plan().Fenster;
    for (std::size_t i = 0; i < F.size(); ++i) m[i] = Index(F[i], Zelle);
}

// Reads every window once, as Merkmale_lesen does, but keeps the kinds and indices so that Mit
// redoes only the windows a move touches.
Brettbewertung::Brettbewertung(const Wertetafel& Tafel, Bitbrett Rot, Bitbrett Blau)
    : m_tafel(Tafel) {
    const Bitbrett Belegt = Rot | Blau;
    const Bitbrett Offen = Setzbar(Belegt);
    Setzen_je_Bit((Offen >> 10) & Ganzes_Brett & ~Belegt, 1, m_zelle);
    Setzen_je_Bit(Offen, 2, m_zelle);
    Setzen_je_Bit(Rot, 3, m_zelle);
    Setzen_je_Bit(Blau, 4, m_zelle);
    const auto& F = Plan().Fenster;
    for (std::size_t i = 0; i < F.size(); ++i) m_merkmale[i] = Index(F[i], m_zelle);
    const Chancen c = Tafel.Schaetzen(m_merkmale);
    m_gewinn = c.Gewinn;
    m_verlust = c.Verlust;
}

Chancen Brettbewertung::Mit(int a, int b) const {
    std::array<std::uint8_t, Bitzahl> Zelle = m_zelle;
    const auto& Durch = Fenster_durch_Zelle();
    Fenstermaske Neu{};
    auto Setzen = [&](int Bit) {
        // The stone, the cell above it now in reach, and the one above that one above a cell in
        // reach.
        for (int k = 0; k < 3 && Bit - 10 * k >= 0; ++k) {
            const auto c = static_cast<std::size_t>(Bit - 10 * k);
            Zelle[c] = static_cast<std::uint8_t>(3 - k);
            for (std::size_t w = 0; w < Neu.size(); ++w) Neu[w] |= Durch[c][w];
        }
    };
    Setzen(a);
    // Set after a, since b may rest on a: b's stone then overwrites the open kind a gave that
    // cell, where the other order would leave it open.
    if (b >= 0) Setzen(b);
    const auto& F = Plan().Fenster;
    const float* w = m_tafel.m_werte.data();
    float dg = 0, dv = 0;
    for (std::size_t k = 0; k < Neu.size(); ++k) {
        for (std::uint64_t r = Neu[k]; r != 0; r &= r - 1) {
            // Neu is a union, so a window through several changed cells counts once, moving the
            // sums by its new entry minus its old.
            const std::size_t i = 64 * k + static_cast<std::size_t>(std::countr_zero(r));
            const std::uint32_t Alt = m_merkmale[i], Jetzt = Index(F[i], Zelle);
            dg += w[2 * Jetzt] - w[2 * Alt];
            dv += w[2 * Jetzt + 1] - w[2 * Alt + 1];
        }
    }
    return {m_gewinn + dg, m_verlust + dv};
}

Chancen Wertetafel::Schaetzen(const Merkmale& m) const {
    const float* w = m_werte.data();
    const std::size_t Konstante = m_werte.size() - 2;
    float g = w[Konstante], v = w[Konstante + 1];
    for (std::uint32_t i : m) {
        g += w[2 * i];
        v += w[2 * i + 1];
    }
    return {g, v};
}

void Wertetafel::Lernen(const Merkmale& m, Chancen Ziel, float Schritt) {
    // All 321 terms, the constant and one per window, move by the same step, so a Schritt of 1/321
    // closes the error at once when no two windows read one entry.
    const Chancen Jetzt = Schaetzen(m);
    const float dg = Schritt * (Ziel.Gewinn - Jetzt.Gewinn);
    const float dv = Schritt * (Ziel.Verlust - Jetzt.Verlust);
    float* w = m_werte.data();
    const std::size_t Konstante = m_werte.size() - 2;
    w[Konstante] += dg;
    w[Konstante + 1] += dv;
    for (std::uint32_t i : m) {
        w[2 * i] += dg;
        w[2 * i + 1] += dv;
    }
}

Chancen Wertetafel::Geeicht(Chancen c) const {
    // Clamped first: the linear sum can leave 0 to 1, where the curves end.
    return {Gewinn_eichung(std::clamp(c.Gewinn, 0.0F, 1.0F)),
            Verlust_eichung(std::clamp(c.Verlust, 0.0F, 1.0F))};
}

Chancen Wertetafel::Tipp_geeicht(Chancen c) const {
    return {Tipp_gewinn_eichung(std::clamp(c.Gewinn, 0.0F, 1.0F)),
            Tipp_verlust_eichung(std::clamp(c.Verlust, 0.0F, 1.0F))};
}
