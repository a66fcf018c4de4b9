// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/frm_geldregeln.h"

#include <QPushButton>
#include <QStringList>
#include <utility>

#include "texts/beschriftungen.h"
#include "texts/geldregeln.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/vorlesetext.h"

// Uses a Zeichenflaeche as the window's inner surface, redraws it through Form_Paint on every
// paint, adds a default OK button that ends in cmd_OK_Click, and places the window to the left of
// the main window.
frm_GeldRegeln::frm_GeldRegeln(QWidget* Hauptfenster, const Sprache& Tysk,
                               std::function<void()> Geld_zeigen)
    : Nebenfenster(Hauptfenster, 4800, 1710, new Zeichenflaeche),
      m_tysk(Tysk),
      m_geld_zeigen(std::move(Geld_zeigen)) {
    setWindowTitle("Regeln");
    // The cast holds because Innen() is taken to return the Zeichenflaeche that was handed to the
    // base constructor just above.
    Flaeche = static_cast<Zeichenflaeche*>(Innen());
    Flaeche->setFont(Schrift(8.25, false));
    Flaeche->setSchriftgroesse(8.25);
    Flaeche->Bei_Paint = [this] { Form_Paint(); };

    cmd_OK = new QPushButton(Q(Beschriftung_von(Fest_beschriftet::cmd_OK)), Flaeche);
    cmd_OK->setGeometry(Twips(2880), Twips(1080), Twips(1575), Twips(495));
    cmd_OK->setFont(Schrift(12, true));
    cmd_OK->setDefault(true);
    connect(cmd_OK, &QPushButton::clicked, this, [this] { cmd_OK_Click(); });
    // Set here as well, so a screen reader has the text before the first paint.
    Vorlesetext_setzen(*Flaeche, Text());

    Links_neben_platzieren(*Hauptfenster);
}

// Clears the surface and writes the four rule lines as blank, 0, blank, 1 and 2, blank, 3. The
// reader text is set again because the language can change between paints.
void frm_GeldRegeln::Form_Paint() {
    Zeichenflaeche& F = *Flaeche;
    F.Leeren();
    // Reads m_tysk at call time, so the language switch shows at the next paint; Geldregeln must
    // hold at least four entries.
    const auto Zeile = [this](int i) { return Q(Geldregeln[i](m_tysk)); };
    F.Leerzeile_schreiben();
    F.Eingerueckt_schreiben(Zeile(0));
    F.Leerzeile_schreiben();
    F.Eingerueckt_schreiben(Zeile(1));
    F.Eingerueckt_schreiben(Zeile(2));
    F.Leerzeile_schreiben();
    F.Eingerueckt_schreiben(Zeile(3));
    Vorlesetext_setzen(F, Text());
}

QString frm_GeldRegeln::Text() const {
    QStringList Zeilen;
    for (const Zweisprachig& z : Geldregeln) Zeilen << Q(z(m_tysk));
    return Zeilen.join('\n');
}

// The window is hidden before the callback runs; an empty callback is skipped.
void frm_GeldRegeln::cmd_OK_Click() {
    hide();
    if (m_geld_zeigen) m_geld_zeigen();
}
