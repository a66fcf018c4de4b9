// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <algorithm>

namespace {

class Ansage_Zugang : public QAccessibleWidget {
public:
    explicit Ansage_Zugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // No size, but it is there to be read.
        s.offscreen = false;
        return s;
    }
};

constexpr char Leistenname[] = "Ansageleiste";

QAccessibleInterface* Ansage_Fabrik(const QString& Klasse, QObject* Objekt) {
    if (!Objekt->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(Objekt);
    if (Klasse == QLatin1String("Ansage")) return new Ansage_Zugang(w);
    if (w->objectName() == QLatin1String(Leistenname))
        return new QAccessibleWidget(w, QAccessible::StatusBar);
    return nullptr;
}

// Named before it has a parent, so that its accessible interface is made as a status bar.
QWidget* Leiste_anlegen(QWidget* Eltern) {
    static const bool Angemeldet = [] {
        QAccessible::installFactory(Ansage_Fabrik);
        return true;
    }();
    (void)Angemeldet;
    auto* w = new QWidget;
    w->setObjectName(Leistenname);
    w->setParent(Eltern);
    return w;
}

}  // namespace

Ansage::Ansage(QWidget* Eltern) : QWidget(Leiste_anlegen(Eltern)), m_leiste(parentWidget()) {
    for (QWidget* w : {m_leiste, static_cast<QWidget*>(this)}) {
        w->setGeometry(0, 0, 0, 0);
        w->setFocusPolicy(Qt::NoFocus);
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_leiste->hide();
    hide();
}

Ansage& Ansage::Fuer(QWidget& Fenster, QWidget& Eltern) {
    QWidget* Haupt = Fenster.window()->parentWidget();
    auto* a = new Ansage(Haupt != nullptr ? Haupt->window() : &Eltern);
    // The named status bar stays the window's last child (see Leiste_benennen).
    for (QWidget* l : a->m_leiste->parentWidget()->findChildren<QWidget*>(
             Leistenname, Qt::FindDirectChildrenOnly))
        if (!l->accessibleName().isEmpty()) l->raise();
    return *a;
}

void Ansage::Sagen(const QString& Text, Art a) {
    if (!Text.isEmpty()) Sagen([Text] { return Text; }, a);
}

void Ansage::Sagen(std::function<QString()> Text, Art a) {
    m_offen.push_back({std::move(Text), a});
    if (m_geplant || m_gehalten > 0) return;
    m_geplant = true;
    QTimer::singleShot(0, this, [this] { Jetzt_sagen(); });
}

void Ansage::Beim_Oeffnen_sagen(std::function<QString()> Text) {
    m_offen.push_back({std::move(Text), Art::Text});
    if (m_geplant) return;
    m_geplant = true;
    QTimer::singleShot(0, this, [this] { Jetzt_sagen(); });
}

void Ansage::Leiste_benennen(const QString& Name) {
    if (m_leiste->accessibleName() != Name) m_leiste->setAccessibleName(Name);
    if (Name.isEmpty()) return;
    m_leiste->show();
    // The secondary windows' announcers lie in status bars of the same window; Orca's command
    // reads the first showing one it finds from the window's last child backwards.
    m_leiste->raise();
}

void Ansage::Freigeben() {
    if (--m_gehalten == 0) Jetzt_sagen();
}

void Ansage::Jetzt_sagen() {
    m_geplant = false;
    if (m_offen.empty()) return;
    const bool Mit_Vorrang = std::any_of(m_offen.begin(), m_offen.end(),
                                         [](const Teil& t) { return t.a == Art::Vorrang; });
    QStringList Teile;
    for (const Teil& t : m_offen)
        if (!(Mit_Vorrang && t.a == Art::Statuszeile))
            if (const QString Text = t.Text(); !Text.isEmpty()) Teile << Text;
    m_offen.clear();
    if (Teile.isEmpty()) return;
    m_gesagt = Teile.join(QStringLiteral(". "));
    // Without a reader nothing is shown, not even this widget of no size.
    if (!QAccessible::isActive()) return;
    // Hidden while the name changes, then shown: the showing is what the reader speaks.
    m_leiste->show();
    hide();
    setAccessibleName(m_gesagt);
    show();
}
