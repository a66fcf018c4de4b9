// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/brettzugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>
#include <array>

#include "texts/hilfetexte.h"
#include "ui/canvas/utf8.h"

namespace {

// Cells are counted row by row from 0, so the cell in zero-based row r and column c has index r *
// Brettgroesse + c; child(), cellAt() and Zelle_fokussieren all use this order.
constexpr int Zellen = Brettgroesse * Brettgroesse;
// Name of the widget property that marks a board; its int value is the board's index into
// Quellen(), and Fabrik builds a table only for widgets that carry it.
constexpr char Eigenschaft[] = "Brett_als_Tabelle";

// What the table reads, set once per board.
using Quelle = Zellbenennung;

class Brettzelle;

// A table by its role only: with AT-SPI's table interface, Orca reads the whole row from its
// first cell whenever the row changes (its default for tables outside documents), and the cursor's
// own cell is lost among nine. Each cell's name says its row and column itself.
class Brettzugang : public QAccessibleWidget {
public:
    Brettzugang(QWidget* Brett, Quelle q) : QAccessibleWidget(Brett, QAccessible::Table), m_q(q) {}
    ~Brettzugang() override;

    // The cells are the table's only children; the cursor and hint marks lie over the board
    // without being part of it.
    int childCount() const override { return Zellen; }
    QAccessibleInterface* child(int i) const override;
    int indexOfChild(const QAccessibleInterface* c) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* cellAt(int r, int c) const {
        return (r < 0 || c < 0 || r >= Brettgroesse || c >= Brettgroesse)
                   ? nullptr
                   : child(r * Brettgroesse + c);
    }

    // Takes the one-based row and column that Brettzelle passes, not the zero-based ones of
    // cellAt.
    QString Zellenname(int Zeile, int Spalte) const { return m_q(Zelle{Zeile, Spalte}); }
    bool Hat_Fokus() const { return widget()->hasFocus(); }
    // Zelle_fokussieren stores the cursor's zero-based cell index in this property; -1 means no
    // cell has been focused yet, so focusChild gives no child.
    int Zellindex_der_Schreibmarke() const {
        const QVariant v = widget()->property("Schreibmarke");
        return v.isValid() ? v.toInt() : -1;
    }

private:
    Quelle m_q;
    // Holds 0 for a cell not yet registered; child() fills an entry on first request, and the
    // destructor releases each filled one.
    mutable std::array<QAccessible::Id, Zellen> m_ids{};
};

// A cell has no QObject of its own: it is known only by its table and index, and takes its name,
// validity, window and focus from the table.
class Brettzelle : public QAccessibleInterface {
public:
    Brettzelle(const Brettzugang* Tabelle, int Index) : m_tabelle(Tabelle), m_index(Index) {}

    bool isValid() const override { return m_tabelle->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_tabelle->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return const_cast<Brettzugang*>(m_tabelle); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_tabelle->Zellenname(Zeile(), Spalte()) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QRect b = m_tabelle->rect();
        const double w = b.width() / double(Brettgroesse), h = b.height() / double(Brettgroesse);
        // Rows and columns are one-based here, hence the minus one; e.g. a 270 px wide table with
        // Brettgroesse 9 gives w = 30, so column 3 starts 60 px right of the table.
        return QRectF(b.x() + (Spalte() - 1) * w, b.y() + (Zeile() - 1) * h, w, h).toRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        // A cell is focused only while the board widget has the focus and the cursor sits on this
        // cell.
        s.focused = m_tabelle->Hat_Fokus() && m_tabelle->Zellindex_der_Schreibmarke() == m_index;
        return s;
    }

private:
    // Index to one-based row; e.g. with Brettgroesse 9, index 10 gives row 2 and column 2.
    int Zeile() const { return m_index / Brettgroesse + 1; }
    int Spalte() const { return m_index % Brettgroesse + 1; }
    const Brettzugang* m_tabelle;
    int m_index;
};

// Cell interfaces are registered with Qt by id, so they are deleted through their ids, and only
// those child() created.
Brettzugang::~Brettzugang() {
    for (QAccessible::Id id : m_ids)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* Brettzugang::child(int i) const {
    if (i < 0 || i >= Zellen) return nullptr;
    auto& id = m_ids[std::size_t(i)];
    // Registered once and reused, so repeated requests for a cell return the same interface, which
    // indexOfChild's pointer comparison needs.
    if (id == 0) id = QAccessible::registerAccessibleInterface(new Brettzelle(this, i));
    return QAccessible::accessibleInterface(id);
}

// A linear search over registered cells; an interface never created by child() yields -1.
int Brettzugang::indexOfChild(const QAccessibleInterface* c) const {
    for (int i = 0; i < Zellen; ++i)
        if (m_ids[std::size_t(i)] != 0 &&
            QAccessible::accessibleInterface(m_ids[std::size_t(i)]) == c)
            return i;
    return -1;
}

QAccessibleInterface* Brettzugang::childAt(int x, int y) const {
    const QRect b = rect();
    // The containment test keeps x - b.x() below the width, so the computed column stays below
    // Brettgroesse; e.g. width 270, offset 65 gives 65 * 9 / 270 = 2.
    if (!b.contains(x, y)) return nullptr;
    const int s = (x - b.x()) * Brettgroesse / b.width(),
              z = (y - b.y()) * Brettgroesse / b.height();
    return cellAt(z, s);
}

QAccessibleInterface* Brettzugang::focusChild() const {
    const int i = Zellindex_der_Schreibmarke();
    return widget()->hasFocus() && i >= 0 ? child(i) : nullptr;
}

QList<Quelle>& Quellen() {
    static QList<Quelle> q;
    return q;
}

// Returning nullptr for every other object leaves them to Qt's other factories and default
// interfaces.
QAccessibleInterface* Fabrik(const QString&, QObject* Objekt) {
    if (!Objekt->isWidgetType()) return nullptr;
    const QVariant v = Objekt->property(Eigenschaft);
    if (!v.isValid()) return nullptr;
    return new Brettzugang(static_cast<QWidget*>(Objekt), Quellen().at(v.toInt()));
}

}  // namespace

// A cell where player 1 stands reads as the red stone; otherwise a 1 in Feld_Wuerfel reads as
// blue, and anything else as empty.
QString Zelle_benennen(const Spielzustand& Zustand, Sprache Tysk, Zelle Feld) {
    const Zweisprachig& Inhalt = Zustand.Feld_Spieler(Feld.Zeile, Feld.Spalte) == 1
                                     ? Hilfetext::Roter_Stein
                                 : Zustand.Feld_Wuerfel(Feld.Zeile, Feld.Spalte) == 1
                                     ? Hilfetext::Blauer_Stein
                                     : Hilfetext::Leer;
    return Q(Hilfetext::Feld(Tysk)).arg(Feld.Zeile).arg(Feld.Spalte) + ", " + Q(Inhalt(Tysk));
}

void Brett_als_Tabelle(QWidget& Brett, Zellbenennung Name) {
    // Installs the factory only on the first call, however many boards are registered.
    static const bool Angemeldet = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)Angemeldet;
    // Entries are only appended, so each board keeps the index it got here: the first gets 0, the
    // second 1.
    Quellen().append(std::move(Name));
    Brett.setProperty(Eigenschaft, int(Quellen().size() - 1));
}

void Zelle_fokussieren(QWidget& Brett, Zelle Feld) {
    // Converts the one-based cell to the zero-based index; e.g. with Brettgroesse 9, row 2, column
    // 3 gives 11.
    const int i = (Feld.Zeile - 1) * Brettgroesse + (Feld.Spalte - 1);
    // Stored even without focus, so that focusChild finds the cell once the board gets the focus.
    Brett.setProperty("Schreibmarke", i);
    if (!Brett.hasFocus()) return;
    QAccessibleEvent Ereignis(&Brett, QAccessible::Focus);
    Ereignis.setChild(i);
    QAccessible::updateAccessibility(&Ereignis);
}
