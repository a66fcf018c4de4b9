// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the installed icons into a hicolor tree below the folder given:
//   <Ziel>/<n>x<n>/apps/<Name>.png   for every size of Groessen
//   <Ziel>/scalable/apps/<Name>.svg
// Painting into a QImage needs no window system, so this runs on any build machine.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <array>
#include <cstdio>

#include "data/spielsymbol.h"

namespace {

constexpr std::array Groessen = {16, 22, 24, 32, 48, 64, 128, 256};

bool Ordner_fuer(const QString& Datei) {
    return QDir().mkpath(QFileInfo(Datei).absolutePath());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TARGET-FOLDER ICON-NAME\n", argv[0]);
        return 2;
    }
    const QString Ziel = QString::fromLocal8Bit(argv[1]);
    const QString Name = QString::fromLocal8Bit(argv[2]);

    for (const int n : Groessen) {
        const QString Datei = QStringLiteral("%1/%2x%2/apps/%3.png").arg(Ziel).arg(n).arg(Name);
        if (!Ordner_fuer(Datei) || !Spielsymbol(n).save(Datei, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(Datei));
            return 1;
        }
    }
    const QString Datei = QStringLiteral("%1/scalable/apps/%2.svg").arg(Ziel, Name);
    QFile f(Datei);
    if (!Ordner_fuer(Datei) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(Spielsymbol_SVG().toUtf8()) < 0 || !f.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(Datei));
        return 1;
    }
    return 0;
}
