// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/tipp.h"

#include <QMetaObject>
#include <QToolTip>
#include <QWidget>

#include "engine/einschaetzung.h"
#include "texts/hilfetexte.h"
#include "ui/canvas/utf8.h"
#include "ui/main/brettauflage.h"
#include "ui/main/tastatur.h"

namespace {

bool Gleiche_Stellung(const Spielzustand& a, const Spielzustand& b) {
    return a.Feld_Spieler == b.Feld_Spieler && a.Feld_Wuerfel == b.Feld_Wuerfel &&
           a.Spieler == b.Spieler && a.Zweiter_Zug == b.Zweiter_Zug &&
           a.Zug1_Zeile == b.Zug1_Zeile && a.Zug1_Spalte == b.Zug1_Spalte;
}

}  // namespace

Tipp::Tipp(const Spielzustand& Zustand, const Sprache& Tysk, QWidget& Brett, Brettauflage& Auflage,
           Tastaturbedienung& Tastatur)
    : m_zustand(Zustand), m_tysk(Tysk), m_brett(Brett), m_auflage(Auflage), m_tastatur(Tastatur) {}

Tipp::~Tipp() {
    // All are told to stop at once; their destructors then wait, one simulated game each.
    m_faden.request_stop();
    for (auto& [Faden, Fertig] : m_auslaufend) Faden.request_stop();
}

void Tipp::Fragen() {
    Verwerfen();
    if (!m_zustand.Spieler) {
        Text_zeigen(Q(Hilfetext::Kein_Tipp(m_tysk)), false);
        if (Bei_Ansage) Bei_Ansage(m_text);
        return;
    }
    const std::uint64_t Nummer = m_nummer;
    m_rechnet = true;
    m_brett.setCursor(Qt::BusyCursor);
    std::erase_if(m_auslaufend, [](const auto& a) { return a.second->load(); });
    if (m_faden.joinable()) m_auslaufend.emplace_back(std::move(m_faden), std::move(m_fertig));
    m_fertig = std::make_shared<std::atomic<bool>>(false);
    // The thread works on its own copy; the board may change meanwhile.
    m_faden = std::jthread([this, Nummer, Gefragt = m_zustand, Einstellungen = Einstellungen,
                            Fertig = m_fertig](std::stop_token Halt) {
        const Rat r = Berater_fragen(Gefragt, Einstellungen, Halt);
        if (!Halt.stop_requested())
            QMetaObject::invokeMethod(
                this, [this, Nummer, Gefragt, r] { Antworten(Nummer, Gefragt, r); },
                Qt::QueuedConnection);
        *Fertig = true;
    });
}

void Tipp::Abbrechen() {
    if (!m_rechnet) return;
    // Only asked to stop: the window does not wait for it.
    m_faden.request_stop();
    ++m_nummer;
    m_rechnet = false;
    m_brett.unsetCursor();
}

void Tipp::Verwerfen() {
    Abbrechen();
    ++m_nummer;
    m_rat = {};
    m_auflage.Marken_setzen({});
    Text_zeigen({}, true);
}

void Tipp::Antworten(std::uint64_t Nummer, const Spielzustand& Gefragt, const Rat& r) {
    if (Nummer == m_nummer) {
        m_rechnet = false;
        m_brett.unsetCursor();
        if (r.Gueltig && Gleiche_Stellung(Gefragt, m_zustand)) {
            m_rat = r;
            std::vector<Zelle> Felder{r.Vorschlag.Erster};
            if (r.Vorschlag.Zweiter) Felder.push_back(*r.Vorschlag.Zweiter);
            m_auflage.Marken_setzen(Felder);
            QString Wo;
            for (const Zelle& z : Felder) {
                if (!Wo.isEmpty()) Wo += Q(Hilfetext::Dann(m_tysk));
                Wo += Q(Hilfetext::Feld(m_tysk)).arg(z.Zeile).arg(z.Spalte);
            }
            // The keyboard player finds the advice under the cursor. While the board has the
            // focus, a reader says the cursor's new cell by itself; the hint then says "here"
            // for it rather than naming the cell a second time.
            m_tastatur.Schreibmarke_setzen(r.Vorschlag.Erster);
            Text_zeigen(Q(Hilfetext::Tipp(m_tysk))
                            .arg(Wo)
                            .arg(Prozentzahl(r.Gewinn))
                            .arg(Prozentzahl(r.Remis)),
                        true);
            QString Gesagt;
            if (m_brett.hasFocus()) {
                const QString Dann = r.Vorschlag.Zweiter ? Q(Hilfetext::Dann(m_tysk)) +
                                                               Q(Hilfetext::Feld(m_tysk))
                                                                   .arg(r.Vorschlag.Zweiter->Zeile)
                                                                   .arg(r.Vorschlag.Zweiter->Spalte)
                                                         : QString();
                Gesagt = Q(Hilfetext::Tipp_hier(m_tysk)).arg(Dann);
            } else {
                Gesagt = Q(Hilfetext::Tipp_gesagt(m_tysk)).arg(Wo);
            }
            if (Bei_Ansage) Bei_Ansage(Gesagt.arg(Prozentzahl(r.Gewinn)).arg(Prozentzahl(r.Remis)));
        }
    }
    if (Bei_Antwort) Bei_Antwort();
}

void Tipp::Text_zeigen(const QString& Text, bool bleibend) {
    // A tooltip over the board: the designed status lines keep their texts.
    if (QToolTip::isVisible() && !m_text.isEmpty() && QToolTip::text() == m_text)
        QToolTip::hideText();
    m_text = Text;
    m_brett.setToolTip(bleibend ? Text : QString());
    m_tastatur.Tipptext_setzen(Text);
    if (Text.isEmpty()) return;
    // At the board's top left, over the rows that fill last: clear of the status lines below
    // the board and, but in a crowded game, of the marks.
    QToolTip::showText(m_brett.mapToGlobal(QPoint(0, 0)), Text, &m_brett);
}
