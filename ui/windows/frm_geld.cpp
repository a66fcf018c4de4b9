// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/frm_geld.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <utility>

#include "records/konto.h"
#include "texts/beschriftungen.h"
#include "texts/meldungen.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/geld_zugang.h"
#include "ui/windows/zahltexte.h"

namespace {

const QColor Dunkelblau{0, 0, 64};

QRect Twips_Rechteck(int Links, int Oben, int Breite, int Hoehe) {
    return {Twips(Links), Twips(Oben), Twips(Breite), Twips(Hoehe)};
}

QLabel* Bezeichnung(QWidget* Eltern, QRect Ort, const QColor& Farbe, const QFont& Schriftart) {
    auto* l = new QLabel(Eltern);
    l->setGeometry(Ort);
    l->setFont(Schriftart);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Farbe);
    l->setPalette(p);
    return l;
}

// A button in its own face colour, with a raised edge in lighter and darker shades of it; the
// face stays flat whatever the style would draw (no gradient).
void Knopf_faerben(QPushButton* Knopf, const QColor& Farbe) {
    const QColor Hell = Farbe.lighter(160), Dunkel = Farbe.darker(250);
    Knopf->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px solid;"
                       " border-color: %2 %3 %3 %2; }"
                       "QPushButton:pressed { border-color: %3 %2 %2 %3; }"
                       "QPushButton:disabled { color: #a0a0a0; }"
                       "QPushButton:focus { border-width: 3px; }")
            .arg(Farbe.name(), Hell.name(), Dunkel.name()));
}

// The read-only boxes: black on grey even though they are disabled (the text is not greyed).
QLineEdit* Betragsfeld(QWidget* Eltern, QRect Ort, const QFont& Schriftart) {
    auto* t = new QLineEdit(Eltern);
    t->setGeometry(Ort);
    t->setFont(Schriftart);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setReadOnly(true);
    t->setEnabled(false);
    t->setStyleSheet(QStringLiteral(
        "QLineEdit { color: black; background-color: rgb(128, 128, 128);"
        " border: 1px solid; border-color: #404040 #e0e0e0 #e0e0e0 #404040; padding: 0; }"));
    t->setProperty("Entwurfsschrift", Schriftart);
    return t;
}

// The designed size holds every amount the game itself produces (up to 5000010); a larger one,
// from an edited file, is shown smaller rather than cut.
void Betrag_setzen(QLineEdit* Feld, std::int64_t Wert) {
    const QString Text = Dezimaltext(Wert);
    QFont Schriftart = Feld->property("Entwurfsschrift").value<QFont>();
    const int Platz = Feld->width() - 6;  // edges and the box's own margins
    while (QFontMetrics(Schriftart).horizontalAdvance(Text) > Platz && Schriftart.pointSizeF() > 6)
        Schriftart.setPointSizeF(Schriftart.pointSizeF() - 0.5);
    Feld->setFont(Schriftart);
    Feld->setText(Text);
}

}  // namespace

// --- frm_Geld ----------------------------------------------------------------------------

frm_Geld::frm_Geld(QWidget* Hauptfenster, Spielerdaten& Daten, const Sprache& Tysk,
                   std::function<void()> Regeln_zeigen)
    : Nebenfenster(Hauptfenster, 4380, 2325),
      D(Daten),
      m_tysk(Tysk),
      m_regeln_zeigen(std::move(Regeln_zeigen)) {
    setWindowTitle(Q(Beschriftung_von(Fest_beschriftet::frm_Geld)));
    mnu_GeldRegeln = Menueleiste()->addAction(Q(Entwurf_von(Beschriftet::mnu_GeldRegeln)), this,
                                              [this] { mnu_GeldRegeln_Click(); });

    QWidget* W = Innen();
    // Only the client area is dark; the menu bar above keeps the standard colours.
    W->setAutoFillBackground(true);
    QPalette Hintergrund = W->palette();
    Hintergrund.setColor(QPalette::Window, Dunkelblau);
    W->setPalette(Hintergrund);

    lbl_Meldg =
        Bezeichnung(W, Twips_Rechteck(1680, 120, 2415, 375), QColor(0, 192, 0), Schrift(12, true));
    lbl_Einsatz =
        Bezeichnung(W, Twips_Rechteck(240, 240, 855, 255), QColor(255, 0, 0), Schrift(12, false));
    lbl_Einsatz->setText(Q(Entwurf_von(Beschriftet::lbl_Einsatz)));
    txt_Einsatz = Betragsfeld(W, Twips_Rechteck(240, 600, 1695, 495), Schrift(18, false));

    cmd_Einsatz = new Maustastenknopf(Q(Entwurf_von(Beschriftet::cmd_Einsatz)), W);
    cmd_Einsatz->setGeometry(Twips_Rechteck(2160, 600, 975, 495));
    cmd_Einsatz->setFont(Schrift(9.75, false));
    Knopf_faerben(cmd_Einsatz, QColor(192, 0, 0));
    connect(cmd_Einsatz, &QPushButton::clicked, this, [this] { cmd_Einsatz_Click(); });
    cmd_Einsatz->Bei_Maustaste = [this](Qt::MouseButton Taste) { cmd_Einsatz_MouseDown(Taste); };

    cmd_Loeschen = new QPushButton(Q(Entwurf_von(Beschriftet::cmd_Loeschen)), W);
    cmd_Loeschen->setGeometry(Twips_Rechteck(3240, 600, 975, 495));
    cmd_Loeschen->setFont(Schrift(9.75, false));
    Knopf_faerben(cmd_Loeschen, QColor(128, 128, 0));
    connect(cmd_Loeschen, &QPushButton::clicked, this, [this] { cmd_Loeschen_Click(); });

    lbl_Kredit =
        Bezeichnung(W, Twips_Rechteck(240, 1200, 735, 255), QColor(255, 0, 0), Schrift(12, false));
    lbl_Kredit->setText(Q(Entwurf_von(Beschriftet::lbl_Kredit)));
    txt_Kredit = Betragsfeld(W, Twips_Rechteck(240, 1560, 1695, 495), Schrift(18, true));
    txt_Kredit->setText("5000");

    cmd_OK = new QPushButton(Q(Beschriftung_von(Fest_beschriftet::cmd_OK)), W);
    cmd_OK->setGeometry(Twips_Rechteck(2160, 1320, 2055, 735));
    cmd_OK->setFont(Schrift(13.5, true));
    Knopf_faerben(cmd_OK, QColor(192, 0, 192));
    connect(cmd_OK, &QPushButton::clicked, this, [this] { cmd_OK_Click(); });

    setTabOrder(cmd_Einsatz, cmd_OK);
    setTabOrder(cmd_OK, cmd_Loeschen);
    // Enter on the focused stake button raises the stake like a click; no other default.
    for (QPushButton* k : {static_cast<QPushButton*>(cmd_Einsatz), cmd_Loeschen, cmd_OK})
        k->setAutoDefault(true);
    cmd_Einsatz->setFocus();
    m_zugang = new Geldzugang(
        {*this, *W, *lbl_Meldg, *lbl_Einsatz, *txt_Einsatz, *cmd_Einsatz, *lbl_Kredit, *txt_Kredit},
        m_tysk, [this] { cmd_Einsatz_MouseDown(Qt::RightButton); });

    Links_neben_platzieren(*Hauptfenster);
}

void frm_Geld::showEvent(QShowEvent* Ereignis) {
    Form_Paint();
    m_einsatz_beim_zeigen = D.Einsatz;
    // The first showing starts on the stake button, wherever the focus went while the window
    // was hidden, so that Enter or the space bar raises the stake.
    if (!std::exchange(m_gezeigt, true)) {
        if (cmd_Einsatz->isEnabled())
            cmd_Einsatz->setFocus();
        else
            m_fokus_zurueck = cmd_Einsatz;
    }
    Nebenfenster::showEvent(Ereignis);
}

void frm_Geld::hideEvent(QHideEvent* Ereignis) {
    Nebenfenster::hideEvent(Ereignis);
    if (D.Einsatz != m_einsatz_beim_zeigen && Nach_Einsatzaenderung) {
        m_einsatz_beim_zeigen = D.Einsatz;
        Nach_Einsatzaenderung();
    }
}

void frm_Geld::Form_Paint() {
    Einsatz_zeigen();
    Kredit_zeigen(D.Kredit);
}

void frm_Geld::Einsatz_zeigen() {
    Betrag_setzen(txt_Einsatz, D.Einsatz);
    m_zugang->Betrag_benennen(*txt_Einsatz, *lbl_Einsatz);
}

void frm_Geld::Kredit_zeigen(std::int64_t Wert) {
    Betrag_setzen(txt_Kredit, Wert);
    m_zugang->Betrag_benennen(*txt_Kredit, *lbl_Kredit);
}

void frm_Geld::cmd_Einsatz_Click() {
    if (!Einsatz_erhoehen(D)) {
        Meldg_setzen(Q(Meldung::Einsatz_zu_hoch(m_tysk)));
        return;
    }
    Einsatz_zeigen();
}

void frm_Geld::cmd_Einsatz_MouseDown(Qt::MouseButton Taste) {
    if (Taste != Qt::RightButton || !Einsatz_senken(D)) return;
    Einsatz_zeigen();
    if (Einsatz_gedeckt(D)) lbl_Meldg->clear();
}

void frm_Geld::cmd_Loeschen_Click() {
    const std::int32_t Vorher = D.Einsatz;
    Einsatz_loeschen(D);
    Einsatz_zeigen();
    lbl_Meldg->clear();
    // A changed stake is said by its box; an unchanged one is said here, so that no press of
    // the button goes unanswered.
    if (D.Einsatz == Vorher) m_zugang->Einsatz_sagen();
}

void frm_Geld::cmd_OK_Click() {
    if (!Einsatz_gedeckt(D)) {
        Meldg_setzen(Q(Meldung::Einsatz_zu_hoch(m_tysk)));
        return;
    }
    hide();
}

void frm_Geld::mnu_GeldRegeln_Click() {
    // No test of the stake here: the rules lead back to this window.
    hide();
    if (m_regeln_zeigen) m_regeln_zeigen();
}

void frm_Geld::Einsatz_freigeben(bool Wert) {
    // Qt passes the focus of a disabled button on, to OK, where Enter or the space bar would
    // close the window instead of setting the stake; it comes back with the button's input.
    QWidget* Fokus = focusWidget();
    if (!Wert && (Fokus == cmd_Einsatz || Fokus == cmd_Loeschen)) m_fokus_zurueck = Fokus;
    cmd_Einsatz->setEnabled(Wert);
    cmd_Loeschen->setEnabled(Wert);
    if (Wert && m_fokus_zurueck) std::exchange(m_fokus_zurueck, nullptr)->setFocus();
}

void frm_Geld::Meldg_setzen(const QString& Text) {
    lbl_Meldg->setText(Text);
    m_zugang->Meldung_sagen(Text);
}

void frm_Geld::Zugang_auffrischen() {
    m_zugang->Auffrischen();
}
