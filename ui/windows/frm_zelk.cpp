// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/frm_zelk.h"

#include <QStringList>

#include "texts/beschriftungen.h"
#include "texts/zelktext.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/vorlesetext.h"

frm_Zelk::frm_Zelk(QWidget* Hauptfenster, const Sprache& Tysk)
    : Nebenfenster(Hauptfenster, 6555, 5550, new Zeichenflaeche), m_tysk(Tysk) {
    setWindowTitle(Q(Entwurf_von(Beschriftet::frm_Zelk)));
    Flaeche = static_cast<Zeichenflaeche*>(Innen());
    Flaeche->setFont(Schrift(8.25, false));
    Flaeche->setSchriftgroesse(8.25);
    // Not kept: the surface calls the handler whenever the window needs painting, so a showing
    // after a language switch prints the other language.
    Flaeche->Bei_Paint = [this] { Form_Paint(); };
    Vorlesetext_setzen(*Flaeche, Text());
}

QString frm_Zelk::Text() const {
    QStringList Zeilen;
    for (const Infoschritt& s : m_tysk == Sprache::Deutsch ? Zelktext_Deutsch : Zelktext_Englisch)
        Zeilen << Q(s.Text).trimmed();
    return Zeilen.join('\n');
}

void frm_Zelk::Form_Paint() {
    Zeichenflaeche& F = *Flaeche;
    F.Leeren();
    Vorlesetext_setzen(F, Text());
    // A line wider than the window runs on past its edge, where the surface cuts it off.
    for (const Infoschritt& s : m_tysk == Sprache::Deutsch ? Zelktext_Deutsch : Zelktext_Englisch) {
        if (s.Art == Schritt::Leerzeile)
            F.Leerzeile_schreiben();
        else
            F.Eingerueckt_schreiben(Q(s.Text));
    }
}
