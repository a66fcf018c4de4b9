// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/wertetafel.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

constexpr char Marke[8] = {'V', 'A', 'R', 'N', 'T', 'A', 'F', 'L'};
constexpr std::uint32_t Format = 1;

struct Fensterplan {
    std::array<std::uint8_t, 5> Zellen{};  // bits of the cells, the fifth unused for a four
    int Laenge = 0;
    std::uint32_t Anfang = 0;  // first entry of the window's group
};

template <int n>
void Gruppen_anlegen(std::vector<Fensterplan>& Plan, std::uint32_t& Naechster) {
    constexpr std::uint32_t Groesse = [] {
        std::uint32_t g = 1;
        for (int i = 0; i < n; ++i) g *= Zellarten;
        return g;
    }();
    // Groups by direction and first row, numbered as they first come up.
    std::array<std::array<int, 10>, 4> Gruppe{};
    for (auto& r : Gruppe) r.fill(-1);
    std::array<std::array<std::uint32_t, 10>, 4> Anfang{};
    for (const Fenster& f : Fenster_in_Suchfolge<n>) {
        const auto d = bitbrett_detail::Richtung_von(f);
        const auto z = static_cast<std::size_t>(f.Zeile1);
        if (Gruppe[d][z] < 0) {
            Gruppe[d][z] = 1;
            Anfang[d][z] = Naechster;
            Naechster += Groesse;
        }
        Fensterplan p;
        p.Laenge = n;
        p.Anfang = Anfang[d][z];
        int k = 0;
        for (Bitbrett b = f.Maske; b != 0; b &= b - 1)
            p.Zellen[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(Niedrigstes_Bit(b));
        Plan.push_back(p);
    }
}

struct Bauplan {
    std::vector<Fensterplan> Fenster;
    std::uint32_t Eintraege = 0;  // without the constants
};

const Bauplan& Plan() {
    static const Bauplan p = [] {
        Bauplan b;
        Gruppen_anlegen<Rote_Reihe>(b.Fenster, b.Eintraege);
        Gruppen_anlegen<Blaue_Reihe>(b.Fenster, b.Eintraege);
        return b;
    }();
    return p;
}

void Setzen_je_Bit(Bitbrett b, std::uint8_t Art, std::array<std::uint8_t, Bitzahl>& Zelle) {
    for (; b != 0; b &= b - 1) Zelle[static_cast<std::size_t>(Niedrigstes_Bit(b))] = Art;
}

}  // namespace

std::size_t Wertetafel::Eintraege() {
    return Plan().Eintraege + 1;
}

Wertetafel::Wertetafel() : m_werte(2 * Eintraege(), 0.0F) {}

void Wertetafel::Merkmale_lesen(Bitbrett Rot, Bitbrett Blau, Merkmale& m) {
    const Bitbrett Belegt = Rot | Blau;
    const Bitbrett Offen = Setzbar(Belegt);
    const Bitbrett Darueber = (Offen >> 10) & Ganzes_Brett & ~Belegt;
    std::array<std::uint8_t, Bitzahl> Zelle{};
    Setzen_je_Bit(Darueber, 1, Zelle);
    Setzen_je_Bit(Offen, 2, Zelle);
    Setzen_je_Bit(Rot, 3, Zelle);
    Setzen_je_Bit(Blau, 4, Zelle);
    const auto& F = Plan().Fenster;
    for (std::size_t i = 0; i < F.size(); ++i) {
        const Fensterplan& p = F[i];
        std::uint32_t k = 0;
        for (int j = p.Laenge - 1; j >= 0; --j)
            k = k * Zellarten + Zelle[p.Zellen[static_cast<std::size_t>(j)]];
        m[i] = p.Anfang + k;
    }
}

Chancen Wertetafel::Schaetzen(const Merkmale& m) const {
    const float* w = m_werte.data();
    const std::size_t Konstante = m_werte.size() - 2;
    float g = w[Konstante], v = w[Konstante + 1];
    for (std::uint32_t i : m) {
        g += w[2 * i];
        v += w[2 * i + 1];
    }
    return {g, v};
}

void Wertetafel::Lernen(const Merkmale& m, Chancen Ziel, float Schritt) {
    const Chancen Jetzt = Schaetzen(m);
    const float dg = Schritt * (Ziel.Gewinn - Jetzt.Gewinn);
    const float dv = Schritt * (Ziel.Verlust - Jetzt.Verlust);
    float* w = m_werte.data();
    const std::size_t Konstante = m_werte.size() - 2;
    w[Konstante] += dg;
    w[Konstante + 1] += dv;
    for (std::uint32_t i : m) {
        w[2 * i] += dg;
        w[2 * i + 1] += dv;
    }
}

std::uint64_t Pruefsumme_von(const unsigned char* Daten, std::size_t Laenge) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (std::size_t i = 0; i < Laenge; ++i) {
        h ^= Daten[i];
        h *= 0x100000001B3ULL;
    }
    return h;
}

std::uint64_t Wertetafel::Pruefsumme() const {
    static_assert(std::endian::native == std::endian::little,
                  "the file holds little-endian floats");
    return Pruefsumme_von(reinterpret_cast<const unsigned char*>(m_werte.data()),
                          m_werte.size() * sizeof(float));
}

namespace {
template <typename T>
T Lesen_aus(const std::vector<char>& d, std::size_t Stelle) {
    T x;
    std::memcpy(&x, d.data() + Stelle, sizeof x);
    return x;
}
template <typename T>
void Schreiben_in(std::ofstream& o, T x) {
    o.write(reinterpret_cast<const char*>(&x), sizeof x);
}
}  // namespace

std::optional<std::string> Wertetafel::Laden(const std::filesystem::path& Datei) {
    std::ifstream i(Datei, std::ios::binary);
    if (!i) return "cannot open " + Datei.string();
    const std::vector<char> d{std::istreambuf_iterator<char>(i), std::istreambuf_iterator<char>()};
    const std::size_t Zahl = m_werte.size();
    const std::size_t Soll = Kopfgroesse + Zahl * sizeof(float);
    if (d.size() != Soll)
        return Datei.string() + " holds " + std::to_string(d.size()) + " bytes, not " +
               std::to_string(Soll);
    if (std::memcmp(d.data(), Marke, sizeof Marke) != 0 ||
        Lesen_aus<std::uint32_t>(d, 8) != Format || Lesen_aus<std::uint32_t>(d, 12) != Zahl)
        return Datei.string() + " is not a value table of this format";
    const auto* Werte = reinterpret_cast<const unsigned char*>(d.data() + Kopfgroesse);
    if (Pruefsumme_von(Werte, Zahl * sizeof(float)) != Lesen_aus<std::uint64_t>(d, 16))
        return Datei.string() + " is damaged (checksum)";
    std::vector<float> w(Zahl);
    std::memcpy(w.data(), Werte, Zahl * sizeof(float));
    m_werte = std::move(w);
    return std::nullopt;
}

bool Wertetafel::Speichern(const std::filesystem::path& Datei) const {
    std::ofstream o(Datei, std::ios::binary | std::ios::trunc);
    o.write(Marke, sizeof Marke);
    Schreiben_in(o, Format);
    Schreiben_in(o, static_cast<std::uint32_t>(m_werte.size()));
    Schreiben_in(o, Pruefsumme());
    o.write(reinterpret_cast<const char*>(m_werte.data()),
            static_cast<std::streamsize>(m_werte.size() * sizeof(float)));
    return static_cast<bool>(o);
}
