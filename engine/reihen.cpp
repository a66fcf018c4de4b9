// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reihen.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/bitbrett.h"

namespace {

static_assert(Fenster_in_Suchfolge<Rote_Reihe>.size() == 140 &&
              Fenster_in_Suchfolge<Blaue_Reihe>.size() == 180);

// Whether any window of length n is full, without regard to order: the stones that start a
// full run in a direction survive n - 1 ANDs with the board shifted by that direction's step.
// The unused bit after each row keeps runs from wrapping past the right edge.
template <int n>
constexpr bool Irgendeine_Reihe(Bitbrett b) {
    Bitbrett Gefunden = 0;
    for (const auto& [dz, ds] : Richtungen) {
        const int Schritt = 10 * dz + ds;
        Bitbrett Lauf = b;
        for (int t = 1; t < n; ++t) Lauf &= Schritt > 0 ? b >> (Schritt * t) : b << (-Schritt * t);
        Gefunden |= Lauf;
    }
    return Gefunden != 0;
}

// The quick test and the ordered windows agree on every board: each window passes the quick
// test, and each run of n cells that the quick test can find is one of the windows.
template <int n>
constexpr bool Schnelltest_passt() {
    constexpr auto& Folge = Fenster_in_Suchfolge<n>;
    for (const Fenster& f : Folge) {
        if (!Irgendeine_Reihe<n>(f.Maske)) return false;
    }
    for (const auto& [dz, ds] : Richtungen) {
        const int Schritt = 10 * dz + ds;
        for (int Bit = 0; Bit < 128; ++Bit) {
            Bitbrett Lauf = 0;
            bool Auf_dem_Brett = true;
            for (int t = 0; t < n; ++t) {
                const int b = Bit + Schritt * t;
                Auf_dem_Brett = Auf_dem_Brett && b >= 0 && b < 128 && ((Ganzes_Brett >> b) & 1U);
                if (Auf_dem_Brett) Lauf |= Eins << b;
            }
            if (Auf_dem_Brett && std::find_if(Folge.begin(), Folge.end(), [&](const Fenster& f) {
                                     return f.Maske == Lauf;
                                 }) == Folge.end())
                return false;
        }
    }
    return true;
}
static_assert(Schnelltest_passt<Rote_Reihe>() && Schnelltest_passt<Blaue_Reihe>());

template <int n>
bool Reihen_pruefen(const Raster& Feld, Spielanzeige& Anzeige) {
    const Bitbrett b = Feld.Bits();
    // Most boards hold no line at all; they need no walk through the ordered windows.
    if (!Irgendeine_Reihe<n>(b)) return false;
    bool Gefunden = false;
    for (const Fenster& f : Fenster_in_Suchfolge<n>) {
        if ((b & f.Maske) == f.Maske) {
            Anzeige.Reihe_zeichnen(f.Zeile1, f.Spalte1, f.Zeile2, f.Spalte2);
            Gefunden = true;
        }
    }
    return Gefunden;
}

}  // namespace

bool Fuenfer_pruefen(const Spielzustand& Zustand, Spielanzeige& Anzeige) {
    return Reihen_pruefen<Rote_Reihe>(Zustand.Feld_Spieler, Anzeige);
}

bool Vierer_pruefen(const Spielzustand& Zustand, Spielanzeige& Anzeige) {
    return Reihen_pruefen<Blaue_Reihe>(Zustand.Feld_Wuerfel, Anzeige);
}
