// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Test helpers: a display that records every call, a fixed list of random draws, and boards
// written as nine strings.

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/spielanzeige.h"
#include "engine/spielzustand.h"
#include "engine/wuerfel.h"
#include "sitzung/worte.h"
#include "texts/sprache.h"

// Logs each display call as text, e.g. "Stein_zeichnen(9,5,2)" or "Meldung_setzen(Play dice)":
// what the engine reports in the words the window would choose in the language Tysk.
class Protokollanzeige : public Spielanzeige {
public:
    std::vector<std::string> Aufrufe;
    Sprache Tysk = Sprache::Deutsch;
    std::function<void()> Bei_Ereignissen;  // what pending events do, if anything
    std::function<void()> Bei_Statistik;    // what happens while the statistics window is open

    void Stein_zeichnen(int z, int s, int b) override { Log("Stein_zeichnen", z, s, b); }
    void Stein_entfernen(int z, int s) override { Log("Stein_entfernen", z, s); }
    void Reihe_zeichnen(int z1, int s1, int z2, int s2) override {
        Log("Reihe_zeichnen", z1, s1, z2, s2);
    }
    void Wurf_zeigen(const Dreier& r, const Dreier& w) override {
        Log("Wurf_zeigen", r(1), r(2), r(3), w(1), w(2), w(3));
    }
    void Meldung_setzen(Statusmeldung m) override { Text("Meldung_setzen", Worte(m, Tysk)); }
    void Zug_setzen(Zugmeldung m) override { Text("Zug_setzen", Worte(m, Tysk)); }
    void Geldmenue_freigeben(bool w) override { Log("Geldmenue_freigeben", w); }
    void Statistik_zeigen() override {
        Aufrufe.push_back("Statistik_zeigen()");
        if (Bei_Statistik) Bei_Statistik();
    }
    void Geld_zeigen(bool modal) override { Log("Geld_zeigen", modal); }
    void Geld_Meldung_setzen(Geldmeldung m) override {
        Text("Geld_Meldung_setzen", Worte(m, Tysk));
    }
    void Kredit_anzeigen(std::int32_t w) override { Log("Kredit_anzeigen", w); }
    void Spielfeld_leeren() override { Aufrufe.push_back("Spielfeld_leeren()"); }
    void Ereignisse_abarbeiten() override {
        Aufrufe.push_back("Ereignisse_abarbeiten()");
        if (Bei_Ereignissen) Bei_Ereignissen();
    }

    // The calls whose text starts with the given name.
    std::vector<std::string> Nur(std::string_view Name) const {
        std::vector<std::string> r;
        for (const auto& a : Aufrufe)
            if (a.starts_with(std::string(Name) + "(")) r.push_back(a);
        return r;
    }

private:
    template <typename... T>
    void Log(const char* Name, T... Werte) {
        std::string s = std::string(Name) + "(";
        bool erst = true;
        ((s += (erst ? "" : ","), s += std::to_string(Werte), erst = false), ...);
        Aufrufe.push_back(s + ")");
    }
    void Text(const char* Name, std::string_view t) {
        Aufrufe.push_back(std::string(Name) + "(" + std::string(t) + ")");
    }
};

// Hands out the given draws in order; running out is a test error.
class Feste_Ziehungen : public Zufallsquelle {
public:
    Feste_Ziehungen(std::initializer_list<double> z = {}) : m_werte(z) {}
    void Anhaengen(std::initializer_list<double> z) { m_werte.insert(m_werte.end(), z); }
    double Ziehen() override {
        if (m_pos >= m_werte.size()) throw std::runtime_error("no draws left");
        return m_werte[m_pos++];
    }
    std::size_t Verbraucht() const { return m_pos; }
    std::size_t Uebrig() const { return m_werte.size() - m_pos; }

private:
    std::vector<double> m_werte;
    std::size_t m_pos = 0;
};

// Draws that make Wuerfel_werfen produce exactly this throw: (die, number) for each place, with
// three different dice.
inline std::vector<double> Ziehungen_fuer(std::array<std::pair<int, int>, 3> Wurf) {
    auto Seite_von = [](int Wuerfel, int Zahl) {
        for (int s = 1; s <= 6; ++s)
            if (Wuerfel_Zahl(Wuerfel, s) == Zahl) return s;
        throw std::invalid_argument("number not on that die");
    };
    auto Mitte = [](int Index, int Anzahl) { return (Index - 0.5) / Anzahl; };
    return {Mitte(Wurf[0].first, 3), Mitte(Wurf[1].first, 3),
            Mitte(Seite_von(Wurf[0].first, Wurf[0].second), 6),
            Mitte(Seite_von(Wurf[1].first, Wurf[1].second), 6),
            Mitte(Seite_von(Wurf[2].first, Wurf[2].second), 6)};
}

// A board from nine rows, top row first: 'R' red (player), 'B' blue (dice), '.' empty.
inline Spielzustand Brett(const std::array<std::string_view, 9>& Zeilen) {
    Spielzustand z;
    for (int r = 1; r <= 9; ++r) {
        const std::string_view zeile = Zeilen[static_cast<std::size_t>(r - 1)];
        if (zeile.size() != 9) throw std::invalid_argument("a row needs nine cells");
        for (int s = 1; s <= 9; ++s) {
            const char c = zeile[static_cast<std::size_t>(s - 1)];
            if (c == 'R')
                z.Feld_Spieler.setzen(r, s);
            else if (c == 'B')
                z.Feld_Wuerfel.setzen(r, s);
            else if (c != '.')
                throw std::invalid_argument("unknown cell");
        }
    }
    return z;
}

// The board as nine strings again, for readable failure messages.
inline std::vector<std::string> Als_Text(const Spielzustand& z) {
    std::vector<std::string> r;
    for (int zeile = 1; zeile <= 9; ++zeile) {
        std::string s;
        for (int sp = 1; sp <= 9; ++sp)
            s += z.Feld_Spieler(zeile, sp) ? 'R' : z.Feld_Wuerfel(zeile, sp) ? 'B' : '.';
        r.push_back(s);
    }
    return r;
}
