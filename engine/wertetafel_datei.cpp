// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/wertetafel.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

// The value table's file, laid out as wertetafel.h has it (at Kopfgroesse).

namespace {
// The file's first eight bytes, compared byte for byte on loading.
constexpr char Marke[8] = {'V', 'A', 'R', 'N', 'T', 'A', 'F', 'L'};
// Written on every save; Laden also takes format 2, which lacks the hint's two curves.
constexpr std::uint32_t Format = 3;
}  // namespace

// 64-bit FNV-1a: start from its offset basis, then for each byte xor it in and multiply by the FNV
// prime.
std::uint64_t Pruefsumme_von(const unsigned char* Daten, std::size_t Laenge) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (std::size_t i = 0; i < Laenge; ++i) {
        h ^= Daten[i];
        h *= 0x100000001B3ULL;
    }
    return h;
}

// The entries, then each curve's x and then its y, in the order the file holds them and Laden
// reads them back.
std::vector<float> Wertetafel::Alle_Zahlen() const {
    std::vector<float> a = m_werte;
    for (const Eichkurve* k :
         {&Gewinn_eichung, &Verlust_eichung, &Tipp_gewinn_eichung, &Tipp_verlust_eichung}) {
        a.insert(a.end(), k->x.begin(), k->x.end());
        a.insert(a.end(), k->y.begin(), k->y.end());
    }
    return a;
}

std::uint64_t Wertetafel::Pruefsumme() const {
    // The bytes in memory match those written to the file only on a little-endian machine, so the
    // checksum matches only there.
    static_assert(std::endian::native == std::endian::little,
                  "the file holds little-endian floats");
    const std::vector<float> a = Alle_Zahlen();
    return Pruefsumme_von(reinterpret_cast<const unsigned char*>(a.data()),
                          a.size() * sizeof(float));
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
    // A file too short for the header reads as format 0 and then fails the size check. Format 2
    // carries 2 curves, 40 floats after the entries; any other format carries 4 curves, 80 floats.
    const std::uint32_t Fassung = d.size() >= Kopfgroesse ? Lesen_aus<std::uint32_t>(d, 8) : 0;
    const std::size_t Kurven = Fassung == 2 ? 2 : 4;
    const std::size_t Zahl = m_werte.size() + Kurven * 2 * Eichkurve::Punkte;
    const std::size_t Soll = Kopfgroesse + Zahl * sizeof(float);
    // The size is checked first, so the reads at offsets 12 and 16 below stay inside d.
    if (d.size() != Soll)
        return Datei.string() + " holds " + std::to_string(d.size()) + " bytes, not " +
               std::to_string(Soll);
    if (std::memcmp(d.data(), Marke, sizeof Marke) != 0 || (Fassung != 2 && Fassung != Format) ||
        Lesen_aus<std::uint32_t>(d, 12) != Zahl)
        return Datei.string() + " is not a value table of this format";
    const auto* Werte = reinterpret_cast<const unsigned char*>(d.data() + Kopfgroesse);
    if (Pruefsumme_von(Werte, Zahl * sizeof(float)) != Lesen_aus<std::uint64_t>(d, 16))
        return Datei.string() + " is damaged (checksum)";
    // Everything is read into locals and checked first; m_werte and the curves change only once
    // all checks pass, so a refused file leaves the table as it was.
    std::vector<float> w(Zahl);
    std::memcpy(w.data(), Werte, Zahl * sizeof(float));
    std::array<Eichkurve, 4> k;
    auto p = w.begin() + static_cast<std::ptrdiff_t>(m_werte.size());
    for (std::size_t n = 0; n < Kurven; ++n) {
        Eichkurve& e = k[n];
        for (float* z : {e.x.data(), e.y.data()}) {
            std::copy(p, p + Eichkurve::Punkte, z);
            p += Eichkurve::Punkte;
        }
        if (!std::is_sorted(e.x.begin(), e.x.end()) || !std::is_sorted(e.y.begin(), e.y.end()))
            return Datei.string() + " holds a curve that does not rise";
    }
    // Cuts the curves' floats off the end; for format 2 the hint's curves in k stay the diagonal.
    w.resize(m_werte.size());
    m_werte = std::move(w);
    Gewinn_eichung = k[0];
    Verlust_eichung = k[1];
    Tipp_gewinn_eichung = k[2];
    Tipp_verlust_eichung = k[3];
    return std::nullopt;
}

bool Wertetafel::Speichern(const std::filesystem::path& Datei) const {
    const std::vector<float> a = Alle_Zahlen();
    std::ofstream o(Datei, std::ios::binary | std::ios::trunc);
    o.write(Marke, sizeof Marke);
    Schreiben_in(o, Format);
    Schreiben_in(o, static_cast<std::uint32_t>(a.size()));
    Schreiben_in(o, Pruefsumme());
    o.write(reinterpret_cast<const char*>(a.data()),
            static_cast<std::streamsize>(a.size() * sizeof(float)));
    // False when the file could not be opened or any write failed.
    return static_cast<bool>(o);
}
