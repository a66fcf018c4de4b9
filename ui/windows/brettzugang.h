// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A board as a screen reader's table: 81 cells, row by row, each named by its row, its column
// and what lies there, in the current language. While the board has the focus, the reader's
// focus is on the cursor's cell. The main board and the look back's board are read alike.

#include <QString>
#include <functional>

#include "engine/faustregel.h"
#include "engine/spielzustand.h"
#include "texts/sprache.h"

class QWidget;

// A cell's name as the reader says it: where, and what lies there.
using Zellbenennung = std::function<QString(Zelle)>;
// The name of a cell of the game's board: a red or a blue stone, or empty.
QString Zelle_benennen(const Spielzustand& Zustand, Sprache Tysk, Zelle Feld);

// From now on the board's accessible interface is the table (before anything asks for it).
void Brett_als_Tabelle(QWidget& Brett, Zellbenennung Name);

// Tells a reader that the focus is on this cell of the board (only while the board has it).
void Zelle_fokussieren(QWidget& Brett, Zelle Feld);
