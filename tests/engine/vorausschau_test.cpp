// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "engine/berater.h"
#include "engine/faustregel.h"
#include "engine/vorausschau.h"
#include "engine/wertetafel.h"
#include "partie.h"

namespace {

std::int64_t Beendet(const Spielerdaten& D) {
    return std::int64_t{D.gewonnene_partien} + D.verlorene_partien + D.remis_partien;
}

Spielausgang Ausgang_nach(const Spielerdaten& Vorher, const Spielerdaten& D) {
    if (D.gewonnene_partien != Vorher.gewonnene_partien) return Spielausgang::gewonnen;
    if (D.verlorene_partien != Vorher.verlorene_partien) return Spielausgang::verloren;
    if (D.remis_partien != Vorher.remis_partien) return Spielausgang::remis;
    return Spielausgang::offen;
}

// States of a few games played by the rule of thumb on random throws: with a throw due, with the
// first stone due and with the second.
std::vector<Spielzustand> Stellungen(int Partien, unsigned Saat) {
    std::vector<Spielzustand> s;
    std::mt19937 g(Saat);
    for (int n = 0; n < Partien; ++n) {
        Partie p;
        p.S.Neues_Spiel();
        while (Beendet(p.D) == 0) {
            std::array<int, 3> Folge = {1, 2, 3};
            std::shuffle(Folge.begin(), Folge.end(), g);
            std::array<std::pair<int, int>, 3> w;
            for (std::size_t i = 0; i < 3; ++i)
                w[i] = {Folge[i], Wuerfel_Zahl(Folge[i], static_cast<int>(g() % 6) + 1)};
            s.push_back(p.Z);
            p.Wurf(w);
            if (Beendet(p.D) != 0) break;
            s.push_back(p.Z);
            const Zug z = Faustregel(p.Z);
            p.S.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte);
            if (Beendet(p.D) != 0 || !z.Zweiter) break;
            s.push_back(p.Z);
            p.S.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte);
        }
    }
    return s;
}

TEST(Wurfmengen, SindDieFaceDerDreiWuerfelOhneReihenfolge) {
    std::map<std::multiset<int>, int> Erwartet;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c)
                ++Erwartet[{Wuerfel_Zahl(1, a), Wuerfel_Zahl(2, b), Wuerfel_Zahl(3, c)}];
    std::map<std::multiset<int>, int> Gefunden;
    for (const Wurfmenge& w : Wurfmengen())
        Gefunden[{w.Spalten[0], w.Spalten[1], w.Spalten[2]}] += w.Gewicht;
    EXPECT_EQ(Gefunden, Erwartet);
}

// Every throw on boards from real games, in some order of the dice, once through the engine's
// Wuerfeln and once dropped on the bare board: the same stones and the same end.
TEST(Abwerfen, GleichtWuerfeln) {
    std::mt19937 g(17);
    int Geprueft = 0;
    for (const Spielzustand& Start : Stellungen(5, 5)) {
        if (Start.Spieler) continue;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                for (int c = 1; c <= 6; ++c) {
                    std::array<std::pair<int, int>, 3> w = {std::pair{1, Wuerfel_Zahl(1, a)},
                                                            std::pair{2, Wuerfel_Zahl(2, b)},
                                                            std::pair{3, Wuerfel_Zahl(3, c)}};
                    std::shuffle(w.begin(), w.end(), g);
                    Partie p;
                    p.Z = Start;
                    const Spielerdaten Vorher = p.D;
                    p.Wurf(w);
                    const Spielausgang Soll = Ausgang_nach(Vorher, p.D);
                    Bitbrett Blau = Start.Feld_Wuerfel.Bits();
                    const std::array<std::uint8_t, 3> Spalten = {
                        static_cast<std::uint8_t>(w[0].second),
                        static_cast<std::uint8_t>(w[1].second),
                        static_cast<std::uint8_t>(w[2].second)};
                    const Spielausgang Ist = Abwerfen(Start.Feld_Spieler.Bits(), Blau, Spalten);
                    ASSERT_EQ(Ist, Soll) << ::testing::PrintToString(Als_Text(Start)) << " throw "
                                         << w[0].second << w[1].second << w[2].second;
                    if (Soll == Spielausgang::offen) {
                        ASSERT_TRUE(Blau == p.Z.Feld_Wuerfel.Bits())
                            << ::testing::PrintToString(Als_Text(Start));
                    }
                    ++Geprueft;
                }
    }
    EXPECT_GT(Geprueft, 216 * 10);
}

// The moves collected on a board are those the engine takes, each leading where the engine
// leads; and every pair the engine takes leads to one of them.
TEST(Zuege_sammeln, GleichtStein_setzen) {
    for (const Spielzustand& Start : Stellungen(6, 9)) {
        if (!Start.Spieler) continue;
        const Bitbrett Rot = Start.Feld_Spieler.Bits();
        const int Erster =
            Start.Zweiter_Zug ? Raster::Bit(Start.Zug1_Zeile, Start.Zug1_Spalte) : -1;
        std::vector<Zugfolge> Zuege;
        Zuege_sammeln(Rot, Start.Feld_Wuerfel.Bits(), Erster, Zuege);
        std::set<std::pair<int, Bitbrett>> Ziele;
        for (const Zugfolge& f : Zuege) {
            Partie p;
            p.Z = Start;
            const Spielerdaten Vorher = p.D;
            const Zelle a = Zelle_aus_Bit(f.Erster);
            p.S.Stein_setzen(a.Zeile, a.Spalte);
            if (f.Zweiter >= 0) {
                ASSERT_EQ(Ausgang_nach(Vorher, p.D), Spielausgang::offen);
                const Zelle b = Zelle_aus_Bit(f.Zweiter);
                p.S.Stein_setzen(b.Zeile, b.Spalte);
            }
            const Spielausgang Ende = Ausgang_nach(Vorher, p.D);
            ASSERT_EQ(Ende, f.Ende) << ::testing::PrintToString(Als_Text(Start));
            if (Ende == Spielausgang::offen) {
                ASSERT_FALSE(p.Z.Spieler) << "a stone was refused";
                ASSERT_TRUE(p.Z.Feld_Spieler.Bits() == f.Rot);
            }
            Ziele.insert({static_cast<int>(Ende), Ende == Spielausgang::offen ? f.Rot : 0});
        }
        // Every legal move, through the engine, ends in one of them.
        for (const Zelle& a : Erlaubte_Steine(Start)) {
            Partie p;
            p.Z = Start;
            const Spielerdaten Vorher = p.D;
            p.S.Stein_setzen(a.Zeile, a.Spalte);
            std::vector<Zelle> Zweite;
            if (p.Z.Spieler && p.Z.Zweiter_Zug) Zweite = Erlaubte_Steine(p.Z);
            if (Zweite.empty()) {
                const Spielausgang e = Ausgang_nach(Vorher, p.D);
                EXPECT_TRUE(Ziele.count(
                    {static_cast<int>(e), e == Spielausgang::offen ? p.Z.Feld_Spieler.Bits() : 0}));
                continue;
            }
            for (const Zelle& b : Zweite) {
                Partie q;
                q.Z = p.Z;
                const Spielerdaten Vor_b = q.D;
                q.S.Stein_setzen(b.Zeile, b.Spalte);
                const Spielausgang e = Ausgang_nach(Vor_b, q.D);
                EXPECT_TRUE(Ziele.count(
                    {static_cast<int>(e), e == Spielausgang::offen ? q.Z.Feld_Spieler.Bits() : 0}))
                    << "(" << a.Zeile << "," << a.Spalte << ") (" << b.Zeile << "," << b.Spalte
                    << ") missing on " << ::testing::PrintToString(Als_Text(Start));
            }
        }
    }
}

// With a table that rates every open board a draw, looking one throw ahead counts the ends
// alone: a throw that makes four blue stones loses, one that puts a blue stone in row 1 draws
// (and loses when it also makes four), and after any other throw the player wins if a stone
// can still make five. Here red needs (9, 5); a 9 gives blue four up column 9; column 7 holds
// eight stones, so a 7 reaches row 1; a 5 takes red's cell.
TEST(Vorausschauen, ZaehltGewonneneVerloreneUndRemisEnden) {
    const Spielzustand Z = Brett({".........", "......B..", "......R..", "......B..", "......R..",
                                  "......B..", "......R.B", "......B.B", "RRRR..R.B"});
    int Gewonnen = 0, Verloren = 0, Remis = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c) {
                const std::multiset<int> w = {Wuerfel_Zahl(1, a), Wuerfel_Zahl(2, b),
                                              Wuerfel_Zahl(3, c)};
                if (w.count(9))
                    ++Verloren;
                else if (w.count(7))
                    ++Remis;
                else if (!w.count(5))
                    ++Gewonnen;
            }
    const Wertetafel Unentschieden;
    const Chancen c = Vorausschauen(Unentschieden, Z.Feld_Spieler.Bits(), Z.Feld_Wuerfel.Bits());
    EXPECT_NEAR(c.Gewinn, Gewonnen / 216.0, 1e-6);
    EXPECT_NEAR(c.Verlust, Verloren / 216.0, 1e-6);
    EXPECT_GT(Remis, 0);
    // The ends themselves, as a move reaches them.
    EXPECT_EQ(Endchancen(Spielausgang::gewonnen).Wert(), 1.0F);
    EXPECT_EQ(Endchancen(Spielausgang::verloren).Wert(), -1.0F);
    EXPECT_EQ(Endchancen(Spielausgang::remis).Gewinn, 0.0F);
    EXPECT_EQ(Endchancen(Spielausgang::remis).Verlust, 0.0F);
}

// The shortcut that reads again only the windows a move touches gives what reading the whole
// board gives, for every move on boards from real games, the shipped table's entries behind it
// (a cell whose kind the shortcut forgets to change shows as a different value).
TEST(Brettbewertung, GleichtSchaetzenFuerJedenZug) {
    const Wertetafel* T = Wertetafel_des_Beraters();
    ASSERT_NE(T, nullptr) << Wertetafel_Hinweis();
    int Geprueft = 0;
    std::vector<Zugfolge> Zuege;
    for (const Spielzustand& Z : Stellungen(4, 23)) {
        if (!Z.Spieler || Z.Zweiter_Zug) continue;
        const Bitbrett Rot = Z.Feld_Spieler.Bits(), Blau = Z.Feld_Wuerfel.Bits();
        const Brettbewertung B(*T, Rot, Blau);
        Zuege_sammeln(Rot, Blau, -1, Zuege);
        for (const Zugfolge& f : Zuege) {
            const Chancen Voll = T->Schaetzen(f.Rot, Blau), Kurz = B.Mit(f.Erster, f.Zweiter);
            ASSERT_NEAR(Kurz.Gewinn, Voll.Gewinn, 1e-4) << f.Erster << " " << f.Zweiter;
            ASSERT_NEAR(Kurz.Verlust, Voll.Verlust, 1e-4) << f.Erster << " " << f.Zweiter;
            ++Geprueft;
        }
    }
    EXPECT_GT(Geprueft, 500);
}

// --- The table's file --------------------------------------------------------------------------

std::vector<char> Lesen(const std::filesystem::path& d) {
    std::ifstream i(d, std::ios::binary);
    return {std::istreambuf_iterator<char>(i), std::istreambuf_iterator<char>()};
}
void Schreiben(const std::filesystem::path& d, const std::vector<char>& b) {
    std::ofstream o(d, std::ios::binary | std::ios::trunc);
    o.write(b.data(), static_cast<std::streamsize>(b.size()));
}

// A table with a few learned entries, written and read back: the same values.
Wertetafel Etwas_gelernt() {
    Wertetafel t;
    Merkmale m;
    Wertetafel::Merkmale_lesen(
        Brett({".........", ".........", ".........", ".........", ".........", ".........",
               ".........", "..B......", "..RB.R..."})
            .Feld_Spieler.Bits(),
        Eins << 82, m);
    t.Lernen(m, {0.7F, 0.2F}, 0.01F);
    return t;
}

TEST(Wertetafel, GespeichertUndGeladenGleich) {
    Temp_Ordner o;
    const auto Datei = std::filesystem::path(o.Pfad()) / "t.gewichte";
    const Wertetafel t = Etwas_gelernt();
    ASSERT_TRUE(t.Speichern(Datei));
    Wertetafel u;
    EXPECT_EQ(u.Laden(Datei), std::nullopt);
    EXPECT_EQ(u.Pruefsumme(), t.Pruefsumme());
    EXPECT_NE(t.Pruefsumme(), Wertetafel{}.Pruefsumme());
}

// Every kind of damage is refused, and the table keeps what it held.
TEST(Wertetafel, BeschaedigteDateiWirdAbgelehnt) {
    Temp_Ordner o;
    const auto Gut = std::filesystem::path(o.Pfad()) / "gut.gewichte";
    const auto Schlecht = std::filesystem::path(o.Pfad()) / "schlecht.gewichte";
    ASSERT_TRUE(Etwas_gelernt().Speichern(Gut));
    const std::vector<char> Bytes = Lesen(Gut);
    struct Schaden {
        const char* Name;
        std::function<void(std::vector<char>&)> Tun;
        const char* Grund;
    };
    const std::vector<Schaden> Faelle = {
        {"ein Bit im Wert", [](std::vector<char>& b) { b[b.size() / 2] ^= 0x10; }, "checksum"},
        {"ein Bit in der Summe", [](std::vector<char>& b) { b[17] ^= 0x01; }, "checksum"},
        {"gekuerzt", [](std::vector<char>& b) { b.resize(b.size() - 4); }, "bytes"},
        {"verlaengert", [](std::vector<char>& b) { b.push_back(0); }, "bytes"},
        {"leer", [](std::vector<char>& b) { b.clear(); }, "bytes"},
        {"fremde Marke", [](std::vector<char>& b) { b[0] = 'X'; }, "format"},
        {"andere Zahl", [](std::vector<char>& b) { b[12] ^= 0x02; }, "format"},
    };
    for (const Schaden& s : Faelle) {
        std::vector<char> b = Bytes;
        s.Tun(b);
        Schreiben(Schlecht, b);
        Wertetafel t;
        const auto Fehler = t.Laden(Schlecht);
        ASSERT_TRUE(Fehler.has_value()) << s.Name;
        EXPECT_NE(Fehler->find(s.Grund), std::string::npos) << s.Name << ": " << *Fehler;
        EXPECT_EQ(t.Pruefsumme(), Wertetafel{}.Pruefsumme()) << s.Name;
    }
    Wertetafel t;
    EXPECT_TRUE(t.Laden(std::filesystem::path(o.Pfad()) / "fehlt.gewichte").has_value());
}

// A file of the format before the hint's curves is still read whole, the hint's curves then the
// line y = x; a file that claims that format with the hint's curves in it is refused.
TEST(Wertetafel, AlteFassungOhneTippkurven) {
    Temp_Ordner o;
    const auto Neu = std::filesystem::path(o.Pfad()) / "neu.gewichte";
    const auto Alt = std::filesystem::path(o.Pfad()) / "alt.gewichte";
    Wertetafel t = Etwas_gelernt();
    t.Gewinn_eichung.y[3] = 0.4F;
    t.Tipp_gewinn_eichung.y[3] = 0.35F;
    ASSERT_TRUE(t.Speichern(Neu));
    std::vector<char> b = Lesen(Neu);
    const std::size_t Ohne = 2 * Wertetafel::Eintraege() + 4 * Eichkurve::Punkte;
    b.resize(Wertetafel::Kopfgroesse + Ohne * sizeof(float));
    const std::uint32_t Fassung = 2, Zahl = static_cast<std::uint32_t>(Ohne);
    const std::uint64_t Summe =
        Pruefsumme_von(reinterpret_cast<const unsigned char*>(b.data() + Wertetafel::Kopfgroesse),
                       Ohne * sizeof(float));
    std::memcpy(b.data() + 8, &Fassung, 4);
    std::memcpy(b.data() + 12, &Zahl, 4);
    std::memcpy(b.data() + 16, &Summe, 8);
    Schreiben(Alt, b);
    Wertetafel u;
    ASSERT_EQ(u.Laden(Alt), std::nullopt);
    EXPECT_EQ(u.Gewinn_eichung.y[3], 0.4F);
    EXPECT_EQ(u.Tipp_gewinn_eichung.y[3], Eichkurve{}.y[3]);
    EXPECT_EQ(u.Schaetzen(0, 0).Gewinn, t.Schaetzen(0, 0).Gewinn);

    std::vector<char> c = Lesen(Neu);
    std::memcpy(c.data() + 8, &Fassung, 4);
    Schreiben(Alt, c);
    Wertetafel v;
    EXPECT_TRUE(v.Laden(Alt).has_value());
}

// The table in the repository passes its own checks: the advisor uses it, not the fallback.
TEST(Wertetafel, DieMitgelieferteWirdGeladen) {
    EXPECT_NE(Wertetafel_des_Beraters(), nullptr) << Wertetafel_Hinweis();
    EXPECT_EQ(Wertetafel_Hinweis(), "");
}

}  // namespace
