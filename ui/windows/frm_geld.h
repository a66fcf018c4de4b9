// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The money window, where the stake is set in steps of 10 with the mouse.

#include <QPushButton>
#include <functional>

#include "records/spielerdaten.h"
#include "texts/sprache.h"
#include "ui/windows/maustastenknopf.h"
#include "ui/windows/nebenfenster.h"

class Geldzugang;
class QAction;
class QLabel;
class QLineEdit;

class frm_Geld : public Nebenfenster {
    Q_OBJECT

public:
    // Regeln_zeigen: shows the money rules window modelessly.
    frm_Geld(QWidget* Hauptfenster, Spielerdaten& Daten, const Sprache& Tysk,
             std::function<void()> Regeln_zeigen);

    QAction* mnu_GeldRegeln = nullptr;
    QLabel* lbl_Meldg = nullptr;
    QLabel* lbl_Einsatz = nullptr;
    QLineEdit* txt_Einsatz = nullptr;
    Maustastenknopf* cmd_Einsatz = nullptr;
    QPushButton* cmd_Loeschen = nullptr;
    QLabel* lbl_Kredit = nullptr;
    QLineEdit* txt_Kredit = nullptr;
    QPushButton* cmd_OK = nullptr;

    void Form_Paint();  // both boxes from the record
    void Kredit_zeigen(std::int64_t Wert);
    void Einsatz_zeigen();
    void cmd_Einsatz_Click();
    void cmd_Einsatz_MouseDown(Qt::MouseButton Taste);
    void cmd_Loeschen_Click();
    void cmd_OK_Click();
    void mnu_GeldRegeln_Click();
    // While a game's decided outcome waits for its settling the stake and clear buttons take no
    // input. OK, the money rules and the boxes work throughout.
    void Einsatz_freigeben(bool Wert);
    // Called when the window closes (OK, the close box, Esc, the money rules) with a stake other
    // than the one it opened with.
    std::function<void()> Nach_Einsatzaenderung;

    // Beyond the design, for a screen reader (Geldzugang): the amounts as named values, their
    // changes and the window's message said aloud, and a key that lowers the stake as the right
    // button does. Zugang_auffrischen: the captions have changed language.
    void Meldg_setzen(const QString& Text);
    void Zugang_auffrischen();

protected:
    void showEvent(QShowEvent* Ereignis) override;
    void hideEvent(QHideEvent* Ereignis) override;

private:
    Geldzugang* m_zugang = nullptr;
    bool m_gezeigt = false;
    std::int32_t m_einsatz_beim_zeigen = 0;
    // The button whose disabling passed the focus on; it takes the focus back with its input.
    QWidget* m_fokus_zurueck = nullptr;
    Spielerdaten& D;
    const Sprache& m_tysk;
    std::function<void()> m_regeln_zeigen;
};
