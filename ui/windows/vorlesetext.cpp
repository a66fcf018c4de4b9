// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/vorlesetext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char Eigenschaft[] = "Vorlesetext";

// A read-only text with no cursor and no selection; the reader moves by its own review.
class Textzugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Textzugang(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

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

    QString Ganz() const { return widget()->property(Eigenschaft).toString(); }

    void selection(int, int* a, int* e) const override { *a = *e = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int Anfang, int Ende) const override { return Ganz().mid(Anfang, Ende - Anfang); }
    int characterCount() const override { return int(Ganz().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* a, int* e) const override {
        *a = 0;
        *e = characterCount();
        return {};
    }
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
    Flaeche.setProperty(Eigenschaft, Text);
    QAccessibleTextUpdateEvent Ereignis(&Flaeche, 0, Alt, Text);
    QAccessible::updateAccessibility(&Ereignis);
}
