// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/frm_statistik.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "records/konto.h"
#include "texts/beschriftungen.h"
#include "ui/canvas/standardfarben.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/dateihinweise.h"
#include "ui/windows/statistik_zugang.h"
#include "ui/windows/zahltexte.h"

namespace {

constexpr double Standardgroesse = 8.25;  // the window's standard font, regular
constexpr double Zeilengroesse = 9.75;    // the rows' labels, bold

struct Zeile {
    int Oben;           // twips
    Beschriftet Titel;  // the language switch replaces it
    QColor Textfarbe_Titel;
    QColor Textfarbe_Zahl;
    bool Standardschrift;  // the percentage row uses the window's standard font
};

// clang-format off
const std::array<Zeile, 5> Zeilen{{
    {120,  Beschriftet::lbl_Spiele_1, QColor(255, 0, 0),   QColor(255, 0, 0),     false},
    {360,  Beschriftet::lbl_Spiele_2, QColor(0, 0, 255),   QColor(0, 0, 255),     false},
    {600,  Beschriftet::lbl_Spiele_3, Standardfarbe::Text, Standardfarbe::Text,   false},
    {960,  Beschriftet::lbl_Spiele_4, QColor(0, 128, 0),   QColor(128, 128, 0),   false},
    {1440, Beschriftet::lbl_Spiele_5, Standardfarbe::Text, Standardfarbe::Text,   true},
}};
// clang-format on

QLabel* Bezeichnung(QWidget* Eltern, int Links, int Oben, int Breite, const QColor& Farbe,
                    const QFont& Schriftart, Qt::Alignment Ausrichtung) {
    auto* l = new QLabel(Eltern);
    l->setGeometry(Twips(Links), Twips(Oben), Twips(Breite), Twips(255));
    l->setFont(Schriftart);
    l->setAlignment(Ausrichtung | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Farbe);
    l->setPalette(p);
    return l;
}

}  // namespace

frm_Statistik::frm_Statistik(QWidget* Hauptfenster, Spielerdaten& Daten, const Datenablage& Ablage,
                             const Sprache& Tysk, const Hinweis& Hinweis_zeigen)
    : Nebenfenster(Hauptfenster, 5265, 2325),
      D(Daten),
      m_ablage(Ablage),
      m_tysk(Tysk),
      m_hinweis(Hinweis_zeigen) {
    setWindowTitle(Q(Entwurf_von(Beschriftet::frm_Statistik)));
    QWidget* W = Innen();
    W->setFont(Schrift(Standardgroesse, false));

    for (std::size_t i = 0; i < Zeilen.size(); ++i) {
        const Zeile& z = Zeilen[i];
        const QFont Schriftart =
            z.Standardschrift ? Schrift(Standardgroesse, false) : Schrift(Zeilengroesse, true);
        m_spiele[i] =
            Bezeichnung(W, 120, z.Oben, 1095, z.Textfarbe_Titel, Schriftart, Qt::AlignLeft);
        m_spiele[i]->setText(Q(Entwurf_von(z.Titel)));
        m_anzahl[i] =
            Bezeichnung(W, 1320, z.Oben, 735, z.Textfarbe_Zahl, Schriftart, Qt::AlignRight);
    }

    // A line from (120, 1320) to (2160, 1320) twips, both ends included, one pixel thick.
    Line1 = new QWidget(W);
    Line1->setGeometry(Twips(120), Twips(1320), Twips(2160) - Twips(120) + 1, 1);
    Line1->setAutoFillBackground(true);
    QPalette Linienfarbe = Line1->palette();
    Linienfarbe.setColor(QPalette::Window, Standardfarbe::Text);
    Line1->setPalette(Linienfarbe);

    cmd_OK = new QPushButton(Q(Beschriftung_von(Fest_beschriftet::cmd_OK)), W);
    cmd_OK->setGeometry(Twips(120), Twips(1680), Twips(1095), Twips(495));
    cmd_OK->setFont(Schrift(Zeilengroesse, true));
    connect(cmd_OK, &QPushButton::clicked, this, &QWidget::hide);

    cmd_loeschen = new QPushButton(Q(Entwurf_von(Beschriftet::cmd_loeschen)), W);
    cmd_loeschen->setGeometry(Twips(1320), Twips(1680), Twips(855), Twips(495));
    cmd_loeschen->setFont(Schrift(Standardgroesse, false));
    connect(cmd_loeschen, &QPushButton::clicked, this, [this] { cmd_loeschen_Click(); });

    Bild = new Zeichenflaeche(W);
    Bild->setGeometry(Twips(2280), Twips(120), Twips(2895), Twips(2055));
    Bild->setFont(Schrift(Standardgroesse, false));
    Bild->setSchriftgroesse(Standardgroesse);
    Bild->setHintergrundfarbe(QColor(128, 255, 255));
    Bild->setVordergrundfarbe(Standardfarbe::Text);
    Bild->setFocusPolicy(Qt::StrongFocus);
    Bild->Bei_Paint = [this] { Bild_Paint(); };

    setTabOrder(cmd_OK, cmd_loeschen);
    setTabOrder(cmd_loeschen, Bild);
    // No default button: Enter acts on the focused control only (keyPressEvent). An auto-default
    // button would make the dialog pick a default at its showing, and Enter on the chart would
    // then press it.
    for (QPushButton* k : {cmd_OK, cmd_loeschen}) k->setAutoDefault(false);
    cmd_OK->setFocus();
    Diagrammzugang_anschliessen({*this, *Bild, *cmd_loeschen, m_spiele, m_anzahl}, m_tysk);

    Links_neben_platzieren(*Hauptfenster);
}

void frm_Statistik::showEvent(QShowEvent* Ereignis) {
    // Every showing paints the counts from the record of this moment; the chart follows by
    // itself, since its picture is repainted whenever it is shown.
    Form_Paint();
    // Every showing starts on OK, not only the first: the window comes up by itself after each
    // game, and Enter or Space pressed there to dismiss it would otherwise clear the record
    // whenever the clear button kept the focus from an earlier showing.
    cmd_OK->setFocus();
    Nebenfenster::showEvent(Ereignis);
}

void frm_Statistik::keyPressEvent(QKeyEvent* Ereignis) {
    const bool Eingabe = Ereignis->key() == Qt::Key_Return || Ereignis->key() == Qt::Key_Enter;
    if (Eingabe && (Ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* Knopf = qobject_cast<QPushButton*>(focusWidget())) Knopf->click();
        return;
    }
    Nebenfenster::keyPressEvent(Ereignis);
}

void frm_Statistik::Form_Paint() {
    Partien_zusammenzaehlen(D);
    lbl_Anzahl(0)->setText(Zahltext(D.gewonnene_partien));
    lbl_Anzahl(1)->setText(Zahltext(D.verlorene_partien));
    lbl_Anzahl(2)->setText(Zahltext(D.remis_partien));
    lbl_Anzahl(3)->setText(Zahltext(D.gesamte_partien));
    const float Prozent = Prozentwert(D.gewonnene_partien, D.remis_partien, D.gesamte_partien);
    lbl_Anzahl(4)->setText(Prozenttext(Prozent, QLocale().decimalPoint().front()));
}

void frm_Statistik::Bild_Paint() {
    if (Partien_zusammenzaehlen(D) == 0) {
        Bild->Leeren();
        return;
    }
    const auto Anteil = [this](std::int32_t n) {
        return static_cast<double>(static_cast<float>(static_cast<double>(n) / D.gesamte_partien));
    };
    Zeichenflaeche& B = *Bild;
    B.Massstab_Ecken(-0.8, 1.1, 3.5, -0.1);
    B.setFuellstil(Fuellstil::voll);
    B.setFuellfarbe(QColor(255, 0, 0));
    B.Rechteck(0, 0, 1, Anteil(D.gewonnene_partien));
    B.setFuellfarbe(QColor(0, 0, 255));
    B.Rechteck(1, 0, 2, Anteil(D.verlorene_partien));
    B.Linie(1, 0, 1, 1);
    B.setFuellfarbe(QColor(0, 0, 0));
    B.Rechteck(2, 0, 3, Anteil(D.remis_partien));
    B.Linie(2, 0, 2, 1);
    B.setSchreibmarke_x(-0.7);
    B.setSchreibmarke_y(0.3);
    B.Text_schreiben("1/4");
    B.Linie(0, 0.25, 2, 0.25);
    B.setSchreibmarke_x(-0.7);
    B.setSchreibmarke_y(0.8);
    B.Text_schreiben("3/4");
    B.Linie(0, 0.75, 2, 0.75);

    // The ruler on the boundary between the red and the blue bar: halves, eighths, sixteenths.
    B.Linie(0.6, 1, 1.4, 1);
    B.Linie(0.6, 0.5, 1.4, 0.5);
    for (int n = 1; n <= 7; n += 2) B.Linie(0.8, n / 8.0, 1.2, n / 8.0);
    for (int n = 1; n <= 15; n += 2) B.Linie(0.9, n / 16.0, 1.1, n / 16.0);

    B.Linie(0, 1.0 / 3, 0.5, 1.0 / 3);
    B.Linie(1.5, 1.0 / 3, 2, 1.0 / 3);
    B.Linie(0, 2.0 / 3, 0.5, 2.0 / 3);
    B.Linie(1.5, 2.0 / 3, 2, 2.0 / 3);
}

void frm_Statistik::cmd_loeschen_Click() {
    const Schreibergebnis Ergebnis = Statistik_loeschen(D, m_ablage);
    Form_Paint();
    Bild->Auffrischen();
    if (!Ergebnis && m_hinweis) {
        // The counts stay cleared; only the copy in the file is missing.
        m_hinweis(windowTitle(), QString::fromStdString(
                                     Schreibhinweis(Statistikdatei, Ergebnis, m_ablage, m_tysk)));
    }
}
