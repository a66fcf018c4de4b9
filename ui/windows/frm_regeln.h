// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules window: the German rules in a read-only box that the user can scroll and select in.
// The text never depends on the game or the language; the language switch changes only the
// caption.

#include <QString>

#include "ui/windows/nebenfenster.h"

class QPlainTextEdit;

class frm_Regeln : public Nebenfenster {
    Q_OBJECT

public:
    explicit frm_Regeln(QWidget* Hauptfenster);

    QPlainTextEdit* txt_Regeln = nullptr;

    void Form_Paint();
    // Builds the rules text, its lines joined by CR LF, and puts it into txt_Regeln; returns the
    // text built.
    QString Regeltext_aufbauen();

protected:
    void showEvent(QShowEvent* Ereignis) override;
};
