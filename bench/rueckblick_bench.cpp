// SPDX-License-Identifier: GPL-3.0-or-later
// The look back: how long a whole game takes to value, how long a what-if move, whether its
// advisor is the hint in every turn and never charges the hint's move, and how its costs compare
// with paired play-outs of their own.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "bench/bench_tisch.h"
#include "engine/bitbrett.h"
#include "engine/einschaetzung.h"
#include "engine/faustregel.h"
#include "engine/rueckblick.h"
#include "engine/vorausschau.h"
#include "engine/wertetafel.h"
#include "sitzung/partienverlauf.h"

namespace {

using Uhr = std::chrono::steady_clock;
double Sekunden_seit(Uhr::time_point a) {
    return std::chrono::duration<double>(Uhr::now() - a).count();
}

Spielverlauf Verlauf_spielen(std::uint64_t Saat, const Spieler& Wer) {
    Tisch T(Saat);
    Partienverlauf V;
    T.S.Verlauf_fuehren(&V);
    T.S.Neues_Spiel();
    for (int n = 0; !V.Letzte(); ++n) {
        if (T.S.Wuerfeln() != Spielausgang::offen) break;
        const Zug z = Wer(T.Z, n);
        if (T.S.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte) != Spielausgang::offen) break;
        if (z.Zweiter) T.S.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte);
    }
    return *V.Letzte();
}

// A player who plays for time: never a stone that ends the game, and of the rest the move the
// table rates least likely to lose. Its games last as long as the board lets them.
Zug Auf_Zeit(const Spielzustand& Z, int) {
    std::vector<Zugfolge> Zuege;
    Zuege_sammeln(Z.Feld_Spieler.Bits(), Z.Feld_Wuerfel.Bits(), -1, Zuege);
    const Wertetafel& T = *Wertetafel_des_Beraters();
    const Zugfolge* Bester = nullptr;
    float Am_wenigsten = 2;
    for (const Zugfolge& f : Zuege) {
        if (f.Ende != Spielausgang::offen) continue;
        const float v = T.Schaetzen(f.Rot, Z.Feld_Wuerfel.Bits()).Verlust;
        if (v < Am_wenigsten) Am_wenigsten = v, Bester = &f;
    }
    return Bester ? Zug_aus(*Bester) : Zug_aus(Zuege.front());
}

// The position of a turn as the hint sees it.
Spielzustand Stellung(const Spielrunde& r) {
    Spielzustand Z;
    Z.Feld_Spieler = r.Rot;
    Z.Feld_Wuerfel = Wurf_fallen_lassen(r).Blau;
    Z.Spieler = true;
    Z.Wurf = r.Wurf;
    Z.Reihenfolge = r.Reihenfolge;
    return Z;
}

Raster Raster_aus(Bitbrett b) {
    Raster r;
    for (int z = 1; z <= Brettgroesse; ++z)
        for (int s = 1; s <= Brettgroesse; ++s)
            if ((b >> Raster::Bit(z, s)) & 1U) r.setzen(z, s);
    return r;
}

// --- Speed ---------------------------------------------------------------------------------

// Wall time and the processor time of both threads: on a shared machine the wall time waits for
// the others, and the processor time, halved, is what two idle cores would take at best.
struct Zeit {
    double Wand, Rechnen;
};
Zeit Bewerten_und_messen(const std::vector<Spielrunde>& Runden) {
    const Wertetafel& T = *Wertetafel_des_Beraters();
    const auto a = Uhr::now();
    const std::clock_t c = std::clock();
    for (const Spielrunde& r : Runden) Runde_bewerten(T, r);
    return {Sekunden_seit(a), static_cast<double>(std::clock() - c) / CLOCKS_PER_SEC};
}

void Zeiten_drucken(const std::vector<Spielverlauf>& Lange) {
    std::printf("Valuing whole games (the hint's settings, two threads):\n");
    std::vector<Spielrunde> Zwanzig;
    for (const Spielverlauf& v : Lange) {
        const Zeit t = Bewerten_und_messen(v.Runden);
        std::printf("  a game of %2zu turns: %.2f s (processor %.2f s)\n", v.Runden.size(), t.Wand,
                    t.Rechnen);
        for (const Spielrunde& r : v.Runden)
            if (Zwanzig.size() < 20) Zwanzig.push_back(r);
    }
    const Zeit t = Bewerten_und_messen(Zwanzig);
    std::printf("  20 real turns, the longest games' in a row: %.2f s (processor %.2f s)\n", t.Wand,
                t.Rechnen);
}

void Was_waere_messen(const Spielverlauf& v) {
    const Wertetafel& T = *Wertetafel_des_Beraters();
    std::vector<double> ms;
    for (const Spielrunde& r : v.Runden) {
        const std::optional<Rundenwertung> w = Runde_bewerten(T, r);
        if (!w || w->Wurf_beendete) continue;
        const Spielzustand Z = Stellung(r);
        std::vector<Zugfolge> Zuege;
        Zuege_sammeln(Z.Feld_Spieler.Bits(), Z.Feld_Wuerfel.Bits(), -1, Zuege);
        for (const Zugfolge& f : Zuege) {
            const Zug z = Zug_aus(f);
            for (const Zug& Frage : {z, Zug{z.Erster, std::nullopt}}) {
                const auto a = Uhr::now();
                if (Zug_bewerten(T, r, *w, Frage)) ms.push_back(1000 * Sekunden_seit(a));
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) return;
    std::printf(
        "What-if: %zu moves (pairs and single stones) of a %zu-turn game: median %.1f ms, "
        "slowest %.1f ms\n",
        ms.size(), v.Runden.size(), ms[ms.size() / 2], ms.back());
}

// --- One advisor ---------------------------------------------------------------------------

// Each turn's advisor against the hint asked afresh on one thread, and the hint's move played.
void Uebereinstimmung_drucken(const std::vector<Spielverlauf>& Spiele) {
    const Wertetafel& T = *Wertetafel_des_Beraters();
    int Runden = 0, Gleich = 0, Gleiche_Chancen = 0, Wie_der_Tipp = 0;
    double Hoechste_Kosten = 0, Hoechste_Differenz = 0;
    for (const Spielverlauf& v : Spiele)
        for (Spielrunde r : v.Runden) {
            const std::optional<Rundenwertung> w = Runde_bewerten(T, r);
            if (!w || w->Wurf_beendete) continue;
            Beratung E = Beratung_des_Tipps();
            E.Faeden = 1;
            const Rat Tipp = Berater_fragen(Stellung(r), E);
            ++Runden;
            Gleich += Tipp.Vorschlag == w->Rat;
            Gleiche_Chancen += w->Nach_dem_Rat == Aussicht{Tipp.Gewinn, Tipp.Remis, Tipp.Verlust};
            r.Steine = {Tipp.Vorschlag.Erster};
            if (Tipp.Vorschlag.Zweiter) r.Steine.push_back(*Tipp.Vorschlag.Zweiter);
            const std::optional<Rundenwertung> Gefolgt = Runde_bewerten(T, r);
            if (!Gefolgt) continue;
            Wie_der_Tipp += Gefolgt->Bewertung == Urteil::wie_der_Tipp;
            Hoechste_Kosten = std::max<double>(Hoechste_Kosten, Gefolgt->Kosten);
            Hoechste_Differenz = std::max(Hoechste_Differenz, Gefolgt->Differenz);
        }
    std::printf(
        "One advisor over %d turns: the look back's advisor's move is the hint's in %d, "
        "with the same chances in %d;\n  the hint's move played: \"as the hint\" in %d, "
        "largest cost charged %.0f points (largest difference %.2f)\n",
        Runden, Gleich, Gleiche_Chancen, Wie_der_Tipp, Hoechste_Kosten, Hoechste_Differenz);
}

// --- Calibration ---------------------------------------------------------------------------

// Plays from a board on which a throw is due to the end; the score: won 1, drawn 1/2, lost 0.
// Gierig: the table's best move without looking ahead; else the rule of thumb.
double Ausspielen(Bitbrett Rot, Bitbrett Blau, bool Gierig, std::uint64_t Saat) {
    const Wertetafel& T = *Wertetafel_des_Beraters();
    Saat_Zufall Zufall(Saat);
    auto Wert = [](Spielausgang e) {
        return e == Spielausgang::gewonnen ? 1.0 : e == Spielausgang::remis ? 0.5 : 0.0;
    };
    for (;;) {
        std::array<std::uint8_t, 3> Wurf{};
        for (int d = 1; d <= 3; ++d)
            Wurf[static_cast<std::size_t>(d - 1)] = static_cast<std::uint8_t>(
                Wuerfel_Zahl(d, 1 + static_cast<int>(Zufall.Ziehen() * 6)));
        if (const Spielausgang e = Abwerfen(Rot, Blau, Wurf); e != Spielausgang::offen)
            return Wert(e);
        Spielausgang Ende = Spielausgang::offen;
        if (Gierig) {
            Bester_Zug(T, Rot, Blau, &Rot, &Ende, true);
        } else {
            Spielzustand Z;
            Z.Feld_Spieler = Raster_aus(Rot);
            Z.Feld_Wuerfel = Raster_aus(Blau);
            Z.Spieler = true;
            const std::optional<Zugfolge> f = Zugfolge_von(Z, Faustregel(Z));
            Ende = f->Ende;
            Rot = f->Rot;
        }
        if (Ende != Spielausgang::offen) return Wert(Ende);
    }
}

// The advisor's points less the player's by paired play-outs, both policies, n games each, and the
// standard error of that mean.
std::pair<double, double> Ausgespielt(const Spielzustand& Z, const Zugfolge& Rat,
                                      const Zugfolge& Spieler, int n, std::uint64_t Grundsaat) {
    const Bitbrett Blau = Z.Feld_Wuerfel.Bits();
    std::atomic<int> Naechstes{0};
    std::array<double, 2> Summe{}, Quadrate{};
    auto Arbeiten = [&](std::size_t f) {
        for (int k; (k = Naechstes.fetch_add(1)) < 2 * n;) {
            const std::uint64_t Saat = Mischen(Grundsaat + static_cast<std::uint64_t>(k / 2));
            auto Punkte = [&](const Zugfolge& z) {
                if (z.Ende != Spielausgang::offen) return Endaussicht(z.Ende).Punkte() / 100;
                return Ausspielen(z.Rot, Blau, k % 2 == 0, Saat);
            };
            const double d = Punkte(Rat) - Punkte(Spieler);
            Summe[f] += d;
            Quadrate[f] += d * d;
        }
    };
    {
        std::jthread Zweiter(Arbeiten, std::size_t{1});
        Arbeiten(0);
    }
    const double m = 2.0 * n, Mittel = (Summe[0] + Summe[1]) / m;
    const double Varianz = (Quadrate[0] + Quadrate[1]) / m - Mittel * Mittel;
    return {100 * Mittel, 100 * std::sqrt(std::max(0.0, Varianz) / m)};
}

void Eichung_drucken(const std::vector<Spielverlauf>& Spiele, int Stichproben, int n) {
    const Wertetafel& T = *Wertetafel_des_Beraters();
    std::vector<std::pair<double, double>> xy;  // look back, play-outs
    double Fehler = 0;                          // the play-outs' own, squared, summed
    for (std::size_t i = 0; i < Spiele.size() && static_cast<int>(xy.size()) < Stichproben; ++i)
        for (const Spielrunde& r : Spiele[i].Runden) {
            const std::optional<Rundenwertung> w = Runde_bewerten(T, r);
            if (!w || !w->Gespielt || w->Bewertung == Urteil::wie_der_Tipp) continue;
            const Spielzustand Z = Stellung(r);
            const Zugfolge Rat = *Zugfolge_von(Z, w->Rat), Sp = *Zugfolge_von(Z, *w->Gespielt);
            const auto [d, f] = Ausgespielt(Z, Rat, Sp, n, Mischen(i * 977 + xy.size()));
            xy.emplace_back(w->Differenz, d);
            Fehler += f * f;
            if (static_cast<int>(xy.size()) >= Stichproben) break;
        }
    const double m = static_cast<double>(xy.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : xy) sx += x, sy += y, sxx += x * x, sxy += x * y;
    const double Steigung = (m * sxy - sx * sy) / (m * sxx - sx * sx);
    const double Achse = (sy - Steigung * sx) / m;
    double Rest = 0;
    for (const auto& [x, y] : xy) Rest += std::pow(y - (Achse + Steigung * x), 2);
    std::printf(
        "Costs against paired play-outs (%d games a move, half by the rule of thumb, "
        "half by the table without look ahead) over %zu turns:\n  play-outs = %.2f + %.3f "
        "x look back; spread about the line %.1f points, of it the play-outs' own error "
        "%.1f;\n  the valuation's noise so %.1f points (the look back takes %.0f)\n",
        2 * n, xy.size(), Achse, Steigung, std::sqrt(Rest / std::max(1.0, m - 2)),
        std::sqrt(Fehler / m), std::sqrt(std::max(0.0, Rest / std::max(1.0, m - 2) - Fehler / m)),
        Grundrauschen);
}

}  // namespace

// Games by a player who plays for time (the longest the board allows) and by the rule of thumb
// and a random player (weak, so that many of their moves differ from the hint's).
int Rueckblick(int Partien) {
    if (Wertetafel_des_Beraters() == nullptr) return 1;
    std::vector<Spielverlauf> Lang, Schwach;
    for (int k = 1; k <= Partien; ++k) {
        Lang.push_back(Verlauf_spielen(static_cast<std::uint64_t>(k), Auf_Zeit));
        Schwach.push_back(Verlauf_spielen(static_cast<std::uint64_t>(k),
                                          k % 2 ? Spieler(Nach_Faustregel) : Spieler(Zufallszug)));
    }
    std::sort(Lang.begin(), Lang.end(),
              [](const auto& a, const auto& b) { return a.Runden.size() > b.Runden.size(); });
    std::printf(
        "The longest of %d games played for time: %zu turns (a turn drops three blue "
        "stones and sets two red; row 1 ends the game).\n\n",
        Partien, Lang.front().Runden.size());
    Lang.resize(std::min<std::size_t>(Lang.size(), 3));
    Zeiten_drucken(Lang);
    Was_waere_messen(Lang.front());
    std::printf("\n");
    Uebereinstimmung_drucken(Lang);
    Uebereinstimmung_drucken(std::vector<Spielverlauf>(
        Schwach.begin(), Schwach.begin() + std::min<std::ptrdiff_t>(Partien, 16)));
    std::printf("\n");
    Eichung_drucken(Schwach, 80, 1500);
    return 0;
}
