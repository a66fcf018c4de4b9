// SPDX-License-Identifier: GPL-3.0-or-later
// The rules window and the dice information window: the rules text as bytes and as the box
// shows it, what the user may do in the box, and the dice information's lines as they land on
// the window's pixels in both languages.

#include <QAction>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "fenster_fixture.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"
#include "ui/windows/frm_regeln.h"
#include "ui/windows/frm_zelk.h"

namespace {

std::string S(const QString& q) {
    return q.toStdString();
}

bool Zeigen(QWidget& w) {
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

// --- the rules ---------------------------------------------------------------------------

TEST(Regeltext, ZeilenMitCrLfOhneEndeNachDerLetzten) {
    frm_Regeln R(nullptr);
    const QString Text = R.Regeltext_aufbauen();
    EXPECT_EQ(Text.size(), 1873);
    EXPECT_EQ(Text.toUtf8().size(), 1896);
    EXPECT_EQ(Text.count(QStringLiteral("\r\n")), 25);
    EXPECT_EQ(Text.count(QLatin1Char('\r')), 25) << "no CR without its LF";
    EXPECT_EQ(Text.count(QLatin1Char('\n')), 25) << "no LF without its CR";
    EXPECT_TRUE(Text.startsWith(QStringLiteral("\r\nVarnel\r\nIhre Strategie")))
        << S(Text.left(30));
    EXPECT_TRUE(Text.endsWith(Q("klicken Sie auf den grünen Bereich."))) << S(Text.right(30));

    // The runs of blanks line up values; each is counted here as it stands.
    const QStringList Zeilen = Text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(Zeilen.size(), 26);
    struct Fall {
        int Zeile;  // from 1
        const char* Anfang;
    };
    const QString Leer23(23, QLatin1Char(' '));
    for (const Fall& f : {
             Fall{5, "Spielmaterial:  Ein"},
             Fall{7, "Spieleranzahl: Eins"},
             Fall{8, "Spieldauer:     ca."},
             Fall{9, "Spieltyp:         Taktik"},
             Fall{15, "Das Spiel:  Taktik"},
             Fall{17, "Ununterbrochen heißt, daß kein"},
             Fall{20, "Spielablauf:  Ihr"},
         }) {
        EXPECT_TRUE(Zeilen[f.Zeile - 1].startsWith(Q(f.Anfang)))
            << "line " << f.Zeile << ": " << S(Zeilen[f.Zeile - 1].left(40));
    }
    EXPECT_TRUE(Zeilen[5].startsWith(Leer23 + QStringLiteral("kariertes"))) << S(Zeilen[5]);
    EXPECT_TRUE(Zeilen[17].endsWith(QStringLiteral("also immer aufsetzen"))) << S(Zeilen[17]);
    for (int leer : {1, 4, 10, 12, 14, 19, 21, 23, 25})
        EXPECT_TRUE(Zeilen[leer - 1].isEmpty()) << "line " << leer;
}

class Regelfenster : public ::testing::Test {
protected:
    frm_Regeln R{nullptr};
    QPlainTextEdit& Box = *R.txt_Regeln;

    void SetUp() override { ASSERT_TRUE(Zeigen(R)); }
};

TEST_F(Regelfenster, KastenMitSechsundzwanzigAbsaetzenDerBreiteNachUmbrochen) {
    const QTextDocument& Dok = *Box.document();
    ASSERT_EQ(Dok.blockCount(), 26);
    EXPECT_EQ(S(Dok.findBlockByNumber(0).text()), "");
    EXPECT_EQ(S(Dok.findBlockByNumber(1).text()), "Varnel");
    EXPECT_TRUE(Dok.lastBlock().text().endsWith(QStringLiteral("Bereich.")));

    // Line 22 is far wider than the box: several screen lines, still one paragraph.
    const QTextBlock Lang = Dok.findBlockByNumber(21);
    ASSERT_NE(Lang.layout(), nullptr);
    EXPECT_GT(Lang.layout()->lineCount(), 1);
    EXPECT_EQ(Box.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(Box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(Box.verticalScrollBar()->isVisible());
    EXPECT_GT(Box.verticalScrollBar()->maximum(), 0) << "the text is longer than the box";
    EXPECT_EQ(Box.font().family(), Schrift(8.25, false).family());
    EXPECT_EQ(Box.font().pointSizeF(), Schrift(8.25, false).pointSizeF());
}

TEST_F(Regelfenster, LesenUndMarkierenAberNichtAendern) {
    const QString Vorher = Box.toPlainText();
    Box.setFocus();
    QTest::keyClicks(&Box, "abc");
    QTest::keyClick(&Box, Qt::Key_Delete);
    QTest::keyClick(&Box, Qt::Key_Backspace);
    QTest::keyClick(&Box, Qt::Key_Return);
    EXPECT_EQ(Box.toPlainText(), Vorher);

    // Keyboard: from the start, Shift+Down takes the empty first line and its paragraph end.
    QTest::keyClick(&Box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&Box, Qt::Key_Down);
    QTest::keyClick(&Box, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(S(Box.textCursor().selectedText()), "Varnel");

    // Mouse: a double click takes the word under it.
    const QRect Wort = Box.cursorRect(Box.textCursor());
    Box.moveCursor(QTextCursor::Start);
    QTest::mouseDClick(Box.viewport(), Qt::LeftButton, {}, Wort.center() - QPoint(10, 0));
    EXPECT_EQ(S(Box.textCursor().selectedText()), "Varnel");
    EXPECT_EQ(Box.toPlainText(), Vorher);
}

// A paint keeps where the user scrolled and what was selected; a new showing starts again at the
// top, with the caret before the text's first words, which a screen reader then says.
TEST_F(Regelfenster, BildlaufUndMarkierungUeberstehenNeuesZeichnenNichtNeuesZeigen) {
    QScrollBar& Leiste = *Box.verticalScrollBar();
    Leiste.setValue(Leiste.maximum() / 2);
    QTextCursor Auswahl(Box.document()->findBlockByNumber(14));
    Auswahl.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    Box.setTextCursor(Auswahl);
    Leiste.setValue(Leiste.maximum() / 2);
    const int Stand = Leiste.value();
    ASSERT_GT(Stand, 0);
    ASSERT_EQ(S(Box.textCursor().selectedText()), "Das");

    R.Form_Paint();
    QCoreApplication::processEvents();
    EXPECT_EQ(Leiste.value(), Stand);
    EXPECT_EQ(S(Box.textCursor().selectedText()), "Das");

    for (int Mal = 1; Mal <= 2; ++Mal) {
        R.hide();
        ASSERT_TRUE(Zeigen(R));  // a new showing paints the window again
        QCoreApplication::processEvents();
        EXPECT_EQ(Leiste.value(), 0) << "showing " << Mal;
        const QTextCursor Marke = Box.textCursor();
        EXPECT_FALSE(Marke.hasSelection()) << "showing " << Mal;
        EXPECT_EQ(Marke.block().blockNumber(), 1) << "showing " << Mal;
        EXPECT_EQ(Marke.positionInBlock(), 0) << "showing " << Mal;
        EXPECT_EQ(S(Marke.block().text()), "Varnel") << "the first words";
        Leiste.setValue(Leiste.maximum());
        Box.moveCursor(QTextCursor::End);
    }
}

// --- the dice information ----------------------------------------------------------------

// The window's picture cut into text lines of the surface's line height: a line is 'T' when
// the middle of it (where every lower-case letter has ink) holds any pixel off the background,
// '.' when not.
class Zeilenbild {
public:
    Zeilenbild(const Zeichenflaeche& Flaeche, QImage Bild)
        : m_bild(std::move(Bild)),
          m_dpr(m_bild.devicePixelRatio()),
          m_hoehe(QFontMetricsF(Flaeche.font(), &Flaeche).lineSpacing()) {}

    double Zeilenhoehe() const { return m_hoehe; }

    QString Muster(int Zeilen) const {
        QString Ergebnis;
        for (int z = 0; z < Zeilen; ++z)
            Ergebnis += Tinte(z, 0.35, 0.7).isEmpty() ? QLatin1Char('.') : QLatin1Char('T');
        return Ergebnis;
    }

    // Leftmost and rightmost inked column of a whole line, in device-independent pixels.
    QPair<double, double> Tintenbreite(int Zeile) const {
        const QList<int> Spalten = Tinte(Zeile, 0, 1);
        if (Spalten.isEmpty()) return {-1, -1};
        return {Spalten.front() / m_dpr, (Spalten.back() + 1) / m_dpr};
    }

    double Breite() const { return m_bild.width() / m_dpr; }

private:
    // The inked columns, in order, of the rows from Von to Bis (fractions of the line height).
    QList<int> Tinte(int Zeile, double Von, double Bis) const {
        const QRgb Grund = Standardfarbe::Flaeche.rgb();
        const int y0 = int((Zeile + Von) * m_hoehe * m_dpr);
        const int y1 = std::min(int((Zeile + Bis) * m_hoehe * m_dpr), m_bild.height());
        QList<int> Spalten;
        for (int x = 0; x < m_bild.width(); ++x)
            for (int y = y0; y < y1; ++y)
                if ((m_bild.pixel(x, y) & 0xffffff) != (Grund & 0xffffff)) {
                    Spalten << x;
                    break;
                }
        return Spalten;
    }

    QImage m_bild;
    double m_dpr;
    double m_hoehe;
};

// Every step is one line; 'T' a text step, '.' an empty line. Nothing wraps, so the picture's
// lines are exactly these, and below them the window is empty.
const char* const Muster_Deutsch = ".T.TTTT.TTTT.TTT.TTT.TTT.T.";
const char* const Muster_Englisch = "..T.TTTT.TTTTT.TT.TTTTT.T.T";

struct Sprachfall {
    Sprache Tysk;
    const char* Muster;
    int Erste_Textzeile;  // from 0
    QString Text;
};

std::vector<Sprachfall> Sprachfaelle() {
    return {
        {Sprache::Deutsch, Muster_Deutsch, 1,
         Q("Die Tessim'schen Würfel:") + QString(46, QLatin1Char(' ')) +
             QStringLiteral("25.9.1998")},
        {Sprache::Englisch, Muster_Englisch, 2, QStringLiteral("Tessim Dice")},
    };
}

const char* Sprachname(Sprache s) {
    return s == Sprache::Deutsch ? "Deutsch" : "Englisch";
}

// Checks the printed lines and, by where its ink begins and ends, the first text line.
void Zeilen_pruefen(frm_Zelk& Z, const Sprachfall& f) {
    const Zeilenbild Bild(*Z.Flaeche, Z.Flaeche->grab().toImage());
    const int Platz = int(Z.Flaeche->height() / Bild.Zeilenhoehe());
    ASSERT_GE(Platz, 27) << "every step fits the window's height";
    EXPECT_EQ(S(Bild.Muster(Platz)), f.Muster + std::string(Platz - 27, '.')) << Sprachname(f.Tysk);

    const double Einzug = Z.Flaeche->Textbreite(QStringLiteral("     "));
    const double Ende = Einzug + Z.Flaeche->Textbreite(f.Text);
    const auto [Links, Rechts] = Bild.Tintenbreite(f.Erste_Textzeile);
    // Glyphs keep a pixel or two inside their advance; one blank more or less is three.
    EXPECT_GE(Links, Einzug - 1) << Sprachname(f.Tysk);
    EXPECT_LE(Links, Einzug + 2.5) << Sprachname(f.Tysk);
    EXPECT_GE(Rechts, Ende - 2.5) << Sprachname(f.Tysk);
    EXPECT_LE(Rechts, Ende + 0.5) << Sprachname(f.Tysk);
}

TEST(Zelkfenster, ErsteTextzeileUndZeilenfolgeInBeidenSprachenBeiJedemZeichnen) {
    Sprache Tysk = Sprache::Deutsch;
    frm_Zelk Z(nullptr, Tysk);
    ASSERT_TRUE(Zeigen(Z));
    for (const Sprachfall& f : Sprachfaelle()) {
        Tysk = f.Tysk;
        Z.Flaeche->Auffrischen();  // the language of the moment, and nothing left from before
        Zeilen_pruefen(Z, f);
    }
}

TEST(Zelkfenster, BreiteZeilenAmRandAbgeschnitten) {
    Sprache Tysk = Sprache::Englisch;
    frm_Zelk Z(nullptr, Tysk);
    ASSERT_TRUE(Zeigen(Z));
    const Zeilenbild Bild(*Z.Flaeche, Z.Flaeche->grab().toImage());
    // English step 17 is wider than the window; the empty line below it stays empty.
    const QString Schritt17 = QStringLiteral(
        "Simple games of chance, nasty parlor games, word games and tricky strategy games.");
    ASSERT_GT(Z.Flaeche->Textbreite(QStringLiteral("     ") + Schritt17), Bild.Breite());
    EXPECT_GE(Bild.Tintenbreite(16).second, Bild.Breite() - 3) << "ink up to the right edge";
    EXPECT_EQ(S(Bild.Muster(18).mid(16)), "T.");
}

// --- from the main window's menu ---------------------------------------------------------

using Textmenues = Fenstertest;

// Opens a window through its menu command, runs Pruefen on it while it is shown modally, then
// closes it with its close box.
void Modal_oeffnen(QAction* Befehl, const std::function<void(QWidget&)>& Pruefen) {
    bool geprueft = false;
    QTimer::singleShot(0, [&] {
        QWidget* Fenster = QApplication::activeModalWidget();
        ASSERT_NE(Fenster, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Fenster));
        Pruefen(*Fenster);
        geprueft = true;
        Fenster->close();
    });
    Befehl->trigger();
    EXPECT_TRUE(geprueft) << "the command showed no modal window";
}

TEST_F(Textmenues, ModalGezeigtGeschlossenUndStatuszeilenErneuert) {
    struct Fall {
        QAction* Befehl;
        std::function<QWidget&()> Fenster;
        QSize Innen;
    };
    const Fall Faelle[] = {
        {F->Elemente().mnu_Regeln,
         [this]() -> QWidget& { return F->Fenster().Regelfenster(); },
         {587, 371}},
        {F->Elemente().mnu_TessimWuerfel,
         [this]() -> QWidget& { return F->Fenster().Zelkfenster(); },
         {437, 370}},
    };
    // The second stone is due while the windows are open.
    Werfen({{{1, 1}, {2, 9}, {3, 4}}});
    Klicken(9, 5);
    for (const Fall& f : Faelle) {
        for (int Mal = 1; Mal <= 2; ++Mal) {
            F->Elemente().lbl_Meldungen->clear();
            F->Elemente().lbl_Zug->clear();
            QWidget* Gezeigt = nullptr;
            Modal_oeffnen(f.Befehl, [&](QWidget& w) {
                Gezeigt = &w;
                EXPECT_EQ(w.size(), f.Innen) << S(w.windowTitle());
                EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed border";
            });
            EXPECT_EQ(Gezeigt, &f.Fenster()) << "one window, made once, shown each time";
            EXPECT_FALSE(f.Fenster().isVisible()) << "hidden by its close box";
            EXPECT_EQ(
                S(F->Elemente().lbl_Meldungen->text() + " | " + F->Elemente().lbl_Zug->text()),
                "Sie müssen ziehen | Zweiter Zug")
                << S(f.Befehl->text()) << ", showing " << Mal;
        }
    }
    EXPECT_EQ(F->Fenster().Regelfenster().txt_Regeln->geometry(), QRect(8, 8, 569, 353));
    EXPECT_EQ(S(F->Fenster().Regelfenster().windowTitle()), "Regeln");
    EXPECT_EQ(S(F->Fenster().Zelkfenster().windowTitle()), "Tessim'sche Würfel");
}

// The platform places each window at its first showing; moved there by the window system (as a
// user drags it), closed and opened again, it comes back where it was left, every time.
TEST_F(Textmenues, FensterKommenDortWiederWoSieVerlassenWurden) {
    for (QAction* Befehl : {F->Elemente().mnu_Regeln, F->Elemente().mnu_TessimWuerfel}) {
        QPoint Erster_Ort, Verlassen;
        Modal_oeffnen(Befehl, [&](QWidget& w) {
            Erster_Ort = w.pos();
            w.windowHandle()->setFramePosition(Erster_Ort + QPoint(37, 23));
            EXPECT_TRUE(QTest::qWaitFor([&] { return w.pos() == Erster_Ort + QPoint(37, 23); }))
                << "moved by the window system";
            Verlassen = w.pos();
        });
        const auto Text = [](QPoint p) {
            return std::to_string(p.x()) + "," + std::to_string(p.y());
        };
        for (int Mal = 2; Mal <= 3; ++Mal)
            Modal_oeffnen(Befehl, [&](QWidget& w) {
                EXPECT_EQ(Text(w.pos()), Text(Verlassen))
                    << S(Befehl->text()) << ", showing " << Mal << "; first at "
                    << Text(Erster_Ort);
            });
    }
}

TEST_F(Textmenues, ZelkfensterNachSprachwechselNeuGeoeffnetInDerNeuenSprache) {
    for (const Sprachfall& f : Sprachfaelle()) {
        F->Lauf().Sprache_setzen(f.Tysk);
        Modal_oeffnen(F->Elemente().mnu_TessimWuerfel, [&](QWidget& w) {
            QCoreApplication::processEvents();
            Zeilen_pruefen(static_cast<frm_Zelk&>(w), f);
        });
    }
}

}  // namespace
