// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look back's picture of one turn: the board after the throw, in the main board's colours,
// with the throw's stones marked by a yellow dot, the player's stones of the turn numbered in
// the order set, and the advisor's move ringed and numbered as the hint rings it.

#include <QWidget>
#include <vector>

#include "engine/faustregel.h"
#include "engine/spielzustand.h"

class Rueckblickbild : public QWidget {
    Q_OBJECT

public:
    struct Inhalt {
        Raster Rot;   // before the player's stones of the turn
        Raster Blau;  // after the throw
        Raster Wurfsteine;
        std::vector<Zelle> Gespielt;
        std::vector<Zelle> Rat;
    };

    explicit Rueckblickbild(QWidget* Eltern);
    void Zeigen(Inhalt i);
    const Inhalt& Gezeigt() const { return m_inhalt; }

    inline static const QColor Wurfmarke{255, 255, 0};

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Inhalt m_inhalt;
};
