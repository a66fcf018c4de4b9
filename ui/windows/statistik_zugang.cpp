#include "ui/windows/statistik_zugang.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>
#include <QStringList>

#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/frm_statistik.h"

namespace {

class Fokusrahmen : public QWidget {
public:
    explicit Fokusrahmen(QWidget& Diagramm) : QWidget(&Diagramm) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

class Diagrammzugang : public QObject {
public:
    Diagrammzugang(frm_Statistik& Fenster)
        : QObject(Fenster.Bild), F(Fenster), m_rahmen(new Fokusrahmen(*Fenster.Bild)) {
        F.Bild->installEventFilter(this);
        Benennen();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Paint:
                Benennen();
                break;
            case QEvent::Resize:
                m_rahmen->setGeometry(F.Bild->rect());
                break;
            case QEvent::FocusIn: {
                const Qt::FocusReason Grund = static_cast<QFocusEvent*>(e)->reason();
                if (Grund == Qt::TabFocusReason || Grund == Qt::BacktabFocusReason ||
                    Grund == Qt::ShortcutFocusReason) {
                    m_rahmen->setGeometry(F.Bild->rect());
                    m_rahmen->show();
                }
                break;
            }
            case QEvent::FocusOut:
                m_rahmen->hide();
                break;
            default:
                break;
        }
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
    Fokusrahmen* m_rahmen;
};

}  // namespace

void Diagrammzugang_anschliessen(frm_Statistik& Fenster) {
    new Diagrammzugang(Fenster);
}
