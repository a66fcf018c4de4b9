// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keys' names in a menu's shortcuts in the game's language: "Strg+R" in German, "Ctrl+R" in
// English, as Qt shows them with its own translations for a German locale. Qt asks the
// application's translators for each key's name whenever it words a shortcut; this one answers
// for the key names only, and follows the language when it changes.

#include <QTranslator>

#include "texts/sprache.h"

class Tastennamen : public QTranslator {
    Q_OBJECT

public:
    // Installed in the application for the lifetime of Eltern.
    Tastennamen(QObject* Eltern, const Sprache& Tysk);
    ~Tastennamen() override;

    QString translate(const char* Zusammenhang, const char* Text, const char* Unterscheidung,
                      int n) const override;
    bool isEmpty() const override { return false; }

private:
    const Sprache& m_tysk;
};
