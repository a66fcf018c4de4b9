#pragma once

// The money window, where the stake is set in steps of 10 with the mouse, and the small window
// that explains the money game.

#include <QPushButton>
#include <functional>

#include "records/spielerdaten.h"
#include "ui/windows/nebenfenster.h"

class QAction;
class QLabel;
class QLineEdit;
class Zeichenflaeche;

// A push button that also reports presses of the other mouse buttons, each press of a fast
// double-click once, and keeps them from falling through to the window.
class Maustastenknopf : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
    std::function<void(Qt::MouseButton)> Bei_Maustaste;  // MouseDown

protected:
    void mousePressEvent(QMouseEvent* Ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* Ereignis) override;
};

class frm_Geld : public Nebenfenster {
    Q_OBJECT

public:
    // Regeln_zeigen: shows the money rules window modelessly.
    frm_Geld(QWidget* Hauptfenster, Spielerdaten& Daten, std::function<void()> Regeln_zeigen);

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
    // The stake stands for a whole game: from its first throw to its end the stake and clear
    // buttons take no input. OK, the money rules and the boxes work throughout.
    void Einsatz_freigeben(bool Wert);

protected:
    void showEvent(QShowEvent* Ereignis) override;

private:
    Spielerdaten& D;
    std::function<void()> m_regeln_zeigen;
};

class frm_GeldRegeln : public Nebenfenster {
    Q_OBJECT

public:
    // Geld_zeigen: shows the money window modelessly.
    frm_GeldRegeln(QWidget* Hauptfenster, const bool& Tysk, std::function<void()> Geld_zeigen);

    Zeichenflaeche* Flaeche = nullptr;
    QPushButton* cmd_OK = nullptr;

    void Form_Paint();
    void cmd_OK_Click();

private:
    const bool& m_tysk;
    std::function<void()> m_geld_zeigen;
};
