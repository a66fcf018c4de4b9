// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/warum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/bitbrett.h"
#include "engine/vorausschau.h"

namespace {

// A red line one move builds to four and the other does not counts as much as this many points:
// it wins only if the dice leave its fifth cell and the next turn can reach it.
constexpr double Gewicht_Rot_vier = 8;
constexpr double Gewicht_Rot_fuenf = 100;

constexpr Bitbrett Oberste = Zeilenmaske(1);

bool Drin(Bitbrett b, int Bit) {
    return ((b >> Bit) & 1U) != 0;
}

int Hoehe(Bitbrett Belegt, int Spalte) {
    int h = 0;
    for (int z = Brettgroesse; z >= 1 && Drin(Belegt, Raster::Bit(z, Spalte)); --z) ++h;
    return h;
}

// The line of a window named and laid out as the board's line search draws it.
Grund Linie(const Fenster& f, Grundart Art) {
    Grund g;
    g.Art = Art;
    const int dz = (f.Zeile2 > f.Zeile1) - (f.Zeile2 < f.Zeile1);
    const int ds = (f.Spalte2 > f.Spalte1) - (f.Spalte2 < f.Spalte1);
    const int n = std::max(std::abs(f.Zeile2 - f.Zeile1), std::abs(f.Spalte2 - f.Spalte1)) + 1;
    for (int t = 0; t < n; ++t) g.Zellen.push_back({f.Zeile1 + t * dz, f.Spalte1 + t * ds});
    g.Lage = dz == 0   ? Linienlage::Zeile
             : ds == 0 ? Linienlage::Spalte
             : dz > 0  ? Linienlage::Diagonale_fallend
                       : Linienlage::Diagonale_steigend;
    g.Nummer = g.Lage == Linienlage::Zeile ? f.Zeile1 : f.Spalte1;
    return g;
}

// Free cells of a window, and the dice's numbers that fill them: a column named as often as it
// needs stones to reach the highest of them.
void Offen_und_Zahlen(Grund& g, Bitbrett Belegt) {
    std::array<int, 10> Bedarf{};
    for (const Zelle& c : g.Zellen) {
        if (Drin(Belegt, Raster::Bit(c.Zeile, c.Spalte))) continue;
        g.Offen.push_back(c);
        const int Noetig = Brettgroesse - Hoehe(Belegt, c.Spalte) - c.Zeile + 1;
        auto& b = Bedarf[static_cast<std::size_t>(c.Spalte)];
        b = std::max(b, Noetig);
    }
    for (int s = 1; s <= Brettgroesse; ++s)
        for (int k = 0; k < Bedarf[static_cast<std::size_t>(s)]; ++k) g.Zahlen.push_back(s);
}

// The chance of one throw for each of the windows given, and for reaching row 1, on a board
// where the next throw is due: each window completed blue, row 1 reached without a four.
struct Wurfchancen {
    std::vector<double> Fenster;
    double Oben = 0;
};
Wurfchancen Chancen_eines_Wurfs(Bitbrett Rot, Bitbrett Blau, const std::vector<Bitbrett>& Masken) {
    Wurfchancen c{std::vector<double>(Masken.size(), 0.0), 0};
    for (const Wurfmenge& w : Wurfmengen()) {
        Bitbrett B = Blau;
        const Spielausgang e = Abwerfen(Rot, B, w.Spalten);
        for (std::size_t i = 0; i < Masken.size(); ++i)
            if ((B & Masken[i]) == Masken[i]) c.Fenster[i] += w.Gewicht;
        if (e == Spielausgang::remis) c.Oben += w.Gewicht;
    }
    for (double& p : c.Fenster) p /= Wurfgewicht_gesamt;
    c.Oben /= Wurfgewicht_gesamt;
    return c;
}

// Blue windows a throw of three stones could complete on either board: no red stone, and at
// least one blue one.
std::vector<const Fenster*> Blaue_Kandidaten(Bitbrett Rot_a, Bitbrett Rot_b, Bitbrett Blau) {
    std::vector<const Fenster*> v;
    for (const Fenster& f : Fenster_in_Suchfolge<Blaue_Reihe>) {
        if ((f.Maske & Blau) == 0) continue;
        if ((f.Maske & Rot_a) != 0 && (f.Maske & Rot_b) != 0) continue;
        v.push_back(&f);
    }
    return v;
}

// The window of five a stone at Bit completes on red.
const Fenster* Fuenfer_durch(Bitbrett Rot_davor, int Bit) {
    for (const Fenster& f : Fenster_in_Suchfolge<Rote_Reihe>)
        if (Drin(f.Maske, Bit) && (f.Maske & ~Rot_davor) == (Eins << Bit)) return &f;
    return nullptr;
}

// Red windows of four stones whose fifth cell is free on Rot, not so on Anders.
const Fenster* Rote_Vier(Bitbrett Rot, Bitbrett Anders, Bitbrett Blau) {
    for (const Fenster& f : Fenster_in_Suchfolge<Rote_Reihe>) {
        if ((f.Maske & Blau) != 0 || Steinzahl(f.Maske & Rot) != 4) continue;
        if (Steinzahl(f.Maske & Anders) < 4) return &f;
    }
    return nullptr;
}

struct Brett {
    Bitbrett Rot;
    Spielausgang Ende;
    Grund_bei Bei;
};

void Besser_nehmen(Grund& Bester, Grund g) {
    if (g.Gewicht > Bester.Gewicht) Bester = std::move(g);
}

// A red five that one board has and the other not; the stone that made it is the one not on
// the other board.
void Rot_fuenf(const Brett& a, const Brett& b, Bitbrett Rot_vorher, Grund& Bester) {
    if (a.Ende != Spielausgang::gewonnen || b.Ende == Spielausgang::gewonnen) return;
    for (Bitbrett s = a.Rot & ~Rot_vorher; s != 0; s &= s - 1) {
        const int Bit = Niedrigstes_Bit(s);
        if (const Fenster* f = Fuenfer_durch(a.Rot & ~(Eins << Bit), Bit)) {
            Grund g = Linie(*f, Grundart::Rot_vollendet);
            g.Bei = a.Bei;
            g.Gewicht = Gewicht_Rot_fuenf;
            Besser_nehmen(Bester, std::move(g));
            return;
        }
    }
}

}  // namespace

Grund Grund_finden(const Zwei_Bretter& z) {
    const bool Gleich = z.Rot_Spieler == z.Rot_Rat && z.Ende_Spieler == z.Ende_Rat;
    const Brett A = Gleich ? Brett{z.Rot_vorher, Spielausgang::offen, Grund_bei::Vorher}
                           : Brett{z.Rot_Spieler, z.Ende_Spieler, Grund_bei::Spieler};
    const Brett B{z.Rot_Rat, z.Ende_Rat, Grund_bei::Rat};
    Grund Bester;
    Rot_fuenf(A, B, z.Rot_vorher, Bester);
    Rot_fuenf(B, A, z.Rot_vorher, Bester);

    // The next throw on each board; a board on which the game ended has none.
    const std::vector<const Fenster*> Kandidaten = Blaue_Kandidaten(A.Rot, B.Rot, z.Blau);
    std::vector<Bitbrett> Masken;
    for (const Fenster* f : Kandidaten) Masken.push_back(f->Maske);
    auto Wurf = [&](const Brett& x) {
        if (x.Ende != Spielausgang::offen) return Wurfchancen{std::vector<double>(Masken.size()), 0};
        return Chancen_eines_Wurfs(x.Rot, z.Blau, Masken);
    };
    const Wurfchancen ca = Wurf(A), cb = Wurf(B);
    for (std::size_t i = 0; i < Kandidaten.size(); ++i) {
        const bool A_schlimmer = ca.Fenster[i] >= cb.Fenster[i];
        const Brett& x = A_schlimmer ? A : B;
        Grund g = Linie(*Kandidaten[i], Grundart::Blau_droht);
        g.Bei = x.Bei;
        g.Chance = A_schlimmer ? ca.Fenster[i] : cb.Fenster[i];
        g.Chance_anders = A_schlimmer ? cb.Fenster[i] : ca.Fenster[i];
        g.Gewicht = 100 * (g.Chance - g.Chance_anders);
        Offen_und_Zahlen(g, x.Rot | z.Blau);
        Besser_nehmen(Bester, std::move(g));
    }
    if (ca.Oben != cb.Oben) {
        const bool A_schlimmer = ca.Oben > cb.Oben;
        const Brett& x = A_schlimmer ? A : B;
        Grund g;
        g.Art = Grundart::Oberste_Zeile;
        g.Bei = x.Bei;
        g.Chance = A_schlimmer ? ca.Oben : cb.Oben;
        g.Chance_anders = A_schlimmer ? cb.Oben : ca.Oben;
        g.Gewicht = 50 * (g.Chance - g.Chance_anders);
        const Bitbrett Belegt = x.Rot | z.Blau;
        for (int s = 1; s <= Brettgroesse; ++s)
            if (Hoehe(Belegt, s) >= Brettgroesse - 3 && !Drin(Belegt, Raster::Bit(1, s)))
                g.Offen.push_back({1, s});
        Besser_nehmen(Bester, std::move(g));
    }
    for (const Brett* x : {&A, &B}) {
        const Brett& y = x == &A ? B : A;
        if (x->Bei == Grund_bei::Vorher || x->Ende != Spielausgang::offen) continue;
        if (const Fenster* f = Rote_Vier(x->Rot, y.Ende == Spielausgang::offen ? y.Rot : x->Rot,
                                         z.Blau)) {
            Grund g = Linie(*f, Grundart::Rot_baut);
            g.Bei = x->Bei;
            g.Gewicht = Gewicht_Rot_vier;
            Offen_und_Zahlen(g, x->Rot | z.Blau);
            g.Zahlen.clear();
            Besser_nehmen(Bester, std::move(g));
        }
    }
    return Bester;
}

Grund Grund_des_Wurfs(Bitbrett Rot, Bitbrett Blau_vorher, const Dreier& Wurf) {
    Bitbrett Blau = Blau_vorher;
    const std::array<std::uint8_t, 3> Spalten = {static_cast<std::uint8_t>(Wurf(1)),
                                                 static_cast<std::uint8_t>(Wurf(2)),
                                                 static_cast<std::uint8_t>(Wurf(3))};
    const Spielausgang e = Abwerfen(Rot, Blau, Spalten);
    const Bitbrett Neu = Blau & ~Blau_vorher;
    Grund g;
    if (e == Spielausgang::verloren) {
        for (const Fenster& f : Fenster_in_Suchfolge<Blaue_Reihe>) {
            if ((f.Maske & Blau) != f.Maske || (f.Maske & Neu) == 0) continue;
            g = Linie(f, Grundart::Wurf_Vierer);
            for (const Zelle& c : g.Zellen)
                if (Drin(Neu, Raster::Bit(c.Zeile, c.Spalte))) {
                    g.Offen.push_back(c);
                    g.Zahlen.push_back(c.Spalte);
                }
            std::sort(g.Zahlen.begin(), g.Zahlen.end());
            g.Chance = Chancen_eines_Wurfs(Rot, Blau_vorher, {f.Maske}).Fenster[0];
            break;
        }
    } else if (e == Spielausgang::remis) {
        g.Art = Grundart::Wurf_Remis;
        for (int s = 1; s <= Brettgroesse; ++s)
            if (Drin(Neu & Oberste, Raster::Bit(1, s))) {
                g.Offen.push_back({1, s});
                g.Zahlen.push_back(s);
            }
        g.Chance = Chancen_eines_Wurfs(Rot, Blau_vorher, {}).Oben;
    }
    g.Bei = Grund_bei::Wurf;
    g.Gewicht = 100;
    return g;
}
