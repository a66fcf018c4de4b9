// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told while the focus stays where it is: the throw, the status lines,
// a game's end, a refused stone.
//
// Qt 6.4 has no announcement event. A screen reader on AT-SPI speaks an object of the role
// "notification" when it starts showing, so the announcer is such an object: a widget of no
// size (it draws nothing) that takes the text as its name and is shown anew for each text.
// Texts said within one turn of the event loop, or while held (one action of the user, which
// may let events run in between), go out together, as one sentence: a reader that is still
// fetching the name of one text would otherwise find the next. A modal window that opens
// meanwhile calls Jetzt_sagen first, so the text is heard before the window.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class Ansage : public QWidget {
    Q_OBJECT

public:
    explicit Ansage(QWidget* Eltern);

    void Sagen(const QString& Text);
    // A text that is only known in full when it goes out (the stones of a throw fall after it).
    void Sagen(std::function<QString()> Text);
    void Jetzt_sagen();
    void Halten() { ++m_gehalten; }
    void Freigeben();
    // What was said last.
    const QString& Gesagt() const { return m_gesagt; }

private:
    std::vector<std::function<QString()>> m_offen;
    QString m_gesagt;
    bool m_geplant = false;
    int m_gehalten = 0;
};
