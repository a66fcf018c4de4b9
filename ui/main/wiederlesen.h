// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader can read again at any moment, with its own review commands, of what the
// main window shows. Orca's status-bar command reads the window's status bar: the announcer's
// (see Ansage), named here by the two status lines and the last throw. Flat review reads each
// object on the screen where it lies, by its text or its name: over the dice panel's drawings
// lie objects of their size that draw nothing and are named by what is drawn there (the faces,
// the histogram's counts, the markers over the columns). Nothing here draws or takes a click.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "engine/spielzustand.h"
#include "texts/sprache.h"

class Ansage;
class QWidget;
class Wuerfelanzeige;
struct Hauptsteuerelemente;

class Wiederlesen : public QObject {
public:
    Wiederlesen(const Hauptsteuerelemente& E, const Wuerfelanzeige& Anzeige, Ansage& Ansager,
                const Sprache& Tysk);

    // Wurftext: the throw as it is said, once its stones have fallen, in the current language.
    void Wurf_gezeigt(const Dreier& Wurf, std::function<QString()> Wurftext);
    // The new game's clear has wiped the faces, the histogram and the markers.
    void Spielfeld_geleert();
    // A status line or the language has changed; the names follow on the next turn of the event
    // loop, when the lines show their new text.
    void Auffrischen();

private:
    void Jetzt_auffrischen();
    QString Haeufigkeiten() const;
    QString Markierungen() const;

    const Hauptsteuerelemente& E;
    const Wuerfelanzeige& m_anzeige;
    Ansage& m_ansage;
    const Sprache& m_tysk;
    QWidget* m_augen;
    QWidget* m_histogramm;
    QWidget* m_markierungen;
    std::optional<Dreier> m_wurf;  // the faces on the screen, none after a new game's clear
    std::function<QString()> m_wurftext;
    bool m_geplant = false;
};
