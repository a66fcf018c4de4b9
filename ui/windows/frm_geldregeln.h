// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The small window that explains the money game, printed in the language of each paint; OK
// leads back to the money window.

#include <QString>
#include <functional>

#include "texts/sprache.h"
#include "ui/windows/nebenfenster.h"

class QPushButton;
class Zeichenflaeche;

class frm_GeldRegeln : public Nebenfenster {
    Q_OBJECT

public:
    // Geld_zeigen: shows the money window modelessly.
    frm_GeldRegeln(QWidget* Hauptfenster, const Sprache& Tysk, std::function<void()> Geld_zeigen);

    Zeichenflaeche* Flaeche = nullptr;
    QPushButton* cmd_OK = nullptr;

    void Form_Paint();
    void cmd_OK_Click();
    // What it prints, as a screen reader reads it.
    QString Text() const;

private:
    const Sprache& m_tysk;
    std::function<void()> m_geld_zeigen;
};
