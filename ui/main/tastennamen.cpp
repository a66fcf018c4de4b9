// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/tastennamen.h"

#include <QCoreApplication>
#include <cstring>

#include "texts/tastennamen.h"

Tastennamen::Tastennamen(QObject* Eltern, const Sprache& Tysk) : QTranslator(Eltern), m_tysk(Tysk) {
    // Qt searches the translators installed last first, so this one is asked before those
    // installed earlier.
    QCoreApplication::installTranslator(this);
}

Tastennamen::~Tastennamen() {
    QCoreApplication::removeTranslator(this);
}

QString Tastennamen::translate(const char* Zusammenhang, const char* Text, const char*,
                               int) const {
    // An empty answer lets Qt fall back to other translators or to the English source text.
    if (m_tysk != Sprache::Deutsch || Zusammenhang == nullptr || Text == nullptr ||
        std::strcmp(Zusammenhang, "QShortcut") != 0)
        return {};
    // The first entry whose Qt name matches wins.
    for (const Tastenname::Name& n : Tastenname::Deutsch)
        if (n.Qt_Name == Text) return QString::fromUtf8(n.Deutsch.data(), qsizetype(n.Deutsch.size()));
    return {};
}
