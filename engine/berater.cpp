#include "engine/berater.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <limits>
#include <numeric>
#include <string_view>
#include <thread>

#include "engine/spiel.h"
#include "engine/wuerfel.h"
#include "records/spielerdaten.h"

namespace {

// --- Boards as bits, in the layout of Raster: cell (z, s) is bit 10 * (z - 1) + (s - 1) -------

constexpr Bitbrett Eins = 1;
constexpr int Bitzahl = 90;  // nine rows of ten bits, the tenth always empty

constexpr Bitbrett Zeilenmaske(int Zeile) {
    Bitbrett m = 0;
    for (int s = 1; s <= Brettgroesse; ++s) m |= Eins << Raster::Bit(Zeile, s);
    return m;
}
constexpr Bitbrett Ganzes_Brett = [] {
    Bitbrett m = 0;
    for (int z = 1; z <= Brettgroesse; ++z) m |= Zeilenmaske(z);
    return m;
}();
constexpr Bitbrett Grundlinie = Zeilenmaske(Brettgroesse);

int Anzahl(Bitbrett b) {
    return std::popcount(static_cast<std::uint64_t>(b)) +
           std::popcount(static_cast<std::uint64_t>(b >> 64));
}
int Niedrigstes_Bit(Bitbrett b) {
    const auto unten = static_cast<std::uint64_t>(b);
    return unten != 0 ? std::countr_zero(unten)
                      : 64 + std::countr_zero(static_cast<std::uint64_t>(b >> 64));
}
Zelle Zelle_von(int Bit) {
    return {Bit / 10 + 1, Bit % 10 + 1};
}
Bitbrett Bit_von(Zelle z) {
    return Eins << Raster::Bit(z.Zeile, z.Spalte);
}

// Empty cells resting on the base line or on a stone: on a board without gaps, the one cell
// each column offers.
Bitbrett Setzbar(Bitbrett Belegt) {
    return ~Belegt & Ganzes_Brett & (Grundlinie | (Belegt >> 10));
}
// The cells a second stone may not take: above, left and right of the first (below it lies a
// stone anyway). The unused tenth bit of each row keeps left and right inside the row.
Bitbrett Verbotene_Nachbarn(Bitbrett Stein) {
    return ((Stein >> 10) | (Stein >> 1) | (Stein << 1)) & Ganzes_Brett;
}

// Every straight window of five and of four, listed by the cells they pass through. A cell lies
// in at most five windows of five per direction (20 in all) and four windows of four (16).
template <int n, int Hoechstens>
struct Fenster_je_Zelle {
    std::array<std::array<Bitbrett, Hoechstens>, Bitzahl> Masken{};
    std::array<int, Bitzahl> Anzahl{};
};

template <int n, int Hoechstens>
constexpr Fenster_je_Zelle<n, Hoechstens> Fenster_sammeln() {
    Fenster_je_Zelle<n, Hoechstens> t{};
    constexpr std::array<std::array<int, 2>, 4> Richtungen{{{0, 1}, {1, 0}, {1, 1}, {-1, 1}}};
    for (const auto& [dz, ds] : Richtungen) {
        for (int z = 1; z <= Brettgroesse; ++z) {
            for (int s = 1; s <= Brettgroesse; ++s) {
                const int z_ende = z + (n - 1) * dz;
                const int s_ende = s + (n - 1) * ds;
                if (z_ende < 1 || z_ende > Brettgroesse || s_ende > Brettgroesse) continue;
                Bitbrett Maske = 0;
                for (int k = 0; k < n; ++k) Maske |= Eins << Raster::Bit(z + k * dz, s + k * ds);
                for (int k = 0; k < n; ++k) {
                    const int Bit = Raster::Bit(z + k * dz, s + k * ds);
                    t.Masken[Bit][t.Anzahl[Bit]++] = Maske;
                }
            }
        }
    }
    return t;
}

constexpr auto Fuenfer = Fenster_sammeln<5, 20>();
constexpr auto Vierer = Fenster_sammeln<4, 16>();

// Whether one more stone at Bit gives the side with stones Eigene a full window.
template <typename Tafel>
bool Vollendet(const Tafel& t, Bitbrett Eigene, int Bit) {
    const Bitbrett Feld = Eins << Bit;
    for (int i = 0; i < t.Anzahl[Bit]; ++i)
        if ((t.Masken[Bit][i] & ~Eigene) == Feld) return true;
    return false;
}

// --- The rule of thumb ----------------------------------------------------------------------
//
// Weights, in points. The dice hit a given column in 11 of 36 throws, so a blue line of four
// that lacks only a cell the dice can reach next loses about one game in three: blocking it
// outweighs everything but a win, and so does not opening one by raising the column beneath it.

constexpr std::array<int, 4> Angriff = {0, 2, 12, 40};  // by red stones already in a free five
constexpr int Vierer_mit_offener_Luecke = 150;          // red four whose gap the next turn can take
constexpr int Zwei_offene_Luecken = 25;                 // red three whose two gaps lie open
constexpr std::array<int, 4> Abwehr = {0, 2, 5, 2000};  // by blue stones in a free four
constexpr int Blaue_Zwei_erreichbar = 20;  // blue two whose other gap one throw can fill as well
constexpr int Fuetterung = 1500;           // the cell above becomes a blue four's last gap
constexpr int Remis_durch_Stein = 5000;    // a stone in row 1 ends the game drawn

struct Brettlage {
    Bitbrett Rot;
    Bitbrett Blau;
    Bitbrett Frei;  // where a stone may go now
};

// The points of a red stone at Bit.
int Wert(const Brettlage& L, int Bit) {
    const Bitbrett Feld = Eins << Bit;
    const Bitbrett Belegt_danach = L.Rot | L.Blau | Feld;
    // Next turn's open cells, ignoring what the dice drop meanwhile.
    const Bitbrett Frei_danach = Setzbar(Belegt_danach);
    int w = 0;

    for (int i = 0; i < Fuenfer.Anzahl[Bit]; ++i) {
        const Bitbrett f = Fuenfer.Masken[Bit][i];
        if ((f & L.Blau) != 0) continue;
        const int r = Anzahl(f & L.Rot);
        w += Angriff[static_cast<std::size_t>(r)];
        const Bitbrett Luecken = f & ~L.Rot & ~Feld;
        if (r == 3 && (Luecken & ~Frei_danach) == 0) w += Vierer_mit_offener_Luecke;
        if (r == 2 && (Luecken & ~Frei_danach) == 0) w += Zwei_offene_Luecken;
    }
    for (int i = 0; i < Vierer.Anzahl[Bit]; ++i) {
        const Bitbrett v = Vierer.Masken[Bit][i];
        if ((v & L.Rot) != 0) continue;
        const int b = Anzahl(v & L.Blau);
        w += Abwehr[static_cast<std::size_t>(b)];
        // The other gap is open now, or sits right above this one (a double fills both).
        const Bitbrett Andere = v & ~L.Blau & ~Feld;
        if (b == 2 && (Andere & ~(L.Frei | (Feld >> 10))) == 0) w += Blaue_Zwei_erreichbar;
    }

    if (Bit < 10) return w - Remis_durch_Stein;
    const int Darueber = Bit - 10;
    if (Vollendet(Vierer, L.Blau, Darueber)) w -= Fuetterung;
    // A red four waiting for that cell: the next turn may take it.
    if (Vollendet(Fuenfer, L.Rot, Darueber)) w += Vierer_mit_offener_Luecke;
    return w;
}

// The best cell of Frei by the rule of thumb: a winning one first, else the most points; ties go
// to the lowest bit, so the choice is deterministic.
int Stein_waehlen(const Brettlage& L) {
    for (Bitbrett b = L.Frei; b != 0; b &= b - 1) {
        const int Bit = Niedrigstes_Bit(b);
        if (Vollendet(Fuenfer, L.Rot, Bit)) return Bit;
    }
    int Bestes = -1;
    int Bester_Wert = 0;
    for (Bitbrett b = L.Frei; b != 0; b &= b - 1) {
        const int Bit = Niedrigstes_Bit(b);
        const int w = Wert(L, Bit);
        if (Bestes < 0 || w > Bester_Wert) {
            Bestes = Bit;
            Bester_Wert = w;
        }
    }
    return Bestes;
}

// A red three whose two gaps are both open and do not touch along a row (in one column only one
// cell is ever open): the turn's two stones complete it.
std::optional<Zug> Gewinnpaar(Bitbrett Rot, Bitbrett Blau, Bitbrett Frei) {
    for (Bitbrett b = Frei; b != 0; b &= b - 1) {
        const int Bit = Niedrigstes_Bit(b);
        for (int i = 0; i < Fuenfer.Anzahl[Bit]; ++i) {
            const Bitbrett f = Fuenfer.Masken[Bit][i];
            if ((f & Blau) != 0) continue;
            const Bitbrett Luecken = f & ~Rot;
            if (Anzahl(Luecken) != 2 || (Luecken & ~Frei) != 0) continue;
            const Bitbrett Andere = Luecken & ~(Eins << Bit);
            if ((Verbotene_Nachbarn(Eins << Bit) & Andere) != 0) continue;
            // A stone in row 1 ends the game at once: it must come second.
            const int Zweites = Niedrigstes_Bit(Andere);
            if (Bit < 10) return Zug{Zelle_von(Zweites), Zelle_von(Bit)};
            return Zug{Zelle_von(Bit), Zelle_von(Zweites)};
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<Zelle> Erlaubte_Steine(const Spielzustand& Z) {
    std::vector<Zelle> Zellen;
    if (!Z.Spieler) return Zellen;
    Bitbrett Frei = Setzbar(Z.Feld_Spieler.Bits() | Z.Feld_Wuerfel.Bits());
    if (Z.Zweiter_Zug) Frei &= ~Verbotene_Nachbarn(Bit_von({Z.Zug1_Zeile, Z.Zug1_Spalte}));
    for (int s = 1; s <= Brettgroesse; ++s)
        for (int z = 1; z <= Brettgroesse; ++z)
            if ((Frei >> Raster::Bit(z, s)) & 1U) Zellen.push_back({z, s});
    return Zellen;
}

Zug Faustregel(const Spielzustand& Z) {
    assert(Z.Spieler);
    const Bitbrett Rot = Z.Feld_Spieler.Bits();
    const Bitbrett Blau = Z.Feld_Wuerfel.Bits();
    Bitbrett Frei = Setzbar(Rot | Blau);
    if (Z.Zweiter_Zug) {
        Frei &= ~Verbotene_Nachbarn(Bit_von({Z.Zug1_Zeile, Z.Zug1_Spalte}));
        return {Zelle_von(Stein_waehlen({Rot, Blau, Frei})), std::nullopt};
    }

    for (Bitbrett b = Frei; b != 0; b &= b - 1) {
        const int Bit = Niedrigstes_Bit(b);
        if (Vollendet(Fuenfer, Rot, Bit)) return {Zelle_von(Bit), std::nullopt};
    }
    if (auto Paar = Gewinnpaar(Rot, Blau, Frei)) return *Paar;

    const int Erstes = Stein_waehlen({Rot, Blau, Frei});
    // A stone in row 1 ends the game drawn; there is no second.
    if (Erstes < 10) return {Zelle_von(Erstes), std::nullopt};
    const Bitbrett Feld = Eins << Erstes;
    const Bitbrett Frei2 = Setzbar(Rot | Blau | Feld) & ~Verbotene_Nachbarn(Feld);
    return {Zelle_von(Erstes), Zelle_von(Stein_waehlen({Rot | Feld, Blau, Frei2}))};
}

// --- Simulated games ------------------------------------------------------------------------

namespace {

std::uint64_t Mischen(std::uint64_t x) {
    // splitmix64's finaliser: neighbouring inputs give unrelated outputs.
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// The advisor's own dice: splitmix64, restarted for every simulated game.
class Saatzufall final : public Zufallsquelle {
public:
    void Saeen(std::uint64_t Saat) { m_stand = Saat; }
    double Ziehen() override {
        m_stand += 0x9E3779B97F4A7C15ULL;
        return static_cast<double>(Mischen(m_stand) >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t m_stand = 0;
};

enum class Ausgang { offen, gewonnen, remis, verloren };

Ausgang Ausgang_von(const Spielerdaten& D) {
    if (D.gewonnene_partien > 0) return Ausgang::gewonnen;
    if (D.verlorene_partien > 0) return Ausgang::verloren;
    if (D.remis_partien > 0) return Ausgang::remis;
    return Ausgang::offen;
}

// A game of its own on a copy of the state, played through the engine's entry points. Its
// record has a stake of 0, so no ending settles money, and only a won stake can make the engine
// write the data file; the folder is also one that cannot exist, for good measure.
class Tisch {
public:
    // Sets the stones of the move; the state is then the one after them.
    Ausgang Zug_setzen(const Spielzustand& Start, const Zug& z) {
        Neu(Start);
        m_spiel.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte);
        if (z.Zweiter && Ausgang_von(m_daten) == Ausgang::offen)
            m_spiel.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte);
        return Ausgang_von(m_daten);
    }
    const Spielzustand& Zustand() const { return m_zustand; }

    // Plays a game from a state in which a throw is due, the player by the rule of thumb, the
    // dice from the seed.
    Ausgang Zu_Ende_spielen(const Spielzustand& Start, std::uint64_t Saat) {
        Neu(Start);
        m_zufall.Saeen(Saat);
        for (;;) {
            m_spiel.Wuerfeln();
            if (Ausgang a = Ausgang_von(m_daten); a != Ausgang::offen) return a;
            const Zug z = Faustregel(m_zustand);
            if (Ausgang a = Zug_setzen_hier(z); a != Ausgang::offen) return a;
            // The rule of thumb only picks cells the engine takes; were one refused, the
            // throw would never come again.
            assert(!m_zustand.Spieler);
            if (m_zustand.Spieler) return Ausgang::verloren;
        }
    }

private:
    void Neu(const Spielzustand& Start) {
        m_zustand = Start;
        m_daten = Spielerdaten{};
        m_daten.Einsatz = 0;
    }
    Ausgang Zug_setzen_hier(const Zug& z) {
        m_spiel.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte);
        if (Ausgang a = Ausgang_von(m_daten); a != Ausgang::offen || !z.Zweiter) return a;
        m_spiel.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte);
        return Ausgang_von(m_daten);
    }

    Spielzustand m_zustand;
    Spielerdaten m_daten;
    const Datenablage m_ablage{"/dev/null/varnel-berater"};
    const bool m_tysk = true;
    Stumme_Anzeige m_anzeige;
    Saatzufall m_zufall;
    Spiel m_spiel{m_zustand, m_daten, m_ablage, m_tysk, m_anzeige, m_zufall};
};

struct Zaehler {
    int Gewonnen = 0;
    int Remis = 0;
    int Verloren = 0;
    int Spiele() const { return Gewonnen + Remis + Verloren; }
    // Mean of won minus lost, the measure candidates are ranked by.
    double Wert() const {
        return Spiele() == 0 ? -2.0 : static_cast<double>(Gewonnen - Verloren) / Spiele();
    }
    void Zaehlen(Ausgang a) {
        Gewonnen += a == Ausgang::gewonnen;
        Remis += a == Ausgang::remis;
        Verloren += a == Ausgang::verloren;
    }
    Zaehler& operator+=(const Zaehler& z) {
        Gewonnen += z.Gewonnen;
        Remis += z.Remis;
        Verloren += z.Verloren;
        return *this;
    }
};

struct Kandidat {
    Zug z;
    Spielzustand Danach;  // throw due
    Zaehler Ergebnis;
};

// All moves worth telling apart, each once. When the first stone is due these are the pairs:
// {a, b} and {b, a} end the same unless a stone ends the game alone, so only one order is
// kept, and a stone that ends the game alone stands as a move of its own. The moves that end
// the game are settled here and come back in Sofort.
std::vector<Kandidat> Kandidaten_sammeln(const Spielzustand& Z, Tisch& T,
                                         std::vector<std::pair<Zug, Ausgang>>& Sofort) {
    std::vector<Kandidat> Offen;
    auto Pruefen = [&](const Zug& z) {
        const Ausgang a = T.Zug_setzen(Z, z);
        if (a == Ausgang::offen)
            Offen.push_back({z, T.Zustand(), {}});
        else
            Sofort.emplace_back(z, a);
        return a;
    };
    const std::vector<Zelle> Erste = Erlaubte_Steine(Z);
    if (Z.Zweiter_Zug) {
        for (const Zelle& a : Erste) Pruefen({a, std::nullopt});
        return Offen;
    }
    std::vector<bool> Endet_allein;
    for (const Zelle& a : Erste) {
        Endet_allein.push_back(T.Zug_setzen(Z, {a, std::nullopt}) != Ausgang::offen);
        if (Endet_allein.back()) Pruefen({a, std::nullopt});
    }
    for (std::size_t i = 0; i < Erste.size(); ++i) {
        if (Endet_allein[i]) continue;
        Spielzustand Nach_a = Z;
        Nach_a.Feld_Spieler.setzen(Erste[i].Zeile, Erste[i].Spalte);
        Nach_a.Zweiter_Zug = true;
        Nach_a.Zug1_Zeile = Erste[i].Zeile;
        Nach_a.Zug1_Spalte = Erste[i].Spalte;
        for (const Zelle& b : Erlaubte_Steine(Nach_a)) {
            const auto j = std::find(Erste.begin(), Erste.end(), b) - Erste.begin();
            const bool b_endet = j < static_cast<std::ptrdiff_t>(Erste.size()) &&
                                 Endet_allein[static_cast<std::size_t>(j)];
            if (b.Spalte > Erste[i].Spalte || b_endet) Pruefen({Erste[i], b});
        }
    }
    return Offen;
}

// The rule of thumb's points for a move, by which the candidates are sifted before any game.
int Punkte(const Spielzustand& Z, const Zug& z) {
    const Bitbrett Rot = Z.Feld_Spieler.Bits();
    const Bitbrett Blau = Z.Feld_Wuerfel.Bits();
    const Bitbrett Erstes = Bit_von(z.Erster);
    int p = Wert({Rot, Blau, Setzbar(Rot | Blau)}, Raster::Bit(z.Erster.Zeile, z.Erster.Spalte));
    if (z.Zweiter)
        p += Wert({Rot | Erstes, Blau, Setzbar(Rot | Blau | Erstes)},
                  Raster::Bit(z.Zweiter->Zeile, z.Zweiter->Spalte));
    return p;
}

// Keeps the Anzahl candidates with the most points, and the rule of thumb's own move, so that
// the advice is never a move the rule of thumb would not have considered.
void Sieben(std::vector<Kandidat>& K, const Spielzustand& Z, int Anzahl) {
    if (Anzahl <= 0 || K.size() <= static_cast<std::size_t>(Anzahl)) return;
    const Zug Eigener = Faustregel(Z);
    auto Ist_eigener = [&](const Zug& z) {
        return z == Eigener || (z.Zweiter && Eigener.Zweiter && z.Erster == *Eigener.Zweiter &&
                                *z.Zweiter == Eigener.Erster);
    };
    std::vector<std::pair<int, std::size_t>> Rang;
    for (std::size_t i = 0; i < K.size(); ++i)
        Rang.emplace_back(Ist_eigener(K[i].z) ? std::numeric_limits<int>::max() : Punkte(Z, K[i].z),
                          i);
    std::stable_sort(Rang.begin(), Rang.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    Rang.resize(static_cast<std::size_t>(Anzahl));
    std::sort(Rang.begin(), Rang.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<Kandidat> Behalten;
    for (const auto& [p, i] : Rang) Behalten.push_back(std::move(K[i]));
    K = std::move(Behalten);
}

// Seed of the k-th simulated game. Every candidate plays game k against the same dice: the
// rule of thumb draws no numbers, so the throws stay the same whatever the stones, and the
// candidates are compared on equal luck.
std::uint64_t Saat_fuer(std::uint64_t Grundsaat, int k) {
    return Mischen(Grundsaat ^ Mischen(static_cast<std::uint64_t>(k) + 1));
}

// Plays games [Von, Bis) for each of the given candidates on the threads. The work is cut into
// pieces that the threads take in turn; each piece's result depends only on its seeds.
// Returns false when stopped.
bool Runde_spielen(std::vector<Kandidat>& K, const std::vector<std::size_t>& Auswahl, int Von,
                   int Bis, const Beratung& E, const std::stop_token& Halt) {
    constexpr int Stueck = 8;
    struct Teil {
        std::size_t Kandidat;
        int Von, Bis;
        Zaehler Ergebnis;
    };
    std::vector<Teil> Teile;
    for (std::size_t k : Auswahl)
        for (int v = Von; v < Bis; v += Stueck)
            Teile.push_back({k, v, std::min(v + Stueck, Bis), {}});

    std::atomic<std::size_t> Naechstes{0};
    std::atomic<bool> Gestoppt{false};
    auto Arbeiten = [&] {
        Tisch T;
        for (std::size_t i; (i = Naechstes.fetch_add(1)) < Teile.size();) {
            Teil& t = Teile[i];
            for (int k = t.Von; k < t.Bis; ++k) {
                if (Halt.stop_requested()) {
                    Gestoppt = true;
                    return;
                }
                t.Ergebnis.Zaehlen(T.Zu_Ende_spielen(K[t.Kandidat].Danach, Saat_fuer(E.Saat, k)));
            }
        }
    };
    {
        std::vector<std::jthread> Helfer;
        for (int f = 1; f < E.Faeden; ++f) Helfer.emplace_back(Arbeiten);
        Arbeiten();
    }
    for (const Teil& t : Teile) K[t.Kandidat].Ergebnis += t.Ergebnis;
    return !Gestoppt;
}

Rat Rat_aus(const Zug& z, const Zaehler& c) {
    Rat r;
    r.Gueltig = true;
    r.Vorschlag = z;
    r.Simulationen = c.Spiele();
    if (r.Simulationen > 0) {
        const double n = r.Simulationen;
        r.Gewinn = c.Gewonnen / n;
        r.Remis = c.Remis / n;
        r.Verlust = c.Verloren / n;
    }
    return r;
}

}  // namespace

Rat Berater_fragen(const Spielzustand& Z, const Beratung& E, std::stop_token Halt) {
    if (!Z.Spieler) return {};

    Tisch T;
    std::vector<std::pair<Zug, Ausgang>> Sofort;
    std::vector<Kandidat> K = Kandidaten_sammeln(Z, T, Sofort);

    // A win needs no simulation; a certain draw is worth taking only if the rest is worse.
    std::optional<Zug> Remiszug;
    for (const auto& [z, a] : Sofort) {
        if (a == Ausgang::gewonnen) {
            Rat r = Rat_aus(z, {});
            r.Gewinn = 1;
            return r;
        }
        if (a == Ausgang::remis && !Remiszug) Remiszug = z;
    }
    auto Remis_raten = [&] {
        Rat r = Rat_aus(*Remiszug, {});
        r.Remis = 1;
        return r;
    };
    if (K.empty()) return Remis_raten();
    Sieben(K, Z, E.Kandidaten);

    // Successive halving: each round spends an equal share of the games on the candidates still
    // in the race, then the better half goes on. Every candidate of a round has played the same
    // games, so ranking by the mean is fair.
    std::vector<std::size_t> Im_Rennen(K.size());
    std::iota(Im_Rennen.begin(), Im_Rennen.end(), std::size_t{0});
    const int Runden = std::max(1, static_cast<int>(std::bit_width(K.size() - 1)));
    const int Je_Runde = std::max(1, E.Simulationen / Runden);
    int Gespielt = 0;
    bool Gestoppt = false;
    auto Besser = [&](std::size_t a, std::size_t b) {
        const double wa = K[a].Ergebnis.Wert(), wb = K[b].Ergebnis.Wert();
        return wa != wb ? wa > wb : a < b;
    };
    for (int Runde = 0; Runde < Runden && !Gestoppt; ++Runde) {
        const int n = std::max(1, Je_Runde / static_cast<int>(Im_Rennen.size()));
        Gestoppt = !Runde_spielen(K, Im_Rennen, Gespielt, Gespielt + n, E, Halt);
        Gespielt += n;
        std::sort(Im_Rennen.begin(), Im_Rennen.end(), Besser);
        if (Runde + 1 < Runden) Im_Rennen.resize((Im_Rennen.size() + 1) / 2);
    }

    const Kandidat& Bester = K[Im_Rennen.front()];
    if (Bester.Ergebnis.Spiele() == 0) {
        Rat r = Rat_aus(Faustregel(Z), {});
        r.Abgebrochen = true;
        return r;
    }
    if (Remiszug && Bester.Ergebnis.Wert() < 0 && !Gestoppt) return Remis_raten();
    Rat r = Rat_aus(Bester.z, Bester.Ergebnis);
    r.Abgebrochen = Gestoppt;
    return r;
}
