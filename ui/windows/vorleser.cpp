// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/vorleser.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {
constexpr char Dienst[] = "org.a11y.Bus";
constexpr char Pfad[] = "/org/a11y/bus";
constexpr char Statusschnittstelle[] = "org.a11y.Status";
constexpr char Immer_an[] = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

// Set when the game, not the user or a test, asked Qt to stay connected.
bool g_von_uns = false;
}  // namespace

void Vorleser::Folgen_vorbereiten() {
    // A value already set by the user or a test is left alone, so g_von_uns stays false and
    // Laeuft() may then trust QAccessible::isActive().
    if (qEnvironmentVariableIsSet(Immer_an)) return;
    qputenv(Immer_an, "1");
    g_von_uns = true;
}

Vorleser& Vorleser::Status() {
    // Created once and never deleted here; the constructor parents it to the application object,
    // so the first call must come after the application exists.
    static Vorleser* Einer = new Vorleser;
    return *Einer;
}

bool Vorleser::Laeuft() {
    const Vorleser& s = Status();
    if (s.m_eingeschaltet || s.m_vorleser) return true;
    // Qt's active state counts only when someone else forced the variable on; when the game set
    // it, Qt is active even without a reader.
    return !g_von_uns && qEnvironmentVariableIsSet(Immer_an) && QAccessible::isActive();
}

Vorleser::Vorleser() : QObject(QCoreApplication::instance()) {
    QDBusConnection Bus = QDBusConnection::sessionBus();
    // Without a session bus nothing is watched or asked, and both flags stay false.
    if (!Bus.isConnected()) return;
    Bus.connect(Dienst, Pfad, "org.freedesktop.DBus.Properties", "PropertiesChanged", this,
                SLOT(Eigenschaften_geaendert(QString, QVariantMap, QStringList)));
    // The launcher starts with the first reader; a restarted one starts with its status anew.
    auto* Waechter = new QDBusServiceWatcher(
        Dienst, Bus,
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration,
        this);
    connect(Waechter, &QDBusServiceWatcher::serviceRegistered, this, [this] { Lesen(); });
    connect(Waechter, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        // Clearing one flag after the other emits Geaendert at most once: the first change leaves
        // Laeuft() true if the other flag is still set.
        Setzen("IsEnabled", false);
        Setzen("ScreenReaderEnabled", false);
    });
    // Reads the current status once; later changes arrive through the signal and the watcher
    // above.
    Lesen();
}

void Vorleser::Lesen() {
    // Asked without waiting: a session bus whose launcher does not answer must not hold the game.
    for (const char* Eigenschaft : {"IsEnabled", "ScreenReaderEnabled"}) {
        QDBusMessage Frage =
            QDBusMessage::createMethodCall(Dienst, Pfad, "org.freedesktop.DBus.Properties", "Get");
        Frage << QString(Statusschnittstelle) << QString(Eigenschaft);
        // Only asked, never started: the launcher comes with the first reader.
        Frage.setAutoStartService(false);
        auto* Antwort =
            new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(Frage, 5000), this);
        connect(Antwort, &QDBusPendingCallWatcher::finished, this,
                [this, Eigenschaft](QDBusPendingCallWatcher* w) {
                    const QDBusPendingReply<QDBusVariant> r = *w;
                    // Eigenschaft points to a string literal, so the captured pointer stays valid
                    // after the loop ends.
                    if (!r.isError()) Setzen(Eigenschaft, r.value().variant().toBool());
                    w->deleteLater();
                });
    }
}

void Vorleser::Eigenschaften_geaendert(const QString& Schnittstelle, const QVariantMap& Geaendert,
                                       const QStringList&) {
    // PropertiesChanged signals for other interfaces on the same path are ignored.
    if (Schnittstelle != QLatin1String(Statusschnittstelle)) return;
    for (const char* Eigenschaft : {"IsEnabled", "ScreenReaderEnabled"})
        if (Geaendert.contains(Eigenschaft)) Setzen(Eigenschaft, Geaendert[Eigenschaft].toBool());
}

void Vorleser::Setzen(const char* Eigenschaft, bool Wert) {
    const bool Vorher = Laeuft();
    (qstrcmp(Eigenschaft, "IsEnabled") == 0 ? m_eingeschaltet : m_vorleser) = Wert;
    // The signal fires only when the overall answer flips, so setting IsEnabled while
    // ScreenReaderEnabled is already true emits nothing.
    if (Laeuft() != Vorher) emit Geaendert(Laeuft());
}
