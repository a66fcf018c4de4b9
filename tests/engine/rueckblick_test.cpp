// SPDX-License-Identifier: GPL-3.0-or-later
// The look back's valuation: the advisor's own move costs nothing, a move that leaves blue a four
// at once costs much, a throw that ends the game leaves no move to value.

#include <gtest/gtest.h>

#include <random>
#include <stop_token>

#include "engine/berater.h"
#include "engine/einschaetzung.h"
#include "engine/rueckblick.h"
#include "engine/wertetafel.h"
#include "partie.h"

namespace {

const Wertetafel& Tafel() {
    const Wertetafel* t = Wertetafel_des_Beraters();
    if (t == nullptr) throw std::runtime_error("the advisor's table is missing");
    return *t;
}

Spielrunde Runde(const std::array<std::string_view, 9>& Vorher, std::array<int, 3> Wurf,
                 std::vector<Zelle> Steine) {
    const Spielzustand z = Brett(Vorher);
    Spielrunde r{z.Feld_Spieler, z.Feld_Wuerfel, {}, {}, std::move(Steine)};
    for (int i = 1; i <= 3; ++i) {
        r.Wurf(i) = static_cast<std::int16_t>(Wurf[static_cast<std::size_t>(i - 1)]);
        r.Reihenfolge(i) = static_cast<std::int16_t>(i);
    }
    return r;
}

std::vector<Zelle> Steine_von(const Zug& z) {
    std::vector<Zelle> s{z.Erster};
    if (z.Zweiter) s.push_back(*z.Zweiter);
    return s;
}

// Three blue stones in the base line with both ends open; the throw (9, 9, 8) adds none to them.
const std::array<std::string_view, 9> Zwei_Enden_offen = {".........", ".........", ".........",
                                                          ".........", ".........", ".........",
                                                          ".........", ".........", ".BBB.R..."};

TEST(Rueckblick, EinZugWieDerDesBeratersKostetNichts) {
    // Positions from a game the rule of thumb played, an early and a later one.
    std::vector<Spielrunde> Runden{Runde(Zwei_Enden_offen, {9, 9, 8}, {})};
    for (std::uint64_t Saat = 11; Runden.size() < 3; ++Saat) {
        Spielzustand Z;
        Stilles_Spielbuch B;
        Stumme_Anzeige A;
        Saat_Zufall R(Saat);
        Spiel S(Z, B, A, R);
        S.Neues_Spiel();
        for (int Wurf = 0; Wurf < 12; ++Wurf) {
            const Spielzustand Vorher = Z;
            if (S.Wuerfeln() != Spielausgang::offen) break;
            if (Wurf == 1 + static_cast<int>(Saat % 4))
                Runden.push_back(
                    {Vorher.Feld_Spieler, Vorher.Feld_Wuerfel, Z.Wurf, Z.Reihenfolge, {}});
            const Zug z = Faustregel(Z);
            if (S.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte) != Spielausgang::offen) break;
            if (z.Zweiter &&
                S.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte) != Spielausgang::offen)
                break;
        }
    }
    ASSERT_EQ(Runden.size(), 3u);
    for (const Spielrunde& r : Runden) {
        const std::optional<Rundenwertung> Ohne = Runde_bewerten(Tafel(), r);
        ASSERT_TRUE(Ohne);
        ASSERT_FALSE(Ohne->Gespielt) << "no stones: nothing played yet";
        // The advisor's stones in their order, and the other way round where both are open.
        std::vector<std::vector<Zelle>> Wie_der_Rat{Steine_von(Ohne->Rat)};
        if (Wie_der_Rat[0].size() == 2)
            Wie_der_Rat.push_back({Wie_der_Rat[0][1], Wie_der_Rat[0][0]});
        for (const std::vector<Zelle>& Steine : Wie_der_Rat) {
            Spielrunde Gespielt = r;
            Gespielt.Steine = Steine;
            const std::optional<Rundenwertung> w = Runde_bewerten(Tafel(), Gespielt);
            ASSERT_TRUE(w && w->Gespielt);
            EXPECT_EQ(w->Kosten, 0);
            EXPECT_EQ(w->Nach_dem_Spieler.Punkte(), w->Nach_dem_Rat.Punkte());
            EXPECT_EQ(w->Nach_dem_Rat.Punkte(), Ohne->Nach_dem_Rat.Punkte());
        }
    }
}

TEST(Rueckblick, EinOffenerBlauerViererKostetViel) {
    // Neither end closed: any 1 or 5 of the next throw, 5 in 9 of them, completes four.
    const std::optional<Rundenwertung> w =
        Runde_bewerten(Tafel(), Runde(Zwei_Enden_offen, {9, 9, 8}, {{9, 7}, {8, 8}}));
    ASSERT_TRUE(w && w->Gespielt);
    EXPECT_GE(w->Nach_dem_Spieler.Verlust, 0.5);
    EXPECT_GE(w->Kosten, 25) << "after the move " << w->Nach_dem_Spieler.Punkte()
                             << " points, after the advisor's " << w->Nach_dem_Rat.Punkte();
    // The advisor closes both ends.
    const std::vector<Zelle> Rat = Steine_von(w->Rat);
    EXPECT_EQ(Rat.size(), 2u);
    for (const Zelle& Ende : {Zelle{9, 1}, Zelle{9, 5}})
        EXPECT_NE(std::find(Rat.begin(), Rat.end(), Ende), Rat.end())
            << "(" << Ende.Zeile << ", " << Ende.Spalte << ")";
}

TEST(Rueckblick, EinWurfDerDasSpielBeendetLaesstKeinenZug) {
    const std::optional<Rundenwertung> w =
        Runde_bewerten(Tafel(), Runde(Zwei_Enden_offen, {1, 9, 8}, {}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Wurf_beendete);
    EXPECT_FALSE(w->Gespielt);
}

TEST(Rueckblick, EinHaltVorDemErstenZugGibtNichts) {
    std::stop_source Halt;
    Halt.request_stop();
    EXPECT_FALSE(Runde_bewerten(Tafel(), Runde(Zwei_Enden_offen, {9, 9, 8}, {}), Halt.get_token()));
}

// A smaller advisor than the hint's, of the same kind: the test asks it many times.
Beratung Kleiner_Tipp(std::uint64_t Saat) {
    Beratung E = Beratung_des_Tipps();
    E.Tafel = &Tafel();
    E.Simulationen = 600;
    E.Kandidaten = 8;
    E.Saat = Saat;
    return E;
}

// The turns of games the rule of thumb played from the given seeds, no stones set yet, with the
// position the hint was asked on.
struct Gefragt {
    Spielrunde Runde;
    Spielzustand Stellung;
};
std::vector<Gefragt> Runden_aus_Partien(std::uint64_t Von, std::uint64_t Bis, int Jede) {
    std::vector<Gefragt> v;
    for (std::uint64_t Saat = Von; Saat < Bis; ++Saat) {
        Spielzustand Z;
        Stilles_Spielbuch B;
        Stumme_Anzeige A;
        Saat_Zufall R(Saat);
        Spiel S(Z, B, A, R);
        S.Neues_Spiel();
        for (int Wurf = 0;; ++Wurf) {
            const Spielzustand Vorher = Z;
            if (S.Wuerfeln() != Spielausgang::offen) break;
            if (Wurf % Jede == static_cast<int>(Saat % static_cast<std::uint64_t>(Jede)))
                v.push_back(
                    {{Vorher.Feld_Spieler, Vorher.Feld_Wuerfel, Z.Wurf, Z.Reihenfolge, {}}, Z});
            const Zug z = Faustregel(Z);
            if (S.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte) != Spielausgang::offen) break;
            if (z.Zweiter &&
                S.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte) != Spielausgang::offen)
                break;
        }
    }
    return v;
}

TEST(Rueckblick, DerZugDesTippsIstDerDesBeratersUndKostetNie) {
    int Gepruefte = 0;
    for (const Gefragt& g : Runden_aus_Partien(21, 28, 3)) {
        const Beratung E = Kleiner_Tipp(g.Runde.Rot.Bits() ^ static_cast<std::uint64_t>(Gepruefte));
        const Rat Tipp = Berater_fragen(g.Stellung, E);
        ASSERT_TRUE(Tipp.Gueltig);
        std::vector<std::vector<Zelle>> Wie_der_Tipp{Steine_von(Tipp.Vorschlag)};
        if (Wie_der_Tipp[0].size() == 2)
            Wie_der_Tipp.push_back({Wie_der_Tipp[0][1], Wie_der_Tipp[0][0]});
        for (const std::vector<Zelle>& Steine : Wie_der_Tipp) {
            Spielrunde r = g.Runde;
            r.Steine = Steine;
            // The other order may end the game at its first stone: then it is another move.
            if (!Zugfolge_von(g.Stellung, {Steine[0], Steine.size() == 2 ? std::optional(Steine[1])
                                                                         : std::nullopt}))
                continue;
            const std::optional<Rundenwertung> w = Runde_bewerten(r, E);
            ASSERT_TRUE(w && w->Gespielt);
            EXPECT_EQ(w->Rat, Tipp.Vorschlag);
            ++Gepruefte;
            const bool Gleich = Zugfolge_von(g.Stellung, *w->Gespielt)->Rot ==
                                Zugfolge_von(g.Stellung, Tipp.Vorschlag)->Rot;
            if (!Gleich) continue;
            EXPECT_EQ(static_cast<int>(w->Bewertung), static_cast<int>(Urteil::wie_der_Tipp));
            EXPECT_EQ(w->Kosten, 0);
            EXPECT_EQ(w->Differenz, 0);
            EXPECT_EQ(w->Nach_dem_Spieler, w->Nach_dem_Rat);
        }
    }
    EXPECT_GE(Gepruefte, 20) << "enough positions to meet early, middle and late turns";
}

TEST(Rueckblick, TippUndRueckblickNennenFuerEinenZugDieselbenProzente) {
    for (const Gefragt& g : Runden_aus_Partien(41, 45, 4)) {
        const Beratung E = Kleiner_Tipp(5);
        const Rat Tipp = Berater_fragen(g.Stellung, E);
        const std::optional<Rundenwertung> w = Runde_bewerten(g.Runde, E);
        ASSERT_TRUE(Tipp.Gueltig && w);
        // The hint's own move: its stated chances are the look back's, to the last bit.
        EXPECT_EQ(w->Nach_dem_Rat, (Aussicht{Tipp.Gewinn, Tipp.Remis, Tipp.Verlust}));
        // Any move: played, asked as a what-if, or stated on its own, the same numbers.
        std::vector<Zugfolge> Zuege;
        Zuege_sammeln(g.Stellung.Feld_Spieler.Bits(), g.Stellung.Feld_Wuerfel.Bits(), -1, Zuege);
        for (std::size_t i = 0; i < Zuege.size(); i += 23) {
            const Zug z = Zug_aus(Zuege[i]);
            Spielrunde r = g.Runde;
            r.Steine = Steine_von(z);
            const std::optional<Rundenwertung> Gespielt = Runde_bewerten(r, E);
            const std::optional<Zugwertung> Was_waere = Zug_bewerten(Tafel(), g.Runde, *w, z);
            const std::optional<Aussicht> Allein = Zug_einschaetzen(Tafel(), g.Stellung, z);
            ASSERT_TRUE(Gespielt && Was_waere && Allein);
            EXPECT_EQ(Gespielt->Nach_dem_Spieler, *Allein);
            EXPECT_EQ(Was_waere->Danach, *Allein);
            EXPECT_EQ(Was_waere->Differenz, Gespielt->Differenz);
            EXPECT_EQ(static_cast<int>(Was_waere->Bewertung),
                      static_cast<int>(Gespielt->Bewertung));
        }
    }
}

// The verdict follows the noise: a difference within it is about as good and costs nothing, one
// beyond it costs its rounded points, a missed five is charged whatever its size.
TEST(Rueckblick, NurUnterschiedeUeberDemRauschenKosten) {
    int Gleich = 0, Teurer = 0;
    for (const Gefragt& g : Runden_aus_Partien(51, 55, 5)) {
        const std::optional<Rundenwertung> w = Runde_bewerten(g.Runde, Kleiner_Tipp(9));
        ASSERT_TRUE(w);
        std::vector<Zugfolge> Zuege;
        Zuege_sammeln(g.Stellung.Feld_Spieler.Bits(), g.Stellung.Feld_Wuerfel.Bits(), -1, Zuege);
        for (std::size_t i = 0; i < Zuege.size(); i += 5) {
            const std::optional<Zugwertung> z =
                Zug_bewerten(Tafel(), g.Runde, *w, Zug_aus(Zuege[i]));
            ASSERT_TRUE(z);
            if (z->Bewertung == Urteil::wie_der_Tipp) continue;
            const bool Ueber = z->Differenz > z->Rauschen;
            EXPECT_EQ(z->Bewertung == Urteil::kostete, Ueber || z->Nie_verborgen) << z->Differenz;
            EXPECT_EQ(z->Kosten, z->Bewertung == Urteil::kostete
                                     ? std::max(1, static_cast<int>(std::lround(z->Differenz)))
                                     : 0);
            Gleich += z->Bewertung == Urteil::etwa_gleich;
            Teurer += z->Bewertung == Urteil::kostete;
        }
    }
    EXPECT_GT(Gleich, 0);
    EXPECT_GT(Teurer, 0);

    const std::array<std::string_view, 9> Rote_Vier = {".........", ".........", ".........",
                                                       ".........", ".........", ".........",
                                                       ".........", ".........", "RRRR....."};
    const std::optional<Rundenwertung> Verpasst =
        Runde_bewerten(Runde(Rote_Vier, {9, 9, 8}, {{8, 1}, {8, 3}}), Kleiner_Tipp(3));
    ASSERT_TRUE(Verpasst);
    EXPECT_EQ(static_cast<int>(Verpasst->Bewertung), static_cast<int>(Urteil::kostete));
    EXPECT_TRUE(Verpasst->Nie_verborgen);
    EXPECT_EQ(static_cast<int>(Verpasst->Warum.Art), static_cast<int>(Grundart::Rot_vollendet));
}

// What-if: one stone is taken with its best second stone; a cell the engine refuses gives nothing.
TEST(Rueckblick, WasWaereErgaenztEinenSteinUndLehntVerboteneAb) {
    const Spielrunde r = Runde(Zwei_Enden_offen, {9, 9, 8}, {});
    const std::optional<Rundenwertung> w = Runde_bewerten(r, Kleiner_Tipp(4));
    ASSERT_TRUE(w);
    const std::optional<Zugwertung> Einer = Zug_bewerten(Tafel(), r, *w, {{9, 1}, std::nullopt});
    ASSERT_TRUE(Einer);
    EXPECT_TRUE(Einer->Ergaenzt);
    ASSERT_TRUE(Einer->Gesetzt.Zweiter);
    EXPECT_EQ(Einer->Gesetzt.Erster, (Zelle{9, 1}));
    EXPECT_EQ(*Einer->Gesetzt.Zweiter, (Zelle{9, 5})) << "the other open end";
    EXPECT_FALSE(Zug_bewerten(Tafel(), r, *w, {{5, 5}, Zelle{9, 1}})) << "a stone in the air";
    EXPECT_FALSE(Zug_bewerten(Tafel(), r, *w, {{9, 1}, Zelle{8, 1}})) << "right above the first";
}

// The turn where the game turned: the costliest charged turn, else the largest fall of the chances
// from one turn to the next (the throw that ended the game among them).
TEST(Rueckblick, WendepunktIstDerTeuersteOderDerTiefsteFall) {
    auto Wertung = [](double Punkte_danach, Urteil u, double Differenz) {
        Rundenwertung w;
        w.Nach_dem_Spieler = {Punkte_danach / 100, 0, 1 - Punkte_danach / 100};
        w.Bewertung = u;
        w.Differenz = Differenz;
        return std::optional<Rundenwertung>(w);
    };
    using W = std::vector<std::optional<Rundenwertung>>;
    const W Gekostet = {Wertung(60, Urteil::etwa_gleich, 2), Wertung(40, Urteil::kostete, 9),
                        Wertung(30, Urteil::kostete, 14), Wertung(0, Urteil::kein_Zug, 0)};
    EXPECT_EQ(Wendepunkt(Gekostet), 2u);
    const W Ohne_Kosten = {Wertung(60, Urteil::wie_der_Tipp, 0),
                           Wertung(55, Urteil::etwa_gleich, 1), std::nullopt,
                           Wertung(20, Urteil::wie_der_Tipp, 0), Wertung(0, Urteil::kein_Zug, 0)};
    EXPECT_EQ(Wendepunkt(Ohne_Kosten), 3u) << "55 to 20 falls further than 20 to 0";
    EXPECT_EQ(Wendepunkt(W{std::nullopt, std::nullopt}), std::nullopt);
}

}  // namespace
