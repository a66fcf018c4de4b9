// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's controls, by their designed names: what the keyboard and reader help, the
// language switch and the tests reach. The window makes them and owns them (as Qt children).

class QAction;
class QMainWindow;
class QLabel;
class QMenu;
class QPushButton;
class Zeichenflaeche;

// The client area's logical system, one unit a pixel.
inline constexpr int Hauptflaeche_Breite = 495, Hauptflaeche_Hoehe = 400;

struct Hauptsteuerelemente {
    Zeichenflaeche* Flaeche = nullptr;  // the client area's own surface
    Zeichenflaeche* Bild = nullptr;     // the board
    QPushButton* cmd_Wuerfeln = nullptr;
    QLabel* lbl_Meldungen = nullptr;
    QLabel* lbl_Zug = nullptr;
    QMenu* mnu_Spiel = nullptr;
    QAction* mnu_neu = nullptr;
    QAction* mnu_exit = nullptr;
    QMenu* mnu_Optionen = nullptr;
    QAction* mnu_Statistik = nullptr;
    QAction* mnu_Regeln = nullptr;
    QAction* mnu_TessimWuerfel = nullptr;
    QAction* mnu_Geld = nullptr;
    QAction* mnu_Sprache = nullptr;
    QAction* mnu_Tipp = nullptr;           // Ctrl+H
    QAction* mnu_Zuruecknehmen = nullptr;  // Ctrl+Z
    QAction* mnu_Rueckblick = nullptr;
    QAction* mnu_Tasten = nullptr;  // F1
};

// The client area's surface and the board on it, made first: the board's view and the dice
// panel draw on them.
Hauptsteuerelemente Flaechen_anlegen();
// The rest, on the window: the client area in its place, the throw button, the status lines and
// the menus, each with its designed place, font, colours and caption. What they do is the
// window's to connect.
void Steuerelemente_anlegen(QMainWindow& Fenster, Hauptsteuerelemente& E);
// Where the window opens on its screen.
void Platzieren(QMainWindow& Fenster);
