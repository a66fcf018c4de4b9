// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/rueckblickwaswaere.h"

#include <QStringList>
#include <algorithm>

#include "engine/berater.h"
#include "sitzung/rueckblickworte.h"
#include "texts/hilfetexte.h"
#include "texts/rueckblickfenster.h"
#include "texts/rueckblicktexte.h"
#include "ui/canvas/utf8.h"
#include "ui/windows/rueckblicksaetze.h"

// Pressing any chosen cell again clears the whole choice, not just that cell. A new cell after two
// starts over: A, B, then C leaves only C.
void Waswaere::Feld_gewaehlt(Zelle Feld) {
    if (std::find(m_felder.begin(), m_felder.end(), Feld) != m_felder.end()) {
        m_felder.clear();
        return;
    }
    if (m_felder.size() >= 2) m_felder.clear();
    m_felder.push_back(Feld);
}

Waswaere::Antwort Waswaere::Bewerten(const Spielrunde& Runde,
                                     const std::optional<Rundenwertung>& Wertung,
                                     Sprache Tysk) const {
    namespace T = Rueckblickfenstertext;
    // Zug starts as the chosen cells, and Satz stays empty when no cell is chosen, the turn is not
    // valued or the advisor has no table.
    Antwort a{{}, m_felder};
    const Wertetafel* Tafel = Wertetafel_des_Beraters();
    if (m_felder.empty() || !Wertung || Tafel == nullptr) return a;
    // With one cell the second stone is left empty for Zug_bewerten.
    Zug z{m_felder.front(), std::nullopt};
    if (m_felder.size() > 1) z.Zweiter = m_felder[1];
    const std::optional<Zugwertung> w = Zug_bewerten(*Tafel, Runde, *Wertung, z);
    // A move that cannot be valued gets its own sentence, and Zug keeps the chosen cells.
    if (!w) {
        a.Satz = Q(T::Waswaere_nicht(Tysk));
        return a;
    }
    a.Zug = Steine_von(w->Gesetzt);
    auto Feld = [Tysk](Zelle f) { return Q(Hilfetext::Feld(Tysk)).arg(f.Zeile).arg(f.Spalte); };
    QString Wo = Feld(w->Gesetzt.Erster);
    // A second stone the valuation filled in (Ergaenzt) is said with its own text; a chosen one is
    // joined with Dann.
    if (w->Gesetzt.Zweiter)
        Wo = w->Ergaenzt ? Q(T::Waswaere_ergaenzt(Tysk)).arg(Wo, Feld(*w->Gesetzt.Zweiter))
                         : Wo + Q(Hilfetext::Dann(Tysk)) + Feld(*w->Gesetzt.Zweiter);
    const QString Chancen = Q(Rueckblicktext::Chancen(Tysk))
                                .arg(Prozentzahl(w->Danach.Gewinn))
                                .arg(Prozentzahl(w->Danach.Remis));
    QStringList Teile{Q(T::Waswaere(Tysk)).arg(Wo, Chancen)};
    // The verdict and the reason follow the chances, all joined by commas, and empty ones are
    // skipped.
    for (const std::string& t : {Urteil_in_Worten(*w, Tysk), Grund_in_Worten(w->Warum, Tysk)})
        if (!t.empty()) Teile << Q(t);
    a.Satz = Teile.join(", ");
    return a;
}
