// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/rueckblickgraph.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "texts/rueckblickfenster.h"
#include "ui/canvas/farben.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"

namespace {

// Room below the plot for the turning point's triangle.
constexpr double Unten = 9;
// Margin in pixels on every side of the plot; Mitte and Runde_bei use the same margin, so a press
// maps to the column that was drawn there.
constexpr double Rand = 3;

// Rounds a share of 1 to the nearest whole percent; for example, 0.456 becomes 45.6 and then 46.
int Prozent(double Anteil) {
    return static_cast<int>(std::lround(Anteil * 100));
}

}  // namespace

// Makes one point per valuation, so a point's index is its turn. An unvalued turn gives a point
// with all four values empty. The player's values are filled only where the turn has a whole move
// (Gespielt).
std::vector<Rueckblickgraph::Punkt> Rueckblickgraph::Punkte_von(
    const std::vector<std::optional<Rundenwertung>>& W) {
    std::vector<Punkt> Punkte;
    for (const std::optional<Rundenwertung>& w : W) {
        Punkt p;
        if (w) {
            p.Gewinn_Rat = w->Nach_dem_Rat.Gewinn;
            p.Remis_Rat = w->Nach_dem_Rat.Remis;
            if (w->Gespielt) {
                p.Gewinn_Spieler = w->Nach_dem_Spieler.Gewinn;
                p.Remis_Spieler = w->Nach_dem_Spieler.Remis;
            }
        }
        Punkte.push_back(p);
    }
    return Punkte;
}

Rueckblickgraph::Rueckblickgraph(QWidget* Eltern, const Sprache& Tysk)
    : QWidget(Eltern), m_tysk(Tysk) {
    setFocusPolicy(Qt::StrongFocus);
}

// Gezeigt below 0 means no turn is shown: no band is drawn and the description is empty. The
// accessible name and description are set only when they differ from the current ones.
void Rueckblickgraph::Zeigen(std::vector<Punkt> Punkte, int Gezeigt, std::optional<int> Wende) {
    m_punkte = std::move(Punkte);
    m_gezeigt = Gezeigt;
    m_wende = Wende;
    const QString Name = Q(Rueckblickfenstertext::Graph(m_tysk));
    if (accessibleName() != Name) setAccessibleName(Name);
    const QString Wert = Gezeigt >= 0 ? Satz(Gezeigt) : QString();
    if (accessibleDescription() != Wert) setAccessibleDescription(Wert);
    update();
}

// The inner width is split into n equal columns and the centre of column i is at (i + 0.5) of a
// column. For example, width 206 with 10 turns gives columns of 20, so turn 0 is at 13 and turn 9
// at 193. The floor of 1 on n keeps an empty graph from dividing by zero.
double Rueckblickgraph::Mitte(int Runde) const {
    const double n = std::max<double>(1, static_cast<double>(m_punkte.size()));
    return Rand + (width() - 2 * Rand) * (Runde + 0.5) / n;
}

// Inverse of Mitte: with width 206 and 10 turns, x = 50 gives 47 / 200 * 10 = 2.35, which floors
// to turn 2. The clamp sends presses in the margins to the first or last turn; -1 comes back only
// when there are no points.
int Rueckblickgraph::Runde_bei(double x) const {
    if (m_punkte.empty()) return -1;
    const double n = static_cast<double>(m_punkte.size());
    const int r = static_cast<int>(std::floor((x - Rand) / (width() - 2 * Rand) * n));
    return std::clamp(r, 0, static_cast<int>(m_punkte.size()) - 1);
}

// Out of range gives an empty sentence. Otherwise there are three forms: no advisor value means
// the turn is still open, an advisor value alone gives only the advisor's chances, and both give
// both. A missing draw share is said as 0.
QString Rueckblickgraph::Satz(int Runde) const {
    namespace T = Rueckblickfenstertext;
    if (Runde < 0 || Runde >= static_cast<int>(m_punkte.size())) return {};
    const Punkt& p = m_punkte[static_cast<std::size_t>(Runde)];
    QString s;
    if (!p.Gewinn_Rat)
        s = Q(T::Punkt_offen(m_tysk)).arg(Runde + 1);
    else if (!p.Gewinn_Spieler)
        s = Q(T::Punkt_ohne_Zug(m_tysk))
                .arg(Runde + 1)
                .arg(Prozent(*p.Gewinn_Rat))
                .arg(Prozent(p.Remis_Rat.value_or(0)));
    else
        s = Q(T::Punkt(m_tysk))
                .arg(Runde + 1)
                .arg(Prozent(*p.Gewinn_Spieler))
                .arg(Prozent(p.Remis_Spieler.value_or(0)))
                .arg(Prozent(*p.Gewinn_Rat))
                .arg(Prozent(p.Remis_Rat.value_or(0)));
    // Only the turn that Wende names gets the turning-point note appended.
    if (m_wende == Runde) s += ". " + Q(T::Wende(m_tysk));
    return s;
}

void Rueckblickgraph::paintEvent(QPaintEvent*) {
    QPainter Maler(this);
    Maler.fillRect(rect(), Standardfarbe::Flaeche);
    // The plot area leaves the margin all round plus the strip Unten below for the triangle.
    const QRectF Feld(Rand, Rand, width() - 2 * Rand, height() - 2 * Rand - Unten);
    Maler.fillRect(Feld, Standardfarbe::Eingabe);
    // The same column width as Mitte, since Feld.width() equals width() - 2 * Rand.
    const double n = std::max<double>(1, static_cast<double>(m_punkte.size()));
    const double Breite = Feld.width() / n;
    if (m_gezeigt >= 0)
        Maler.fillRect(QRectF(Feld.left() + m_gezeigt * Breite, Feld.top(), Breite, Feld.height()),
                       Standardfarbe::Flaeche.darker(112));
    Maler.setPen(QPen(Standardfarbe::Text, 1));
    Maler.setBrush(Qt::NoBrush);
    Maler.drawRect(Feld);
    // Half the chance: a thin line to read the curves by.
    Maler.setPen(QPen(Standardfarbe::Text, 1, Qt::DotLine));
    Maler.drawLine(QPointF(Feld.left(), Feld.center().y()), QPointF(Feld.right(), Feld.center().y()));

    // Maps a share to a height: 0 is the plot's bottom and 1 its top.
    auto y = [&](double Anteil) { return Feld.bottom() - Anteil * Feld.height(); };
    Maler.setRenderHint(QPainter::Antialiasing);
    // Takes a member pointer, so one lambda draws any of the four values. An empty value ends the
    // segment and the next valued point starts a new one, so unvalued turns leave a gap rather
    // than a bridge. The moveTo after each dot puts the current position back at the point's
    // centre, so the next lineTo starts there and not on the dot's edge.
    auto Kurve = [&](std::optional<double> Punkt::*Wert, const QColor& Farbe, Qt::PenStyle Art) {
        QPainterPath Weg;
        bool Offen = false;
        for (std::size_t i = 0; i < m_punkte.size(); ++i) {
            const std::optional<double>& w = m_punkte[i].*Wert;
            if (!w) {
                Offen = false;
                continue;
            }
            const QPointF p(Mitte(static_cast<int>(i)), y(*w));
            if (Offen)
                Weg.lineTo(p);
            else
                Weg.moveTo(p);
            Offen = true;
            Weg.addEllipse(p, 1.5, 1.5);
            Weg.moveTo(p);
        }
        Maler.setPen(QPen(Farbe, 1.5, Art));
        Maler.drawPath(Weg);
    };
    // Dotted draw curves come before solid win curves, and the advisor's black before the player's
    // red, so red lies on top where the curves meet.
    Kurve(&Punkt::Remis_Rat, Standardfarbe::Text, Qt::DotLine);
    Kurve(&Punkt::Remis_Spieler, Farbe::Rot, Qt::DotLine);
    Kurve(&Punkt::Gewinn_Rat, Standardfarbe::Text, Qt::SolidLine);
    Kurve(&Punkt::Gewinn_Spieler, Farbe::Rot, Qt::SolidLine);

    // The triangle's tip sits one pixel below the plot's frame.
    if (m_wende) Wende_zeichnen(Maler, Feld.bottom() + 1);
    // The focus frame is drawn without antialiasing and one pixel in from the right and bottom, so
    // all four edges fall inside the widget.
    if (hasFocus()) {
        Maler.setRenderHint(QPainter::Antialiasing, false);
        Maler.setPen(QPen(Standardfarbe::Text, 1, Qt::DotLine));
        Maler.setBrush(Qt::NoBrush);
        Maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Needs m_wende set. The tip is at Oben under the turn's column centre and the base is 10 pixels
// wide on the widget's last row.
void Rueckblickgraph::Wende_zeichnen(QPainter& Maler, double Oben) const {
    // A triangle under the turn's column, pointing up at it.
    const double x = Mitte(*m_wende);
    QPainterPath Dreieck;
    Dreieck.moveTo(x, Oben);
    Dreieck.lineTo(x - 5, height() - 1);
    Dreieck.lineTo(x + 5, height() - 1);
    Dreieck.closeSubpath();
    Maler.fillPath(Dreieck, Farbe::Rot);
}

// The clamp keeps arrow steps past either end on the first or last turn; from no shown turn (-1),
// Left gives -2 and so turn 0. m_gezeigt is not changed here: the band moves only when Zeigen is
// called again.
void Rueckblickgraph::Gehen(int Runde) {
    if (m_punkte.empty()) return;
    Runde = std::clamp(Runde, 0, static_cast<int>(m_punkte.size()) - 1);
    if (Bei_Runde) Bei_Runde(Runde);
}

void Rueckblickgraph::mousePressEvent(QMouseEvent* Ereignis) {
    // Buttons other than the left one go on to QWidget.
    if (Ereignis->button() != Qt::LeftButton) return QWidget::mousePressEvent(Ereignis);
    if (!m_punkte.empty()) Gehen(Runde_bei(Ereignis->position().x()));
}

void Rueckblickgraph::keyPressEvent(QKeyEvent* Ereignis) {
    // Keys with Ctrl, Alt or Meta go on to QWidget, so only plain keys step through the turns.
    if (Ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QWidget::keyPressEvent(Ereignis);
    switch (Ereignis->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: return Gehen(m_gezeigt - 1);
        case Qt::Key_Right:
        case Qt::Key_Down: return Gehen(m_gezeigt + 1);
        case Qt::Key_Home: return Gehen(0);
        // With no points this asks for -1, and Gehen returns at once.
        case Qt::Key_End: return Gehen(static_cast<int>(m_punkte.size()) - 1);
        default: QWidget::keyPressEvent(Ereignis);
    }
}
