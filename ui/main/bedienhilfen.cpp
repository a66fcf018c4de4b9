// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's keyboard play, screen-reader texts, announcements and hint: what they attach
// to the board, the throw button and the status lines. None of it draws into the designed
// pictures; the throw button's focus frame shows only for the keyboard or a screen reader.

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "engine/ablehnung.h"
#include "ui/canvas/utf8.h"
#include "texts/hilfetexte.h"
#include "texts/meldungen.h"
#include "ui/main/brettauflage.h"
#include "ui/main/brettzugang.h"
#include "ui/main/frm_varnel.h"
#include "ui/main/tastatur.h"
#include "ui/main/tipp.h"
#include "ui/windows/ansage.h"
#include "ui/windows/fokusrahmen.h"
#include "ui/windows/frm_geld.h"

namespace {
// The throw button shows a focus frame once the user has moved the focus by key, and from the
// start while a screen reader runs; a mouse user sees the designed button.
class Fokusanzeige : public QObject, public QAccessible::ActivationObserver {
public:
    explicit Fokusanzeige(QPushButton& Knopf)
        : QObject(&Knopf), m_rahmen(new Fokusrahmen(Knopf, true)) {
        QAccessible::installActivationObserver(this);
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
}  // namespace

void frm_Varnel::Bedienhilfen_anschliessen() {
    Brett_als_Tabelle(*Bild, Zustand, Tysk);
    m_auflage = new Brettauflage(*Bild);
    m_tastatur = new Tastaturbedienung(*Bild, *m_auflage, Zustand, Tysk);
    m_tastatur->Bei_Setzen = [this](int Zeile, int Spalte) { Feld_waehlen(Zeile, Spalte); };
    m_tipp = std::make_unique<Tipp>(Zustand, Tysk, *Bild, *m_auflage, *m_tastatur);
    m_ansage = new Ansage(Flaeche);
    // The board comes after the throw button, whatever order they were made in, and the window
    // opens on the button as it did before the board took the focus.
    setTabOrder(cmd_Wuerfeln, Bild);
    cmd_Wuerfeln->setFocus();
    new Fokusanzeige(*cmd_Wuerfeln);
    Zugang_beschriften();
}

void frm_Varnel::Feld_waehlen(int Zeile, int Spalte) {
    m_tipp->Abbrechen();
    // A refused stone changes nothing on the screen; the reader says why. While a throw is
    // due, the message line's own words say it.
    switch (Ablehnung_fuer(Zustand, Zeile, Spalte)) {
        case Ablehnung::Keine:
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
    // The columns are only known once the stones have fallen, after this call.
    m_ansage->Sagen([this, Wurf] {
        QStringList Augen, Spalten;
        for (int i = 1; i <= 3; ++i) Augen << QString::number(Wurf(i));
        for (int s : m_blaue_spalten) Spalten << QString::number(s);
        const QString Wo =
            Spalten.isEmpty() ? Q(Hilfetext::Kein_Stein_gefallen(Tysk)) : Spalten.join(", ");
        return Q(Hilfetext::Gewuerfelt(Tysk)).arg(Augen.join(", "), Wo);
    });
}

void frm_Varnel::Zeile_ansagen(QLabel* Zeile, const QString& Text) {
    // Every board paint writes both lines again; only a new text is news.
    if (Zeile->text() != Text) m_ansage->Sagen(Text);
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
    // The secondary windows are children of this one: their menu bars are found here too.
    // (Labels, buttons and window titles tell it themselves.)
    if (QAccessible::isActive()) Menuenamen_melden(*this);
}

void frm_Varnel::mnu_Tipp_Click() {
    m_tipp->Fragen();
}
