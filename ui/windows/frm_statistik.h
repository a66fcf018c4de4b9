// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The statistics window: the record's counts, the score percentage and a bar chart of the three
// outcomes. Every showing reads the record anew; the clear sets the counts back to zero.

#include <QString>
#include <array>
#include <functional>

#include "records/spielerdaten.h"
#include "texts/sprache.h"
#include "ui/windows/nebenfenster.h"

class QLabel;
class QPushButton;
class Zeichenflaeche;

class frm_Statistik : public Nebenfenster {
    Q_OBJECT

public:
    using Hinweis = std::function<void(const QString& Titel, const QString& Text)>;

    frm_Statistik(QWidget* Hauptfenster, Spielerdaten& Daten, const Datenablage& Ablage,
                  const Sprache& Tysk, const Hinweis& Hinweis_zeigen);

    // Index as the window's controls are numbered: lbl_Spiele 1 to 5, lbl_Anzahl 0 to 4.
    QLabel* lbl_Spiele(int i) const { return m_spiele.at(i - 1); }
    QLabel* lbl_Anzahl(int i) const { return m_anzahl.at(i); }
    QWidget* Line1 = nullptr;
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_loeschen = nullptr;
    Zeichenflaeche* Bild = nullptr;

    void Form_Paint();  // the counts and the percentage
    void Bild_Paint();  // the chart
    void cmd_loeschen_Click();

protected:
    void showEvent(QShowEvent* Ereignis) override;
    void keyPressEvent(QKeyEvent* Ereignis) override;

private:
    Spielerdaten& D;
    const Datenablage& m_ablage;
    const Sprache& m_tysk;
    const Hinweis& m_hinweis;
    std::array<QLabel*, 5> m_spiele{};
    std::array<QLabel*, 5> m_anzahl{};
};
