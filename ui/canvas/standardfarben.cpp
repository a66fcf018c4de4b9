// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/canvas/standardfarben.h"

// Builds a palette from the fixed standard colours: the constructor derives the window and shading
// roles from the face grey, then the button text, selection, tooltip, placeholder and
// disabled-text roles are set one by one.
QPalette Standardpalette() {
    QPalette p(Standardfarbe::Text, Standardfarbe::Flaeche, Standardfarbe::Flaeche.lighter(120),
               Standardfarbe::Flaeche.darker(160), Standardfarbe::Flaeche.darker(120),
               Standardfarbe::Text, Standardfarbe::Eingabe);
    p.setColor(QPalette::ButtonText, Standardfarbe::Text);
    p.setColor(QPalette::Highlight, Standardfarbe::Auswahl);
    p.setColor(QPalette::HighlightedText, Standardfarbe::Eingabe);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Standardfarbe::Text);
    p.setColor(QPalette::PlaceholderText, Standardfarbe::Grau_Text);
    // Only these three text roles turn grey when disabled; every other disabled role keeps what
    // the constructor gave it.
    for (auto Rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, Rolle, Standardfarbe::Grau_Text);
    return p;
}
