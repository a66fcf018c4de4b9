// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader is told while the focus stays where it is: the throw, the status lines,
// a game's end, a refused stone.
//
// Qt 6.4 has no announcement event. A screen reader on AT-SPI speaks an object of the role
// "notification" when it starts showing, so the announcer is such an object: a widget of no
// size (it draws nothing) that takes the text as its name and is shown anew for each text.
// Orca says "notification" before every such text, unless it lies in a status bar: so it lies
// in one, another widget of no size.
// Texts said within one turn of the event loop, or while held (one action of the user, which
// may let events run in between), go out together, as one sentence: a reader that is still
// fetching the name of one text would otherwise find the next. A modal window that opens
// meanwhile calls Jetzt_sagen first, so the text is heard before the window.
//
// A status line's new text is news on its own; said together with a text that tells more (a
// throw, whose status lines are always the same, or a game's end), it is left out.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class Ansage : public QWidget {
    Q_OBJECT

public:
    explicit Ansage(QWidget* Eltern);
    // An announcer for a secondary window, kept in the main window (its parent): Orca says the
    // title of a dialog before every notification in it ("Tovi Win Dialog"), not before one in
    // a main window. A window's own, apart from the main window's announcer, so that neither
    // renames the other's text while a reader still fetches it. Without a main window, made in
    // Eltern.
    static Ansage& Fuer(QWidget& Fenster, QWidget& Eltern);

    enum class Art {
        Text,
        Statuszeile,  // left out beside a Vorrang
        Vorrang,
    };
    void Sagen(const QString& Text, Art a = Art::Text);
    // A text that is only known in full when it goes out (the stones of a throw fall after it).
    void Sagen(std::function<QString()> Text, Art a = Art::Text);
    void Jetzt_sagen();
    // What a window says as it opens, computed once it has painted: said on the next turn of
    // the event loop also while held (a modal window opened within a held action).
    void Beim_Oeffnen_sagen(std::function<QString()> Text);
    void Halten() { ++m_gehalten; }
    void Freigeben();
    // The status bar the announcer lies in is what a reader's status-bar command reads: it is
    // named by what the window's status shows. A widget of no size, shown once it has a name,
    // and made in the window itself (not in a child) so that it can be its last child.
    void Leiste_benennen(const QString& Name);
    // What was said last.
    const QString& Gesagt() const { return m_gesagt; }

private:
    struct Teil {
        std::function<QString()> Text;
        Art a;
    };
    std::vector<Teil> m_offen;
    QWidget* m_leiste;
    QString m_gesagt;
    bool m_geplant = false;
    int m_gehalten = 0;
};
