// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The end of the program and what the player hears of the record's files: the record written
// once more and every window closed, whoever asked for the end; what the load found, once, over
// the main window; a failed write, by a message box when the player may answer it, on standard
// error when the end or a save comes from outside and nobody may be there.

#include <QString>
#include <functional>

#include "records/spielerdaten.h"

class Fensterbestand;
class QWidget;
class Sitzung;

// Who ends the program: the player (Beenden, the close box), or a request from outside (a
// signal, the desktop session's end, the command line's --quit-at-once) that nobody may be
// there to answer.
enum class Endeanlass { Spieler, von_aussen };

// The exit status when the record could not be written at the end.
inline constexpr int Rueckgabe_nicht_gespeichert = 1;

class Programmende {
public:
    using Hinweis = std::function<void(const QString& Titel, const QString& Text)>;
    using Ausgabe = std::function<void(const QString& Text)>;

    Programmende(QWidget& Hauptfenster, Sitzung& Lauf, Fensterbestand& Bestand);

    // How the player is told: a message box over the main window unless replaced (tests).
    void Zeigen_mit(Hinweis Zeigen) { m_zeigen = std::move(Zeigen); }
    void Zeigen(const QString& Titel, const QString& Text) const { m_zeigen(Titel, Text); }
    // How it is told when no window may wait for an answer: a line on standard error unless
    // replaced (tests).
    void Ausgeben_mit(Ausgabe Ausgeben) { m_ausgeben = std::move(Ausgeben); }

    // What the load found; empty when there is nothing to tell.
    QString Ladehinweis() const;
    void Schreibfehler_zeigen(const Schreibergebnis& Ergebnis) const;

    // A failed write is told by a message box when the player ends the program, on standard
    // error when the end comes from outside; the exit status is then Rueckgabe_nicht_gespeichert.
    void Speichern_und_Beenden(Endeanlass Anlass);
    // The desktop saves its session (a checkpoint, or a logout that may yet be cancelled): the
    // record is written as the end would write it now, and the game goes on.
    void Sitzung_sichern() const;

    // What must stop before the last write (the hint's question).
    std::function<void()> Vor_dem_Ende;

private:
    QString Schreibhinweis_fuer(const Schreibergebnis& Ergebnis) const;

    Sitzung& m_lauf;
    Fensterbestand& m_bestand;
    Hinweis m_zeigen;
    Ausgabe m_ausgeben;
    int m_rueckgabe = 0;  // the exit status the end has settled on
};
