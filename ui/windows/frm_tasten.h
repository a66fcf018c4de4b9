// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys overview, beside the designed windows: every key and mouse action of the game in two
// columns, printed in the language of each paint. The keys of the main window's menus are read
// from its menu bar at each paint (its letters, and the shortcuts its menus' entries carry), the
// rest from a table in texts/. A screen reader reads it line by line, a key and what it does.

#include <QString>
#include <vector>

#include "texts/sprache.h"
#include "ui/windows/nebenfenster.h"

class QKeySequence;
class QMenuBar;
class Zeichenflaeche;

class frm_Tasten : public Nebenfenster {
    Q_OBJECT

public:
    frm_Tasten(QWidget* Hauptfenster, const QMenuBar& Menues, const Sprache& Tysk);

    struct Zeile {
        QString Taste;  // empty: a heading, or a gap when Wirkung is empty too
        QString Wirkung;
    };
    // The columns, in the surface's units (pixels at the designed scale).
    static constexpr double Tastenspalte = 12, Wirkungsspalte = 160, Rand = 12;

    Zeichenflaeche* Flaeche = nullptr;

    void Form_Paint();
    std::vector<Zeile> Zeilen() const;
    // What it prints, as a screen reader reads it: one line a line, the key before what it does.
    QString Text() const;
    // Shows it, or brings it to the front when it shows already.
    void Zeigen();

private:
    const QMenuBar& m_menues;
    const Sprache& m_tysk;
};

// A key as the overview names it in a language ("Strg+H", "Ctrl+H", "F1").
QString Tastenname(const QKeySequence& Taste, Sprache s);
