// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/bedienhilfen.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "engine/ablehnung.h"
#include "sitzung/sitzung.h"
#include "sitzung/worte.h"
#include "texts/hilfetexte.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/brettauflage.h"
#include "ui/main/brettzugang.h"
#include "ui/main/fensterbestand.h"
#include "ui/main/hauptsteuerelemente.h"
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

Bedienhilfen::Bedienhilfen(QMainWindow& Fenster, const Hauptsteuerelemente& Elemente,
                           const Sitzung& Lauf, Fensterbestand& Bestand)
    : m_fenster(Fenster), E(Elemente), m_lauf(Lauf), m_bestand(Bestand) {
    const Spielzustand& Zustand = m_lauf.Zustand();
    const Sprache& Tysk = m_lauf.Tysk();
    Brett_als_Tabelle(*E.Bild, Zustand, Tysk);
    m_auflage = new Brettauflage(*E.Bild);
    m_tastatur = new Tastaturbedienung(*E.Bild, *m_auflage, Zustand, Tysk);
    m_tipp = std::make_unique<Tipp>(Zustand, Tysk, *E.Bild, *m_auflage, *m_tastatur);
    m_ansage = new Ansage(E.Flaeche);
    m_tipp->Bei_Ansage = [this](const QString& Text) { m_ansage->Sagen(Text); };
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

void Bedienhilfen::Stein_gezeichnet(int Spalte, int Besitzer) {
    m_tipp->Verwerfen();  // a hint lasts until the next stone, throw or new game
    if (Besitzer == Wuerfelstein) m_blaue_spalten.push_back(Spalte);
}

void Bedienhilfen::Reihe_gezeichnet(int Zeile1, int Spalte1, int Zeile2, int Spalte2) {
    m_reihen.push_back({Zeile1, Spalte1, Zeile2, Spalte2});  // why the game ends, for a reader
}

void Bedienhilfen::Wurf_gezeigt(const Dreier& Wurf) {
    m_tipp->Verwerfen();
    m_blaue_spalten.clear();
    m_reihen.clear();
    m_zuletzt_gewuerfelt = true;
    // A blue stone falls into the column its die shows; only a full column takes none. The
    // columns are only known once the stones have fallen, after this call. The status lines
    // after a throw always say the same; the throw's text stands for them.
    m_ansage->Sagen(
        [this, Wurf] {
            const Sprache Tysk = m_lauf.Tysk();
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
    const QString Ende = Endsatz(Meldung);
    if (!Ende.isEmpty())
        m_ansage->Sagen(Ende, Ansage::Art::Vorrang);
    else
        m_ansage->Sagen(Text, Ansage::Art::Statuszeile);
}

void Bedienhilfen::Zug_kommt(const QString& Text) {
    if (E.lbl_Zug->text() == Text) return;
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
    m_tastatur->Zugang_auffrischen();
    if (frm_Geld* Geld = m_bestand.Geldfenster_falls_da()) Geld->Zugang_auffrischen();
    // A menu that opens is named by its window title, which Qt leaves empty: a reader would
    // hear only its first entry.
    for (QMenu* m : m_fenster.findChildren<QMenu*>()) m->setAccessibleName(m->title().remove('&'));
    // The secondary windows are children of this one: their menu bars are found here too.
    // (Labels, buttons and window titles tell it themselves.)
    if (QAccessible::isActive()) Menuenamen_melden(m_fenster);
}
