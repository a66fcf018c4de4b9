// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/frm_rueckblick.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "texts/beschriftungen.h"
#include "texts/rueckblickfenster.h"
#include "texts/rueckblicktexte.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/ansage.h"
#include "ui/windows/rueckblickanalyse.h"
#include "ui/windows/rueckblickbild.h"
#include "ui/windows/rueckblickgraph.h"
#include "ui/windows/rueckblicksaetze.h"

namespace {

// Makes a word-wrapped label in the standard font, placed at a pixel rectangle and aligned top
// left.
QLabel* Schild(QWidget* Eltern, const QRect& Ort) {
    auto* l = new QLabel(Eltern);
    l->setGeometry(Ort);
    l->setFont(Schrift(8.25, false));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(true);
    return l;
}

}  // namespace

// The analysis is a child of this window and reports back through Bei_Runde and Bei_Ende. The
// graph, the board and the game list also report back through callbacks, and all of them end in
// Texte_zeigen or an announcement.
frm_Rueckblick::frm_Rueckblick(QWidget* Hauptfenster, const Sprache& Tysk, Quelle Verlauf)
    : Nebenfenster(Hauptfenster, 10500, 7500),
      m_tysk(Tysk),
      m_quelle(std::move(Verlauf)),
      m_ansage(&Ansage::Fuer(*this, *Innen())),
      m_analyse(new Rueckblickanalyse(this)) {
    setWindowTitle(Q(Entwurf_von(Beschriftet::frm_Rueckblick)));
    QWidget* I = Innen();
    cbo_Spiel = new QComboBox(I);
    cbo_Spiel->setGeometry(8, 2, 297, 22);
    cbo_Spiel->setFont(Schrift(8.25, false));
    Bild = new Rueckblickbild(I, m_tysk);
    Bild->setGeometry(8, 28, 297, 297);
    lbl_Runde = Schild(I, {316, 28, 376, 150});
    lbl_Waswaere = Schild(I, {316, 180, 376, 66});
    lbl_Zusammenfassung = Schild(I, {316, 250, 376, 76});
    Knoepfe_anlegen();
    pgb_Bewertung = new QProgressBar(I);
    pgb_Bewertung->setGeometry(316, 335, 376, 17);
    pgb_Bewertung->setTextVisible(false);
    Graph = new Rueckblickgraph(I, m_tysk);
    Graph->setGeometry(8, 362, 684, 90);
    lbl_Legende = Schild(I, {8, 454, 684, 15});
    lbl_Bedienung = Schild(I, {8, 470, 684, 28});
    // Tab goes from the graph to the board to the game list.
    setTabOrder(Graph, Bild);
    setTabOrder(Bild, cbo_Spiel);

    // An empty valuation means no table is available, which Bewertet handles.
    m_analyse->Bei_Runde = [this](std::size_t Runde, const std::optional<Rundenwertung>& w) {
        Bewertet(Runde, w);
    };
    m_analyse->Bei_Ende = [this] { Texte_zeigen(); };
    Graph->Bei_Runde = [this](int Runde) { Runde_zeigen(Runde); };
    Bild->Bei_Ansage = [this](const QString& Text) { m_ansage->Sagen(Text); };
    Bild->Bei_Feld = [this](Zelle Feld) { Feld_gedrueckt(Feld); };
    // Changes made while Spiele_auflisten refills the list are ignored, as is the -1 index of an
    // emptied list. Item data -1 marks the game in progress and maps to none.
    connect(cbo_Spiel, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_liste_fuellen || i < 0) return;
        const QVariant v = cbo_Spiel->itemData(i);
        Spiel_waehlen(v.toInt() < 0 ? std::nullopt : std::optional(v.toInt()));
    });
}

// Stops the analysis first, because its callbacks touch the labels, the graph and the board.
frm_Rueckblick::~frm_Rueckblick() {
    // Before the widgets it reports to go.
    m_analyse->Anhalten();
}

bool frm_Rueckblick::Bewertet_gerade() const {
    return m_analyse->Laeuft();
}

// An index past the finished games falls back to the game in progress. For example, index 3 with
// two finished games gives Laufend().
const Spielverlauf& frm_Rueckblick::Gewaehlter_Verlauf() const {
    const std::vector<Spielverlauf>& b = m_quelle.Beendete();
    if (m_spiel && *m_spiel < static_cast<int>(b.size()))
        return b[static_cast<std::size_t>(*m_spiel)];
    return m_quelle.Laufend();
}

// Picks the last finished game, which is index 2 when three are finished, or the game in progress
// when none is finished. Focus goes to the graph, where the arrow keys step through the turns.
void frm_Rueckblick::Zeigen() {
    const std::vector<Spielverlauf>& b = m_quelle.Beendete();
    m_spiel = b.empty() ? std::nullopt : std::optional(static_cast<int>(b.size()) - 1);
    Laden();
    Bewerten();
    Texte_zeigen();
    if (isVisible()) {
        raise();
        activateWindow();
    } else {
        show();
    }
    Graph->setFocus(Qt::OtherFocusReason);
}

// Re-selecting the loaded game does nothing, so no announcement is repeated.
void frm_Rueckblick::Spiel_waehlen(std::optional<int> Spiel) {
    if (Spiel == m_spiel && m_geladen) return;
    m_spiel = Spiel;
    Laden();
    Bewerten();
    Texte_zeigen();
    m_ansage->Sagen(Satz());
}

void frm_Rueckblick::Neues_Spiel() {
    Anhalten();
    // A hidden window only stops the valuing.
    if (!isVisible()) return;
    // A finished game chosen stays chosen; the game in progress is the new one, or the last
    // finished game when no turn of it has been played.
    const std::vector<Spielverlauf>& b = m_quelle.Beendete();
    if (!m_spiel && !b.empty() && m_quelle.Laufend().Runden.empty())
        m_spiel = static_cast<int>(b.size()) - 1;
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

// Returns early when the same game is already loaded, which keeps the valuations and the shown
// turn. Otherwise it stops the analysis before it replaces the data that the analysis was filling.
void frm_Rueckblick::Laden() {
    const Spielverlauf& v = Gewaehlter_Verlauf();
    if (m_geladen && v == m_verlauf) return;
    m_analyse->Anhalten();
    m_verlauf = v;
    // A finished game chosen again shows the turns valued before at once.
    const auto Gemerkt = m_spiel ? m_bewertet.find(*m_spiel) : m_bewertet.end();
    // Remembered valuations are reused only when their count still matches the turns.
    if (Gemerkt != m_bewertet.end() && Gemerkt->second.size() == m_verlauf.Runden.size())
        m_wertungen = Gemerkt->second;
    else
        m_wertungen.assign(m_verlauf.Runden.size(), std::nullopt);
    // -1 means there is no turn to show.
    m_gezeigt = m_verlauf.Runden.empty() ? -1 : 0;
    m_waswaere.Leeren();
    m_geladen = true;
}

// Collects the indices of the turns without a valuation. Once m_ohne_tafel is set, nothing is
// started.
void frm_Rueckblick::Bewerten() {
    std::vector<std::size_t> Offen;
    for (std::size_t i = 0; i < m_wertungen.size(); ++i)
        if (!m_wertungen[i]) Offen.push_back(i);
    if (!m_ohne_tafel) m_analyse->Starten(m_verlauf.Runden, std::move(Offen));
}

// at() keeps a stray turn index from writing out of range. Valuations of a finished game are also
// stored under its index in m_bewertet.
void frm_Rueckblick::Bewertet(std::size_t Runde, const std::optional<Rundenwertung>& w) {
    if (!w) {
        m_ohne_tafel = true;
        m_analyse->Anhalten();
    } else {
        m_wertungen.at(Runde) = w;
        if (m_spiel) m_bewertet[*m_spiel] = m_wertungen;
    }
    Texte_zeigen();
    // The turn on the screen has its valuation now: a reader hears it whole.
    if (static_cast<int>(Runde) == m_gezeigt) m_ansage->Sagen(Satz());
}

void frm_Rueckblick::Runde_zeigen(int Runde) {
    if (m_verlauf.Runden.empty()) return;
    // Clamps the request to the turns that exist. With 5 turns, 7 gives 4 and -1 gives 0.
    m_gezeigt = std::clamp(Runde, 0, static_cast<int>(m_verlauf.Runden.size()) - 1);
    // A what-if belongs to one turn, so it is dropped when the turn changes.
    m_waswaere.Leeren();
    Texte_zeigen();
    m_ansage->Sagen(Satz());
}

Rueckblicklage frm_Rueckblick::Lage() const {
    return {m_verlauf, m_wertungen, m_ohne_tafel, m_tysk};
}

void frm_Rueckblick::Bild_zeigen() {
    Rueckblickbild::Inhalt Inhalt;
    lbl_Waswaere->clear();
    if (m_gezeigt >= 0) {
        const Spielrunde& r = m_verlauf.Runden[static_cast<std::size_t>(m_gezeigt)];
        const Nach_dem_Wurf n = Wurf_fallen_lassen(r);
        Inhalt = {r.Rot, n.Blau, n.Neu, r.Steine, {}, {}, {}};
        const std::optional<Rundenwertung>& w = m_wertungen[static_cast<std::size_t>(m_gezeigt)];
        // The advisor's move is drawn only when the throw did not already end the game.
        if (w && !w->Wurf_beendete) Inhalt.Rat = Steine_von(w->Rat);
        if (w) Inhalt.Linie = w->Warum.Zellen;
        const Waswaere::Antwort a = m_waswaere.Bewerten(r, w, m_tysk);
        Inhalt.Waswaere = a.Zug;
        lbl_Waswaere->setText(a.Satz);
    }
    Bild->Zeigen(std::move(Inhalt));
}

void frm_Rueckblick::Texte_zeigen() {
    // Copies the language once for the whole refresh.
    const Sprache Tysk = m_tysk;
    Spiele_auflisten();
    Knoepfe_beschriften();
    lbl_Bedienung->setText(Q(Rueckblicktext::Bedienung(Tysk)));
    lbl_Legende->setText(Q(Rueckblickfenstertext::Legende(Tysk)));
    Bild_zeigen();

    const Rueckblicklage L = Lage();
    lbl_Runde->setText(Rundentext(L, m_gezeigt, false));
    lbl_Zusammenfassung->setText(Zusammenfassung(L));
    // A reader reads a dialog's labels as it opens, and their colons as words: the turn as it
    // is said (so it is heard once as the window opens), the summary's first line, and nothing
    // of the legend and the keys, which the graph and H say.
    const QString Erste = lbl_Zusammenfassung->text().section('\n', 0, 0);
    for (const auto& [l, Name] : {std::pair{lbl_Runde, Satz()},
                                  std::pair{lbl_Zusammenfassung,
                                            Erste.isEmpty() ? QStringLiteral(" ") : Erste},
                                  std::pair{lbl_Legende, QStringLiteral(" ")},
                                  std::pair{lbl_Bedienung, QStringLiteral(" ")}}) {
        // A colon followed by a space becomes a comma, so "Zug 3: gut" is read as "Zug 3, gut".
        const QString Gesagt = QString(Name).replace(QStringLiteral(": "), ", ");
        // The name is set only when it changes, because Qt tells a reader of every name set.
        if (l->accessibleName() != Gesagt) l->setAccessibleName(Gesagt);
    }
    Graph->Zeigen(Rueckblickgraph::Punkte_von(m_wertungen), m_gezeigt, Wende(m_wertungen));
    const int Bewertet = static_cast<int>(std::count_if(
        m_wertungen.begin(), m_wertungen.end(), [](const auto& w) { return w.has_value(); }));
    // With 10 turns and 4 valued, the bar reads 4 of 10. The minimum of 1 keeps the range
    // non-empty when there are no turns, and the bar shows only while the analysis runs.
    pgb_Bewertung->setRange(0, std::max<int>(1, static_cast<int>(m_wertungen.size())));
    pgb_Bewertung->setValue(Bewertet);
    pgb_Bewertung->setVisible(Bewertet_gerade());
}

// Passes true to Rundentext for the spoken form, where the label itself uses false.
QString frm_Rueckblick::Satz() const {
    return Rundentext(Lage(), m_gezeigt, true);
}
