// SPDX-License-Identifier: GPL-3.0-or-later
// The look back's controls: its buttons, its keys, the choice of a game and the cells pressed
// on its board for a what-if.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <tuple>

#include "texts/rueckblickfenster.h"
#include "texts/rueckblicktexte.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/ansage.h"
#include "ui/windows/frm_rueckblick.h"
#include "ui/windows/rueckblicksaetze.h"

namespace {
// Qt tells a reader of every name set, changed or not.
void Benennen(QWidget* w, const QString& Name) {
    if (w->accessibleName() != Name) w->setAccessibleName(Name);
}
}  // namespace

void frm_Rueckblick::Knoepfe_anlegen() {
    struct Knopf {
        QPushButton*& Wo;
        int x, Breite;
        std::function<int()> Runde;
    };
    const int Letzte = -1;  // stands for the last turn, known only when pressed
    for (const Knopf& k : {
             Knopf{cmd_Erster, 8, 70, [] { return 0; }},
             Knopf{cmd_Zurueck, 82, 70, [this] { return m_gezeigt - 1; }},
             Knopf{cmd_Vor, 156, 70, [this] { return m_gezeigt + 1; }},
             Knopf{cmd_Letzter, 230, 75, [] { return Letzte; }},
         }) {
        k.Wo = new QPushButton(Innen());
        k.Wo->setGeometry(k.x, 332, k.Breite, 23);
        k.Wo->setFont(Schrift(8.25, false));
        // Enter on the board values a move there; it never steps.
        k.Wo->setAutoDefault(false);
        connect(k.Wo, &QPushButton::clicked, this, [this, Runde = k.Runde] {
            const int r = Runde();
            Runde_zeigen(r == Letzte ? static_cast<int>(m_verlauf.Runden.size()) - 1 : r);
        });
    }
}

void frm_Rueckblick::Knoepfe_beschriften() {
    namespace T = Rueckblickfenstertext;
    for (const auto& [Knopf, Text, Gesagt] :
         {std::tuple{cmd_Erster, T::Erster, T::Erster_gesagt},
          std::tuple{cmd_Zurueck, T::Zurueck, T::Zurueck_gesagt},
          std::tuple{cmd_Vor, T::Vor, T::Vor_gesagt},
          std::tuple{cmd_Letzter, T::Letzter, T::Letzter_gesagt}}) {
        Knopf->setText(Q(Text(m_tysk)));
        Benennen(Knopf, Q(Gesagt(m_tysk)));
    }
    const int Letzte = static_cast<int>(m_verlauf.Runden.size()) - 1;
    cmd_Erster->setEnabled(m_gezeigt > 0);
    cmd_Zurueck->setEnabled(m_gezeigt > 0);
    cmd_Vor->setEnabled(m_gezeigt >= 0 && m_gezeigt < Letzte);
    cmd_Letzter->setEnabled(m_gezeigt >= 0 && m_gezeigt < Letzte);
}

void frm_Rueckblick::keyPressEvent(QKeyEvent* Ereignis) {
    // What the focused control leaves: the whole window's keys.
    const int Letzte = static_cast<int>(m_verlauf.Runden.size()) - 1;
    switch (Ereignis->key()) {
        case Qt::Key_PageUp: return Runde_zeigen(m_gezeigt - 1);
        case Qt::Key_PageDown: return Runde_zeigen(m_gezeigt + 1);
        case Qt::Key_Home: return Runde_zeigen(0);
        case Qt::Key_End: return Runde_zeigen(Letzte);
        // The window's keys, as H says the board's.
        case Qt::Key_H: return m_ansage->Sagen(Q(Rueckblicktext::Bedienung(m_tysk)));
        default: Nebenfenster::keyPressEvent(Ereignis);
    }
}

void frm_Rueckblick::Spiele_auflisten() {
    const std::vector<Spielverlauf>& b = m_quelle.Beendete();
    std::vector<std::pair<QString, int>> Eintraege;
    for (std::size_t i = 0; i < b.size(); ++i)
        Eintraege.emplace_back(Spielname(b[i], static_cast<int>(i) + 1, m_tysk), int(i));
    if (b.empty() || !m_quelle.Laufend().Runden.empty())
        Eintraege.emplace_back(Spielname(m_quelle.Laufend(), std::nullopt, m_tysk), -1);
    // Refilled only when the games changed: a reader hears every change of the list.
    bool Gleich = cbo_Spiel->count() == static_cast<int>(Eintraege.size());
    for (int i = 0; Gleich && i < cbo_Spiel->count(); ++i)
        Gleich = cbo_Spiel->itemText(i) == Eintraege[std::size_t(i)].first &&
                 cbo_Spiel->itemData(i).toInt() == Eintraege[std::size_t(i)].second;
    m_liste_fuellen = true;
    if (!Gleich) {
        cbo_Spiel->clear();
        for (const auto& [Text, Nummer] : Eintraege) cbo_Spiel->addItem(Text, Nummer);
    }
    const int Gewaehlt = cbo_Spiel->findData(m_spiel.value_or(-1));
    if (cbo_Spiel->currentIndex() != Gewaehlt) cbo_Spiel->setCurrentIndex(Gewaehlt);
    m_liste_fuellen = false;
    Benennen(cbo_Spiel, Q(Rueckblickfenstertext::Spielwahl(m_tysk)));
}

void frm_Rueckblick::Feld_gedrueckt(Zelle Feld) {
    if (m_gezeigt < 0) return;
    m_waswaere.Feld_gewaehlt(Feld);
    Texte_zeigen();
    // One sentence, without the colon a reader would say as a word.
    if (!lbl_Waswaere->text().isEmpty())
        m_ansage->Sagen(lbl_Waswaere->text().replace(QStringLiteral(": "), ", "));
}

