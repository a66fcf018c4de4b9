// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/frm_regeln.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "texts/beschriftungen.h"
#include "texts/regeltext.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"

static_assert(Regelzeilen.front().empty(), "the text begins with a line end");

frm_Regeln::frm_Regeln(QWidget* Hauptfenster) : Nebenfenster(Hauptfenster, 8805, 5565) {
    setWindowTitle(Q(Entwurf_von(Beschriftet::frm_Regeln)));

    txt_Regeln = new QPlainTextEdit(Innen());
    txt_Regeln->setGeometry(Twips(120), Twips(120), Twips(8535), Twips(5295));
    txt_Regeln->setFont(Schrift(8.25, false));
    txt_Regeln->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txt_Regeln->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt_Regeln->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // setReadOnly resets the interaction flags, so they come after it: without the keyboard
    // flag a read-only box could be selected in by mouse only.
    txt_Regeln->setReadOnly(true);
    txt_Regeln->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txt_Regeln->setUndoRedoEnabled(false);

    // The box has its text from the start, also when the window is made hidden and never shown.
    Regeltext_aufbauen();
}

void frm_Regeln::showEvent(QShowEvent* Ereignis) {
    Form_Paint();
    // Every showing starts at the top, with the caret before the text's first words (the text
    // begins with a line end): a screen reader says the caret's line when the box takes the
    // focus, and an empty one, or one where the caret was left last time, tells nothing.
    QTextCursor Anfang(txt_Regeln->document());
    while (Anfang.block().text().trimmed().isEmpty() &&
           Anfang.movePosition(QTextCursor::NextBlock)) {
    }
    txt_Regeln->setTextCursor(Anfang);
    txt_Regeln->verticalScrollBar()->setValue(0);
    Nebenfenster::showEvent(Ereignis);
}

void frm_Regeln::Form_Paint() {
    Regeltext_aufbauen();
}

QString frm_Regeln::Regeltext_aufbauen() {
    QString Text = Q(Regelzeilen[0]);
    for (std::size_t i = 1; i < Regelzeilen.size(); ++i)
        Text += QStringLiteral("\r\n") + Q(Regelzeilen[i]);

    // The box keeps paragraphs, not CR LF, and putting in the same text again would throw away
    // the user's scroll position and selection: it is replaced only when it differs.
    QString Wie_im_Feld = Text;
    Wie_im_Feld.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (txt_Regeln->toPlainText() != Wie_im_Feld) txt_Regeln->setPlainText(Text);
    return Text;
}
