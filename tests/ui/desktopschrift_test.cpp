// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bars under the fonts desktops set (the application font a platform theme gives Qt):
// every designed command keeps a place of its own on the bar, in both languages; none goes behind
// the bar's overflow button.

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "fenster_fixture.h"
#include "ui/windows/frm_geld.h"

namespace {

class Desktopschrift : public Fenstertest {
protected:
    QFont m_vorher = QApplication::font();
    void TearDown() override { QApplication::setFont(m_vorher); }
};

// "caption (place) caption (place) ...", and what is wrong with the bar, if anything: a command
// without a place of its own inside the bar, or the overflow button shown.
std::string Pruefen(QMenuBar& Leiste) {
    std::string Fehler;
    QRect Vorige;
    for (QAction* a : Leiste.actions()) {
        const QRect Platz = Leiste.actionGeometry(a);
        const std::string Name = a->text().toStdString();
        if (Platz.isEmpty() || !Leiste.rect().contains(Platz) || Platz.intersects(Vorige))
            Fehler += Name + " at " + std::to_string(Platz.x()) + "+" +
                      std::to_string(Platz.width()) + " in " + std::to_string(Leiste.width()) +
                      "; ";
        Vorige = Platz;
    }
    for (QToolButton* k : Leiste.findChildren<QToolButton*>())
        if (k->isVisible()) Fehler += "overflow button shown; ";
    return Fehler;
}

TEST_F(Desktopschrift, JederBefehlHatSeinenPlatzAufDerLeiste) {
    for (int Punkte : {10, 12, 14, 16}) {
        // As a desktop sets it: the application's font, before the windows are made.
        QFont Schrift(QStringLiteral("DejaVu Sans"));
        Schrift.setPointSize(Punkte);
        QApplication::setFont(Schrift);
        F.reset();
        Oeffnen();
        for (const char* Sprache : {"German", "English"}) {
            frm_Geld& Geld = F->Fenster().Geldfenster();
            Geld.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&Geld));
            EXPECT_EQ(Pruefen(*F->menuBar()), "") << Punkte << " pt, " << Sprache;
            EXPECT_EQ(Pruefen(*Geld.findChild<QMenuBar*>()), "")
                << "money window, " << Punkte << " pt, " << Sprache;
            Geld.hide();
            F->Elemente().mnu_Sprache->trigger();
        }
    }
}

}  // namespace
