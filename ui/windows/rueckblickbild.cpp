// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/rueckblickbild.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/canvas/standardfarben.h"
#include "ui/windows/tippmarken.h"

Rueckblickbild::Rueckblickbild(QWidget* Eltern) : QWidget(Eltern) {
    setFocusPolicy(Qt::StrongFocus);
}

void Rueckblickbild::Zeigen(Inhalt i) {
    m_inhalt = std::move(i);
    update();
}

void Rueckblickbild::paintEvent(QPaintEvent*) {
    QPainter Maler(this);
    // In device pixels, as the main board's overlay draws: edges on whole pixels at any scale.
    const double dpr = devicePixelRatioF();
    Maler.scale(1 / dpr, 1 / dpr);
    const double Seite = std::min(width(), height()) * dpr;
    const double z = Seite / Brettgroesse;
    auto Pixel = [dpr](double Einheiten) { return std::max(1.0, std::round(Einheiten * dpr)); };
    auto Feld = [z](int Zeile, int Spalte) {
        return QRectF((Spalte - 1) * z, (Zeile - 1) * z, z, z);
    };

    Maler.fillRect(QRectF(0, 0, Seite, Seite), Standardfarbe::Flaeche);
    Maler.setPen(QPen(Standardfarbe::Text, Pixel(1)));
    for (int i = 1; i < Brettgroesse; ++i) {
        Maler.drawLine(QPointF(i * z, 0), QPointF(i * z, Seite));
        Maler.drawLine(QPointF(0, i * z), QPointF(Seite, i * z));
    }
    Maler.setPen(QPen(Standardfarbe::Text, Pixel(3)));
    Maler.drawRect(QRectF(Pixel(1), Pixel(1), Seite - Pixel(3), Seite - Pixel(3)));

    Maler.setRenderHint(QPainter::Antialiasing);
    const double Radius = z * 180 / 500;
    auto Stein = [&](int Zeile, int Spalte, const QColor& Farbe) {
        Maler.setPen(QPen(Standardfarbe::Text, Pixel(1)));
        Maler.setBrush(Farbe);
        Maler.drawEllipse(Feld(Zeile, Spalte).center(), Radius, Radius);
    };
    for (int Zeile = 1; Zeile <= Brettgroesse; ++Zeile)
        for (int Spalte = 1; Spalte <= Brettgroesse; ++Spalte) {
            if (m_inhalt.Rot(Zeile, Spalte)) Stein(Zeile, Spalte, QColor(255, 0, 0));
            if (m_inhalt.Blau(Zeile, Spalte)) Stein(Zeile, Spalte, QColor(0, 0, 255));
            if (m_inhalt.Wurfsteine(Zeile, Spalte)) {
                Maler.setPen(Qt::NoPen);
                Maler.setBrush(Wurfmarke);
                Maler.drawEllipse(Feld(Zeile, Spalte).center(), Radius / 3, Radius / 3);
            }
        }
    QFont Schrift = font();
    Schrift.setPixelSize(std::max(1, static_cast<int>(z * 0.45)));
    Schrift.setBold(true);
    for (std::size_t i = 0; i < m_inhalt.Gespielt.size(); ++i) {
        const Zelle& f = m_inhalt.Gespielt[i];
        Stein(f.Zeile, f.Spalte, QColor(255, 0, 0));
        Maler.setPen(QColor(255, 255, 255));
        Maler.setFont(Schrift);
        Maler.drawText(Feld(f.Zeile, f.Spalte), Qt::AlignCenter, QString::number(i + 1));
    }
    for (std::size_t i = 0; i < m_inhalt.Rat.size(); ++i) {
        const Zelle& f = m_inhalt.Rat[i];
        // On a stone of the player's the stone's own number stands; the ring alone says the
        // advisor set there too.
        const bool Belegt = std::find(m_inhalt.Gespielt.begin(), m_inhalt.Gespielt.end(), f) !=
                            m_inhalt.Gespielt.end();
        Tippmarke_zeichnen(Maler, Feld(f.Zeile, f.Spalte), Pixel(3),
                           m_inhalt.Rat.size() > 1 && !Belegt ? static_cast<int>(i) + 1 : 0);
    }

    if (hasFocus()) {
        // Where the keys go, as a standard control shows it.
        Maler.setRenderHint(QPainter::Antialiasing, false);
        Maler.setPen(QPen(Standardfarbe::Text, Pixel(1), Qt::DotLine));
        Maler.setBrush(Qt::NoBrush);
        Maler.drawRect(QRectF(Pixel(4), Pixel(4), Seite - Pixel(9), Seite - Pixel(9)));
    }
}
