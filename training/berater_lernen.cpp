// SPDX-License-Identifier: GPL-3.0-or-later
// Learns the advisor's value table (engine/wertetafel.h) from games it plays against the dice.
//
//     berater_lernen PARTIEN SAAT DATEI      learns a table from nothing and writes it
//     berater_lernen eichen DATEI PARTIEN     measures the table's curves and writes them in
//     berater_lernen eichen_tipp DATEI PARTIEN the same for the hint's curves, on games by the
//                                             hint (simulated games, the table's chances)
//     berater_lernen pruefen DATEI            the share of 4,000 games the table wins on its own,
//                                             each move the best by the table (no look ahead)
//
// Temporal-difference learning on the boards after the player's move: each such board's value is
// moved towards the value of the board after the next move, or towards the end the throw between
// them made. The player always takes the move the table rates best (won minus lost); the dice
// give all the variety the games need. One thread, the dice from the seed and nothing else: the
// same arguments give the same file, byte for byte, on the same build.
//
// Every 100,000 games it plays 2,000 games on fixed dice without learning and prints the shares,
// so the progress can be followed.
//
// "eichen" plays games with the advisor itself (engine/berater.h) on that table, on dice of their
// own that the strength bench never throws, and notes every chance of winning and of losing it
// states for a move that does not end the game, beside how the game ended. Grouped by tenths
// and made to rise (pool adjacent violators), the groups' means correct the curves through
// which the advisor compares its moves and states its chances. As the curves change the play,
// it is run twice: once on the fresh table, once more on the curves of the first run. Two
// threads; each game's notes depend only on its number, so the curves do not depend on the
// threads either.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/berater.h"
#include "engine/vorausschau.h"
#include "engine/wertetafel.h"
#include "engine/wuerfel.h"

namespace {

// The 216 faces of the dice, each as its set of columns: a draw picks one.
std::array<std::array<std::uint8_t, 3>, 216> Wuerfe() {
    std::array<std::array<std::uint8_t, 3>, 216> w{};
    std::size_t k = 0;
    for (const Wurfmenge& m : Wurfmengen())
        for (int i = 0; i < m.Gewicht; ++i) w[k++] = m.Spalten;
    return w;
}

struct Ergebnis {
    int Gewonnen = 0, Remis = 0, Verloren = 0;
};

// One game from the empty board; learns on the way when Schritt is above 0.
Spielausgang Partie(Wertetafel& T, Saat_Zufall& Z, float Schritt) {
    static const auto Alle = Wuerfe();
    Bitbrett Rot = 0, Blau = 0;
    Merkmale Vorher;
    bool Hat_vorher = false;
    for (;;) {
        const auto& w = Alle[static_cast<std::size_t>(216 * Z.Ziehen())];
        const Spielausgang e = Abwerfen(Rot, Blau, w);
        if (e != Spielausgang::offen) {
            if (Hat_vorher && Schritt > 0) T.Lernen(Vorher, Endchancen(e), Schritt);
            return e;
        }
        Bitbrett Danach = Rot;
        Spielausgang Ende = Spielausgang::offen;
        const Chancen c = Bester_Zug(T, Rot, Blau, &Danach, &Ende, false, true);
        if (Hat_vorher && Schritt > 0) T.Lernen(Vorher, c, Schritt);
        if (Ende != Spielausgang::offen) return Ende;
        Rot = Danach;
        Wertetafel::Merkmale_lesen(Rot, Blau, Vorher);
        Hat_vorher = true;
    }
}

Ergebnis Pruefen(Wertetafel& T, int Partien) {
    Ergebnis E;
    for (int k = 1; k <= Partien; ++k) {
        Saat_Zufall Z(Mischen(static_cast<std::uint64_t>(k)));
        const Spielausgang a = Partie(T, Z, 0);
        (a == Spielausgang::gewonnen   ? E.Gewonnen
         : a == Spielausgang::verloren ? E.Verloren
                                       : E.Remis)++;
    }
    return E;
}

// --- Curves -----------------------------------------------------------------------------------

struct Notiz {
    float Gewinn, Verlust;  // as worked out, before any curve
};

Spielzustand Zustand_aus(Bitbrett Rot, Bitbrett Blau) {
    Spielzustand Z;
    for (Bitbrett b = Rot; b != 0; b &= b - 1) {
        const Zelle c = Zelle_aus_Bit(Niedrigstes_Bit(b));
        Z.Feld_Spieler.setzen(c.Zeile, c.Spalte);
    }
    for (Bitbrett b = Blau; b != 0; b &= b - 1) {
        const Zelle c = Zelle_aus_Bit(Niedrigstes_Bit(b));
        Z.Feld_Wuerfel.setzen(c.Zeile, c.Spalte);
    }
    Z.Spieler = true;
    return Z;
}

// One game by the advisor; the notes of its moves that do not end it.
Spielausgang Beratene_Partie(const Wertetafel& T, std::uint64_t Saat, std::vector<Notiz>& Notizen,
                             bool Tipp) {
    static const auto Alle = Wuerfe();
    Saat_Zufall Z(Saat);
    Bitbrett Rot = 0, Blau = 0;
    std::vector<Zugfolge> Zuege;
    for (;;) {
        const auto& w = Alle[static_cast<std::size_t>(216 * Z.Ziehen())];
        if (const Spielausgang e = Abwerfen(Rot, Blau, w); e != Spielausgang::offen) return e;
        Beratung E = Tipp ? Beratung_des_Tipps() : Beratung{};
        E.Tafel = &T;
        E.Faeden = 1;
        const Rat r = Berater_fragen(Zustand_aus(Rot, Blau), E);
        const int a = Raster::Bit(r.Vorschlag.Erster.Zeile, r.Vorschlag.Erster.Spalte);
        const int b = r.Vorschlag.Zweiter
                          ? Raster::Bit(r.Vorschlag.Zweiter->Zeile, r.Vorschlag.Zweiter->Spalte)
                          : -1;
        Zuege_sammeln(Rot, Blau, -1, Zuege);
        const auto f = std::find_if(Zuege.begin(), Zuege.end(), [&](const Zugfolge& z) {
            return (z.Erster == a && z.Zweiter == b) || (z.Erster == b && z.Zweiter == a);
        });
        if (f == Zuege.end()) std::abort();  // the advisor only advises moves there are
        if (f->Ende != Spielausgang::offen) return f->Ende;
        // The hint's curves are for the moves its simulated games chose.
        if (!Tipp || r.Simulationen > 0)
            Notizen.push_back({static_cast<float>(r.Gewinn), static_cast<float>(r.Verlust)});
        Rot = f->Rot;
    }
}

// Tenths of the notes against the share of their games that ended so, made to rise.
Eichkurve Kurve(const std::vector<std::pair<float, bool>>& Paare) {
    struct Gruppe {
        double Summe_x = 0, Treffer = 0, n = 0;
    };
    std::vector<Gruppe> g(10);
    for (const auto& [p, ja] : Paare) {
        Gruppe& z = g[static_cast<std::size_t>(std::clamp(static_cast<int>(p * 10), 0, 9))];
        z.Summe_x += p;
        z.Treffer += ja;
        z.n += 1;
    }
    // Too few notes say nothing about their tenth.
    std::erase_if(g, [](const Gruppe& z) { return z.n < 30; });
    struct Block {
        double x, y, n;
    };
    std::vector<Block> b;
    for (const Gruppe& z : g) {
        b.push_back({z.Summe_x / z.n, z.Treffer / z.n, z.n});
        while (b.size() >= 2 && b[b.size() - 2].y > b.back().y) {
            const Block r = b.back();
            b.pop_back();
            Block& l = b.back();
            const double n = l.n + r.n;
            l = {(l.x * l.n + r.x * r.n) / n, (l.y * l.n + r.y * r.n) / n, n};
        }
    }
    Eichkurve k;
    if (b.empty()) return k;
    for (std::size_t i = 0; i < Eichkurve::Punkte; ++i) {
        const Block& z = b[std::min(i, b.size() - 1)];
        k.x[i] = static_cast<float>(z.x);
        k.y[i] = static_cast<float>(z.y);
    }
    return k;
}

// First the old curve, then the new one: the new one's points moved back through the old one
// (which rises, so bisection finds where it reaches a value).
Eichkurve Nach(const Eichkurve& Alt, const Eichkurve& Neu) {
    Eichkurve k;
    for (std::size_t i = 0; i < Eichkurve::Punkte; ++i) {
        float lo = 0, hi = 1;
        for (int n = 0; n < 40; ++n) {
            const float m = (lo + hi) / 2;
            (Alt(m) < Neu.x[i] ? lo : hi) = m;
        }
        k.x[i] = hi;
        k.y[i] = Neu.y[i];
    }
    return k;
}

int Eichen(const char* Datei, int Partien, bool Tipp) {
    Wertetafel T;
    if (auto Fehler = T.Laden(Datei)) {
        std::fprintf(stderr, "%s\n", Fehler->c_str());
        return 1;
    }
    // The advisor plays and states through the curves the file holds (at first the line y = x):
    // they change which moves it takes. The notes are what it states; the new curves are the
    // old ones followed by what the notes are seen to be worth.
    Eichkurve& Gewinn_kurve = Tipp ? T.Tipp_gewinn_eichung : T.Gewinn_eichung;
    Eichkurve& Verlust_kurve = Tipp ? T.Tipp_verlust_eichung : T.Verlust_eichung;
    const Eichkurve Alt_Gewinn = Gewinn_kurve, Alt_Verlust = Verlust_kurve;
    std::vector<std::vector<Notiz>> Notizen(static_cast<std::size_t>(Partien));
    std::vector<Spielausgang> Enden(static_cast<std::size_t>(Partien));
    std::atomic<int> Naechste{0};
    auto Arbeiten = [&] {
        for (int k; (k = Naechste.fetch_add(1)) < Partien;) {
            const auto i = static_cast<std::size_t>(k);
            Enden[i] = Beratene_Partie(
                T, Mischen(0x45494348454EULL + static_cast<std::uint64_t>(k)), Notizen[i], Tipp);
        }
    };
    {
        std::jthread Zweiter(Arbeiten);
        Arbeiten();
    }
    std::vector<std::pair<float, bool>> Gewinne, Verluste;
    int Gewonnen = 0, Verloren = 0;
    for (std::size_t i = 0; i < Notizen.size(); ++i) {
        Gewonnen += Enden[i] == Spielausgang::gewonnen;
        Verloren += Enden[i] == Spielausgang::verloren;
        for (const Notiz& n : Notizen[i]) {
            Gewinne.emplace_back(n.Gewinn, Enden[i] == Spielausgang::gewonnen);
            Verluste.emplace_back(n.Verlust, Enden[i] == Spielausgang::verloren);
        }
    }
    Gewinn_kurve = Nach(Alt_Gewinn, Kurve(Gewinne));
    Verlust_kurve = Nach(Alt_Verlust, Kurve(Verluste));
    std::printf("%d games by the advisor: won %.1f%%, lost %.1f%%; %zu notes\n", Partien,
                100.0 * Gewonnen / Partien, 100.0 * Verloren / Partien, Gewinne.size());
    for (const auto* k : {&Gewinn_kurve, &Verlust_kurve}) {
        std::printf("%s:", k == &Gewinn_kurve ? "winning" : "losing");
        for (std::size_t i = 0; i < Eichkurve::Punkte; ++i)
            std::printf(" %.3f->%.3f", k->x[i], k->y[i]);
        std::printf("\n");
    }
    if (!T.Speichern(Datei)) {
        std::fprintf(stderr, "cannot write %s\n", Datei);
        return 1;
    }
    std::printf("%s: %zu entries, checksum %016llx\n", Datei, Wertetafel::Eintraege(),
                static_cast<unsigned long long>(T.Pruefsumme()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "eichen")
        return Eichen(argv[2], std::atoi(argv[3]), false);
    if (argc == 4 && std::string(argv[1]) == "eichen_tipp")
        return Eichen(argv[2], std::atoi(argv[3]), true);
    if (argc == 3 && std::string(argv[1]) == "pruefen") {
        Wertetafel T;
        if (auto Fehler = T.Laden(argv[2])) {
            std::fprintf(stderr, "%s\n", Fehler->c_str());
            return 1;
        }
        const Ergebnis E = Pruefen(T, 4000);
        std::printf("greedy by the table: won %.1f%%, drawn %.1f%%, lost %.1f%%\n",
                    E.Gewonnen / 40.0, E.Remis / 40.0, E.Verloren / 40.0);
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: berater_lernen PARTIEN SAAT DATEI\n"
                     "       berater_lernen eichen DATEI PARTIEN\n"
                     "       berater_lernen eichen_tipp DATEI PARTIEN\n"
                     "       berater_lernen pruefen DATEI\n");
        return 2;
    }
    const long Partien = std::atol(argv[1]);
    const std::uint64_t Saat = std::strtoull(argv[2], nullptr, 0);
    Wertetafel T;
    Saat_Zufall Z(Saat);
    // The step per entry: a whole board moves by the share below of its error, as every window
    // and the constant take the same step. Smaller towards the end, to settle.
    constexpr float Je_Brett[] = {0.05F, 0.02F, 0.008F};
    const auto Anfang = std::chrono::steady_clock::now();
    for (long k = 1; k <= Partien; ++k) {
        const float Anteil = static_cast<float>(k) / static_cast<float>(Partien);
        const float Schritt = (Anteil < 0.4F   ? Je_Brett[0]
                               : Anteil < 0.7F ? Je_Brett[1]
                                               : Je_Brett[2]) /
                              (Fenster_je_Brett + 1);
        Partie(T, Z, Schritt);
        if (k % 100000 == 0 || k == Partien) {
            const Ergebnis E = Pruefen(T, 2000);
            const double s =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - Anfang).count();
            std::printf("%ld games, %.0f s: won %.1f%%, drawn %.1f%%, lost %.1f%%\n", k, s,
                        E.Gewonnen / 20.0, E.Remis / 20.0, E.Verloren / 20.0);
            std::fflush(stdout);
        }
    }
    if (!T.Speichern(argv[3])) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("%s: %zu entries, checksum %016llx\n", argv[3], Wertetafel::Eintraege(),
                static_cast<unsigned long long>(T.Pruefsumme()));
    return 0;
}
