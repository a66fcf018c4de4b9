// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/dunkles_schema.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <utility>

#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/emblem.h"
#include "ui/canvas/farben.h"

namespace {

// Left-hand lines of the pattern: one point size per line, from the top down.
constexpr double Musterzeilen[] = {14, 12, 12, 10, 10, 8, 8, 8, 8};
constexpr int Varnel_Zeilen = 31;  // the right-hand column
constexpr double Musterrand = 3;   // x of the left-hand lines

void Farben_setzen(QLabel& Beschriftung, const QColor& Hintergrund, const QColor& Text) {
    QPalette p = Beschriftung.palette();
    p.setColor(QPalette::Window, Hintergrund);
    p.setColor(QPalette::WindowText, Text);
    Beschriftung.setPalette(p);
    Beschriftung.setAutoFillBackground(true);
}

class Klickfang : public QObject {
public:
    Klickfang(QLabel& Beschriftung, std::function<void()> Bei_Klick)
        : QObject(&Beschriftung), m_bei_klick(std::move(Bei_Klick)) {}

protected:
    bool eventFilter(QObject*, QEvent* Ereignis) override {
        switch (Ereignis->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:  // the second press of a double click
                if (m_bei_klick && static_cast<QMouseEvent*>(Ereignis)->button() == Qt::LeftButton)
                    m_bei_klick();
                return true;
            case QEvent::MouseButtonRelease:
                return true;
            default:
                return false;
        }
    }

private:
    std::function<void()> m_bei_klick;
};

}  // namespace

void Dunkles_Schema_zeichnen(Zeichenflaeche& Fenster, QLabel& lbl_Zug, QLabel& lbl_Meldungen) {
    Fenster.Leeren();
    Fenster.setHintergrundfarbe(Farbe::Palette_1);
    Fenster.setVordergrundfarbe(Farbe::Palette_5);

    // The clear left the cursor at the top; each line end moves down by that line's height.
    const QString Tessim = QString::fromUtf8("Tessim'sche Würfel");
    for (double Groesse : Musterzeilen) {
        Fenster.setSchriftgroesse(Groesse);
        Fenster.setSchreibmarke_x(Musterrand);
        Fenster.Text_schreiben(Tessim);
    }

    // The size stays 8 afterwards: later axis labels are printed in it.
    Fenster.setSchreibmarke_y(0);
    Fenster.setSchriftgroesse(8);
    const double W = Fenster.Massstab_Breite();
    const QString Varnel = QStringLiteral("Varnel");
    const double T = Fenster.Textbreite(Varnel) + 1;

    Farben_setzen(lbl_Zug, Farbe::Palette_1, Farbe::Palette_3);
    Farben_setzen(lbl_Meldungen, Farbe::Palette_1, Farbe::Palette_12);

    for (int i = 0; i < Varnel_Zeilen; ++i) {
        Fenster.setSchreibmarke_x(W - T);
        Fenster.Text_schreiben(Varnel);
    }

    Kleines_Emblem_zeichnen(Fenster);
}

void Maustasten_abfangen(QLabel& Beschriftung, std::function<void()> Bei_Klick) {
    Beschriftung.installEventFilter(new Klickfang(Beschriftung, std::move(Bei_Klick)));
}
