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

// As the advisor states its chances: the table's sums are not bound to [0, 1] by themselves.
Aussicht Aussicht_aus(Chancen c) {
    double g = std::clamp(static_cast<double>(c.Gewinn), 0.0, 1.0);
    double v = std::clamp(static_cast<double>(c.Verlust), 0.0, 1.0);
    if (g + v > 1) {
        const double s = g + v;
        g /= s;
        v /= s;
    }
    return {g, std::max(0.0, 1 - g - v), v};
}

// The one evaluator of both moves.
Aussicht Bewerten(const Wertetafel& T, const Zugfolge& f, Bitbrett Blau) {
    if (f.Ende != Spielausgang::offen) return Aussicht_aus(Endchancen(f.Ende));
    return Aussicht_aus(T.Geeicht(Vorausschauen(T, f.Rot, Blau)));
}

Zug Zug_aus(const Zugfolge& f) {
    Zug z{Zelle_aus_Bit(f.Erster), std::nullopt};
    if (f.Zweiter >= 0) z.Zweiter = Zelle_aus_Bit(f.Zweiter);
    return z;
}

// The player's stones as a move; nothing while the turn is not whole.
std::optional<Zugfolge> Gespielter_Zug(Bitbrett Rot, const std::vector<Zelle>& Steine) {
    Zugfolge f;
    f.Rot = Rot;
    for (const Zelle& s : Steine) {
        const int Bit = Raster::Bit(s.Zeile, s.Spalte);
        (f.Erster < 0 ? f.Erster : f.Zweiter) = Bit;
        if (Vollendet(Fuenfer, f.Rot, Bit))
            f.Ende = Spielausgang::gewonnen;
        else if (s.Zeile == 1)
            f.Ende = Spielausgang::remis;
        f.Rot |= Eins << Bit;
        if (f.Ende != Spielausgang::offen) return f;
    }
    if (f.Zweiter < 0) return std::nullopt;
    return f;
}

}  // namespace

std::optional<Rundenwertung> Runde_bewerten(const Wertetafel& T, const Spielrunde& Runde,
                                            std::stop_token Halt, int Faeden) {
    Rundenwertung w;
    const Bitbrett Rot = Runde.Rot.Bits();
    Bitbrett Blau = Runde.Blau.Bits();
    const std::array<std::uint8_t, 3> Spalten = {static_cast<std::uint8_t>(Runde.Wurf(1)),
                                                 static_cast<std::uint8_t>(Runde.Wurf(2)),
                                                 static_cast<std::uint8_t>(Runde.Wurf(3))};
    if (Abwerfen(Rot, Blau, Spalten) != Spielausgang::offen) {
        w.Wurf_beendete = true;
        return w;
    }

    std::vector<Zugfolge> Zuege;
    Zuege_sammeln(Rot, Blau, -1, Zuege);
    const std::optional<Zugfolge> Gespielt = Gespielter_Zug(Rot, Runde.Steine);
    // The player's move is valued as it was played, and stands among the advisor's choices.
    if (Gespielt) Zuege.insert(Zuege.begin(), *Gespielt);

    std::vector<Aussicht> Werte(Zuege.size());
    const bool Fertig = Verteilt_abarbeiten(Zuege.size(), Faeden, Halt, [&](std::size_t i) {
        Werte[i] = Bewerten(T, Zuege[i], Blau);
    });
    if (!Fertig || Zuege.empty()) return std::nullopt;

    // By won minus lost, as the advisor ranks; a tie goes to the player's move.
    std::size_t Bester = 0;
    for (std::size_t i = 1; i < Zuege.size(); ++i)
        if (Werte[i].Gewinn - Werte[i].Verlust > Werte[Bester].Gewinn - Werte[Bester].Verlust)
            Bester = i;
    w.Rat = Zug_aus(Zuege[Bester]);
    w.Nach_dem_Rat = Werte[Bester];
    if (Gespielt) {
        w.Gespielt = Zug_aus(*Gespielt);
        w.Nach_dem_Spieler = Werte[0];
        w.Kosten = std::max(0, static_cast<int>(std::lround(w.Nach_dem_Rat.Punkte() -
                                                            w.Nach_dem_Spieler.Punkte())));
    }
    return w;
}
