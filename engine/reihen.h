// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The search for lines: five red stones, or four blue stones, in an unbroken straight run.

#include "engine/spielanzeige.h"

// Every full window of five in Feld_Spieler is drawn with Reihe_zeichnen, in scan order.
// True when there was at least one.
bool Fuenfer_pruefen(const Spielzustand& Zustand, Spielanzeige& Anzeige);
// The same for windows of four in Feld_Wuerfel.
bool Vierer_pruefen(const Spielzustand& Zustand, Spielanzeige& Anzeige);
