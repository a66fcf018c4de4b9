// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/rueckblickbild.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "texts/hilfetexte.h"
#include "texts/rueckblickfenster.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"
#include "ui/windows/brettzugang.h"
#include "ui/windows/tippmarken.h"

namespace {
// The main board's cell in its painter's units; the picture is the same board, smaller.
constexpr int Feldgroesse = 500;
}  // namespace

Rueckblickbild::Rueckblickbild(QWidget* Eltern, const Sprache& Tysk)
    : Zeichenflaeche(Eltern), m_tysk(Tysk), m_ansicht(*this, m_zustand) {
    // The view draws in the main board's units, 500 for each cell, and the surface scales them
    // down.
    m_ansicht.Feldgroesse = Feldgroesse;
    setHintergrundfarbe(Standardfarbe::Flaeche);
    setVordergrundfarbe(Standardfarbe::Text);
    setFocusPolicy(Qt::StrongFocus);
    Bei_Paint = [this] { m_ansicht.Gitter_und_Steine_zeichnen(); };
    // A click outside the board is ignored. A click on a cell moves the cursor there and reports
    // the cell, as Enter does.
    Bei_Maustaste = [this](Qt::MouseButton, double x, double y) {
        const auto [Zeile, Spalte] = m_ansicht.Feld_unter(x, y);
        if (Zeile < 1 || Spalte < 1 || Zeile > Brettgroesse || Spalte > Brettgroesse) return;
        Schreibmarke_setzen({Zeile, Spalte});
        if (Bei_Feld) Bei_Feld({Zeile, Spalte});
    };
    // Exposes the board to a screen reader as a table, with each cell named by Zellname.
    Brett_als_Tabelle(*this, [this](Zelle Feld) { return Zellname(Feld); });
    Zugang_auffrischen();
}

void Rueckblickbild::Zeigen(Inhalt i) {
    m_inhalt = std::move(i);
    // The state is reset, then the player's field is the red stones plus the played cells, and the
    // dice's field is the blue stones.
    m_zustand = {};
    m_zustand.Feld_Spieler = m_inhalt.Rot;
    for (const Zelle& f : m_inhalt.Gespielt) m_zustand.Feld_Spieler.setzen(f.Zeile, f.Spalte);
    m_zustand.Feld_Wuerfel = m_inhalt.Blau;
    Auffrischen();
    update();
    Zugang_auffrischen();
}

// Nummer gets the 1-based position of the first match. When there is no match it gets size+1, so
// callers use it only when the result is true.
bool Rueckblickbild::Gespielt_hier(Zelle Feld, std::size_t* Nummer) const {
    const auto g = std::find(m_inhalt.Gespielt.begin(), m_inhalt.Gespielt.end(), Feld);
    if (Nummer != nullptr) *Nummer = static_cast<std::size_t>(g - m_inhalt.Gespielt.begin()) + 1;
    return g != m_inhalt.Gespielt.end();
}

bool Rueckblickbild::Rat_hier(Zelle Feld) const {
    return std::find(m_inhalt.Rat.begin(), m_inhalt.Rat.end(), Feld) != m_inhalt.Rat.end();
}

// The stone part is the first match among played, throw, red and blue. "Empty" is added only if
// the advisor has not set the cell either, and the advisor's text comes after any stone. For
// example, a cell played third that the advisor also chose reads as field, Ihr_Stein with 3,
// Stein_des_Beraters.
QString Rueckblickbild::Zellname(Zelle Feld) const {
    namespace T = Rueckblickfenstertext;
    const Sprache t = m_tysk;
    QStringList Teile{Q(Hilfetext::Feld(t)).arg(Feld.Zeile).arg(Feld.Spalte)};
    std::size_t Nummer = 0;
    if (Gespielt_hier(Feld, &Nummer))
        Teile << Q(T::Ihr_Stein(t)).arg(Nummer);
    else if (m_inhalt.Wurfsteine(Feld.Zeile, Feld.Spalte))
        Teile << Q(T::Stein_des_Wurfs(t));
    else if (m_inhalt.Rot(Feld.Zeile, Feld.Spalte))
        Teile << Q(Hilfetext::Roter_Stein(t));
    else if (m_inhalt.Blau(Feld.Zeile, Feld.Spalte))
        Teile << Q(Hilfetext::Blauer_Stein(t));
    else if (!Rat_hier(Feld))
        Teile << Q(Hilfetext::Leer(t));
    if (Rat_hier(Feld)) Teile << Q(T::Stein_des_Beraters(t));
    return Teile.join(", ");
}

// Lists the cursor's row from left to right and names only the occupied or advised cells, each by
// its column number and a short kind. The advisor's short text follows a stone's kind after a
// space. A row with nothing in it is read as Leer.
QString Rueckblickbild::Zeile_im_Ueberblick() const {
    namespace T = Rueckblickfenstertext;
    const Sprache t = m_tysk;
    QStringList Teile;
    for (int s = 1; s <= Brettgroesse; ++s) {
        const Zelle f{m_feld.Zeile, s};
        QString Art;
        if (Gespielt_hier(f))
            Art = Q(T::Ihr_kurz(t));
        else if (m_inhalt.Wurfsteine(f.Zeile, s))
            Art = Q(T::Wurf_kurz(t));
        else if (m_inhalt.Rot(f.Zeile, s))
            Art = Q(Hilfetext::Rot(t));
        else if (m_inhalt.Blau(f.Zeile, s))
            Art = Q(Hilfetext::Blau(t));
        if (Rat_hier(f)) Art += (Art.isEmpty() ? QString() : QStringLiteral(" ")) + Q(T::Berater_kurz(t));
        if (!Art.isEmpty()) Teile << QString::number(s) + ' ' + Art;
    }
    if (Teile.isEmpty()) Teile << Q(Hilfetext::Leer(t));
    return Q(Hilfetext::Zeile_ueberblick(t)).arg(m_feld.Zeile).arg(Teile.join(", "));
}

QString Rueckblickbild::Spalte_im_Ueberblick() const {
    namespace T = Rueckblickfenstertext;
    const Sprache t = m_tysk;
    // A column is a stack from the bottom up, without gaps; the advisor's stone lies on top.
    QStringList Steine;
    // Goes from the bottom row up. An advised cell counts only where it holds no stone. Cells with
    // nothing are skipped, so the list carries no row numbers.
    for (int z = Brettgroesse; z >= 1; --z) {
        const Zelle f{z, m_feld.Spalte};
        if (Gespielt_hier(f))
            Steine << Q(T::Ihr_kurz(t));
        else if (m_inhalt.Wurfsteine(z, f.Spalte))
            Steine << Q(T::Wurf_kurz(t));
        else if (m_inhalt.Rot(z, f.Spalte))
            Steine << Q(Hilfetext::Rot(t));
        else if (m_inhalt.Blau(z, f.Spalte))
            Steine << Q(Hilfetext::Blau(t));
        else if (Rat_hier(f))
            Steine << Q(T::Berater_kurz(t));
    }
    const QString Inhalt = Steine.isEmpty() ? Q(Hilfetext::Leer(t))
                                            : Q(Hilfetext::Von_unten(t)).arg(Steine.join(", "));
    return Q(Hilfetext::Spalte_ueberblick(t)).arg(m_feld.Spalte).arg(Inhalt);
}

void Rueckblickbild::Schreibmarke_setzen(Zelle Feld) {
    // Both coordinates are clamped to 1..Brettgroesse, so an arrow key at an edge leaves the
    // cursor where it is. The cell is still focused again and the board renamed.
    m_feld = {std::clamp(Feld.Zeile, 1, Brettgroesse), std::clamp(Feld.Spalte, 1, Brettgroesse)};
    update();
    // The reader's focus goes to the cell before the board's name changes, as on the main board.
    Zelle_fokussieren(*this, m_feld);
    Zugang_auffrischen();
}

void Rueckblickbild::Zugang_auffrischen() {
    // The name is the cell's name followed by the board's. It is set only when it differs from the
    // current one.
    const QString Name = Zellname(m_feld) + ", " + Q(Rueckblickfenstertext::Brett(m_tysk));
    if (accessibleName() != Name) setAccessibleName(Name);
}

void Rueckblickbild::keyPressEvent(QKeyEvent* Ereignis) {
    // Any combination with Ctrl, Alt or Meta is passed to the base class untouched. Shift alone
    // does not stop the keys below.
    if (Ereignis->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return Zeichenflaeche::keyPressEvent(Ereignis);
    auto Gehen = [this](int dz, int ds) {
        Schreibmarke_setzen({m_feld.Zeile + dz, m_feld.Spalte + ds});
    };
    auto Sagen = [this](const QString& Text) {
        if (Bei_Ansage) Bei_Ansage(Text);
    };
    switch (Ereignis->key()) {
        case Qt::Key_Left: return Gehen(0, -1);
        case Qt::Key_Right: return Gehen(0, 1);
        case Qt::Key_Up: return Gehen(-1, 0);
        case Qt::Key_Down: return Gehen(1, 0);
        // Z and R both say the row overview, and S and C both say the column overview.
        case Qt::Key_Z:
        case Qt::Key_R: return Sagen(Zeile_im_Ueberblick());
        case Qt::Key_S:
        case Qt::Key_C: return Sagen(Spalte_im_Ueberblick());
        case Qt::Key_H: return Sagen(Q(Rueckblickfenstertext::Brett_bedienen(m_tysk)));
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Auto-repeat is ignored, so holding the key down reports the cell only once.
            if (!Ereignis->isAutoRepeat() && Bei_Feld) Bei_Feld(m_feld);
            return;
        default: Zeichenflaeche::keyPressEvent(Ereignis);
    }
}

void Rueckblickbild::focusInEvent(QFocusEvent* Ereignis) {
    Zeichenflaeche::focusInEvent(Ereignis);
    // Repaints because the cursor frame is drawn only while the board has focus.
    update();
}

// Repaints so the cursor frame disappears.
void Rueckblickbild::focusOutEvent(QFocusEvent* Ereignis) {
    Zeichenflaeche::focusOutEvent(Ereignis);
    update();
}

// Each edge is rounded on its own and the size is taken as the difference of two edges, so
// neighbouring cells share an edge without a gap or an overlap. With b = 21.4, column 2 spans
// round(21.4) = 21 to round(42.8) = 43, a width of 22, and column 3 starts at 43.
QRectF Rueckblickbild::Feld_in_Pixeln(Zelle Feld) const {
    const double dpr = devicePixelRatioF();
    const double b = width() * dpr / Brettgroesse, h = height() * dpr / Brettgroesse;
    return {std::round((Feld.Spalte - 1) * b), std::round((Feld.Zeile - 1) * h),
            std::round(Feld.Spalte * b) - std::round((Feld.Spalte - 1) * b),
            std::round(Feld.Zeile * h) - std::round((Feld.Zeile - 1) * h)};
}

void Rueckblickbild::paintEvent(QPaintEvent* Ereignis) {
    // The board as the main board's painter drew it, the marks over it.
    Zeichenflaeche::paintEvent(Ereignis);
    QPainter Maler(this);
    // In device pixels, as the main board's overlay draws: edges on whole pixels at any scale.
    const double dpr = devicePixelRatioF();
    // From here on, coordinates are device pixels. Pixel turns logical units into whole device
    // pixels, never less than 1.
    Maler.scale(1 / dpr, 1 / dpr);
    auto Pixel = [dpr](double Einheiten) { return std::max(1.0, std::round(Einheiten * dpr)); };
    Maler.setRenderHint(QPainter::Antialiasing);
    const double Seite = width() * dpr;
    // This is a cell's width in device pixels times 180/500, the same share of a cell as on the
    // main board's 500-unit cell. Throw marks use a third of it.
    const double Radius = Seite / Brettgroesse * 180 / Feldgroesse;

    for (int Zeile = 1; Zeile <= Brettgroesse; ++Zeile)
        for (int Spalte = 1; Spalte <= Brettgroesse; ++Spalte)
            if (m_inhalt.Wurfsteine(Zeile, Spalte)) {
                Maler.setPen(Qt::NoPen);
                Maler.setBrush(Wurfmarke);
                Maler.drawEllipse(Feld_in_Pixeln({Zeile, Spalte}).center(), Radius / 3,
                                  Radius / 3);
            }
    QFont Schrift = font();
    // The number's height is 45% of a cell's width in device pixels, at least 1.
    Schrift.setPixelSize(std::max(1, static_cast<int>(Seite / Brettgroesse * 0.45)));
    Schrift.setBold(true);
    Maler.setFont(Schrift);
    Maler.setPen(QColor(255, 255, 255));
    for (std::size_t i = 0; i < m_inhalt.Gespielt.size(); ++i)
        Maler.drawText(Feld_in_Pixeln(m_inhalt.Gespielt[i]), Qt::AlignCenter,
                       QString::number(i + 1));
    // The ring is numbered only when the advisor named more than one cell and the player did not
    // play this cell. Otherwise 0 is passed.
    for (std::size_t i = 0; i < m_inhalt.Rat.size(); ++i) {
        const Zelle& f = m_inhalt.Rat[i];
        // On a stone of the player's the stone's own number stands; the ring alone says the
        // advisor set there too.
        Tippmarke_zeichnen(Maler, Feld_in_Pixeln(f), Pixel(3),
                           m_inhalt.Rat.size() > 1 && !Gespielt_hier(f) ? int(i) + 1 : 0);
    }
    // The line needs at least two cells; only the first and the last are used.
    if (m_inhalt.Linie.size() >= 2) {
        // The line that mattered, through the centres of its first and last cells.
        QPen Stift(Auflagefarbe::Schreibmarke, Pixel(3));
        Stift.setCapStyle(Qt::RoundCap);
        Maler.setPen(Stift);
        Maler.drawLine(Feld_in_Pixeln(m_inhalt.Linie.front()).center(),
                       Feld_in_Pixeln(m_inhalt.Linie.back()).center());
    }
    // Antialiasing is turned off so the rectangles' edges fall on whole pixels.
    Maler.setRenderHint(QPainter::Antialiasing, false);
    Maler.setBrush(Qt::NoBrush);
    for (const Zelle& f : m_inhalt.Waswaere) {
        Maler.setPen(QPen(Auflagefarbe::Tipp, Pixel(2), Qt::DashLine));
        // Each dashed frame is drawn 3 pixels inside its cell on every side.
        Maler.drawRect(Feld_in_Pixeln(f).adjusted(Pixel(3), Pixel(3), -Pixel(3), -Pixel(3)));
    }
    if (hasFocus()) {
        // The cursor's cell, framed as on the main board.
        Maler.setPen(QPen(Auflagefarbe::Schreibmarke, Pixel(2)));
        Maler.drawRect(Feld_in_Pixeln(m_feld).adjusted(Pixel(3), Pixel(3), -Pixel(4), -Pixel(4)));
    }
}
