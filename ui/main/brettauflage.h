// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the board shows over its drawn picture without being part of it: the keyboard's cursor
// and the hint's marks. It is a transparent child of the board that takes no mouse presses, so
// the picture the game draws (and a game played by mouse alone) stays as it is, pixel for pixel.

#include <QWidget>
#include <optional>
#include <vector>

#include "engine/berater.h"
#include "ui/windows/tippmarken.h"

class Brettauflage : public QWidget {
    Q_OBJECT

public:
    explicit Brettauflage(QWidget& Brett);

    // The cell framed as the cursor; none: no frame.
    void Schreibmarke_setzen(std::optional<Zelle> Feld);
    std::optional<Zelle> Schreibmarke() const { return m_schreibmarke; }

    // The cells ringed as the hint; two are numbered in the order to set them.
    void Marken_setzen(std::vector<Zelle> Felder);
    const std::vector<Zelle>& Marken() const { return m_marken; }

    // A cell's square in device pixels, its edges on whole pixels.
    QRect Zelle_in_Pixeln(Zelle Feld) const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* Objekt, QEvent* Ereignis) override;

private:
    std::optional<Zelle> m_schreibmarke;
    std::vector<Zelle> m_marken;
};
