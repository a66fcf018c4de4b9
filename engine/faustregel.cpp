// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/faustregel.h"

#include <array>
#include <cassert>
#include <cstddef>

#include "engine/bitbrett.h"

namespace {

Zelle Zelle_von(int Bit) {
    return {Bit / 10 + 1, Bit % 10 + 1};
}
Bitbrett Bit_von(Zelle z) {
    return Eins << Raster::Bit(z.Zeile, z.Spalte);
}

// Weights, in points. The dice hit a given column in 11 of 36 throws, so a blue line of four
// that lacks only a cell the dice can reach next loses about one game in three: blocking it
// outweighs everything but a win, and so does not opening one by raising the column beneath it.

constexpr std::array<int, 4> Angriff = {0, 2, 12, 40};  // by red stones already in a free five
constexpr int Vierer_mit_offener_Luecke = 150;          // red four whose gap the next turn can take
constexpr int Zwei_offene_Luecken = 25;                 // red three whose two gaps lie open
constexpr std::array<int, 4> Abwehr = {0, 2, 5, 2000};  // by blue stones in a free four
constexpr int Blaue_Zwei_erreichbar = 20;  // blue two whose other gap one throw can fill as well
constexpr int Fuetterung = 1500;           // the cell above becomes a blue four's last gap
constexpr int Remis_durch_Stein = 5000;    // a stone in row 1 ends the game drawn

struct Brettlage {
    Bitbrett Rot;
    Bitbrett Blau;
    Bitbrett Frei;  // where a stone may go now
};

// The points of a red stone at Bit.
int Wert(const Brettlage& L, int Bit) {
    const Bitbrett Feld = Eins << Bit;
    const Bitbrett Belegt_danach = L.Rot | L.Blau | Feld;
    // Next turn's open cells, ignoring what the dice drop meanwhile.
    const Bitbrett Frei_danach = Setzbar(Belegt_danach);
    int w = 0;

    for (int i = 0; i < Fuenfer.Anzahl[Bit]; ++i) {
        const Bitbrett f = Fuenfer.Masken[Bit][i];
        if ((f & L.Blau) != 0) continue;
        const int r = Steinzahl(f & L.Rot);
        w += Angriff[static_cast<std::size_t>(r)];
        const Bitbrett Luecken = f & ~L.Rot & ~Feld;
        if (r == 3 && (Luecken & ~Frei_danach) == 0) w += Vierer_mit_offener_Luecke;
        if (r == 2 && (Luecken & ~Frei_danach) == 0) w += Zwei_offene_Luecken;
    }
    for (int i = 0; i < Vierer.Anzahl[Bit]; ++i) {
        const Bitbrett v = Vierer.Masken[Bit][i];
        if ((v & L.Rot) != 0) continue;
        const int b = Steinzahl(v & L.Blau);
        w += Abwehr[static_cast<std::size_t>(b)];
        // The other gap is open now, or sits right above this one (a double fills both).
        const Bitbrett Andere = v & ~L.Blau & ~Feld;
        if (b == 2 && (Andere & ~(L.Frei | (Feld >> 10))) == 0) w += Blaue_Zwei_erreichbar;
    }

    if (Bit < 10) return w - Remis_durch_Stein;
    const int Darueber = Bit - 10;
    if (Vollendet(Vierer, L.Blau, Darueber)) w -= Fuetterung;
    // A red four waiting for that cell: the next turn may take it.
    if (Vollendet(Fuenfer, L.Rot, Darueber)) w += Vierer_mit_offener_Luecke;
    return w;
}

// The best cell of Frei by the rule of thumb: a winning one first, else the most points; ties go
// to the lowest bit, so the choice is deterministic.
int Stein_waehlen(const Brettlage& L) {
    for (Bitbrett b = L.Frei; b != 0; b &= b - 1) {
        const int Bit = Niedrigstes_Bit(b);
        if (Vollendet(Fuenfer, L.Rot, Bit)) return Bit;
    }
    int Bestes = -1;
    int Bester_Wert = 0;
    for (Bitbrett b = L.Frei; b != 0; b &= b - 1) {
        const int Bit = Niedrigstes_Bit(b);
        const int w = Wert(L, Bit);
        if (Bestes < 0 || w > Bester_Wert) {
            Bestes = Bit;
            Bester_Wert = w;
        }
    }
    return Bestes;
}

// A red three whose two gaps are both open and do not touch along a row (in one column only one
// cell is ever open): the turn's two stones complete it.
std::optional<Zug> Gewinnpaar(Bitbrett Rot, Bitbrett Blau, Bitbrett Frei) {
    for (Bitbrett b = Frei; b != 0; b &= b - 1) {
        const int Bit = Niedrigstes_Bit(b);
        for (int i = 0; i < Fuenfer.Anzahl[Bit]; ++i) {
            const Bitbrett f = Fuenfer.Masken[Bit][i];
            if ((f & Blau) != 0) continue;
            const Bitbrett Luecken = f & ~Rot;
            if (Steinzahl(Luecken) != 2 || (Luecken & ~Frei) != 0) continue;
            const Bitbrett Andere = Luecken & ~(Eins << Bit);
            if ((Verbotene_Nachbarn(Eins << Bit) & Andere) != 0) continue;
            // A stone in row 1 ends the game at once: it must come second.
            const int Zweites = Niedrigstes_Bit(Andere);
            if (Bit < 10) return Zug{Zelle_von(Zweites), Zelle_von(Bit)};
            return Zug{Zelle_von(Bit), Zelle_von(Zweites)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Zelle> Erlaubte_Steine(const Spielzustand& Z) {
    std::vector<Zelle> Zellen;
    if (!Z.Spieler) return Zellen;
    Bitbrett Frei = Setzbar(Z.Feld_Spieler.Bits() | Z.Feld_Wuerfel.Bits());
    if (Z.Zweiter_Zug) Frei &= ~Verbotene_Nachbarn(Bit_von({Z.Zug1_Zeile, Z.Zug1_Spalte}));
    for (int s = 1; s <= Brettgroesse; ++s)
        for (int z = 1; z <= Brettgroesse; ++z)
            if ((Frei >> Raster::Bit(z, s)) & 1U) Zellen.push_back({z, s});
    return Zellen;
}

Zug Faustregel(const Spielzustand& Z) {
    assert(Z.Spieler);
    const Bitbrett Rot = Z.Feld_Spieler.Bits();
    const Bitbrett Blau = Z.Feld_Wuerfel.Bits();
    Bitbrett Frei = Setzbar(Rot | Blau);
    if (Z.Zweiter_Zug) {
        Frei &= ~Verbotene_Nachbarn(Bit_von({Z.Zug1_Zeile, Z.Zug1_Spalte}));
        return {Zelle_von(Stein_waehlen({Rot, Blau, Frei})), std::nullopt};
    }

    for (Bitbrett b = Frei; b != 0; b &= b - 1) {
        const int Bit = Niedrigstes_Bit(b);
        if (Vollendet(Fuenfer, Rot, Bit)) return {Zelle_von(Bit), std::nullopt};
    }
    if (auto Paar = Gewinnpaar(Rot, Blau, Frei)) return *Paar;

    const int Erstes = Stein_waehlen({Rot, Blau, Frei});
    // A stone in row 1 ends the game drawn; there is no second.
    if (Erstes < 10) return {Zelle_von(Erstes), std::nullopt};
    const Bitbrett Feld = Eins << Erstes;
    const Bitbrett Frei2 = Setzbar(Rot | Blau | Feld) & ~Verbotene_Nachbarn(Feld);
    return {Zelle_von(Erstes), Zelle_von(Stein_waehlen({Rot | Feld, Blau, Frei2}))};
}

// The rule of thumb's points for a move, by which the candidates are sifted before any game.
int Punkte(const Spielzustand& Z, const Zug& z) {
    const Bitbrett Rot = Z.Feld_Spieler.Bits();
    const Bitbrett Blau = Z.Feld_Wuerfel.Bits();
    const Bitbrett Erstes = Bit_von(z.Erster);
    int p = Wert({Rot, Blau, Setzbar(Rot | Blau)}, Raster::Bit(z.Erster.Zeile, z.Erster.Spalte));
    if (z.Zweiter)
        p += Wert({Rot | Erstes, Blau, Setzbar(Rot | Blau | Erstes)},
                  Raster::Bit(z.Zweiter->Zeile, z.Zweiter->Spalte));
    return p;
}
