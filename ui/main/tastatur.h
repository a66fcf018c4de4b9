// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Playing the board by keyboard, and what a screen reader says about it.
//
// The board takes the focus by Tab only (a mouse press leaves the focus where it is, so a game
// played by mouse never shows the cursor). While it has the focus, the arrow keys move a cursor
// over the cells, Home and End jump to the first and the last cell a stone may take now, N to the
// next one after the cursor, and Enter or Space hands the cursor's cell to the same handler as a
// mouse press. Plain letters, which a screen reader leaves to the program, say the cursor's row
// (Z or R) or column (S or C) in one sentence, and the board's help (H). The help is the board's
// description until the board has had the focus once (in each language, a focus it keeps across
// the switch counting anew); after that only H says it, not every Tab.

#include <QObject>
#include <QString>
#include <functional>

#include "engine/berater.h"
#include "engine/spielzustand.h"
#include "texts/sprache.h"

class Brettauflage;
class QWidget;

class Tastaturbedienung : public QObject {
    Q_OBJECT

public:
    Tastaturbedienung(QWidget& Brett, Brettauflage& Auflage, const Spielzustand& Zustand,
                      const Sprache& Tysk);

    // The cell chosen by Enter or Space, as a mouse press hands it on.
    std::function<void(int Zeile, int Spalte)> Bei_Setzen;
    // What the letter keys have said.
    std::function<void(const QString& Text)> Bei_Ansage;

    Zelle Schreibmarke() const { return m_feld; }
    void Schreibmarke_setzen(Zelle Feld);

    // The board's accessible name (the cursor's cell and what lies there) and description (how
    // to play it, and the hint while one is shown), in the current language.
    void Zugang_auffrischen();
    // In a new language the help is read once more: at once when the board has the focus (the
    // reader is told of the focus again), else at the board's next focus.
    void Neue_Sprache();
    void Tipptext_setzen(const QString& Text);

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    bool Taste(int Taste);
    // Home, End and N: the cursor to the first, the last or the next cell that takes a stone.
    void Zu_freier_Zelle(int Taste);
    void Auflage_auffrischen();
    QString Zellname() const;  // the cursor's cell and what lies there
    QString Zeile_im_Ueberblick() const;
    QString Spalte_im_Ueberblick() const;

    QWidget& m_brett;
    Brettauflage& m_auflage;
    const Spielzustand& m_zustand;
    const Sprache& m_tysk;
    Zelle m_feld{Brettgroesse, (Brettgroesse + 1) / 2};  // the base line's middle
    QString m_tipptext;
    bool m_hilfe_gehoert = false;  // the board has had the focus once
    bool m_fokus_gehabt = false;   // ... since the help was last reset
};
