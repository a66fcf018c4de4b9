// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look back on a game, beside the designed game: any game finished in this run (the last
// one when the window opens), or the one in progress before any has finished, turn by turn. Each
// turn shows the board after its throw, the player's stones and the advisor's move for the same
// position, their chances, the verdict and why (engine/rueckblick.h); a summary names the turns
// that cost the most, and a graph shows the chances turn by turn.
//
// The turns are valued on a thread of their own while the window is open; those valued show at
// once. Closing the window, a new game or the end of the program stops it; turns valued stay
// valued while the game stays in the run. The buttons, a press on the graph, the arrow keys on
// the graph and Page Up and Page Down anywhere step through the turns, Home and End jump to the
// first and the last; a screen reader hears each turn as it is shown. The board of the turn is
// read cell by cell as the main board is; a press on it or Enter there values a move of one's
// own ("what if").

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/rueckblick.h"
#include "engine/spielverlauf.h"
#include "texts/sprache.h"
#include "ui/windows/nebenfenster.h"
#include "ui/windows/rueckblickwaswaere.h"

class Ansage;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class Rueckblickanalyse;
class Rueckblickbild;
class Rueckblickgraph;
struct Rueckblicklage;

class frm_Rueckblick : public Nebenfenster {
    Q_OBJECT

public:
    // What there is to show now: the games finished in the run, in order, and the one going on.
    struct Quelle {
        std::function<const std::vector<Spielverlauf>&()> Beendete;
        std::function<const Spielverlauf&()> Laufend;
    };
    frm_Rueckblick(QWidget* Hauptfenster, const Sprache& Tysk, Quelle Verlauf);
    ~frm_Rueckblick() override;

    // The menu's command: the last game, read anew, valued on, and the window shown.
    void Zeigen();
    // A new game: the valuing stops; an open window goes on with what is to be shown now.
    void Neues_Spiel();
    // Stops the valuing and waits for its thread.
    void Anhalten();
    bool Bewertet_gerade() const;
    Rueckblickanalyse& Analyse() { return *m_analyse; }

    // The game chosen: an index into the finished games; none: the game in progress.
    std::optional<int> Gewaehltes_Spiel() const { return m_spiel; }
    void Spiel_waehlen(std::optional<int> Spiel);

    // The turn shown, from 0; -1 when there is none.
    int Gezeigte_Runde() const { return m_gezeigt; }
    void Runde_zeigen(int Runde);
    const std::optional<Rundenwertung>& Wertung(int Runde) const {
        return m_wertungen.at(static_cast<std::size_t>(Runde));
    }
    // What a reader hears of the turn shown.
    QString Satz() const;

    QComboBox* cbo_Spiel = nullptr;
    Rueckblickbild* Bild = nullptr;
    QLabel* lbl_Runde = nullptr;
    QLabel* lbl_Waswaere = nullptr;
    QLabel* lbl_Zusammenfassung = nullptr;
    QPushButton* cmd_Erster = nullptr;
    QPushButton* cmd_Zurueck = nullptr;
    QPushButton* cmd_Vor = nullptr;
    QPushButton* cmd_Letzter = nullptr;
    QProgressBar* pgb_Bewertung = nullptr;
    Rueckblickgraph* Graph = nullptr;
    QLabel* lbl_Legende = nullptr;
    QLabel* lbl_Bedienung = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Ereignis) override;
    void hideEvent(QHideEvent* Ereignis) override;

private:
    void Knoepfe_anlegen();
    void Knoepfe_beschriften();
    void Spiele_auflisten();
    void Feld_gedrueckt(Zelle Feld);
    void Laden();
    void Bewerten();
    void Bewertet(std::size_t Runde, const std::optional<Rundenwertung>& w);
    void Texte_zeigen();
    void Bild_zeigen();
    Rueckblicklage Lage() const;
    const Spielverlauf& Gewaehlter_Verlauf() const;

    const Sprache& m_tysk;
    Quelle m_quelle;
    std::optional<int> m_spiel;  // none: the game in progress
    Spielverlauf m_verlauf;
    std::vector<std::optional<Rundenwertung>> m_wertungen;
    // Valuations of finished games left for another, kept while the window lives.
    std::map<int, std::vector<std::optional<Rundenwertung>>> m_bewertet;
    bool m_geladen = false;
    bool m_ohne_tafel = false;
    bool m_liste_fuellen = false;  // the choice is being refilled, not chosen
    int m_gezeigt = -1;
    Waswaere m_waswaere;  // cells pressed on the turn shown
    Ansage* m_ansage;
    Rueckblickanalyse* m_analyse;
};
