// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The money window for a screen reader: the amounts as named values ("Einsatz 20"), stake and
// credit said when the window opens, a new amount and the window's message said aloud (once),
// and Minus on the stake button, which lowers the stake as the right button does. Nothing here
// draws; it knows the window's controls, not the window.

#include <QObject>
#include <functional>

#include "texts/sprache.h"

class Ansage;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class Geldzugang : public QObject {
public:
    // The money window's controls, which outlive this (it is a child of the window).
    struct Steuerelemente {
        QWidget& Fenster;
        QWidget& Innen;  // the client area
        QLabel& lbl_Meldg;
        QLabel& lbl_Einsatz;
        QLineEdit& txt_Einsatz;
        QPushButton& cmd_Einsatz;
        QLabel& lbl_Kredit;
        QLineEdit& txt_Kredit;
    };
    // Einsatz_senken: what the right button does on the stake button.
    Geldzugang(const Steuerelemente& S, const Sprache& Tysk, std::function<void()> Einsatz_senken);

    // Names a box anew after a change of its amount or its caption (Name); a new amount in a
    // shown window is said.
    void Betrag_benennen(QLineEdit& Feld, const QLabel& Name);
    // The stake as it stands, said also when a press left it unchanged (the clear at 0).
    void Einsatz_sagen();
    // The window's message, said when the window is shown.
    void Meldung_sagen(const QString& Text);
    // The captions have changed language.
    void Auffrischen();

protected:
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    Steuerelemente S;
    const Sprache& m_tysk;
    std::function<void()> m_einsatz_senken;
    Ansage& m_ansage;
    bool m_oeffnet = false;  // from the showing until its amounts are said
};
