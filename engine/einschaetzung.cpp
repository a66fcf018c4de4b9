// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/einschaetzung.h"

#include <algorithm>
#include <cmath>

#include "engine/bitbrett.h"

// Turns a move or a game's end into chances that add up to 1. Zugfolge_von replays a move's cells
// on the state by the engine's placing rules, keeping the red bits, the stones' bits and any end a
// stone makes. Zug_einschaetzen then gives an end exactly, or runs the table's one-throw look
// ahead through its two calibrations. Every result passes through Aussicht_aus, and Zug_aus turns
// a replayed move back into cells.
int Prozentzahl(double Anteil) {
    return static_cast<int>(std::lround(Anteil * 100));
}

Aussicht Aussicht_aus(Chancen c) {
    double g = std::clamp(static_cast<double>(c.Gewinn), 0.0, 1.0);
    double v = std::clamp(static_cast<double>(c.Verlust), 0.0, 1.0);
    // Example: g 0.7 and v 0.5 sum to 1.2, so they become about 0.583 and 0.417, leaving no draw.
    if (g + v > 1) {
        const double s = g + v;
        g /= s;
        v /= s;
    }
    return {g, std::max(0.0, 1 - g - v), v};  // not a rounding error below 0
}

Aussicht Endaussicht(Spielausgang Ende) {
    return Aussicht_aus(Endchancen(Ende));
}

Aussicht Zug_einschaetzen(const Wertetafel& T, Bitbrett Blau, const Zugfolge& f) {
    if (f.Ende != Spielausgang::offen) return Endaussicht(f.Ende);
    return Aussicht_aus(T.Tipp_geeicht(T.Geeicht(Vorausschauen(T, f.Rot, Blau))));
}

std::optional<Zugfolge> Zugfolge_von(const Spielzustand& Z, const Zug& z) {
    if (!Z.Spieler) return std::nullopt;
    Zugfolge f;
    f.Rot = Z.Feld_Spieler.Bits();
    const Bitbrett Blau = Z.Feld_Wuerfel.Bits();
    Bitbrett Verboten = 0;
    if (Z.Zweiter_Zug) Verboten = Verbotene_Nachbarn(Eins << Raster::Bit(Z.Zug1_Zeile, Z.Zug1_Spalte));
    auto Setzen = [&](const Zelle& s) {
        if (s.Zeile < 1 || s.Zeile > Brettgroesse || s.Spalte < 1 || s.Spalte > Brettgroesse)
            return false;
        const int Bit = Raster::Bit(s.Zeile, s.Spalte);
        if (((Setzbar(f.Rot | Blau) & ~Verboten) >> Bit & 1U) == 0) return false;
        (f.Erster < 0 ? f.Erster : f.Zweiter) = Bit;
        // Tested before the stone is added, since Vollendet takes Bit as the one missing cell; a
        // win in row 1 outranks the draw.
        if (Vollendet(Fuenfer, f.Rot, Bit))
            f.Ende = Spielausgang::gewonnen;
        else if (s.Zeile == 1)
            f.Ende = Spielausgang::remis;
        f.Rot |= Eins << Bit;
        // Replaced, not added to: only the stone just set bars its neighbours.
        Verboten = Verbotene_Nachbarn(Eins << Bit);
        return true;
    };
    if (!Setzen(z.Erster)) return std::nullopt;
    // A game-ending stone, or the turn's second stone when that was due, completes the move;
    // z.Zweiter is then not looked at.
    if (f.Ende != Spielausgang::offen || Z.Zweiter_Zug) return f;
    if (!z.Zweiter || !Setzen(*z.Zweiter)) return std::nullopt;
    return f;
}

std::optional<Aussicht> Zug_einschaetzen(const Wertetafel& T, const Spielzustand& Z, const Zug& z) {
    const std::optional<Zugfolge> f = Zugfolge_von(Z, z);
    if (!f) return std::nullopt;
    return Zug_einschaetzen(T, Z.Feld_Wuerfel.Bits(), *f);
}

Zug Zug_aus(const Zugfolge& f) {
    Zug z{Zelle_aus_Bit(f.Erster), std::nullopt};
    if (f.Zweiter >= 0) z.Zweiter = Zelle_aus_Bit(f.Zweiter);
    return z;
}
