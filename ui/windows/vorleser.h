// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a screen reader runs, as the desktop tells it on the session bus (the accessibility
// launcher's org.a11y.Status: IsEnabled, set by Orca when it starts, and ScreenReaderEnabled, set
// by the desktop's own switch), followed while the game runs.
//
// Qt 6.4 reads that status only once, when the accessibility bus appears, and never again: a
// reader started after the game would find nothing. So before QApplication exists the game asks
// Qt to connect whenever the bus is there (Folgen_vorbereiten); Qt then reports itself active
// even without a reader, and what shows on the screen asks Laeuft() instead.

#include <QObject>

class Vorleser : public QObject {
    Q_OBJECT

public:
    // Before QApplication: Qt's bridge comes up as soon as the accessibility bus does.
    static void Folgen_vorbereiten();
    // The one instance, created on first use (needs the application).
    static Vorleser& Status();
    // A reader runs now (or, where someone forced Qt's accessibility on, Qt is active).
    static bool Laeuft();

signals:
    void Geaendert(bool Laeuft);

private:
    Vorleser();
    void Lesen();
    void Setzen(const char* Eigenschaft, bool Wert);

private slots:
    void Eigenschaften_geaendert(const QString& Schnittstelle, const QVariantMap& Geaendert,
                                 const QStringList& Ungueltig);

private:
    bool m_eingeschaltet = false;  // IsEnabled
    bool m_vorleser = false;       // ScreenReaderEnabled
};
