// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt hands an access letter that two entries of a menu bar share to them in turn, opening a
// drop-down or running a command on the bar at once. In English "&game" and "&german" share
// the G, so a second Alt+G would switch the language and drop the running game. With this, such
// a letter only highlights the entries in turn, in the bar's keyboard mode, and Enter chooses
// (as users know it from other desktops). A letter that only one entry has works as before.

class QMenuBar;

void Geteilte_Zugriffsbuchstaben_zaehmen(QMenuBar* Leiste);
