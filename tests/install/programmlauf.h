// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built program run as a user runs it, for the tests of what it does at its start.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <filesystem>
#include <string>

#include "tests/temp_ordner.h"

struct Lauf {
    int Rueckgabe;
    std::string Ausgabe, Fehler;
};

// Runs the game in Arbeitsordner. Without a platform in Umgebung there is no window system at
// all: a program that tried to open a window would fail instead of answering. Vorsatz: a
// command that starts the game (as setpriv or unshare do), with its options.
inline Lauf Starten(const QStringList& Argumente, const std::filesystem::path& Arbeitsordner,
                    const QProcessEnvironment& Umgebung, const QStringList& Vorsatz = {}) {
    QProcess p;
    p.setProcessEnvironment(Umgebung);
    p.setWorkingDirectory(QString::fromStdString(Arbeitsordner.string()));
    if (Vorsatz.isEmpty())
        p.start(VARNEL_PROGRAMM, Argumente);
    else
        p.start(Vorsatz.first(), Vorsatz.mid(1) + QStringList{VARNEL_PROGRAMM} + Argumente);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return {-1, "", p.readAllStandardError().toStdString()};
    return {p.exitCode(), p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

inline QProcessEnvironment Ohne_Fenstersystem(const Temp_Ordner& Heim) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME"})
        e.remove(v);
    e.insert("HOME", QString::fromStdString(Heim.Pfad().string()));
    return e;
}

inline QProcessEnvironment Offscreen(const Temp_Ordner& Heim) {
    QProcessEnvironment e = Ohne_Fenstersystem(Heim);
    e.insert("QT_QPA_PLATFORM", "offscreen");
    return e;
}
