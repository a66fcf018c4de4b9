// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every window of the game keeps, whatever the desktop: its designed size and its menu bar.

class QMenuBar;
class QWidget;

// A window of fixed size keeps that size in device-independent pixels on every screen, and in
// no state the window system could put it in is it drawn at another size.
//
// Qt gives the window system the fixed size in device pixels when the size is set, for the screen
// of that moment: a window moved to a screen of twice the scale would keep its device pixels and
// show a quarter of itself, one moved back would show itself in a quarter of its frame. So the
// size is given again, for the new screen, whenever the window's screen changes.
//
// A Wayland compositor may maximise a window whatever its fixed size (the title bar Qt draws
// offers the button); the window must then be drawn at the compositor's size, which a fixed
// window never is, and the compositor ends the connection, and with it the program, at the next
// repaint. So the window asks at once to be its normal self again.
//
// Fenster: a top-level window whose minimum and maximum size are the same. The watch lives as
// long as the window.
void Feste_Groesse_halten(QWidget& Fenster);

// A menu bar as designed: its commands stay in the window, not in a desktop's global menu, and
// it speaks the windows' designed font at the designed size, not the desktop's, which at 12 pt
// and more would push commands off the fixed width into an overflow button.
void Menueleiste_einrichten(QMenuBar& Leiste);
