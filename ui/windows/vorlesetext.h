// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text that a window draws, handed to a screen reader as the text of the surface it is drawn
// on: the reader finds the lines it cannot see in the pixels, and reads them with the arrow keys
// and its say-all while the surface has the focus (which it takes only while a reader runs).
// Setting it draws nothing.

class QString;
class QWidget;

// The surface's text, lines separated by '\n'; a reader is told when it changes.
void Vorlesetext_setzen(QWidget& Flaeche, const QString& Text);
