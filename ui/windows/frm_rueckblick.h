// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look back on a game, beside the designed game: the last finished game, or the one in
// progress before any has finished, turn by turn. Each turn shows the board after its throw, the
// player's stones and the advisor's move for the same position, their chances and what the
// difference cost (engine/rueckblick.h); a summary names the turns that cost the most.
//
// The turns are valued on a thread of their own while the window is open; those valued show at
// once. Closing the window, a new game or the end of the program stops it; turns valued stay
// valued while the game to show stays the same. The arrow keys step through the turns, Home and
// End jump to the first and the last; a screen reader hears each turn as it is shown.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "engine/rueckblick.h"
#include "engine/spielverlauf.h"
#include "texts/sprache.h"
#include "ui/windows/nebenfenster.h"

class Ansage;
class QLabel;
class QProgressBar;
class Rueckblickanalyse;
class Rueckblickbild;

class frm_Rueckblick : public Nebenfenster {
    Q_OBJECT

public:
    // Quelle: what there is to show now (the run's look back).
    using Quelle = std::function<const Spielverlauf&()>;
    frm_Rueckblick(QWidget* Hauptfenster, const Sprache& Tysk, Quelle Verlauf);
    ~frm_Rueckblick() override;

    // The menu's command: the game to show, read anew, valued on, and the window shown.
    void Zeigen();
    // A new game: the valuing stops; an open window goes on with what is to be shown now.
    void Neues_Spiel();
    // Stops the valuing and waits for its thread.
    void Anhalten();
    bool Bewertet_gerade() const;
    Rueckblickanalyse& Analyse() { return *m_analyse; }

    // The turn shown, from 0; -1 when there is none.
    int Gezeigte_Runde() const { return m_gezeigt; }
    void Runde_zeigen(int Runde);
    const std::optional<Rundenwertung>& Wertung(int Runde) const {
        return m_wertungen.at(static_cast<std::size_t>(Runde));
    }
    // What a reader hears of the turn shown.
    QString Satz() const;

    QLabel* lbl_Spiel = nullptr;
    Rueckblickbild* Bild = nullptr;
    QLabel* lbl_Runde = nullptr;
    QLabel* lbl_Zusammenfassung = nullptr;
    QProgressBar* pgb_Bewertung = nullptr;
    QLabel* lbl_Bedienung = nullptr;

protected:
    void keyPressEvent(QKeyEvent* Ereignis) override;
    void hideEvent(QHideEvent* Ereignis) override;

private:
    void Laden();
    void Bewerten();
    void Bewertet(std::size_t Runde, const std::optional<Rundenwertung>& w);
    void Texte_zeigen();
    QString Rundentext(bool Gesagt) const;
    QString Zusammenfassung() const;

    const Sprache& m_tysk;
    Quelle m_quelle;
    Spielverlauf m_verlauf;
    std::vector<std::optional<Rundenwertung>> m_wertungen;
    bool m_geladen = false;
    bool m_ohne_tafel = false;
    int m_gezeigt = -1;
    Ansage* m_ansage;
    Rueckblickanalyse* m_analyse;
};
