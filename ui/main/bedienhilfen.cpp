// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/bedienhilfen.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "engine/ablehnung.h"
#include "records/konto.h"
#include "sitzung/sitzung.h"
#include "sitzung/worte.h"
#include "texts/hilfetexte.h"
#include "texts/rueckblicktexte.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/brettauflage.h"
#include "ui/windows/brettzugang.h"
#include "ui/main/fensterbestand.h"
#include "ui/main/hauptsteuerelemente.h"
#include "ui/main/menueansagen.h"
#include "ui/main/tastatur.h"
#include "ui/main/tastennamen.h"
#include "ui/main/tipp.h"
#include "ui/main/wiederlesen.h"
#include "ui/windows/ansage.h"
#include "ui/windows/frm_geld.h"

Bedienhilfen::Bedienhilfen(QMainWindow& Fenster, const Hauptsteuerelemente& Elemente,
                           const Sitzung& Lauf, Fensterbestand& Bestand,
                           const Wuerfelanzeige& Anzeige)
    : m_fenster(Fenster), E(Elemente), m_lauf(Lauf), m_bestand(Bestand) {
    const Spielzustand& Zustand = m_lauf.Zustand();
    const Sprache& Tysk = m_lauf.Tysk();
    Brett_als_Tabelle(*E.Bild, [&Zustand, &Tysk](Zelle Feld) {
        return Zelle_benennen(Zustand, Tysk, Feld);
    });
    new Tastennamen(&m_fenster, Tysk);
    m_brettauflage = new Brettauflage(*E.Bild);
    m_tastaturbedienung = new Tastaturbedienung(*E.Bild, *m_brettauflage, Zustand, Tysk);
    m_tipp = std::make_unique<Tipp>(Zustand, Tysk, *E.Bild, *m_brettauflage, *m_tastaturbedienung);
    m_ansage = new Ansage(&m_fenster);
    m_wiederlesen = new Wiederlesen(E, Anzeige, *m_ansage, Tysk);
    m_tipp->Bei_Ansage = [this](const QString& Text) { m_ansage->Sagen(Text); };
    m_tastaturbedienung->Bei_Ansage = [this](const QString& Text) { m_ansage->Sagen(Text); };
    new Menueansagen(m_fenster, *m_ansage, Tysk);
    // The board comes after the throw button, whatever order they were made in, and the window
    // opens on the button as it did before the board took the focus.
    QWidget::setTabOrder(E.cmd_Wuerfeln, E.Bild);
    E.cmd_Wuerfeln->setFocus();
    new Fokusanzeige(*E.cmd_Wuerfeln);
    Zugang_beschriften();
}

Bedienhilfen::~Bedienhilfen() = default;

void Bedienhilfen::Feld_gewaehlt(int Zeile, int Spalte) {
    const Sprache Tysk = m_lauf.Tysk();
    // A set stone is named by its cell. A refused stone changes nothing on the screen; the
    // reader says why. While a throw is due, the message line's own words say it.
    switch (Ablehnung_fuer(m_lauf.Zustand(), Zeile, Spalte)) {
        case Ablehnung::Keine:
            m_reihen.clear();
            m_zuletzt_gewuerfelt = false;
            m_ansage->Sagen(Q(Hilfetext::Gesetzt(Tysk)).arg(Zeile).arg(Spalte));
            break;
        case Ablehnung::Ausserhalb:
            break;
        case Ablehnung::Kein_Stein_faellig:
            m_ansage->Sagen(Q(Worte(Statusmeldung::Wuerfeln, Tysk)));
            break;
        case Ablehnung::Besetzt:
            m_ansage->Sagen(Q(Hilfetext::Besetzt(Tysk)));
            break;
        case Ablehnung::Neben_dem_ersten:
            m_ansage->Sagen(Q(Hilfetext::Neben_dem_ersten(Tysk)));
            break;
        case Ablehnung::Ohne_Halt:
            m_ansage->Sagen(Q(Hilfetext::Ohne_Halt(Tysk)));
            break;
    }
}

void Bedienhilfen::Steine_noch_faellig() {
    const Sprache Tysk = m_lauf.Tysk();
    // A stake above the credit is said by the money window that opens instead.
    if (!Einsatz_gedeckt(m_lauf.Daten())) return;
    m_ansage->Sagen(Q(m_lauf.Zustand().Zweiter_Zug ? Hilfetext::Erst_ein_Stein(Tysk)
                                                   : Hilfetext::Erst_zwei_Steine(Tysk)));
}

void Bedienhilfen::Stein_gezeichnet(int Spalte, int Besitzer) {
    m_tipp->Verwerfen();  // a hint lasts until the next stone, throw or new game
    if (Besitzer == Wuerfelstein) m_blaue_spalten.push_back(Spalte);
}

void Bedienhilfen::Stein_entfernt(int Zeile, int Spalte) {
    m_tipp->Verwerfen();
    m_tastaturbedienung->Schreibmarke_setzen({Zeile, Spalte});
    m_ansage->Sagen(Q(Rueckblicktext::Zurueckgenommen(m_lauf.Tysk())).arg(Zeile).arg(Spalte));
}

void Bedienhilfen::Reihe_gezeichnet(int Zeile1, int Spalte1, int Zeile2, int Spalte2) {
    m_reihen.push_back({Zeile1, Spalte1, Zeile2, Spalte2});  // why the game ends, for a reader
}

void Bedienhilfen::Wurf_gezeigt(const Dreier& Wurf) {
    m_tipp->Verwerfen();
    m_blaue_spalten.clear();
    m_reihen.clear();
    m_zuletzt_gewuerfelt = true;
    // The columns are only known once the stones have fallen, after this call. The status lines
    // after a throw always say the same; the throw's text stands for them.
    m_ansage->Sagen([this, Wurf] { return Wurftext(Wurf); }, Ansage::Art::Vorrang);
    m_wiederlesen->Wurf_gezeigt(Wurf, [this, Wurf] { return Wurftext(Wurf); });
}

QString Bedienhilfen::Wurftext(const Dreier& Wurf) const {
    // A blue stone falls into the column its die shows; only a full column takes none.
    const Sprache Tysk = m_lauf.Tysk();
    QStringList Augen;
    std::vector<int> Offen(m_blaue_spalten);
    for (int i = 1; i <= 3; ++i) Augen << QString::number(Wurf(i));
    QString Text = Q(Hilfetext::Gewuerfelt(Tysk)).arg(Augen.join(", "));
    for (int i = 1; i <= 3; ++i) {
        const auto Gefallen = std::find(Offen.begin(), Offen.end(), Wurf(i));
        if (Gefallen != Offen.end())
            Offen.erase(Gefallen);
        else
            Text += ", " + Q(Hilfetext::Spalte_voll(Tysk)).arg(Wurf(i));
    }
    return Text;
}

void Bedienhilfen::Spielfeld_geleert() {
    m_wiederlesen->Spielfeld_geleert();
}

QString Bedienhilfen::Endsatz(Statusmeldung Meldung) const {
    const Sprache Tysk = m_lauf.Tysk();
    auto Wo = [Tysk](const std::array<int, 4>& r) {
        if (r[0] == r[2]) return Q(Hilfetext::In_Zeile(Tysk)).arg(r[0]);
        if (r[1] == r[3]) return Q(Hilfetext::In_Spalte(Tysk)).arg(r[1]);
        return Q(Hilfetext::Schraeg(Tysk)).arg(r[0]).arg(r[1]).arg(r[2]).arg(r[3]);
    };
    const QString Linie = m_reihen.empty() ? QString() : Wo(m_reihen.front());
    switch (Meldung) {
        case Statusmeldung::Gewonnen:
            return Q(Hilfetext::Gewonnen_mit(Tysk)).arg(Linie);
        case Statusmeldung::Verloren:
            return Q(Hilfetext::Verloren_mit(Tysk)).arg(Linie);
        case Statusmeldung::Remis:
            return Q(m_zuletzt_gewuerfelt ? Hilfetext::Remis_blau(Tysk)
                                          : Hilfetext::Remis_rot(Tysk));
        default:
            return {};
    }
}

void Bedienhilfen::Meldung_kommt(Statusmeldung Meldung, const QString& Text) {
    // Every board paint writes both lines again; only a new text is news. A game's end is said
    // as one sentence with its reason, in place of the status lines around it.
    if (E.lbl_Meldungen->text() == Text) return;
    m_wiederlesen->Auffrischen();
    const QString Ende = Endsatz(Meldung);
    if (!Ende.isEmpty())
        m_ansage->Sagen(Ende, Ansage::Art::Vorrang);
    else
        m_ansage->Sagen(Text, Ansage::Art::Statuszeile);
}

void Bedienhilfen::Zug_kommt(const QString& Text) {
    if (E.lbl_Zug->text() == Text) return;
    m_wiederlesen->Auffrischen();
    m_ansage->Sagen(Text, Ansage::Art::Statuszeile);
}

void Bedienhilfen::Vor_modalem_Fenster() {
    m_ansage->Jetzt_sagen();
}

void Bedienhilfen::Nach_dem_Spielende() {
    // Whoever plays by keyboard throws next; the board may have had the focus.
    E.cmd_Wuerfeln->setFocus(Qt::OtherFocusReason);
}

void Bedienhilfen::Zugang_beschriften() {
    const Sprache Tysk = m_lauf.Tysk();
    // The labels keep their text as their accessible name, so a screen reader reads what they
    // say; the description tells what that is.
    E.cmd_Wuerfeln->setAccessibleDescription(Q(Hilfetext::Wuerfeln(Tysk)));
    E.lbl_Meldungen->setAccessibleDescription(Q(Hilfetext::Meldungszeile(Tysk)));
    E.lbl_Zug->setAccessibleDescription(Q(Hilfetext::Zugzeile(Tysk)));
    m_tastaturbedienung->Neue_Sprache();
    m_wiederlesen->Auffrischen();
    if (frm_Geld* Geld = m_bestand.Geldfenster_falls_da()) Geld->Zugang_auffrischen();
    // A menu that opens is named by its window title, which Qt leaves empty: a reader would
    // hear only its first entry.
    for (QMenu* m : m_fenster.findChildren<QMenu*>()) m->setAccessibleName(m->title().remove('&'));
    // The secondary windows are children of this one: their menu bars are found here too.
    // (Labels, buttons and window titles tell it themselves.)
    if (QAccessible::isActive()) Menuenamen_melden(m_fenster);
}
