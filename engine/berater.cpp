// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/berater.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <numeric>

#include "engine/einschaetzung.h"
#include "engine/verteilt.h"
#include "engine/vorausschau.h"
#include "engine/wertetafel.h"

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
