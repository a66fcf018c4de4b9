// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/tastatur.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "texts/hilfetexte.h"
#include "ui/canvas/utf8.h"
#include "ui/main/brettauflage.h"
#include "ui/main/brettzugang.h"

Tastaturbedienung::Tastaturbedienung(QWidget& Brett, Brettauflage& Auflage,
                                     const Spielzustand& Zustand, const Sprache& Tysk)
    : QObject(&Brett), m_brett(Brett), m_auflage(Auflage), m_zustand(Zustand), m_tysk(Tysk) {
    m_brett.setFocusPolicy(Qt::TabFocus);
    m_brett.installEventFilter(this);
    Zugang_auffrischen();
}

void Tastaturbedienung::Schreibmarke_setzen(Zelle Feld) {
    m_feld = {std::clamp(Feld.Zeile, 1, Brettgroesse), std::clamp(Feld.Spalte, 1, Brettgroesse)};
    Auflage_auffrischen();
    // The reader's focus goes to the cell before the board's name changes: a reader speaks the
    // new name of the object it is on, and would say the cell twice.
    Zelle_fokussieren(m_brett, m_feld);
    Zugang_auffrischen();
}

void Tastaturbedienung::Auflage_auffrischen() {
    m_auflage.Schreibmarke_setzen(m_brett.hasFocus() ? std::optional(m_feld) : std::nullopt);
}

void Tastaturbedienung::Tipptext_setzen(const QString& Text) {
    m_tipptext = Text;
    Zugang_auffrischen();
}

void Tastaturbedienung::Zugang_auffrischen() {
    const Zweisprachig& Inhalt =
        m_zustand.Feld_Spieler(m_feld.Zeile, m_feld.Spalte) == 1   ? Hilfetext::Roter_Stein
        : m_zustand.Feld_Wuerfel(m_feld.Zeile, m_feld.Spalte) == 1 ? Hilfetext::Blauer_Stein
                                                                   : Hilfetext::Leer;
    // The cursor's cell first: it is what a reader says when the board takes the focus.
    const QString Name = Q(Hilfetext::Feld(m_tysk)).arg(m_feld.Zeile).arg(m_feld.Spalte) + ", " +
                         Q(Inhalt(m_tysk)) + ", " + Q(Hilfetext::Brett(m_tysk));
    QString Beschreibung = Q(Hilfetext::Brett_bedienen(m_tysk));
    if (!m_tipptext.isEmpty()) Beschreibung += ' ' + m_tipptext;
    // Setting them tells a screen reader of the change; unchanged texts are left alone.
    if (m_brett.accessibleName() != Name) m_brett.setAccessibleName(Name);
    if (m_brett.accessibleDescription() != Beschreibung)
        m_brett.setAccessibleDescription(Beschreibung);
}

bool Tastaturbedienung::Taste(int Taste) {
    auto Gehen = [this](int dz, int ds) {
        Schreibmarke_setzen({m_feld.Zeile + dz, m_feld.Spalte + ds});
    };
    switch (Taste) {
        case Qt::Key_Left:
            Gehen(0, -1);
            return true;
        case Qt::Key_Right:
            Gehen(0, 1);
            return true;
        case Qt::Key_Up:
            Gehen(-1, 0);
            return true;
        case Qt::Key_Down:
            Gehen(1, 0);
            return true;
        case Qt::Key_Home:
        case Qt::Key_End: {
            // The engine knows which cells take a stone; while none does, the cursor stays.
            const std::vector<Zelle> Frei = Erlaubte_Steine(m_zustand);
            if (!Frei.empty())
                Schreibmarke_setzen(Taste == Qt::Key_Home ? Frei.front() : Frei.back());
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (Bei_Setzen) Bei_Setzen(m_feld.Zeile, m_feld.Spalte);
            // The stone may now lie under the cursor.
            Zugang_auffrischen();
            return true;
        default:
            return false;
    }
}

bool Tastaturbedienung::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    if (Objekt != &m_brett) return false;
    switch (Ereignis->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(Ereignis);
            // Keys with Ctrl, Alt or Meta belong to the menus; a held key sets no second stone.
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                return false;
            const bool Setzt = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                               k->key() == Qt::Key_Space;
            if (Setzt && k->isAutoRepeat()) return true;
            return Taste(k->key());
        }
        case QEvent::FocusIn:
            // The board itself takes the reader's focus, named by the cursor's cell; the focus
            // goes on to a cell with the first move. Handing it on at once would give the reader
            // two objects for one key, and it says the one or the other or both.
            Auflage_auffrischen();
            break;
        case QEvent::FocusOut:
            Auflage_auffrischen();
            break;
        case QEvent::Paint:
            // Every stone drawn repaints the board: what lies under the cursor may have changed.
            Zugang_auffrischen();
            break;
        default:
            break;
    }
    return false;
}
