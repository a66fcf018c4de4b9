// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/bench_tisch.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/faustregel.h"
#include "engine/wertetafel.h"

int Steine(const Spielzustand& Z) {
    const Bitbrett b = Z.Feld_Spieler.Bits() | Z.Feld_Wuerfel.Bits();
    return std::popcount(static_cast<std::uint64_t>(b)) +
           std::popcount(static_cast<std::uint64_t>(b >> 64));
}

int Partie(std::uint64_t Saat, const Spieler& Wer,
           const std::function<bool(const Spielzustand&)>& Stop_bei) {
    Tisch T(Saat);
    T.S.Neues_Spiel();
    Spielausgang a = Spielausgang::offen;
    for (int n = 0;; ++n) {
        if ((a = T.S.Wuerfeln()) != Spielausgang::offen) break;
        if (Stop_bei && Stop_bei(T.Z)) return 2;
        const Zug z = Wer(T.Z, n);
        if ((a = T.S.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte)) != Spielausgang::offen) break;
        if (!z.Zweiter) std::abort();  // a move that does not end the game has two stones
        if ((a = T.S.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte)) != Spielausgang::offen)
            break;
        if (T.Z.Spieler) std::abort();  // a stone was refused
    }
    return a == Spielausgang::gewonnen ? 1 : a == Spielausgang::verloren ? -1 : 0;
}

// Another table than the advisor's own, from VARNEL_TAFEL, for the "table" row.
const Wertetafel* Eigene_Tafel() {
    static const Wertetafel* t = []() -> const Wertetafel* {
        const char* d = std::getenv("VARNEL_TAFEL");
        if (!d) return nullptr;
        static Wertetafel w;
        if (auto f = w.Laden(d)) {
            std::fprintf(stderr, "%s\n", f->c_str());
            std::exit(1);
        }
        return &w;
    }();
    return t;
}

// Settings of the "table" row from VARNEL_RAT, e.g. "v=16": v Vorausblick, s Simulieren (0 or
// 1), n Simulationen.
void Anpassen(Beratung& E) {
    E.Tafel = Eigene_Tafel();
    const char* t = std::getenv("VARNEL_RAT");
    if (!t) return;
    std::string s(t);
    for (std::size_t i = 0; i + 2 < s.size() + 1;) {
        const char k = s[i];
        const std::size_t j = s.find(' ', i);
        const std::string w =
            s.substr(i + 2, j == std::string::npos ? std::string::npos : j - i - 2);
        if (k == 'v') E.Vorausblick = std::atoi(w.c_str());
        if (k == 's') E.Simulieren = w == "1";
        if (k == 'n') E.Simulationen = std::atoi(w.c_str());
        if (j == std::string::npos) break;
        i = j + 1;
    }
}

Zug Nach_Faustregel(const Spielzustand& Z, int) {
    return Faustregel(Z);
}

Zug Zufallszug(const Spielzustand& Z, int n) {
    // Its own numbers, from the position, so that the dice stay the same as for the others.
    std::mt19937_64 g(Z.Feld_Spieler.Bits() ^ (Z.Feld_Wuerfel.Bits() >> 7) ^
                      static_cast<std::uint64_t>(n));
    auto Zufaellig = [&](const Spielzustand& S) {
        const std::vector<Zelle> e = Erlaubte_Steine(S);
        return e[g() % e.size()];
    };
    Zug z{Zufaellig(Z), std::nullopt};
    Spielzustand Nach = Z;
    Nach.Feld_Spieler.setzen(z.Erster.Zeile, z.Erster.Spalte);
    Nach.Zweiter_Zug = true;
    Nach.Zug1_Zeile = z.Erster.Zeile;
    Nach.Zug1_Spalte = z.Erster.Spalte;
    if (z.Erster.Zeile > 1) z.Zweiter = Zufaellig(Nach);
    return z;
}
