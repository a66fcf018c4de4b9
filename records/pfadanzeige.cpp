// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/pfadanzeige.h"

std::filesystem::path Voller_Pfad(const std::filesystem::path& Pfad) {
    std::error_code Fehler;
    const std::filesystem::path Absolut = std::filesystem::absolute(Pfad, Fehler);
    return (Fehler ? Pfad : Absolut).lexically_normal();
}

namespace {

// The length of the UTF-8 sequence at the start of s and its code point, or 0 when it is none
// (a stray byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t Zeichen_lesen(std::string_view s, char32_t& Zeichen) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    std::size_t n = 0;
    char32_t Kleinstes = 0;
    if (c < 0x80) {
        Zeichen = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        n = 2;
        Zeichen = c & 0x1F;
        Kleinstes = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        Zeichen = c & 0x0F;
        Kleinstes = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        Zeichen = c & 0x07;
        Kleinstes = 0x10000;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        Zeichen = (Zeichen << 6) | (b(i) & 0x3F);
    }
    if (Zeichen < Kleinstes || Zeichen > 0x10FFFF || (Zeichen >= 0xD800 && Zeichen <= 0xDFFF))
        return 0;
    return n;
}

// Characters that would break the line or turn the text around it.
bool Unsichtbar(char32_t z) {
    return z < 0x20 || (z >= 0x7F && z <= 0x9F) || z == 0x200E || z == 0x200F ||
           (z >= 0x2028 && z <= 0x202E) || (z >= 0x2066 && z <= 0x2069) || z == 0xFEFF;
}

}  // namespace

std::string Sichtbar(std::string_view Bytes) {
    static constexpr char Ziffern[] = "0123456789ABCDEF";
    std::string Text;
    while (!Bytes.empty()) {
        char32_t z = 0;
        const std::size_t n = Zeichen_lesen(Bytes, z);
        if (n == 0 || (n == 1 && z < 0x20) || z == 0x7F) {
            const auto c = static_cast<unsigned char>(Bytes[0]);
            Text += "\\x";
            Text += Ziffern[c >> 4];
            Text += Ziffern[c & 0xF];
            Bytes.remove_prefix(1);
            continue;
        }
        if (z == '\\') {
            Text += "\\\\";
        } else if (Unsichtbar(z)) {
            Text += "\\u";
            for (int Stelle = 12; Stelle >= 0; Stelle -= 4) Text += Ziffern[(z >> Stelle) & 0xF];
        } else {
            Text.append(Bytes.substr(0, n));
        }
        Bytes.remove_prefix(n);
    }
    return Text;
}
