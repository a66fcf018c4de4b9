// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look back's picture of one turn: the board after the throw, drawn by the main board's own
// painter at a smaller size (so a colour or a stone changed there is changed here), with the
// throw's stones marked by a yellow dot, the player's stones of the turn numbered in the order
// set, the advisor's move ringed and numbered as the hint rings it, the line that mattered drawn
// through its cells, and the cells a player asked "what if" about framed.
//
// With the focus, the arrow keys move a cursor over the cells as on the main board; Enter, Space
// or a press on a cell hands that cell on (Bei_Feld). A screen reader reads the picture as a
// table of 81 cells, each named by what lies there (Zellname).

#include <functional>
#include <optional>
#include <vector>

#include "engine/faustregel.h"
#include "engine/spielzustand.h"
#include "texts/sprache.h"
#include "ui/canvas/brettansicht.h"
#include "ui/canvas/zeichenflaeche.h"

class Rueckblickbild : public Zeichenflaeche {
    Q_OBJECT

public:
    struct Inhalt {
        Raster Rot;   // before the player's stones of the turn
        Raster Blau;  // after the throw
        Raster Wurfsteine;
        std::vector<Zelle> Gespielt;
        std::vector<Zelle> Rat;
        // The line that mattered most, from its first cell to its last; empty: none.
        std::vector<Zelle> Linie;
        std::vector<Zelle> Waswaere;  // the cells asked about
    };

    Rueckblickbild(QWidget* Eltern, const Sprache& Tysk);
    void Zeigen(Inhalt i);
    const Inhalt& Gezeigt() const { return m_inhalt; }

    Zelle Schreibmarke() const { return m_feld; }
    void Schreibmarke_setzen(Zelle Feld);
    // A cell as a reader hears it: where, and what lies there.
    QString Zellname(Zelle Feld) const;
    QString Zeile_im_Ueberblick() const;
    QString Spalte_im_Ueberblick() const;

    std::function<void(Zelle)> Bei_Feld;
    // What the letter keys say.
    std::function<void(const QString&)> Bei_Ansage;

    inline static const QColor Wurfmarke{255, 255, 0};

protected:
    void paintEvent(QPaintEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;
    void focusInEvent(QFocusEvent* Ereignis) override;
    void focusOutEvent(QFocusEvent* Ereignis) override;

private:
    void Marken_zeichnen();
    void Zugang_auffrischen();
    QRectF Feld_in_Pixeln(Zelle Feld) const;
    bool Gespielt_hier(Zelle Feld, std::size_t* Nummer = nullptr) const;
    bool Rat_hier(Zelle Feld) const;

    const Sprache& m_tysk;
    Inhalt m_inhalt;
    Spielzustand m_zustand;  // what the board's painter draws: red with the turn's stones
    Brettansicht m_ansicht;
    Zelle m_feld{Brettgroesse, (Brettgroesse + 1) / 2};
};
