// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The board as a screen reader's table: 81 cells, row by row, each named by its row, its column
// and what lies there, in the current language, numbered as the hint numbers them.
// While the board has the focus, the reader's focus is on the cursor's cell.

#include "engine/berater.h"
#include "engine/spielzustand.h"
#include "texts/sprache.h"

class QWidget;

// From now on the board's accessible interface is the table (before anything asks for it).
void Brett_als_Tabelle(QWidget& Brett, const Spielzustand& Zustand, const Sprache& Tysk);

// Tells a reader that the focus is on this cell of the board (only while the board has it).
void Zelle_fokussieren(QWidget& Brett, Zelle Feld);
