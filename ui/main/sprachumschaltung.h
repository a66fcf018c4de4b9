// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The language switch: every caption of the caption table in the new language, in the table's
// order, then a new game. Windows that do not exist yet are created (hidden) when their first
// caption comes up.

#include <QString>

#include "texts/beschriftungen.h"

class Bedienhilfen;
class Fensterbestand;
class Sitzung;
struct Hauptsteuerelemente;

class Sprachumschaltung {
public:
    Sprachumschaltung(const Hauptsteuerelemente& E, Fensterbestand& Bestand, Sitzung& Lauf,
                      Bedienhilfen& Hilfen)
        : E(E), m_bestand(Bestand), m_lauf(Lauf), m_hilfen(Hilfen) {}

    void Umschalten();
    // The caption of a control of the caption table as it stands now (creates its window).
    QString Beschriftung_von(Beschriftet Steuerelement);

private:
    const Hauptsteuerelemente& E;
    Fensterbestand& m_bestand;
    Sitzung& m_lauf;
    Bedienhilfen& m_hilfen;
};
