// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/brettauflage.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

// Keeps a transparent child the size of the board that takes no mouse presses, and paints over the
// board the cursor frame and the hint's marks in device pixels. The event filter keeps it sized to
// the board. The two setters store a value and repaint only when it changed. Painting maps each
// cell through Zelle_in_Pixeln, and returns at once when nothing is set.
Brettauflage::Brettauflage(QWidget& Brett) : QWidget(&Brett) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(Brett.rect());
    Brett.installEventFilter(this);
}

bool Brettauflage::eventFilter(QObject* Objekt, QEvent* Ereignis) {
    if (Objekt == parent() && Ereignis->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // False lets the board handle its own resize too; the overlay only copies the new size.
    return false;
}

void Brettauflage::Schreibmarke_setzen(std::optional<Zelle> Feld) {
    if (Feld == m_schreibmarke) return;
    m_schreibmarke = Feld;
    update();
}

void Brettauflage::Marken_setzen(std::vector<Zelle> Felder) {
    if (Felder == m_marken) return;
    m_marken = std::move(Felder);
    update();
}

QRect Brettauflage::Zelle_in_Pixeln(Zelle Feld) const {
    const double dpr = devicePixelRatioF();
    const double b = width() * dpr / Brettgroesse, h = height() * dpr / Brettgroesse;
    // Cells count from 1. A cell's right edge and the next cell's left edge are both lround(Spalte
    // * b), so neighbouring cells share their edge with no gap or overlap even when b is
    // fractional.
    const int x0 = static_cast<int>(std::lround((Feld.Spalte - 1) * b));
    const int x1 = static_cast<int>(std::lround(Feld.Spalte * b));
    const int y0 = static_cast<int>(std::lround((Feld.Zeile - 1) * h));
    const int y1 = static_cast<int>(std::lround(Feld.Zeile * h));
    return {x0, y0, x1 - x0, y1 - y0};
}

void Brettauflage::paintEvent(QPaintEvent*) {
    if (!m_schreibmarke && m_marken.empty()) return;
    QPainter Maler(this);
    // Drawn in device pixels with widths of whole pixels: as sharp at a scale of 1.25 or 2 as at
    // 1, and never scaled from a smaller picture.
    const double dpr = devicePixelRatioF();
    Maler.scale(1 / dpr, 1 / dpr);
    auto Pixel = [dpr](double Einheiten) {
        // At a scale of 1.25, Pixel(3) = lround(3.75) = 4 and Pixel(2) = lround(2.5) = 3. The
        // floor of 1 keeps every bar visible at any scale.
        return std::max(1, static_cast<int>(std::lround(Einheiten * dpr)));
    };

    if (m_schreibmarke) {
        // A frame inside the cell, clear of the grid lines, as four solid bars.
        const QRect r =
            Zelle_in_Pixeln(*m_schreibmarke).adjusted(Pixel(3), Pixel(3), -Pixel(3), -Pixel(3));
        const int d = Pixel(2);
        const QColor& f = Auflagefarbe::Schreibmarke;
        Maler.fillRect(r.left(), r.top(), r.width(), d, f);
        Maler.fillRect(r.left(), r.bottom() - d + 1, r.width(), d, f);
        Maler.fillRect(r.left(), r.top(), d, r.height(), f);
        Maler.fillRect(r.right() - d + 1, r.top(), d, r.height(), f);
    }

    // A single mark gets 0 and no number; two marks get 1 and 2 in list order.
    for (std::size_t i = 0; i < m_marken.size(); ++i)
        Tippmarke_zeichnen(Maler, Zelle_in_Pixeln(m_marken[i]), Pixel(3),
                           m_marken.size() > 1 ? static_cast<int>(i) + 1 : 0);
}
