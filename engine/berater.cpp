// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/berater.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <mutex>
#include <numeric>
#include <thread>

#include "engine/einschaetzung.h"
#include "engine/spiel.h"
#include "engine/verteilt.h"
#include "engine/vorausschau.h"
#include "engine/wertetafel.h"
#include "engine/wuerfel.h"

namespace {

using Ausgang = Spielausgang;

// A game of its own on a copy of the state, played through the engine's entry points with a
// record book that keeps nothing and a display that shows nothing.
class Tisch {
public:
    // Sets the stones of the move; the state is then the one after them.
    Ausgang Zug_setzen(const Spielzustand& Start, const Zug& z) {
        m_zustand = Start;
        return Zug_setzen_hier(z);
    }
    const Spielzustand& Zustand() const { return m_zustand; }

    // Plays a game from a state in which a throw is due, the player by the rule of thumb, the
    // dice from the seed.
    Ausgang Zu_Ende_spielen(const Spielzustand& Start, std::uint64_t Saat) {
        m_zustand = Start;
        m_zufall.Saeen(Saat);
        for (;;) {
            if (Ausgang a = m_spiel.Wuerfeln(); a != Ausgang::offen) return a;
            const Zug z = Faustregel(m_zustand);
            if (Ausgang a = Zug_setzen_hier(z); a != Ausgang::offen) return a;
            // The rule of thumb only picks cells the engine takes; were one refused, the
            // throw would never come again.
            assert(!m_zustand.Spieler);
            if (m_zustand.Spieler) return Ausgang::verloren;
        }
    }

private:
    Ausgang Zug_setzen_hier(const Zug& z) {
        const Ausgang a = m_spiel.Stein_setzen(z.Erster.Zeile, z.Erster.Spalte);
        if (a != Ausgang::offen || !z.Zweiter) return a;
        return m_spiel.Stein_setzen(z.Zweiter->Zeile, z.Zweiter->Spalte);
    }

    Spielzustand m_zustand;
    Stilles_Spielbuch m_buch;
    Stumme_Anzeige m_anzeige;
    Saat_Zufall m_zufall;  // the advisor's own dice, sown afresh for every game
    Spiel m_spiel{m_zustand, m_buch, m_anzeige, m_zufall};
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

Rat Berater_simulieren(const Spielzustand& Z, const Beratung& E, std::stop_token Halt) {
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

namespace {

Rat Rat_aus(const Zugfolge& f, const Aussicht& a) {
    Rat r;
    r.Gueltig = true;
    r.Vorschlag = Zug_aus(f);
    r.Gewinn = a.Gewinn;
    r.Remis = a.Remis;
    r.Verlust = a.Verlust;
    return r;
}

Rat Rat_aus(const Zugfolge& f, Chancen c) {
    return Rat_aus(f, Aussicht_aus(c));
}

// What the advisor works out, turned into what it has been seen to win and lose.
Chancen Geeicht(const Wertetafel& T, Chancen c) {
    return T.Geeicht(c);
}

Rat Vorausschauend(const Wertetafel& T, const Spielzustand& Z, const Beratung& E,
                   const std::stop_token& Halt) {
    const Bitbrett Rot = Z.Feld_Spieler.Bits();
    const Bitbrett Blau = Z.Feld_Wuerfel.Bits();
    const int Erster = Z.Zweiter_Zug ? Raster::Bit(Z.Zug1_Zeile, Z.Zug1_Spalte) : -1;
    std::vector<Zugfolge> Zuege;
    Zuege_sammeln(Rot, Blau, Erster, Zuege);
    if (Zuege.empty()) return {};  // not on a board the rules leave

    // First by the table alone; a move that ends the game is exact already.
    std::vector<Chancen> Erste(Zuege.size());
    for (std::size_t i = 0; i < Zuege.size(); ++i) {
        if (Zuege[i].Ende == Spielausgang::gewonnen) return Rat_aus(Zuege[i], Erste[i] = {1, 0});
        Erste[i] = Zuege[i].Ende == Spielausgang::offen ? Geeicht(T, Zugchancen(T, Zuege[i], Blau))
                                                        : Endchancen(Zuege[i].Ende);
    }
    std::vector<std::size_t> Rang(Zuege.size());
    std::iota(Rang.begin(), Rang.end(), std::size_t{0});
    std::stable_sort(Rang.begin(), Rang.end(), [&](std::size_t a, std::size_t b) {
        return Erste[a].Wert() > Erste[b].Wert();
    });

    // The best of the open moves, throw by throw; the ends stay as they are.
    std::vector<std::size_t> Genauer;
    for (std::size_t i : Rang)
        if (Zuege[i].Ende == Spielausgang::offen &&
            Genauer.size() < static_cast<std::size_t>(std::max(1, E.Vorausblick)))
            Genauer.push_back(i);
    std::vector<Chancen> Genau = Erste;
    std::vector<char> Fertig(Zuege.size(), 0);
    for (std::size_t i = 0; i < Zuege.size(); ++i) Fertig[i] = Zuege[i].Ende != Spielausgang::offen;
    const bool Gestoppt = !Verteilt_abarbeiten(Genauer.size(), E.Faeden, Halt, [&](std::size_t k) {
        const std::size_t i = Genauer[k];
        Genau[i] = Geeicht(T, Vorausschauen(T, Zuege[i].Rot, Blau));
        Fertig[i] = 1;
    });

    // Ties go to the move the table alone rated higher.
    std::optional<std::size_t> Bester;
    for (std::size_t i : Rang)
        if (Fertig[i] && (!Bester || Genau[i].Wert() > Genau[*Bester].Wert())) Bester = i;
    if (!Bester) {
        Rat r = Rat_aus(Zuege[Rang.front()], Erste[Rang.front()]);
        r.Abgebrochen = true;
        return r;
    }
    Rat r = Rat_aus(Zuege[*Bester], Genau[*Bester]);
    r.Abgebrochen = Gestoppt;
    return r;
}

// The simulated games are played by the rule of thumb, which plays weaker than the advisor: the
// share they win understates the chances of the move they choose, by 4 to 9 points on the
// strength bench. The one statement of chances (engine/einschaetzung.h) states them as such moves
// have been seen to come out, and as the look back states them.
void Chancen_der_Tafel(const Wertetafel& T, const Spielzustand& Z, Rat& r) {
    if (const std::optional<Aussicht> a = Zug_einschaetzen(T, Z, r.Vorschlag)) {
        r.Gewinn = a->Gewinn;
        r.Remis = a->Remis;
        r.Verlust = a->Verlust;
    }
}

struct Geladene_Tafel {
    std::optional<Wertetafel> Tafel;
    std::string Hinweis;
};

const Geladene_Tafel& Tafel_laden() {
    static const Geladene_Tafel g = [] {
        Geladene_Tafel t;
        // Installed, the program lies in a folder beside share/ (/usr/games/varnel and
        // /usr/share/varnel/...), whatever the prefix.
        std::error_code f;
        std::filesystem::path Datei =
            std::filesystem::read_symlink("/proc/self/exe", f).parent_path().parent_path() /
            VARNEL_WERTETAFEL_INSTALLIERT;
        if (f || !std::filesystem::exists(Datei, f)) Datei = VARNEL_WERTETAFEL_QUELLE;
        Wertetafel w;
        if (auto Fehler = w.Laden(Datei)) {
            t.Hinweis = *Fehler;
            std::fprintf(stderr,
                         "varnel: the hint's value table is not used: %s; the hint plays out "
                         "games instead, which takes longer.\n",
                         Fehler->c_str());
        } else {
            t.Tafel = std::move(w);
        }
        return t;
    }();
    return g;
}

}  // namespace

const Wertetafel* Wertetafel_des_Beraters() {
    const Geladene_Tafel& g = Tafel_laden();
    return g.Tafel ? &*g.Tafel : nullptr;
}

const std::string& Wertetafel_Hinweis() {
    return Tafel_laden().Hinweis;
}

Beratung Beratung_des_Tipps() {
    Beratung E;
    E.Simulieren = true;
    return E;
}

Rat Berater_fragen(const Spielzustand& Z, const Beratung& E, std::stop_token Halt) {
    if (!Z.Spieler) return {};
    const Wertetafel* T = E.Tafel ? E.Tafel : Wertetafel_des_Beraters();
    if (!E.Simulieren && T) return Vorausschauend(*T, Z, E, Halt);
    Rat r = Berater_simulieren(Z, E, Halt);
    if (T && r.Gueltig && r.Simulationen > 0 && !r.Abgebrochen && !Halt.stop_requested())
        Chancen_der_Tafel(*T, Z, r);
    return r;
}
