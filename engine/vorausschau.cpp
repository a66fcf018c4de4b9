// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/vorausschau.h"

#include <algorithm>
#include <map>

#include "engine/wuerfel.h"

namespace {

inline constexpr Bitbrett Oberste_Zeile = Zeilenmaske(1);

bool Fuenf(Bitbrett Rot, int Bit) {
    return Vollendet(Fuenfer, Rot, Bit);
}

}  // namespace

// Inverse of Raster::Bit, with ten bits per row: bit 37 gives row 37 / 10 + 1 = 4 and column 37 %
// 10 + 1 = 8, and Raster::Bit(4, 8) is 37 again.
Zelle Zelle_aus_Bit(int Bit) {
    return {Bit / 10 + 1, Bit % 10 + 1};
}

const std::vector<Wurfmenge>& Wurfmengen() {
    // Built on the first call and kept. Each of the 6 x 6 x 6 faces is turned into its three
    // numbers by Wuerfel_Zahl and then sorted, so faces that differ only in order count toward one
    // entry; the map hands the sets out in ascending order.
    static const std::vector<Wurfmenge> Mengen = [] {
        std::map<std::array<std::uint8_t, 3>, int> Zaehler;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                for (int c = 1; c <= 6; ++c) {
                    std::array<std::uint8_t, 3> s = {static_cast<std::uint8_t>(Wuerfel_Zahl(1, a)),
                                                     static_cast<std::uint8_t>(Wuerfel_Zahl(2, b)),
                                                     static_cast<std::uint8_t>(Wuerfel_Zahl(3, c))};
                    std::sort(s.begin(), s.end());
                    ++Zaehler[s];
                }
        std::vector<Wurfmenge> v;
        for (const auto& [s, n] : Zaehler) v.push_back({s, n});
        return v;
    }();
    return Mengen;
}

// Stones fall in the order of Spalten, each onto the board the earlier ones left; a column with no
// room (Fallzeile 0) takes nothing. Neu holds only this throw's stones.
Spielausgang Abwerfen(Bitbrett Rot, Bitbrett& Blau, const std::array<std::uint8_t, 3>& Spalten) {
    Bitbrett Neu = 0;
    for (std::uint8_t s : Spalten) {
        const int Zeile = Fallzeile(Rot | Blau, s);
        if (Zeile == 0) continue;
        const Bitbrett Stein = Eins << Raster::Bit(Zeile, s);
        Blau |= Stein;
        Neu |= Stein;
    }
    // Before the throw no four stood: any new one runs through a new stone.
    for (Bitbrett b = Neu; b != 0; b &= b - 1) {
        const int Bit = Niedrigstes_Bit(b);
        // Vierer lists, for each bit, the masks of four cells through it; a mask with no cell
        // outside Blau is a completed four.
        for (int i = 0; i < Vierer.Anzahl[Bit]; ++i)
            if ((Vierer.Masken[Bit][i] & ~Blau) == 0) return Spielausgang::verloren;
    }
    // Row 1 is tested only after the fours, so a throw that both makes four and reaches row 1 is
    // lost, not drawn.
    return (Blau & Oberste_Zeile) != 0 ? Spielausgang::remis : Spielausgang::offen;
}

void Zuege_sammeln(Bitbrett Rot, Bitbrett Blau, int Erster_gesetzt, std::vector<Zugfolge>& Zuege) {
    Zuege.clear();
    const Bitbrett Belegt = Rot | Blau;
    // Five is tested first, so a stone in row 1 that completes five wins rather than draws.
    auto Ende_von = [](Bitbrett R, int Bit) {
        if (Fuenf(R, Bit)) return Spielausgang::gewonnen;
        return Bit < 10 ? Spielausgang::remis : Spielausgang::offen;
    };
    if (Erster_gesetzt >= 0) {
        // The second stone may go on any settable cell except those that Verbotene_Nachbarn
        // forbids beside the first.
        const Bitbrett Frei = Setzbar(Belegt) & ~Verbotene_Nachbarn(Eins << Erster_gesetzt);
        for (Bitbrett b = Frei; b != 0; b &= b - 1) {
            const int Bit = Niedrigstes_Bit(b);
            Zuege.push_back({Bit, -1, Ende_von(Rot, Bit), Rot | (Eins << Bit)});
        }
        return;
    }
    const Bitbrett Frei = Setzbar(Belegt);
    Bitbrett Endet_allein = 0;
    for (Bitbrett b = Frei; b != 0; b &= b - 1) {
        const int Bit = Niedrigstes_Bit(b);
        const Spielausgang e = Ende_von(Rot, Bit);
        if (e != Spielausgang::offen) {
            Endet_allein |= Eins << Bit;
            Zuege.push_back({Bit, -1, e, Rot | (Eins << Bit)});
        }
    }
    // A stone that ends the game alone never starts a pair; pairs start only from the remaining
    // free cells.
    for (Bitbrett b = Frei & ~Endet_allein; b != 0; b &= b - 1) {
        const int a = Niedrigstes_Bit(b);
        const Bitbrett Ra = Rot | (Eins << a);
        const Bitbrett Frei2 = Setzbar(Belegt | (Eins << a)) & ~Verbotene_Nachbarn(Eins << a);
        for (Bitbrett c = Frei2; c != 0; c &= c - 1) {
            const int z = Niedrigstes_Bit(c);
            // {z, a} leads where {a, z} does, unless z ends the game alone: then it comes second.
            const bool Beide_offen = ((Frei >> z) & 1U) != 0 && ((Endet_allein >> z) & 1U) == 0;
            // A z that became settable only once a was set is not in Frei, so such a pair is kept
            // in its single order.
            if (Beide_offen && z < a) continue;
            Zuege.push_back({a, z, Ende_von(Ra, z), Ra | (Eins << z)});
        }
    }
}

Chancen Zugchancen(const Wertetafel& Tafel, const Zugfolge& z, Bitbrett Blau) {
    if (z.Ende != Spielausgang::offen) return Endchancen(z.Ende);
    return Tafel.Schaetzen(z.Rot, Blau);
}

// Before any pair is looked at, a single winning stone is searched over every settable cell and
// returned at once, with Rot_danach left at Rot.
Chancen Bester_Zug(const Wertetafel& Tafel, Bitbrett Rot, Bitbrett Blau, Bitbrett* Rot_danach,
                   Spielausgang* Ende, bool Geeicht, bool Ganz_lesen) {
    auto Wert = [&](Chancen c) { return Geeicht ? Tafel.Geeicht(c).Wert() : c.Wert(); };
    const Bitbrett Belegt = Rot | Blau;
    const Bitbrett Frei = Setzbar(Belegt);
    // A stone that wins is the best there is.
    for (Bitbrett b = Frei; b != 0; b &= b - 1) {
        if (Fuenf(Rot, Niedrigstes_Bit(b))) {
            if (Ende) *Ende = Spielausgang::gewonnen;
            if (Rot_danach) *Rot_danach = Rot;
            return Endchancen(Spielausgang::gewonnen);
        }
    }
    Chancen Beste{0, 0};  // a stone in row 1 draws; where none is possible this is beaten below
    bool Gefunden = false;
    Spielausgang Bestes_Ende = Spielausgang::remis;
    Bitbrett Bestes_Rot = Rot;
    // A stone in row 1 ends the game drawn: better than any move the table rates below even.
    const auto Remis_erwaegen = [&] {
        // Keeps an earlier move whose value is at least 0; otherwise the draw replaces it. A pair
        // found later can still beat the draw.
        if (Gefunden && Wert(Beste) >= 0) return;
        Beste = {0, 0};
        Gefunden = true;
        Bestes_Ende = Spielausgang::remis;
        Bestes_Rot = Rot;
    };
    const Brettbewertung Bewertung(Tafel, Rot, Blau);
    for (Bitbrett b = Frei; b != 0; b &= b - 1) {
        const int a = Niedrigstes_Bit(b);
        // A first stone in row 1 ends the game drawn at once, so it gets no second stone.
        if (a < 10) {
            Remis_erwaegen();
            continue;
        }
        const Bitbrett Ra = Rot | (Eins << a);
        const Bitbrett Frei2 = Setzbar(Belegt | (Eins << a)) & ~Verbotene_Nachbarn(Eins << a);
        for (Bitbrett c = Frei2; c != 0; c &= c - 1) {
            const int z = Niedrigstes_Bit(c);
            if (Fuenf(Ra, z)) {
                if (Ende) *Ende = Spielausgang::gewonnen;
                if (Rot_danach) *Rot_danach = Rot;
                return Endchancen(Spielausgang::gewonnen);
            }
            if (z < 10) {
                Remis_erwaegen();
                continue;
            }
            // Pairs are halved as in Zuege_sammeln; winning single stones have already returned,
            // so there is no need to test for them here.
            if (((Frei >> z) & 1U) != 0 && z < a) continue;
            const Bitbrett R2 = Ra | (Eins << z);
            const Chancen c2 = Ganz_lesen ? Tafel.Schaetzen(R2, Blau) : Bewertung.Mit(a, z);
            // The comparison is strictly greater, so of equal values the pair found first, with
            // the lowest bits, stays.
            if (!Gefunden || Wert(c2) > Wert(Beste)) {
                Beste = c2;
                Gefunden = true;
                Bestes_Ende = Spielausgang::offen;
                Bestes_Rot = R2;
            }
        }
    }
    // With no settable cell at all, the answer is {0, 0} with remis, and Rot is unchanged.
    if (Ende) *Ende = Bestes_Ende;
    if (Rot_danach) *Rot_danach = Bestes_Rot;
    return Beste;
}

Chancen Vorausschauen(const Wertetafel& Tafel, Bitbrett Rot, Bitbrett Blau) {
    double g = 0, v = 0;
    for (const Wurfmenge& w : Wurfmengen()) {
        Bitbrett B = Blau;
        Chancen c;
        const Spielausgang e = Abwerfen(Rot, B, w.Spalten);
        if (e != Spielausgang::offen)
            c = Endchancen(e);
        else
            c = Bester_Zug(Tafel, Rot, B, nullptr, nullptr, true);
        // Each set counts by its weight; its chances are clamped to 0..1 first and the sums are
        // divided by 216, so a set of weight 6 adds 6/216 of its clamped chances.
        g += w.Gewicht * static_cast<double>(std::clamp(c.Gewinn, 0.0F, 1.0F));
        v += w.Gewicht * static_cast<double>(std::clamp(c.Verlust, 0.0F, 1.0F));
    }
    return {static_cast<float>(g / Wurfgewicht_gesamt), static_cast<float>(v / Wurfgewicht_gesamt)};
}
