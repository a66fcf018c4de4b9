// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/frm_rueckblick.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "texts/beschriftungen.h"
#include "texts/hilfetexte.h"
#include "texts/rueckblicktexte.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/ansage.h"
#include "ui/windows/rueckblickanalyse.h"
#include "ui/windows/rueckblickbild.h"

namespace {

QLabel* Schild(QWidget* Eltern, const QRect& Ort, bool fett = false) {
    auto* l = new QLabel(Eltern);
    l->setGeometry(Ort);
    l->setFont(Schrift(8.25, fett));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

int Prozent(double Anteil) {
    return static_cast<int>(std::lround(Anteil * 100));
}

std::vector<Zelle> Steine_von(const Zug& z) {
    std::vector<Zelle> s{z.Erster};
    if (z.Zweiter) s.push_back(*z.Zweiter);
    return s;
}

}  // namespace

frm_Rueckblick::frm_Rueckblick(QWidget* Hauptfenster, const Sprache& Tysk, Quelle Verlauf)
    : Nebenfenster(Hauptfenster, 9000, 5700),
      m_tysk(Tysk),
      m_quelle(std::move(Verlauf)),
      m_ansage(&Ansage::Fuer(*this, *Innen())),
      m_analyse(new Rueckblickanalyse(this)) {
    setWindowTitle(Q(Entwurf_von(Beschriftet::frm_Rueckblick)));
    QWidget* I = Innen();
    lbl_Spiel = Schild(I, {8, 4, 297, 17}, true);
    Bild = new Rueckblickbild(I);
    Bild->setGeometry(8, 24, 297, 297);
    lbl_Runde = Schild(I, {316, 24, 276, 170});
    lbl_Zusammenfassung = Schild(I, {316, 200, 276, 121});
    pgb_Bewertung = new QProgressBar(I);
    pgb_Bewertung->setGeometry(8, 330, 584, 17);
    pgb_Bewertung->setTextVisible(false);
    lbl_Bedienung = Schild(I, {8, 352, 584, 26});
    m_analyse->Bei_Runde = [this](std::size_t Runde, const std::optional<Rundenwertung>& w) {
        Bewertet(Runde, w);
    };
    m_analyse->Bei_Ende = [this] { Texte_zeigen(); };
}

frm_Rueckblick::~frm_Rueckblick() {
    // Before the widgets it reports to go.
    m_analyse->Anhalten();
}

bool frm_Rueckblick::Bewertet_gerade() const {
    return m_analyse->Laeuft();
}

void frm_Rueckblick::Zeigen() {
    Laden();
    Bewerten();
    Texte_zeigen();
    if (isVisible()) {
        raise();
        activateWindow();
    } else {
        m_ansage->Beim_Oeffnen_sagen([this] { return Satz(); });
        show();
    }
    Bild->setFocus(Qt::OtherFocusReason);
}

void frm_Rueckblick::Neues_Spiel() {
    Anhalten();
    if (!isVisible()) return;
    Laden();
    Bewerten();
    Texte_zeigen();
}

void frm_Rueckblick::Anhalten() {
    m_analyse->Anhalten();
    pgb_Bewertung->setVisible(false);
}

void frm_Rueckblick::hideEvent(QHideEvent* Ereignis) {
    Anhalten();
    Nebenfenster::hideEvent(Ereignis);
}

void frm_Rueckblick::Laden() {
    const Spielverlauf& v = m_quelle();
    if (m_geladen && v == m_verlauf) return;
    m_analyse->Anhalten();
    m_verlauf = v;
    m_wertungen.assign(m_verlauf.Runden.size(), std::nullopt);
    m_ohne_tafel = false;
    m_gezeigt = m_verlauf.Runden.empty() ? -1 : 0;
    m_geladen = true;
}

void frm_Rueckblick::Bewerten() {
    std::vector<std::size_t> Offen;
    for (std::size_t i = 0; i < m_wertungen.size(); ++i)
        if (!m_wertungen[i]) Offen.push_back(i);
    if (!m_ohne_tafel) m_analyse->Starten(m_verlauf.Runden, std::move(Offen));
}

void frm_Rueckblick::Bewertet(std::size_t Runde, const std::optional<Rundenwertung>& w) {
    if (!w) {
        m_ohne_tafel = true;
        m_analyse->Anhalten();
    } else {
        m_wertungen.at(Runde) = w;
    }
    Texte_zeigen();
    // The turn on the screen has its valuation now: a reader hears it whole.
    if (static_cast<int>(Runde) == m_gezeigt) m_ansage->Sagen(Satz());
}

void frm_Rueckblick::Runde_zeigen(int Runde) {
    if (m_verlauf.Runden.empty()) return;
    m_gezeigt = std::clamp(Runde, 0, static_cast<int>(m_verlauf.Runden.size()) - 1);
    Texte_zeigen();
    m_ansage->Sagen(Satz());
}

void frm_Rueckblick::keyPressEvent(QKeyEvent* Ereignis) {
    const int Letzte = static_cast<int>(m_verlauf.Runden.size()) - 1;
    switch (Ereignis->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            Runde_zeigen(m_gezeigt - 1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            Runde_zeigen(m_gezeigt + 1);
            break;
        case Qt::Key_Home:
            Runde_zeigen(0);
            break;
        case Qt::Key_End:
            Runde_zeigen(Letzte);
            break;
        default:
            Nebenfenster::keyPressEvent(Ereignis);
    }
}

void frm_Rueckblick::Texte_zeigen() {
    const Sprache Tysk = m_tysk;
    switch (m_verlauf.Ausgang) {
        case Spielausgang::offen:
            lbl_Spiel->setText(Q(Rueckblicktext::Laufendes_Spiel(Tysk)));
            break;
        case Spielausgang::gewonnen:
        case Spielausgang::verloren:
        case Spielausgang::remis: {
            const Zweisprachig& Wie =
                m_verlauf.Ausgang == Spielausgang::gewonnen   ? Rueckblicktext::Gewonnen
                : m_verlauf.Ausgang == Spielausgang::verloren ? Rueckblicktext::Verloren
                                                              : Rueckblicktext::Unentschieden;
            lbl_Spiel->setText(Q(Rueckblicktext::Letztes_Spiel(Tysk)).arg(Q(Wie(Tysk))));
            break;
        }
    }
    lbl_Bedienung->setText(Q(Rueckblicktext::Bedienung(Tysk)));

    Rueckblickbild::Inhalt Inhalt;
    if (m_gezeigt >= 0) {
        const Spielrunde& r = m_verlauf.Runden[static_cast<std::size_t>(m_gezeigt)];
        const Nach_dem_Wurf n = Wurf_fallen_lassen(r);
        Inhalt = {r.Rot, n.Blau, n.Neu, r.Steine, {}};
        const std::optional<Rundenwertung>& w = m_wertungen[static_cast<std::size_t>(m_gezeigt)];
        if (w && !w->Wurf_beendete) Inhalt.Rat = Steine_von(w->Rat);
    }
    Bild->Zeigen(std::move(Inhalt));
    lbl_Runde->setText(Rundentext(false));
    lbl_Zusammenfassung->setText(Zusammenfassung());
    // A reader reads a dialog's labels as it opens, and their colons as words: it is given them
    // as the sentences that are said.
    lbl_Runde->setAccessibleName(Satz());
    lbl_Zusammenfassung->setAccessibleName(
        Zusammenfassung().replace(QStringLiteral(": "), QStringLiteral(", ")).replace('\n', ' '));
    const int Bewertet = static_cast<int>(std::count_if(
        m_wertungen.begin(), m_wertungen.end(), [](const auto& w) { return w.has_value(); }));
    pgb_Bewertung->setRange(0, std::max<int>(1, static_cast<int>(m_wertungen.size())));
    pgb_Bewertung->setValue(Bewertet);
    pgb_Bewertung->setVisible(Bewertet_gerade());
    const QString Name = Satz();
    if (Bild->accessibleName() != Name) Bild->setAccessibleName(Name);
    Bild->setAccessibleDescription(Q(Rueckblicktext::Bedienung(Tysk)));
}

QString frm_Rueckblick::Satz() const {
    return Rundentext(true);
}

QString frm_Rueckblick::Rundentext(bool Gesagt) const {
    const Sprache Tysk = m_tysk;
    if (m_gezeigt < 0) return Q(Rueckblicktext::Kein_Spiel(Tysk));
    const auto i = static_cast<std::size_t>(m_gezeigt);
    const Spielrunde& r = m_verlauf.Runden[i];
    const std::optional<Rundenwertung>& w = m_wertungen[i];
    auto Wo = [Tysk](const std::vector<Zelle>& Steine) {
        QString s;
        for (const Zelle& z : Steine) {
            if (!s.isEmpty()) s += Q(Hilfetext::Dann(Tysk));
            s += Q(Hilfetext::Feld(Tysk)).arg(z.Zeile).arg(z.Spalte);
        }
        return s;
    };
    auto Chancen = [Tysk](const Aussicht& a) {
        return Q(Rueckblicktext::Chancen(Tysk)).arg(Prozent(a.Gewinn)).arg(Prozent(a.Remis));
    };
    // Shown, each part a line and each move's chances below it; said, one sentence.
    const QString Neben = Gesagt ? QStringLiteral(", ") : QStringLiteral("\n");
    QStringList Teile;
    QStringList Wurf;
    for (int k = 1; k <= 3; ++k) Wurf << QString::number(r.Wurf(k));
    Teile << Q(Rueckblicktext::Zug_von(Tysk)).arg(m_gezeigt + 1).arg(m_verlauf.Runden.size());
    Teile << Q(Hilfetext::Gewuerfelt(Tysk)).arg(Wurf.join(", "));
    const bool Letzte = i + 1 == m_verlauf.Runden.size();
    if (Letzte && r.Steine.empty() && m_verlauf.Ausgang != Spielausgang::offen) {
        Teile << Q(Rueckblicktext::Wurf_beendete(Tysk));
        return Teile.join(Gesagt ? QStringLiteral(". ") : QStringLiteral("\n"));
    }
    const Zweisprachig& Ihr = Gesagt ? Rueckblicktext::Ihr_Zug_gesagt : Rueckblicktext::Ihr_Zug;
    const Zweisprachig& Rat = Gesagt ? Rueckblicktext::Berater_gesagt : Rueckblicktext::Berater;
    if (w && w->Gespielt)
        Teile << Q(Ihr(Tysk)).arg(Wo(Steine_von(*w->Gespielt))) + Neben +
                     Chancen(w->Nach_dem_Spieler);
    else if (w || r.Steine.empty())
        Teile << Q(Rueckblicktext::Kein_ganzer_Zug(Tysk));
    else
        Teile << Q(Ihr(Tysk)).arg(Wo(r.Steine));
    if (w) {
        Teile << Q(Rat(Tysk)).arg(Wo(Steine_von(w->Rat))) + Neben + Chancen(w->Nach_dem_Rat);
        if (w->Gespielt) {
            const int n = m_gezeigt + 1;
            Teile << (w->Kosten == 0   ? Q(Rueckblicktext::Wie_der_Berater(Tysk)).arg(n)
                      : w->Kosten == 1 ? Q(Rueckblicktext::Kostete_einen(Tysk)).arg(n)
                                       : Q(Rueckblicktext::Kostete(Tysk)).arg(n).arg(w->Kosten));
        }
    } else {
        Teile << Q(m_ohne_tafel ? Rueckblicktext::Ohne_Tafel(Tysk)
                                : Rueckblicktext::Wird_bewertet(Tysk));
    }
    return Teile.join(Gesagt ? QStringLiteral(". ") : QStringLiteral("\n"));
}

QString frm_Rueckblick::Zusammenfassung() const {
    const Sprache Tysk = m_tysk;
    if (m_verlauf.Runden.empty()) return {};
    std::vector<std::pair<int, int>> Kosten;  // points, turn from 1
    int Bewertet = 0;
    for (std::size_t i = 0; i < m_wertungen.size(); ++i) {
        if (!m_wertungen[i]) continue;
        ++Bewertet;
        if (m_wertungen[i]->Kosten > 0)
            Kosten.emplace_back(m_wertungen[i]->Kosten, static_cast<int>(i) + 1);
    }
    std::stable_sort(Kosten.begin(), Kosten.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (Kosten.size() > 3) Kosten.resize(3);
    QStringList Zeilen;
    if (!Kosten.empty()) {
        QStringList Teuer;
        for (const auto& [Punkte, Zug] : Kosten)
            Teuer << (Punkte == 1 ? Q(Rueckblicktext::Kostete_einen(Tysk)).arg(Zug)
                                  : Q(Rueckblicktext::Kostete(Tysk)).arg(Zug).arg(Punkte));
        Zeilen << Q(Rueckblicktext::Am_teuersten(Tysk)).arg(Teuer.join(", "));
    } else if (Bewertet == static_cast<int>(m_wertungen.size())) {
        Zeilen << Q(Rueckblicktext::Nichts_gekostet(Tysk));
    }
    if (m_ohne_tafel)
        Zeilen << Q(Rueckblicktext::Ohne_Tafel(Tysk));
    else if (Bewertet < static_cast<int>(m_wertungen.size()))
        Zeilen << Q(Rueckblicktext::Bewertet_von(Tysk)).arg(Bewertet).arg(m_wertungen.size());
    Zeilen << Q(Rueckblicktext::Punkte_erklaert(Tysk));
    return Zeilen.join('\n');
}
