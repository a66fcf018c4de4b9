// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/vorlesetext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "ui/windows/vorleser.h"

namespace {

constexpr char Eigenschaft[] = "Vorlesetext";
constexpr char Marke[] = "Vorlesemarke";

QString Ganz(const QWidget* w) {
    return w->property(Eigenschaft).toString();
}
int Marke_von(const QWidget* w) {
    return w->property(Marke).toInt();
}

// A read-only text with a caret that no one sees: a reader reads it line by line with the arrow
// keys and whole with its say-all, as it reads the rules window's box. Orca 43 reads only the
// title of a window whose text is not such an object with the focus.
class Textzugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Textzugang(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        // Without a name of its own, the surface is called by its window's title.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->window()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.editable = false;
        return s;
    }

    void selection(int, int* a, int* e) const override { *a = *e = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return Marke_von(widget()); }
    void setCursorPosition(int p) override { Vorlesemarke_setzen(*widget(), p); }
    QString text(int Anfang, int Ende) const override {
        return Ganz(widget()).mid(Anfang, Ende - Anfang);
    }
    int characterCount() const override { return int(Ganz(widget()).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* a, int* e) const override {
        *a = 0;
        *e = characterCount();
        return {};
    }
    static void Vorlesemarke_setzen(QWidget& w, int p) {
        p = std::clamp(p, 0, int(Ganz(&w).size()));
        if (p == Marke_von(&w)) return;
        w.setProperty(Marke, p);
        QAccessibleTextCursorEvent Ereignis(&w, p);
        QAccessible::updateAccessibility(&Ereignis);
    }
};

// The keys that move the caret, as in a read-only text box; the surface takes the focus only
// while a reader runs, so the keyboard's way through the window is the designed one otherwise.
class Lesetasten : public QObject {
public:
    explicit Lesetasten(QWidget& w) : QObject(&w), m_w(w) {
        m_w.installEventFilter(this);
        Fokus_anpassen();
        connect(&Vorleser::Status(), &Vorleser::Geaendert, this, [this] { Fokus_anpassen(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) Fokus_anpassen(true);
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const QString t = Ganz(&m_w);
        const int p = Marke_von(&m_w);
        const int Anfang = p == 0 ? 0 : int(t.lastIndexOf('\n', p - 1)) + 1;
        int Ende = int(t.indexOf('\n', p));
        if (Ende < 0) Ende = int(t.size());
        const bool Strg = k->modifiers() & Qt::ControlModifier;
        int Neu = p;
        switch (k->key()) {
            case Qt::Key_Left:
                Neu = p - 1;
                break;
            case Qt::Key_Right:
                Neu = p + 1;
                break;
            case Qt::Key_Up:
            case Qt::Key_PageUp:
                Neu = Anfang == 0 ? 0 : int(t.lastIndexOf('\n', Anfang - 2)) + 1;
                break;
            case Qt::Key_Down:
            case Qt::Key_PageDown:
                Neu = Ende >= t.size() ? p : Ende + 1;
                break;
            case Qt::Key_Home:
                Neu = Strg ? 0 : Anfang;
                break;
            case Qt::Key_End:
                Neu = Strg ? int(t.size()) : Ende;
                break;
            default:
                return false;
        }
        Textzugang::Vorlesemarke_setzen(m_w, Neu);
        return true;
    }

private:
    // A window opens on its text, which is what the reader says then (Tab leads on to the
    // buttons; Enter still presses the default one, Escape still closes).
    void Fokus_anpassen(bool Beim_Zeigen = false) {
        const bool Lesen = Vorleser::Laeuft();
        m_w.setFocusPolicy(Lesen ? Qt::StrongFocus : Qt::NoFocus);
        if (Lesen && (Beim_Zeigen || m_w.window()->focusWidget() == nullptr)) {
            Textzugang::Vorlesemarke_setzen(m_w, 0);
            m_w.setFocus();
        }
    }

    QWidget& m_w;
};

QAccessibleInterface* Fabrik(const QString&, QObject* Objekt) {
    if (Objekt->isWidgetType() && Objekt->property(Eigenschaft).isValid())
        return new Textzugang(static_cast<QWidget*>(Objekt));
    return nullptr;
}

}  // namespace

void Vorlesetext_setzen(QWidget& Flaeche, const QString& Text) {
    static const bool Angemeldet = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)Angemeldet;
    const QString Alt = Flaeche.property(Eigenschaft).toString();
    if (Flaeche.property(Eigenschaft).isValid() && Alt == Text) return;
    if (!Flaeche.property(Eigenschaft).isValid()) new Lesetasten(Flaeche);
    Flaeche.setProperty(Eigenschaft, Text);
    Flaeche.setProperty(Marke, 0);
    QAccessibleTextUpdateEvent Ereignis(&Flaeche, 0, Alt, Text);
    QAccessible::updateAccessibility(&Ereignis);
}
