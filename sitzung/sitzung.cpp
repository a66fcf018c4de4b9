// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/sitzung.h"

#include <utility>

namespace {
Datenablage Ablage_fuer(std::filesystem::path Ordner, const Ordnersperre* Sperre) {
    if (Sperre != nullptr) return Datenablage(std::move(Ordner), *Sperre);
    return Datenablage(std::move(Ordner));
}
}  // namespace

Sitzung::Sitzung(Spielanzeige& Anzeige, std::unique_ptr<Zufallsquelle> Zufall,
                 std::filesystem::path Ordner, const Ordnersperre* Sperre)
    : m_ablage(Ablage_fuer(std::move(Ordner), Sperre)),
      // The random source is seeded once, here; the dice table is a constant.
      m_zufall(Zufall ? std::move(Zufall) : std::make_unique<Uhr_Zufall>()),
      m_laden(m_ablage.Datei_laden(m_daten)),
      m_spiel(m_zustand, m_buch, Anzeige, *m_zufall) {
    m_buch.Nach_dem_Sichern = [this](const Schreibergebnis& Ergebnis) { Geschrieben(Ergebnis); };
    m_spiel.Verlauf_fuehren(&m_verlauf);
}

void Sitzung::Geschrieben(const Schreibergebnis& Ergebnis) {
    if (Ergebnis || m_ablage.Spielerdatei_gesperrt() != 0) {
        m_gemeldeter_fehler = 0;
        return;
    }
    if (Ergebnis.Fehlernummer == m_gemeldeter_fehler || m_beendet) return;
    m_gemeldeter_fehler = Ergebnis.Fehlernummer;
    if (Schreibfehler_melden) Schreibfehler_melden(Ergebnis);
}

void Sitzung::Einsatz_sichern() {
    if (m_beendet || m_spiel.Einsatz_steht()) return;
    Geschrieben(m_ablage.Datei_schreiben(m_daten, Spielerdatei));
}

std::optional<Schreibergebnis> Sitzung::Stand_sichern() {
    if (m_beendet) return std::nullopt;
    // The write that a game's end makes, outside the told-once rule: each save is answered.
    Schreibergebnis Ergebnis;
    auto Bisher = std::exchange(m_buch.Nach_dem_Sichern,
                                [&Ergebnis](const Schreibergebnis& e) { Ergebnis = e; });
    m_spiel.Stand_sichern();
    m_buch.Nach_dem_Sichern = std::move(Bisher);
    if (!Ergebnis && m_ablage.Spielerdatei_gesperrt() == 0) return Ergebnis;
    return std::nullopt;
}

Schreibergebnis Sitzung::Beenden() {
    m_beendet = true;
    // Ending in the middle of a game's end must not lose its stake.
    m_spiel.Offenen_Einsatz_abrechnen();
    return m_ablage.Datei_schreiben(m_daten, Spielerdatei);
}
