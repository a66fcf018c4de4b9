// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's dark scheme: what a click on its bare background does, and the presses that
// must not count as such a click.

#include <functional>

class QLabel;
class QObject;
class Zeichenflaeche;

// Clears the window, switches it and both status lines to the dark colours for the rest of the
// run and covers it with the text pattern and the small emblem. A second call draws the same.
void Dunkles_Schema_zeichnen(Zeichenflaeche& Fenster, QLabel& lbl_Zug, QLabel& lbl_Meldungen);

// A label lets mouse presses through to the window behind it, where they would count as a click
// on the background. This makes the label take every press itself and run Bei_Klick (if any)
// for a press of the left button.
void Maustasten_abfangen(QLabel& Beschriftung, std::function<void()> Bei_Klick = {});
