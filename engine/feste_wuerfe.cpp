// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/feste_wuerfe.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The face of die Wuerfel that shows Zahl; 0 when none does.
int Seite_mit(int Wuerfel, int Zahl) {
    for (int s = 1; s <= 6; ++s)
        if (Wuerfel_Zahl(Wuerfel, s) == Zahl) return s;
    return 0;
}

// The dice, in throw order, that show the numbers of w; the first order that does, as
// std::next_permutation counts them. Nothing when no three dice show them.
std::optional<std::array<int, 3>> Wuerfel_fuer(const Dreier& w) {
    std::array<int, 3> k{1, 2, 3};
    do {
        if (Seite_mit(k[0], w(1)) && Seite_mit(k[1], w(2)) && Seite_mit(k[2], w(3))) return k;
    } while (std::next_permutation(k.begin(), k.end()));
    return std::nullopt;
}

// The middle of the draw's range that Wuerfel_werfen turns into Index of Anzahl.
double Mitte(int Index, int Anzahl) {
    return (Index - 0.5) / Anzahl;
}

}  // namespace

Feste_Wuerfe::Feste_Wuerfe(const std::vector<Dreier>& Zuerst,
                           std::unique_ptr<Zufallsquelle> Danach)
    : m_danach(std::move(Danach)) {
    // Wuerfel_werfen draws the first die, the second (never equal to the first here), then the
    // face of each die in throw order.
    for (const Dreier& w : Zuerst) {
        const std::array<int, 3> k = Wuerfel_fuer(w).value();
        m_ziehungen.insert(m_ziehungen.end(),
                           {Mitte(k[0], 3), Mitte(k[1], 3), Mitte(Seite_mit(k[0], w(1)), 6),
                            Mitte(Seite_mit(k[1], w(2)), 6), Mitte(Seite_mit(k[2], w(3)), 6)});
    }
}

double Feste_Wuerfe::Ziehen() {
    if (m_gezogen < m_ziehungen.size()) return m_ziehungen[m_gezogen++];
    return m_danach->Ziehen();
}

std::unique_ptr<Zufallsquelle> Wuerfel_mit(const std::vector<Dreier>& Zuerst) {
    if (Zuerst.empty()) return std::make_unique<Uhr_Zufall>();
    return std::make_unique<Feste_Wuerfe>(Zuerst, std::make_unique<Uhr_Zufall>());
}

std::vector<Dreier> Wuerfe_lesen(std::string_view Text, std::string& Falsch) {
    std::vector<Dreier> Wuerfe;
    const auto Trenner = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == ';'; };
    while (!Text.empty()) {
        if (Trenner(Text.front())) {
            Text.remove_prefix(1);
            continue;
        }
        const std::size_t Ende = std::find_if(Text.begin(), Text.end(), Trenner) - Text.begin();
        const std::string_view Stueck = Text.substr(0, Ende);
        Text.remove_prefix(Ende);
        Dreier w;
        int n = 0;
        bool gut = true;
        for (std::size_t i = 0; i < Stueck.size() && gut; ++i) {
            const char c = Stueck[i];
            const bool Komma_erlaubt = n > 0 && n < 3 && Stueck[i - 1] != ',';
            if (c >= '1' && c <= '9' && n < 3)
                w(++n) = static_cast<std::int16_t>(c - '0');
            else
                gut = c == ',' && Komma_erlaubt;
        }
        if (!gut || n != 3 || Stueck.back() == ',' || !Wuerfel_fuer(w)) {
            Falsch = std::string(Stueck);
            return {};
        }
        Wuerfe.push_back(w);
    }
    Falsch.clear();
    return Wuerfe;
}
