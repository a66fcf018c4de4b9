// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/rueckblicksaetze.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "sitzung/rueckblickworte.h"
#include "texts/hilfetexte.h"
#include "texts/rueckblickfenster.h"
#include "texts/rueckblicktexte.h"
#include "ui/canvas/utf8.h"

namespace {

// Each cell is written with the Feld text as row then column, joined by the Dann text; an empty
// list gives an empty string.
QString Wo(const std::vector<Zelle>& Steine, Sprache Tysk) {
    QString s;
    for (const Zelle& z : Steine) {
        if (!s.isEmpty()) s += Q(Hilfetext::Dann(Tysk));
        s += Q(Hilfetext::Feld(Tysk)).arg(z.Zeile).arg(z.Spalte);
    }
    return s;
}

QString Chancentext(const Aussicht& a, Sprache Tysk) {
    return Q(Rueckblicktext::Chancen(Tysk)).arg(Prozentzahl(a.Gewinn)).arg(Prozentzahl(a.Remis));
}

// Exactly one point takes the singular text, which is filled with the turn alone; any other count
// takes the turn and then the points.
QString Kosten_text(int Punkte, int Zug, Sprache Tysk) {
    return Punkte == 1 ? Q(Rueckblicktext::Kostete_einen(Tysk)).arg(Zug)
                       : Q(Rueckblicktext::Kostete(Tysk)).arg(Zug).arg(Punkte);
}

// The turn's number, and where it stands when said.
QString Kopf(const Rueckblicklage& L, std::size_t i, bool Gesagt) {
    // Gives turn i + 1 of n. "First" and "last" are added only when said and when there are at
    // least two turns; with a single turn, which is both, neither is added.
    const std::size_t n = L.Verlauf.Runden.size();
    QString s = Q(Rueckblicktext::Zug_von(L.Tysk)).arg(i + 1).arg(n);
    if (!Gesagt || n < 2) return s;
    if (i == 0) s += ", " + Q(Rueckblickfenstertext::Der_erste(L.Tysk));
    if (i + 1 == n) s += ", " + Q(Rueckblickfenstertext::Der_letzte(L.Tysk));
    return s;
}

// The throw ended the game: so it says, and what it completed with the chance of such a throw.
QString Wurf_beendete(const std::optional<Rundenwertung>& w, Sprache Tysk) {
    QString s = Q(Rueckblicktext::Wurf_beendete(Tysk));
    // No reason is added when the turn has no valuation or its reason is of kind keiner.
    if (w && w->Warum.Art != Grundart::keiner)
        // A reader says a colon as a word.
        s += ". " + Q(Grund_in_Worten(w->Warum, Tysk)).replace(QStringLiteral(": "), ", ");
    return s;
}

}  // namespace

// Runde must be below the sizes of both Runden and Wertungen, which are indexed unchecked at i.
QString Rundentext(const Rueckblicklage& L, int Runde, bool Gesagt) {
    const Sprache Tysk = L.Tysk;
    if (Runde < 0) return Q(Rueckblicktext::Kein_Spiel(Tysk));
    const auto i = static_cast<std::size_t>(Runde);
    const Spielrunde& r = L.Verlauf.Runden[i];
    const std::optional<Rundenwertung>& w = L.Wertungen[i];
    // Shown, each part a line and each move's chances below it; said, one sentence, each move
    // once and without the chances, which the graph's point says: a step stays short to hear.
    const QString Neben = QStringLiteral("\n");
    const QString Zwischen = Gesagt ? QStringLiteral(". ") : QStringLiteral("\n");
    auto Chance = [&](const Aussicht& a) {
        return Gesagt ? QString() : Neben + Chancentext(a, Tysk);
    };
    QStringList Teile;
    QStringList Wurf;
    // The throw's three dice, Wurf(1) to Wurf(3), joined with commas.
    for (int k = 1; k <= 3; ++k) Wurf << QString::number(r.Wurf(k));
    Teile << Kopf(L, i, Gesagt);
    Teile << Q(Hilfetext::Gewuerfelt(Tysk)).arg(Wurf.join(", "));
    const bool Letzte = i + 1 == L.Verlauf.Runden.size();
    // On the last turn of a decided game with no stones set, only the head, the throw and the
    // game's end are given.
    if (Letzte && r.Steine.empty() && L.Verlauf.Ausgang != Spielausgang::offen)
        return (Teile << Wurf_beendete(w, Tysk)).join(Zwischen);
    const Zweisprachig& Ihr = Gesagt ? Rueckblicktext::Ihr_Zug_gesagt : Rueckblicktext::Ihr_Zug;
    const Zweisprachig& Rat = Gesagt ? Rueckblicktext::Berater_gesagt : Rueckblicktext::Berater;
    // Gleich holds only when the player's whole move equals the advisor's move.
    const bool Gleich = w && w->Gespielt && *w->Gespielt == w->Rat;
    // A valued turn with a whole move takes the move from the valuation, with its chances. A
    // valued turn without one, or a turn with no stones, says there was no whole move. An unvalued
    // turn with stones lists the turn's own stones, without chances.
    if (w && w->Gespielt)
        Teile << Q(Ihr(Tysk)).arg(Wo(Steine_von(*w->Gespielt), Tysk)) +
                     (Gesagt && Gleich ? ", " + Q(Rueckblicktext::Wie_der_Berater_gesagt(Tysk))
                                       : QString()) +
                     Chance(w->Nach_dem_Spieler);
    else if (w || r.Steine.empty())
        Teile << Q(Rueckblicktext::Kein_ganzer_Zug(Tysk));
    else
        Teile << Q(Ihr(Tysk)).arg(Wo(r.Steine, Tysk));
    // An unvalued turn ends with why nothing is valued: either there is no table, or the turn is
    // still being valued.
    if (!w) {
        Teile << Q(L.Ohne_Tafel ? Rueckblicktext::Ohne_Tafel(Tysk)
                                : Rueckblicktext::Wird_bewertet(Tysk));
        return Teile.join(Zwischen);
    }
    // A move equal to the advisor's is said once.
    if (!(Gesagt && Gleich))
        Teile << Q(Rat(Tysk)).arg(Wo(Steine_von(w->Rat), Tysk)) + Chance(w->Nach_dem_Rat);
    // The verdict and what mattered: one sentence when said, a line each when shown.
    if (Gesagt) {
        // A reader says a colon as a word.
        const QString Urteil =
            Q(Urteil_und_Grund(*w, Runde + 1, Tysk)).replace(QStringLiteral(": "), ", ");
        if (!Urteil.isEmpty()) Teile << Urteil;
    } else {
        // When shown, the verdict and the reason each take their own line, and empty ones are
        // skipped.
        for (const std::string& t : {Urteil_in_Worten(*w, Runde + 1, Tysk),
                                     Grund_in_Worten(w->Warum, Tysk)})
            if (!t.empty()) Teile << Q(t);
    }
    return Teile.join(Zwischen);
}

// No turns gives an empty summary. Turns that cost more than 0 points are collected as (points,
// turn from 1) and stable-sorted from dearest, so equal costs keep the earlier turn first; the top
// three are kept. For example, turn 2 at 3, turn 5 at 1, turn 7 at 3 and turn 9 at 2 give turns 2,
// 7 and 9.
QString Zusammenfassung(const Rueckblicklage& L) {
    const Sprache Tysk = L.Tysk;
    if (L.Verlauf.Runden.empty()) return {};
    std::vector<std::pair<int, int>> Kosten;  // points, turn from 1
    int Bewertet = 0;
    for (std::size_t i = 0; i < L.Wertungen.size(); ++i) {
        if (!L.Wertungen[i]) continue;
        ++Bewertet;
        if (L.Wertungen[i]->Kosten > 0)
            Kosten.emplace_back(L.Wertungen[i]->Kosten, static_cast<int>(i) + 1);
    }
    std::stable_sort(Kosten.begin(), Kosten.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (Kosten.size() > 3) Kosten.resize(3);
    QStringList Zeilen;
    if (!Kosten.empty()) {
        QStringList Teuer;
        for (const auto& [Punkte, Zug] : Kosten) Teuer << Kosten_text(Punkte, Zug, Tysk);
        Zeilen << Q(Rueckblicktext::Am_teuersten(Tysk)).arg(Teuer.join(", "));
    } else if (Bewertet == static_cast<int>(L.Wertungen.size())) {
        Zeilen << Q(Rueckblicktext::Nichts_gekostet(Tysk));
    }
    // Having no table outranks the count of valued turns, which is given only when some turns are
    // still unvalued.
    if (L.Ohne_Tafel)
        Zeilen << Q(Rueckblicktext::Ohne_Tafel(Tysk));
    else if (Bewertet < static_cast<int>(L.Wertungen.size()))
        Zeilen << Q(Rueckblicktext::Bewertet_von(Tysk)).arg(Bewertet).arg(L.Wertungen.size());
    Zeilen << Q(Rueckblicktext::Punkte_erklaert(Tysk));
    return Zeilen.join('\n');
}

QString Spielname(const Spielverlauf& Verlauf, std::optional<int> Nummer, Sprache Tysk) {
    // No game number, or a game still open, is named as the game in progress.
    if (!Nummer || Verlauf.Ausgang == Spielausgang::offen)
        return Q(Rueckblicktext::Laufendes_Spiel(Tysk));
    const Zweisprachig& Wie = Verlauf.Ausgang == Spielausgang::gewonnen   ? Rueckblicktext::Gewonnen
                              : Verlauf.Ausgang == Spielausgang::verloren ? Rueckblicktext::Verloren
                                                                        : Rueckblicktext::Unentschieden;
    return Q(Rueckblickfenstertext::Beendetes_Spiel(Tysk)).arg(*Nummer).arg(Q(Wie(Tysk)));
}

std::vector<Zelle> Steine_von(const Zug& z) {
    std::vector<Zelle> s{z.Erster};
    if (z.Zweiter) s.push_back(*z.Zweiter);
    return s;
}

std::optional<int> Wende(const std::vector<std::optional<Rundenwertung>>& Wertungen) {
    const std::optional<std::size_t> w = Wendepunkt(Wertungen);
    // Turns Wendepunkt's index into an int, and keeps "none" as nullopt.
    return w ? std::optional(static_cast<int>(*w)) : std::nullopt;
}
