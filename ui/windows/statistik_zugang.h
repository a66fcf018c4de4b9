#pragma once

// The statistics chart for a screen reader and the keyboard: its name says the counts it
// draws, in the captions' language, and a dotted frame shows while it has the focus from the
// keyboard (a mouse press that focuses it shows none).

class frm_Statistik;

void Diagrammzugang_anschliessen(frm_Statistik& Fenster);
