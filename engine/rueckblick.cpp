// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rueckblick.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/bitbrett.h"
#include "engine/verteilt.h"
#include "engine/vorausschau.h"
#include "engine/wertetafel.h"

namespace {

// The position of a turn as the hint saw it: the throw fallen, the first stone due.
Spielzustand Stellung(const Spielrunde& r, Bitbrett Blau) {
    Spielzustand Z;
    for (int z = 1; z <= Brettgroesse; ++z)
        for (int s = 1; s <= Brettgroesse; ++s) {
            if (r.Rot(z, s)) Z.Feld_Spieler.setzen(z, s);
            // Blau is the board after Abwerfen let the throw's stones fall, not Runde.Blau, so the
            // position is the one the first stone is set on.
            if ((Blau >> Raster::Bit(z, s)) & 1U) Z.Feld_Wuerfel.setzen(z, s);
        }
    // A stone is due, as Faustregel's assert and the advisor require.
    Z.Spieler = true;
    Z.Wurf = r.Wurf;
    Z.Reihenfolge = r.Reihenfolge;
    return Z;
}

// The player's stones as a move; nothing while the turn is not whole.
std::optional<Zugfolge> Gespielter_Zug(const Spielzustand& Z, const std::vector<Zelle>& Steine) {
    // An empty list means no stone was set, and more than two stones cannot be one turn; whether a
    // lone stone makes a whole move is left to Zugfolge_von.
    if (Steine.empty() || Steine.size() > 2) return std::nullopt;
    Zug z{Steine[0], std::nullopt};
    if (Steine.size() == 2) z.Zweiter = Steine[1];
    return Zugfolge_von(Z, z);
}

// A blue line the next throw completes more often than not, after the first move and not nearly
// so after the second: a loss in the making, shown whatever the noise.
bool Blaue_Vier_offen(const Grund& g) {
    // Chance 0.6 with Chance_anders 0.25 qualifies (0.25 < 0.3); with Chance_anders 0.35 it does
    // not.
    return g.Art == Grundart::Blau_droht && g.Bei == Grund_bei::Spieler && g.Chance >= 0.5 &&
           g.Chance_anders < g.Chance / 2;
}

struct Urteilsteile {
    double Differenz;
    Urteil Bewertung;
    int Kosten;
    bool Nie_verborgen;
};

Urteilsteile Urteilen(const Zugfolge& Rat, const Aussicht& Nach_dem_Rat, const Zugfolge& Gespielt,
                      const Aussicht& Nach_dem_Spieler, const Grund& Warum, double Rauschen) {
    // A player who set the advisor's own stones is never charged, whatever the chances say.
    if (Gleiche_Folge(Rat, Gespielt)) return {0, Urteil::wie_der_Tipp, 0, false};
    const double d = Nach_dem_Rat.Punkte() - Nach_dem_Spieler.Punkte();
    const bool Sieg_verpasst =
        Rat.Ende == Spielausgang::gewonnen && Gespielt.Ende != Spielausgang::gewonnen;
    // Never hidden only when the advisor's move is valued higher (d > 0): a move valued at or
    // above the advice is not charged even if it missed the advisor's win.
    const bool Nie = d > 0 && (Sieg_verpasst || Blaue_Vier_offen(Warum));
    const int Punkte = static_cast<int>(std::lround(d));
    // With Rauschen 3, d = 2.4 is about as good, d = 3.4 costs 3, and a never-hidden d = 0.3
    // rounds to 0 but is charged at least 1.
    if (Nie || (d > Rauschen && Punkte > 0)) return {d, Urteil::kostete, std::max(1, Punkte), Nie};
    if (d < -Rauschen) return {d, Urteil::besser, 0, false};
    return {d, Urteil::etwa_gleich, 0, false};
}

// The board before the move, then the player's resulting red stones and outcome, then the
// advisor's.
Zwei_Bretter Bretter(const Spielzustand& Z, const Zugfolge& Spieler, const Zugfolge& Rat) {
    return {Z.Feld_Wuerfel.Bits(), Z.Feld_Spieler.Bits(), Spieler.Rot, Spieler.Ende,
            Rat.Rot,               Rat.Ende};
}

// One stone that leaves the turn open, with the second stone the statement of chances values best
// beside it. Nothing when the engine would not take the stone.
std::optional<Zugfolge> Bester_zweiter_Stein(const Wertetafel& T, const Spielzustand& Z,
                                             const Zelle& Erster, Aussicht& Danach) {
    // The cell comes from outside; it is checked before Raster::Bit turns it into a bit index.
    if (Erster.Zeile < 1 || Erster.Zeile > Brettgroesse || Erster.Spalte < 1 ||
        Erster.Spalte > Brettgroesse)
        return std::nullopt;
    const Bitbrett Rot = Z.Feld_Spieler.Bits(), Blau = Z.Feld_Wuerfel.Bits();
    const int Bit = Raster::Bit(Erster.Zeile, Erster.Spalte);
    // Only the open cell at the top of its column can take the first stone.
    if (((Setzbar(Rot | Blau) >> Bit) & 1U) == 0) return std::nullopt;
    std::vector<Zugfolge> Zweite;
    Zuege_sammeln(Rot | (Eins << Bit), Blau, Bit, Zweite);
    std::optional<Zugfolge> Bester;
    for (const Zugfolge& z : Zweite) {
        // Each continuation's own first stone becomes this pair's second.
        const Zugfolge Paar{Bit, z.Erster, z.Ende, z.Rot};
        const Aussicht a = Zug_einschaetzen(T, Blau, Paar);
        // Ranked by Gewinn less Verlust, draws ignored; the first candidate is always taken, and
        // later ones only when strictly better, so the earliest wins a tie. With no candidate the
        // result is nothing and Danach is left as it was.
        if (!Bester || a.Gewinn - a.Verlust > Danach.Gewinn - Danach.Verlust) {
            Bester = Paar;
            Danach = a;
        }
    }
    return Bester;
}

}  // namespace

std::optional<Rundenwertung> Runde_bewerten(const Wertetafel& Tafel, const Spielrunde& Runde,
                                            std::stop_token Halt, int Faeden) {
    Beratung E = Beratung_des_Tipps();
    E.Tafel = &Tafel;
    E.Faeden = Faeden;
    return Runde_bewerten(Runde, E, std::move(Halt));
}

std::optional<Rundenwertung> Runde_bewerten(const Spielrunde& Runde, const Beratung& E,
                                            std::stop_token Halt) {
    const Wertetafel& T = *E.Tafel;
    Rundenwertung w;
    const Bitbrett Rot = Runde.Rot.Bits();
    Bitbrett Blau = Runde.Blau.Bits();
    const std::array<std::uint8_t, 3> Spalten = {static_cast<std::uint8_t>(Runde.Wurf(1)),
                                                 static_cast<std::uint8_t>(Runde.Wurf(2)),
                                                 static_cast<std::uint8_t>(Runde.Wurf(3))};
    // Abwerfen drops the three columns into Blau; when that ends the game, both chances are the
    // outcome itself.
    if (const Spielausgang e = Abwerfen(Rot, Blau, Spalten); e != Spielausgang::offen) {
        w.Wurf_beendete = true;
        w.Nach_dem_Spieler = w.Nach_dem_Rat = Endaussicht(e);
        // Runde.Blau is passed, the board before the throw fell.
        w.Warum = Grund_des_Wurfs(Rot, Runde.Blau.Bits(), Runde.Wurf);
        return w;
    }
    const Spielzustand Z = Stellung(Runde, Blau);
    const Rat r = Berater_fragen(Z, E, Halt);
    if (Halt.stop_requested() || !r.Gueltig) return std::nullopt;
    const std::optional<Zugfolge> Rat = Zugfolge_von(Z, r.Vorschlag);
    // Falls back to nothing instead of judging against an advice that cannot be replayed.
    if (!Rat) return std::nullopt;  // the advisor only advises stones the engine takes
    w.Rat = r.Vorschlag;
    w.Nach_dem_Rat = {r.Gewinn, r.Remis, r.Verlust};
    // Until a whole move is known the player's chances equal the advisor's, so the graph shows no
    // drop and Bewertung stays kein_Zug.
    w.Nach_dem_Spieler = w.Nach_dem_Rat;
    const std::optional<Zugfolge> Gespielt = Gespielter_Zug(Z, Runde.Steine);
    if (!Gespielt) {
        w.Warum = Grund_finden(Bretter(Z, *Rat, *Rat));
        return w;
    }
    w.Gespielt = Zug_aus(*Gespielt);
    w.Nach_dem_Spieler = Zug_einschaetzen(T, Blau, *Gespielt);
    w.Warum = Grund_finden(Bretter(Z, *Gespielt, *Rat));
    const Urteilsteile u =
        Urteilen(*Rat, w.Nach_dem_Rat, *Gespielt, w.Nach_dem_Spieler, w.Warum, w.Rauschen);
    w.Differenz = u.Differenz;
    w.Bewertung = u.Bewertung;
    w.Kosten = u.Kosten;
    w.Nie_verborgen = u.Nie_verborgen;
    return w;
}

std::optional<Zugwertung> Zug_bewerten(const Wertetafel& T, const Spielrunde& Runde,
                                       const Rundenwertung& Wertung, const Zug& Was_waere) {
    if (Wertung.Wurf_beendete) return std::nullopt;
    Bitbrett Blau = Runde.Blau.Bits();
    const std::array<std::uint8_t, 3> Spalten = {static_cast<std::uint8_t>(Runde.Wurf(1)),
                                                 static_cast<std::uint8_t>(Runde.Wurf(2)),
                                                 static_cast<std::uint8_t>(Runde.Wurf(3))};
    // The throw is dropped again on a copy of Blau, so the position matches the one Runde_bewerten
    // judged.
    if (Abwerfen(Runde.Rot.Bits(), Blau, Spalten) != Spielausgang::offen) return std::nullopt;
    const Spielzustand Z = Stellung(Runde, Blau);
    const std::optional<Zugfolge> Rat = Zugfolge_von(Z, Wertung.Rat);
    if (!Rat) return std::nullopt;

    Zugwertung w;
    std::optional<Zugfolge> f = Zugfolge_von(Z, Was_waere);
    // A lone stone that is no whole move is completed with the best second stone; a refused pair
    // gives nothing.
    if (!f && !Was_waere.Zweiter) {
        f = Bester_zweiter_Stein(T, Z, Was_waere.Erster, w.Danach);
        if (!f) return std::nullopt;
        w.Ergaenzt = true;
    } else if (!f) {
        return std::nullopt;
    } else {
        w.Danach = Zug_einschaetzen(T, Blau, *f);
    }
    w.Gesetzt = Zug_aus(*f);
    w.Warum = Grund_finden(Bretter(Z, *f, *Rat));
    // The advisor's chances are those stored by Runde_bewerten for the turn, not valued again.
    const Urteilsteile u = Urteilen(*Rat, Wertung.Nach_dem_Rat, *f, w.Danach, w.Warum, w.Rauschen);
    w.Differenz = u.Differenz;
    w.Bewertung = u.Bewertung;
    w.Kosten = u.Kosten;
    w.Nie_verborgen = u.Nie_verborgen;
    return w;
}

std::optional<std::size_t> Wendepunkt(const std::vector<std::optional<Rundenwertung>>& W) {
    std::optional<std::size_t> Teuerster;
    // Strict > keeps the earliest of equally costly turns.
    for (std::size_t i = 0; i < W.size(); ++i)
        if (W[i] && W[i]->Bewertung == Urteil::kostete &&
            (!Teuerster || W[i]->Differenz > W[*Teuerster]->Differenz))
            Teuerster = i;
    if (Teuerster) return Teuerster;
    // The chances after each turn's move against those after the turn before: the throw's luck
    // and the move together.
    std::optional<std::size_t> Tiefster;
    double Groesster_Fall = 0;
    std::optional<double> Vorher;
    // Each valued turn's points against the last valued turn before it; unvalued turns are
    // skipped. Points 60, 45, 50 give falls 15 and -5, so index 1. The second valued turn is taken
    // even if its fall is negative.
    for (std::size_t i = 0; i < W.size(); ++i) {
        if (!W[i]) continue;
        const double Jetzt = W[i]->Nach_dem_Spieler.Punkte();
        if (Vorher && (!Tiefster || *Vorher - Jetzt > Groesster_Fall)) {
            Groesster_Fall = *Vorher - Jetzt;
            Tiefster = i;
        }
        Vorher = Jetzt;
    }
    // With one valued turn there is no fall to compare, so that turn is returned; with none,
    // nothing.
    if (!Tiefster && std::any_of(W.begin(), W.end(), [](const auto& w) { return w.has_value(); }))
        for (std::size_t i = 0; i < W.size(); ++i)
            if (W[i]) return i;
    return Tiefster;
}
