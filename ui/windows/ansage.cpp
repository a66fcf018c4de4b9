// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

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

QAccessibleInterface* Ansage_Fabrik(const QString& Klasse, QObject* Objekt) {
    if (Klasse == QLatin1String("Ansage") && Objekt->isWidgetType())
        return new Ansage_Zugang(static_cast<QWidget*>(Objekt));
    return nullptr;
}

}  // namespace

Ansage::Ansage(QWidget* Eltern) : QWidget(Eltern) {
    static const bool Angemeldet = [] {
        QAccessible::installFactory(Ansage_Fabrik);
        return true;
    }();
    (void)Angemeldet;
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Ansage::Sagen(const QString& Text) {
    if (!Text.isEmpty()) Sagen([Text] { return Text; });
}

void Ansage::Sagen(std::function<QString()> Text) {
    m_offen.push_back(std::move(Text));
    if (m_geplant || m_gehalten > 0) return;
    m_geplant = true;
    QTimer::singleShot(0, this, [this] { Jetzt_sagen(); });
}

void Ansage::Freigeben() {
    if (--m_gehalten == 0) Jetzt_sagen();
}

void Ansage::Jetzt_sagen() {
    m_geplant = false;
    if (m_offen.empty()) return;
    QStringList Teile;
    for (const auto& Teil : m_offen) Teile << Teil();
    m_offen.clear();
    m_gesagt = Teile.join(QStringLiteral(". "));
    // Without a reader nothing is shown, not even this widget of no size.
    if (!QAccessible::isActive()) return;
    // Hidden while the name changes, then shown: the showing is what the reader speaks.
    hide();
    setAccessibleName(m_gesagt);
    show();
}
