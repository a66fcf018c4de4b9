// The main window's keyboard play, screen-reader texts and hint: what they attach to the board,
// the throw button and the status lines. None of it draws into the designed pictures.

#include <QLabel>
#include <QPushButton>

#include "ui/main/brettauflage.h"
#include "ui/main/frm_varnel.h"
#include "texts/hilfetexte.h"
#include "ui/main/tastatur.h"
#include "ui/main/tipp.h"

namespace {
QString Q(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}
}  // namespace

void frm_Varnel::Bedienhilfen_anschliessen() {
    m_auflage = new Brettauflage(*Bild);
    m_tastatur = new Tastaturbedienung(*Bild, *m_auflage, Zustand, Tysk);
    m_tastatur->Bei_Setzen = [this](int Zeile, int Spalte) { Feld_waehlen(Zeile, Spalte); };
    m_tipp = std::make_unique<Tipp>(Zustand, Tysk, *Bild, *m_auflage, *m_tastatur);
    // The board comes after the throw button, whatever order they were made in, and the window
    // opens on the button as it did before the board took the focus.
    setTabOrder(cmd_Wuerfeln, Bild);
    cmd_Wuerfeln->setFocus();
    Zugang_beschriften();
}

void frm_Varnel::Feld_waehlen(int Zeile, int Spalte) {
    m_tipp->Abbrechen();
    m_spiel->Stein_setzen(Zeile, Spalte);
}

void frm_Varnel::Zugang_beschriften() {
    // The labels keep their text as their accessible name, so a screen reader reads what they
    // say; the description tells what that is.
    cmd_Wuerfeln->setAccessibleDescription(Q(Hilfetext::Wuerfeln(Tysk)));
    lbl_Meldungen->setAccessibleDescription(Q(Hilfetext::Meldungszeile(Tysk)));
    lbl_Zug->setAccessibleDescription(Q(Hilfetext::Zugzeile(Tysk)));
    m_tastatur->Zugang_auffrischen();
}

void frm_Varnel::mnu_Tipp_Click() {
    m_tipp->Fragen();
}
