// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What if: a move of the player's own choosing on a turn's board, pressed cell by cell on the
// look back's picture, valued by the advisor's one statement of chances against the turn's
// advisor's move (engine/rueckblick.h, Zug_bewerten) and put in one sentence.
//
// A first press chooses a move's first stone (the best second stone is taken beside it), a
// second press its second stone, a third press begins anew; the same cell again clears it.

#include <QString>
#include <optional>
#include <vector>

#include "engine/rueckblick.h"
#include "texts/sprache.h"

class Waswaere {
public:
    void Feld_gewaehlt(Zelle Feld);
    void Leeren() { m_felder.clear(); }
    const std::vector<Zelle>& Gewaehlt() const { return m_felder; }

    struct Antwort {
        QString Satz;              // empty: no cell chosen
        std::vector<Zelle> Zug;    // the move valued, its second stone filled in if it was
    };
    // Nothing valued yet for the turn: nothing to weigh the move against, and no sentence.
    Antwort Bewerten(const Spielrunde& Runde, const std::optional<Rundenwertung>& Wertung,
                     Sprache Tysk) const;

private:
    std::vector<Zelle> m_felder;
};
