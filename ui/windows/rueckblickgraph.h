// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game at a glance: the chance of winning (a line) and of a draw (dots) turn by turn, after
// the player's move (red) and after the advisor's (black), the turn shown as a grey band and the
// turn where the game turned marked by a triangle below. A press goes to the turn under it; with
// the focus, the arrow keys step, Home and End jump to the first and the last turn.
//
// A screen reader finds it by its name (what it shows) and hears the point of the turn shown as
// its value, one sentence.

#include <QWidget>

class QPainter;
#include <functional>
#include <optional>
#include <vector>

#include "engine/rueckblick.h"
#include "texts/sprache.h"

class Rueckblickgraph : public QWidget {
    Q_OBJECT

public:
    struct Punkt {
        // Shares of 1; nothing before the turn is valued.
        std::optional<double> Gewinn_Spieler, Remis_Spieler;
        std::optional<double> Gewinn_Rat, Remis_Rat;
    };

    // The points of valued turns: after the player's move only where there was a whole one.
    static std::vector<Punkt> Punkte_von(const std::vector<std::optional<Rundenwertung>>& W);

    Rueckblickgraph(QWidget* Eltern, const Sprache& Tysk);
    void Zeigen(std::vector<Punkt> Punkte, int Gezeigt, std::optional<int> Wende);
    // The turn under a point of the widget, from 0.
    int Runde_bei(double x) const;
    // The turn's point in one sentence.
    QString Satz(int Runde) const;
    // The centre of a turn's column, in the widget's coordinates.
    double Mitte(int Runde) const;

    const std::vector<Punkt>& Punkte() const { return m_punkte; }
    std::optional<int> Wende() const { return m_wende; }

    std::function<void(int Runde)> Bei_Runde;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;

private:
    void Gehen(int Runde);
    void Wende_zeichnen(QPainter& Maler, double Oben) const;

    const Sprache& m_tysk;
    std::vector<Punkt> m_punkte;
    int m_gezeigt = -1;
    std::optional<int> m_wende;
};
