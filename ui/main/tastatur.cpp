// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/tastatur.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "engine/faustregel.h"
#include "sitzung/worte.h"
#include "texts/hilfetexte.h"
#include "ui/canvas/utf8.h"
#include "ui/main/brettauflage.h"
#include "ui/windows/brettzugang.h"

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

void Tastaturbedienung::Neue_Sprache() {
    // On the board the help is said at once (below), elsewhere at the board's next focus.
    const bool Auf_dem_Brett = m_brett.hasFocus();
    m_hilfe_gehoert = Auf_dem_Brett;
    m_fokus_gehabt = Auf_dem_Brett;
    Zugang_auffrischen();
    if (!Auf_dem_Brett) return;
    // Once the switch's shortcut is done. A reader says nothing for a focus it already has on
    // the board, so the help is said as H says it; the focus is told again all the same, for a
    // reader that the menu bar's shortcut took to its entry (where-am-I would name that entry).
    QTimer::singleShot(0, this, [this] {
        if (!m_brett.hasFocus()) return;
        QAccessibleEvent Fokus(&m_brett, QAccessible::Focus);
        QAccessible::updateAccessibility(&Fokus);
        if (Bei_Ansage) Bei_Ansage(Q(Hilfetext::Brett_bedienen(m_tysk)));
    });
}

void Tastaturbedienung::Tipptext_setzen(const QString& Text) {
    m_tipptext = Text;
    Zugang_auffrischen();
}

QString Tastaturbedienung::Zellname() const {
    return Zelle_benennen(m_zustand, m_tysk, m_feld);
}

void Tastaturbedienung::Zugang_auffrischen() {
    // The cursor's cell first: it is what a reader says when the board takes the focus.
    const QString Name = Zellname() + ", " + Q(Hilfetext::Brett(m_tysk));
    QString Beschreibung = m_hilfe_gehoert ? QString() : Q(Hilfetext::Brett_bedienen(m_tysk));
    if (!m_tipptext.isEmpty() && !m_hilfe_gehoert) Beschreibung += ' ' + m_tipptext;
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
        case Qt::Key_End:
        case Qt::Key_N:
            Zu_freier_Zelle(Taste);
            return true;
        case Qt::Key_Z:
        case Qt::Key_R:
        case Qt::Key_S:
        case Qt::Key_C:
        case Qt::Key_H:
            if (Bei_Ansage)
                Bei_Ansage(Taste == Qt::Key_H ? Q(Hilfetext::Brett_bedienen(m_tysk))
                           : Taste == Qt::Key_Z || Taste == Qt::Key_R ? Zeile_im_Ueberblick()
                                                                      : Spalte_im_Ueberblick());
            return true;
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

void Tastaturbedienung::Zu_freier_Zelle(int Taste) {
    // The engine knows which cells take a stone; while none does, the cursor stays.
    const std::vector<Zelle> Frei = Erlaubte_Steine(m_zustand);
    if (Frei.empty()) {
        // No stone is due: said in the message line's own words, as a press is.
        if (Bei_Ansage) Bei_Ansage(Q(Worte(Statusmeldung::Wuerfeln, m_tysk)));
        return;
    }
    const Zelle Vorher = m_feld;
    if (Taste == Qt::Key_N) {
        // The next in the engine's order (column by column, left to right) after the
        // cursor, from the first again.
        auto Nach = [](Zelle a, Zelle b) {
            return std::pair(a.Spalte, a.Zeile) > std::pair(b.Spalte, b.Zeile);
        };
        const auto n =
            std::find_if(Frei.begin(), Frei.end(), [&](Zelle z) { return Nach(z, m_feld); });
        Schreibmarke_setzen(n != Frei.end() ? *n : Frei.front());
    } else {
        Schreibmarke_setzen(Taste == Qt::Key_Home ? Frei.front() : Frei.back());
    }
    // A reader says nothing for a focus that stays on its cell; the cell is said here.
    if (m_feld == Vorher && Bei_Ansage) Bei_Ansage(Zellname());
}

QString Tastaturbedienung::Zeile_im_Ueberblick() const {
    QStringList Rot, Blau;
    for (int s = 1; s <= Brettgroesse; ++s) {
        if (m_zustand.Feld_Spieler(m_feld.Zeile, s) == 1) Rot << QString::number(s);
        if (m_zustand.Feld_Wuerfel(m_feld.Zeile, s) == 1) Blau << QString::number(s);
    }
    QStringList Teile;
    if (!Rot.isEmpty()) Teile << Q(Hilfetext::Rot_in(m_tysk)).arg(Rot.join(", "));
    if (!Blau.isEmpty()) Teile << Q(Hilfetext::Blau_in(m_tysk)).arg(Blau.join(", "));
    if (Teile.isEmpty()) Teile << Q(Hilfetext::Leer(m_tysk));
    return Q(Hilfetext::Zeile_ueberblick(m_tysk)).arg(m_feld.Zeile).arg(Teile.join(", "));
}

QString Tastaturbedienung::Spalte_im_Ueberblick() const {
    // A column is a stack from the bottom up, without gaps.
    QStringList Steine;
    for (int z = Brettgroesse; z >= 1; --z) {
        if (m_zustand.Feld_Spieler(z, m_feld.Spalte) == 1)
            Steine << Q(Hilfetext::Rot(m_tysk));
        else if (m_zustand.Feld_Wuerfel(z, m_feld.Spalte) == 1)
            Steine << Q(Hilfetext::Blau(m_tysk));
    }
    const QString Inhalt = Steine.isEmpty()
                               ? Q(Hilfetext::Leer(m_tysk))
                               : Q(Hilfetext::Von_unten(m_tysk)).arg(Steine.join(", "));
    return Q(Hilfetext::Spalte_ueberblick(m_tysk)).arg(m_feld.Spalte).arg(Inhalt);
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
            m_fokus_gehabt = true;
            // The board itself takes the reader's focus, named by the cursor's cell; the focus
            // goes on to a cell with the first move. Handing it on at once would give the reader
            // two objects for one key, and it says the one or the other or both.
            Auflage_auffrischen();
            break;
        case QEvent::FocusOut:
            Auflage_auffrischen();
            // The help was read with the first focus; from now on H says it.
            if (m_fokus_gehabt && !std::exchange(m_hilfe_gehoert, true)) Zugang_auffrischen();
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
