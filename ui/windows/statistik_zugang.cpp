// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/statistik_zugang.h"

#include <QEvent>
#include <QLabel>
#include <QStringList>

#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/fokusrahmen.h"
#include "ui/windows/frm_statistik.h"

namespace {

class Diagrammzugang : public QObject {
public:
    Diagrammzugang(frm_Statistik& Fenster) : QObject(Fenster.Bild), F(Fenster) {
        new Fokusrahmen(*F.Bild);
        F.Bild->installEventFilter(this);
        Benennen();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) Benennen();
        return false;
    }

private:
    // "Statistik: gewonnen: 3, verloren: 1, ...": the counts beside their captions.
    void Benennen() {
        QStringList Teile;
        for (int i = 1; i <= 5; ++i)
            Teile << F.lbl_Spiele(i)->text() + ' ' + F.lbl_Anzahl(i - 1)->text().trimmed();
        const QString Name = F.windowTitle() + ": " + Teile.join(", ");
        if (F.Bild->accessibleName() != Name) F.Bild->setAccessibleName(Name);
    }

    frm_Statistik& F;
};

}  // namespace

void Diagrammzugang_anschliessen(frm_Statistik& Fenster) {
    new Diagrammzugang(Fenster);
}
