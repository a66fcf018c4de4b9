// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The statistics chart for a screen reader and the keyboard: its name says the counts it
// draws, in the captions' language, and it shows a focus frame (fokusrahmen.h). The counts are
// said when the window opens, and again, cleared, after Löschen.

#include "texts/sprache.h"

class frm_Statistik;

void Diagrammzugang_anschliessen(frm_Statistik& Fenster, const Sprache& Tysk);
