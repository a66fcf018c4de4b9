// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dice information window: prints what the three special dice are, on its own surface, in
// the language of the moment it paints. Nothing is kept between paints.

#include "texts/sprache.h"
#include "ui/windows/nebenfenster.h"

class Zeichenflaeche;

class frm_Zelk : public Nebenfenster {
    Q_OBJECT

public:
    frm_Zelk(QWidget* Hauptfenster, const Sprache& Tysk);

    Zeichenflaeche* Flaeche = nullptr;

    void Form_Paint();
    // What it prints, as a screen reader reads it: one line of text a line.
    QString Text() const;

private:
    const Sprache& m_tysk;
};
