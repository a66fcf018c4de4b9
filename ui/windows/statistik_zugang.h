// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The statistics chart for a screen reader and the keyboard: its name says the counts it
// draws, in the captions' language, and it shows a focus frame (fokusrahmen.h). The counts are
// said when the window opens, and again, cleared, after Löschen.

#include <array>

#include "texts/sprache.h"

class QLabel;
class QPushButton;
class QWidget;
class Zeichenflaeche;

// The statistics window's controls, which outlive the chart's access (it is a child of Bild).
struct Statistiksteuerelemente {
    QWidget& Fenster;
    Zeichenflaeche& Bild;
    QPushButton& cmd_loeschen;
    std::array<QLabel*, 5> lbl_Spiele;  // the captions, top to bottom
    std::array<QLabel*, 5> lbl_Anzahl;  // the counts beside them
};

void Diagrammzugang_anschliessen(const Statistiksteuerelemente& Teile, const Sprache& Tysk);
