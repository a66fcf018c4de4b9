// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/statistik_zugang.h"

#include <QEvent>
#include <QLabel>
#include <QStringList>

#include <QPushButton>

#include "texts/hilfetexte.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/ansage.h"
#include "ui/windows/fokusrahmen.h"

namespace {

class Diagrammzugang : public QObject {
public:
    Diagrammzugang(const Statistiksteuerelemente& Teile, const Sprache& Tysk)
        : QObject(&Teile.Bild),
          F(Teile),
          m_fenster(&Teile.Fenster),
          m_bild(&Teile.Bild),
          m_tysk(Tysk),
          m_ansage(&Ansage::Fuer(F.Fenster, *F.Bild.parentWidget())) {
        new Fokusrahmen(F.Bild);
        F.Bild.installEventFilter(this);
        F.Fenster.installEventFilter(this);
        // Qt's own click comes first: the counts are cleared when this one runs.
        QObject::connect(&F.cmd_loeschen, &QPushButton::clicked, this, [this] {
            m_ansage->Sagen(Q(Hilfetext::Geloescht(m_tysk)) + ". " + Zahlen());
        });
        Benennen();
    }

protected:
    // (Compared by address only: the window may be on its way out when the last events come.)
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == m_bild && e->type() == QEvent::Paint) Benennen();
        // A reader says a dialog's title and its focused button; the counts are said with them
        // (it reads a label by itself only from three words on), once the window has written
        // them, after this event.
        if (o == m_fenster && e->type() == QEvent::Show)
            m_ansage->Beim_Oeffnen_sagen([this] { return Zahlen(); });
        return false;
    }

private:
    // "Statistik, gewonnen 3, verloren 1, ...": the counts beside their captions.
    void Benennen() {
        const QString Name = F.Fenster.windowTitle() + ", " + Zahlen();
        if (F.Bild.accessibleName() != Name) F.Bild.setAccessibleName(Name);
    }

    // "gewonnen 3, verloren 1, remis 0, Spiele 4, Prozent 75.00": without the captions'
    // colons, which a reader would say as words, and with the leading zero the percentage
    // shows without ("Prozent ,00").
    QString Zahlen() const {
        QStringList Teile;
        for (std::size_t i = 0; i < F.lbl_Anzahl.size(); ++i) {
            QString Zahl = F.lbl_Anzahl[i]->text().trimmed();
            if (Zahl.startsWith('.') || Zahl.startsWith(',')) Zahl.prepend('0');
            QString Name = F.lbl_Spiele[i]->text().trimmed();
            if (Name.endsWith(':')) Name.chop(1);
            Teile << Name + ' ' + Zahl;
        }
        return Teile.join(", ");
    }

    Statistiksteuerelemente F;
    const QObject* m_fenster;
    const QObject* m_bild;
    const Sprache& m_tysk;
    Ansage* m_ansage;
};

}  // namespace

void Diagrammzugang_anschliessen(const Statistiksteuerelemente& Teile, const Sprache& Tysk) {
    new Diagrammzugang(Teile, Tysk);
}
