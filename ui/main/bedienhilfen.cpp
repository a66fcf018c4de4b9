// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keyboard play, screen-reader texts, announcements and hint: what they attach
// to the board, the throw button and the status lines. None of it draws into the designed
// pictures; the throw button's focus frame shows only for the keyboard or a screen reader.

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "engine/ablehnung.h"
#include "texts/hilfetexte.h"
#include "texts/meldungen.h"
#include "ui/canvas/utf8.h"
#include "ui/main/brettauflage.h"
#include "ui/main/brettzugang.h"
#include "ui/main/frm_varnel.h"
#include "ui/main/tastatur.h"
#include "ui/main/tipp.h"
#include "ui/windows/ansage.h"
#include "ui/windows/fokusrahmen.h"
#include "ui/windows/frm_geld.h"
#include "ui/windows/vorleser.h"

namespace {
// The throw button shows a focus frame once the user has moved the focus by key, and from the
// start while a screen reader runs; a mouse user sees the designed button.
class Fokusanzeige : public QObject, public QAccessible::ActivationObserver {
public:
    explicit Fokusanzeige(QPushButton& Knopf)
        : QObject(&Knopf), m_rahmen(new Fokusrahmen(Knopf, true)) {
        QAccessible::installActivationObserver(this);
        connect(&Vorleser::Status(), &Vorleser::Geaendert, this,
                [this] { m_rahmen->Auffrischen(); });
    }
    ~Fokusanzeige() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool) override { m_rahmen->Auffrischen(); }

private:
    Fokusrahmen* m_rahmen;
};

// Qt says nothing when the text of a menu's entry changes; a reader would keep the old name.
void Menuenamen_melden(QWidget& Fenster) {
    QList<QWidget*> Menues;
    for (QMenuBar* m : Fenster.findChildren<QMenuBar*>()) Menues << m;
    for (QMenu* m : Fenster.findChildren<QMenu*>()) Menues << m;
    for (QWidget* m : Menues) {
        QAccessibleInterface* Menue = QAccessible::queryAccessibleInterface(m);
        if (Menue == nullptr) continue;
        for (int i = 0; i < Menue->childCount(); ++i) {
            QAccessibleEvent Ereignis(Menue->child(i), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&Ereignis);
        }
    }
}
// The menu bar for a reader. A menu that opens puts the focus on its first entry at once, and
// Orca 43 says only that entry: the menu's name is said first. Alt and the letter of a menu bar
// entry that cannot be used now do nothing at all; the reader hears the entry's name and that
// it cannot be used.
class Menueansagen : public QObject {
public:
    Menueansagen(QMainWindow& Fenster, Ansage& a, const Sprache& Tysk)
        : QObject(&Fenster), m_leiste(Fenster.menuBar()), m_ansage(a), m_tysk(Tysk) {
        Fenster.installEventFilter(this);
        m_leiste->installEventFilter(this);
        for (QAction* a : m_leiste->actions())
            if (a->menu() == nullptr)
                connect(a, &QAction::triggered, this, [this] { m_ausgeloest = true; });
        for (QMenu* m : m_leiste->findChildren<QMenu*>())
            connect(m, &QMenu::aboutToShow, this, [this, m] {
                QString Name = m->title();
                m_ansage.Sagen(Q(Hilfetext::Menue(m_tysk)).arg(Name.remove('&')));
                // Before the menu shows and its entry takes the focus.
                m_ansage.Jetzt_sagen();
            });
    }

protected:
    // Qt asks first whether anyone takes the key before its shortcuts; the key itself goes on
    // as before (to the menu bar, which must see it: Alt alone, let go, opens the bar).
    //
    // An entry of the bar itself (Alt+E, the language) leaves the bar with the keyboard focus
    // while a reader runs: the reader holds each key until it has seen it, and Qt then sees the
    // Alt key let go after the letter had done its work, as if Alt alone had been pressed. The
    // bar gives the focus back at once, as Escape would.
    bool eventFilter(QObject* o, QEvent* e) override {
        // (Compared by address only: the window may be on its way out when its last events come.)
        if (o == m_leiste) {
            if (e->type() == QEvent::FocusIn && std::exchange(m_ausgeloest, false) &&
                Vorleser::Laeuft())
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                        if (m_leiste->hasFocus()) QCoreApplication::sendEvent(m_leiste, &Escape);
                    },
                    Qt::QueuedConnection);
            return false;
        }
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() != Qt::Key_Alt)
            m_ausgeloest = false;
        if (e->type() != QEvent::ShortcutOverride) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() != Qt::AltModifier || k->text().isEmpty()) return false;
        for (QAction* a : m_leiste->actions()) {
            if (a->isEnabled() || !a->isVisible()) continue;
            if (QKeySequence::mnemonic(a->text()) != QKeySequence(Qt::ALT | k->key())) continue;
            QString Name = a->text();
            m_ansage.Sagen(Q(Hilfetext::Nicht_verfuegbar(m_tysk)).arg(Name.remove('&')));
            return false;
        }
        return false;
    }

private:
    QMenuBar* m_leiste;
    Ansage& m_ansage;
    const Sprache& m_tysk;
    bool m_ausgeloest = false;  // an entry of the bar itself has just done its work
};
}  // namespace

void frm_Varnel::Bedienhilfen_anschliessen() {
    Brett_als_Tabelle(*Bild, Zustand, Tysk);
    m_auflage = new Brettauflage(*Bild);
    m_tastatur = new Tastaturbedienung(*Bild, *m_auflage, Zustand, Tysk);
    m_tastatur->Bei_Setzen = [this](int Zeile, int Spalte) { Feld_waehlen(Zeile, Spalte); };
    m_tipp = std::make_unique<Tipp>(Zustand, Tysk, *Bild, *m_auflage, *m_tastatur);
    m_ansage = new Ansage(Flaeche);
    m_tipp->Bei_Ansage = [this](const QString& Text) { m_ansage->Sagen(Text); };
    new Menueansagen(*this, *m_ansage, Tysk);
    // The board comes after the throw button, whatever order they were made in, and the window
    // opens on the button as it did before the board took the focus.
    setTabOrder(cmd_Wuerfeln, Bild);
    cmd_Wuerfeln->setFocus();
    new Fokusanzeige(*cmd_Wuerfeln);
    Zugang_beschriften();
}

void frm_Varnel::Feld_waehlen(int Zeile, int Spalte) {
    m_tipp->Abbrechen();
    // A set stone is named by its cell. A refused stone changes nothing on the screen; the
    // reader says why. While a throw is due, the message line's own words say it.
    switch (Ablehnung_fuer(Zustand, Zeile, Spalte)) {
        case Ablehnung::Keine:
            m_reihen.clear();
            m_zuletzt_gewuerfelt = false;
            m_ansage->Sagen(Q(Hilfetext::Gesetzt(Tysk)).arg(Zeile).arg(Spalte));
            break;
        case Ablehnung::Ausserhalb:
            break;
        case Ablehnung::Kein_Stein_faellig:
            m_ansage->Sagen(Q(Meldung::Wuerfeln(Tysk)));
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
    m_ansage->Halten();
    m_spiel->Stein_setzen(Zeile, Spalte);
    m_ansage->Freigeben();
}

void frm_Varnel::Wurf_ansagen(const Dreier& Wurf) {
    m_blaue_spalten.clear();
    m_reihen.clear();
    m_zuletzt_gewuerfelt = true;
    // A blue stone falls into the column its die shows; only a full column takes none. The
    // columns are only known once the stones have fallen, after this call. The status lines
    // after a throw always say the same; the throw's text stands for them.
    m_ansage->Sagen(
        [this, Wurf] {
            QStringList Augen;
            std::vector<int> Offen(m_blaue_spalten);
            QString Text;
            for (int i = 1; i <= 3; ++i) Augen << QString::number(Wurf(i));
            Text = Q(Hilfetext::Gewuerfelt(Tysk)).arg(Augen.join(", "));
            for (int i = 1; i <= 3; ++i) {
                const auto Gefallen = std::find(Offen.begin(), Offen.end(), Wurf(i));
                if (Gefallen != Offen.end())
                    Offen.erase(Gefallen);
                else
                    Text += ", " + Q(Hilfetext::Spalte_voll(Tysk)).arg(Wurf(i));
            }
            return Text;
        },
        Ansage::Art::Vorrang);
}

QString frm_Varnel::Endsatz(const QString& Endmeldung) const {
    auto Wo = [this](const std::array<int, 4>& r) {
        if (r[0] == r[2]) return Q(Hilfetext::In_Zeile(Tysk)).arg(r[0]);
        if (r[1] == r[3]) return Q(Hilfetext::In_Spalte(Tysk)).arg(r[1]);
        return Q(Hilfetext::Schraeg(Tysk)).arg(r[0]).arg(r[1]).arg(r[2]).arg(r[3]);
    };
    const QString Linie = m_reihen.empty() ? QString() : Wo(m_reihen.front());
    if (Endmeldung == Q(Meldung::Gewonnen(Tysk)))
        return Q(Hilfetext::Gewonnen_mit(Tysk)).arg(Linie);
    if (Endmeldung == Q(Meldung::Verloren(Tysk)))
        return Q(Hilfetext::Verloren_mit(Tysk)).arg(Linie);
    if (Endmeldung == Q(Meldung::Remis(Tysk)))
        return Q(m_zuletzt_gewuerfelt ? Hilfetext::Remis_blau(Tysk) : Hilfetext::Remis_rot(Tysk));
    return {};
}

void frm_Varnel::Zeile_ansagen(QLabel* Zeile, const QString& Text) {
    // Every board paint writes both lines again; only a new text is news. A game's end is said
    // as one sentence with its reason, in place of the status lines around it.
    if (Zeile->text() == Text) return;
    const QString Ende = Zeile == lbl_Meldungen ? Endsatz(Text) : QString();
    if (!Ende.isEmpty())
        m_ansage->Sagen(Ende, Ansage::Art::Vorrang);
    else
        m_ansage->Sagen(Text, Ansage::Art::Statuszeile);
}

void frm_Varnel::Vor_modalem_Fenster() {
    m_ansage->Jetzt_sagen();
}

void frm_Varnel::Nach_dem_Spielende() {
    // Whoever plays by keyboard throws next; the board may have had the focus.
    cmd_Wuerfeln->setFocus(Qt::OtherFocusReason);
}

void frm_Varnel::Zugang_beschriften() {
    // The labels keep their text as their accessible name, so a screen reader reads what they
    // say; the description tells what that is.
    cmd_Wuerfeln->setAccessibleDescription(Q(Hilfetext::Wuerfeln(Tysk)));
    lbl_Meldungen->setAccessibleDescription(Q(Hilfetext::Meldungszeile(Tysk)));
    lbl_Zug->setAccessibleDescription(Q(Hilfetext::Zugzeile(Tysk)));
    m_tastatur->Zugang_auffrischen();
    if (m_geld) m_geld->Zugang_auffrischen();
    // A menu that opens is named by its window title, which Qt leaves empty: a reader would
    // hear only its first entry.
    for (QMenu* m : findChildren<QMenu*>()) m->setAccessibleName(m->title().remove('&'));
    // The secondary windows are children of this one: their menu bars are found here too.
    // (Labels, buttons and window titles tell it themselves.)
    if (QAccessible::isActive()) Menuenamen_melden(*this);
}

void frm_Varnel::mnu_Tipp_Click() {
    m_tipp->Fragen();
}
