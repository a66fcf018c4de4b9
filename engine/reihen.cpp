#include "engine/reihen.h"

#include <array>
#include <cstddef>

namespace {

struct Fenster {
    Bitbrett Maske;
    int Zeile1, Spalte1, Zeile2, Spalte2;  // the two cells reported for it
};

// Every window of length n, in the order the scan tests them:
//   pass 1, for i = 1..9: the horizontal windows of row i (left ends at columns 1..S), then the
//           vertical windows of column i (top ends at rows 1..S);
//   pass 2, for j = 1..S: the falling diagonals starting in row j (columns 1..S), then the
//           rising diagonals starting in column j (bottom ends at rows 9 down to n);
// with S = 10 - n. Each window is reported from its first cell to its last.
template <int n>
constexpr auto Fensterfolge() {
    constexpr int S = 10 - n;
    constexpr int m = n - 1;
    constexpr std::size_t Anzahl = 2 * 9 * S + 2 * S * S;
    std::array<Fenster, Anzahl> Folge{};
    std::size_t k = 0;
    auto Hinzu = [&](int z, int s, int dz, int ds) {
        Bitbrett Maske = 0;
        for (int t = 0; t <= m; ++t) Maske |= Bitbrett{1} << Raster::Bit(z + t * dz, s + t * ds);
        Folge[k++] = {Maske, z, s, z + m * dz, s + m * ds};
    };
    for (int i = 1; i <= 9; ++i) {
        for (int s = 1; s <= S; ++s) Hinzu(i, s, 0, 1);
        for (int z = 1; z <= S; ++z) Hinzu(z, i, 1, 0);
    }
    for (int j = 1; j <= S; ++j) {
        for (int s = 1; s <= S; ++s) Hinzu(j, s, 1, 1);
        for (int z = 9; z >= n; --z) Hinzu(z, j, -1, 1);
    }
    return Folge;
}

constexpr auto Fuenferfenster = Fensterfolge<5>();
constexpr auto Viererfenster = Fensterfolge<4>();
static_assert(Fuenferfenster.size() == 140 && Viererfenster.size() == 180);

// Whether any window of length n is full, without regard to order: the stones that start a
// full run in direction d survive n - 1 ANDs with the board shifted by d. The unused bit after
// each row keeps runs from wrapping past the right edge.
bool Irgendeine_Reihe(Bitbrett b, int n) {
    Bitbrett Waagerecht = b, Senkrecht = b, Fallend = b, Steigend = b;
    for (int t = 1; t < n; ++t) {
        Waagerecht &= b >> t;
        Senkrecht &= b >> (10 * t);
        Fallend &= b >> (11 * t);
        Steigend &= b << (9 * t);
    }
    return (Waagerecht | Senkrecht | Fallend | Steigend) != 0;
}

template <std::size_t N>
bool Durchsuchen(const std::array<Fenster, N>& Folge, Bitbrett b, Spielanzeige& Anzeige) {
    bool Gefunden = false;
    for (const Fenster& f : Folge) {
        if ((b & f.Maske) == f.Maske) {
            Anzeige.Reihe_zeichnen(f.Zeile1, f.Spalte1, f.Zeile2, f.Spalte2);
            Gefunden = true;
        }
    }
    return Gefunden;
}

bool Reihen_pruefen(const Raster& Feld, int Laenge, Spielanzeige& Anzeige) {
    const Bitbrett b = Feld.Bits();
    // Most boards hold no line at all; they need no walk through the ordered windows.
    if (!Irgendeine_Reihe(b, Laenge)) return false;
    return Laenge == 5 ? Durchsuchen(Fuenferfenster, b, Anzeige)
                       : Durchsuchen(Viererfenster, b, Anzeige);
}

}  // namespace

bool Fuenfer_pruefen(const Spielzustand& Zustand, Spielanzeige& Anzeige) {
    return Reihen_pruefen(Zustand.Feld_Spieler, 5, Anzeige);
}

bool Vierer_pruefen(const Spielzustand& Zustand, Spielanzeige& Anzeige) {
    return Reihen_pruefen(Zustand.Feld_Wuerfel, 4, Anzeige);
}
