#include "ui/main/symbol.h"

#include <array>
#include <string_view>

namespace {

// Each column from the bottom up: 'S' black, 'R' red.
constexpr std::array<std::string_view, 5> Saeulen = {"SSSR", "RRS", "SSR", "R", "RSSS"};
constexpr std::array<int, 5> Links = {2, 8, 14, 20, 26};
constexpr std::array<int, 4> Oben = {28, 23, 18, 13};  // lowest level first
constexpr int Punkt = 4;

}  // namespace

QImage Varnel_Symbol() {
    QImage Bild(32, 32, QImage::Format_RGB32);
    Bild.fill(Qt::white);
    for (std::size_t s = 0; s < Saeulen.size(); ++s) {
        for (std::size_t h = 0; h < Saeulen[s].size(); ++h) {
            const QRgb Farbe = Saeulen[s][h] == 'R' ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
            for (int dy = 0; dy < Punkt; ++dy) {
                for (int dx = 0; dx < Punkt; ++dx) {
                    const bool Ecke = (dx == 0 || dx == Punkt - 1) && (dy == 0 || dy == Punkt - 1);
                    if (!Ecke) Bild.setPixel(Links[s] + dx, Oben[h] + dy, Farbe);
                }
            }
        }
    }
    return Bild;
}
