// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's keyboard play, screen-reader texts, announcements and hint: what they attach
// to the board, the throw button, the status lines and the menus, and what they say of each
// thing the game shows. None of it draws into the designed pictures; the throw button's focus
// frame shows only for the keyboard or a screen reader.

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "engine/spielanzeige.h"

class Ansage;
class Brettauflage;
class Fensterbestand;
class QMainWindow;
class Sitzung;
class Tastaturbedienung;
class Tipp;
class Wiederlesen;
class Wuerfelanzeige;
struct Hauptsteuerelemente;

class Bedienhilfen {
public:
    Bedienhilfen(QMainWindow& Fenster, const Hauptsteuerelemente& E, const Sitzung& Lauf,
                 Fensterbestand& Bestand, const Wuerfelanzeige& Anzeige);
    ~Bedienhilfen();
    Bedienhilfen(const Bedienhilfen&) = delete;
    Bedienhilfen& operator=(const Bedienhilfen&) = delete;

    Brettauflage& Auflage() { return *m_brettauflage; }
    Tastaturbedienung& Tastatur() { return *m_tastaturbedienung; }
    Tipp& Tippgeber() { return *m_tipp; }
    Ansage& Ansager() { return *m_ansage; }

    // A press on the board, by mouse or key, before the game takes it: a set stone is named by
    // its cell, a refused one by why.
    void Feld_gewaehlt(int Zeile, int Spalte);
    // A press of the throw button that threw nothing because stones are due: changes nothing on
    // the screen, so the reader says what is due.
    void Steine_noch_faellig();
    // What the game shows, as it shows it.
    void Stein_gezeichnet(int Spalte, int Besitzer);
    // A red stone taken back: the hint goes, the cursor stands on the freed cell, and the
    // reader hears which stone went.
    void Stein_entfernt(int Zeile, int Spalte);
    void Reihe_gezeichnet(int Zeile1, int Spalte1, int Zeile2, int Spalte2);
    void Wurf_gezeigt(const Dreier& Wurf);
    void Spielfeld_geleert();
    // Before a status line shows its new text.
    void Meldung_kommt(Statusmeldung Meldung, const QString& Text);
    void Zug_kommt(const QString& Text);
    // What is due to be said goes out before a modal window takes over.
    void Vor_modalem_Fenster();
    void Nach_dem_Spielende();
    // The descriptions and the menus' names in the language of the moment.
    void Zugang_beschriften();

private:
    QString Endsatz(Statusmeldung Meldung) const;  // empty for any but a game's end
    QString Wurftext(const Dreier& Wurf) const;    // once its stones have fallen

    QMainWindow& m_fenster;
    const Hauptsteuerelemente& E;
    const Sitzung& m_lauf;
    Fensterbestand& m_bestand;
    Brettauflage* m_brettauflage = nullptr;            // a child of the board
    Tastaturbedienung* m_tastaturbedienung = nullptr;  // a child of the board
    std::unique_ptr<Tipp> m_tipp;              // joins its thread before the state it reads goes
    Ansage* m_ansage = nullptr;                // in a status bar of the window
    Wiederlesen* m_wiederlesen = nullptr;      // a child of the client area
    std::vector<int> m_blaue_spalten;          // where the stones of the last throw fell
    std::vector<std::array<int, 4>> m_reihen;  // the lines drawn since the last throw or stone
    bool m_zuletzt_gewuerfelt = false;         // the last action was a throw, not a stone
};
