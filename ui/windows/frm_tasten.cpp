// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/frm_tasten.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include "texts/beschriftungen.h"
#include "texts/tastentexte.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/windows/vorlesetext.h"

namespace {

// Removes every '&', the marker Qt puts before a text's access key, so "&Spiel" is listed as
// "Spiel".
QString Ohne_Zugriffszeichen(QString Text) {
    return Text.remove('&');
}

// Appends one Zeile for each row of a fixed key table, with the key and the effect taken in
// language s. N lets the same function take tables of any length.
template <std::size_t N>
void Anhaengen(std::vector<frm_Tasten::Zeile>& Zeilen,
               const std::array<Tastentext::Zeile, N>& Tabelle, Sprache s) {
    for (const Tastentext::Zeile& z : Tabelle) Zeilen.push_back({Q(z.Taste(s)), Q(z.Wirkung(s))});
}

}  // namespace

// Names only the sequence's first key combination. An empty sequence gives an empty name, and
// Form_Paint then treats that row as a heading. The modifiers always come in the order Ctrl, Alt,
// Shift, then the key in portable text, so Ctrl+Shift+N gives the language's Strg text, its
// Umschalt text and "N", joined by '+'.
QString Tastenname(const QKeySequence& Taste, Sprache s) {
    if (Taste.isEmpty()) return {};
    const QKeyCombination k = Taste[0];
    QStringList Teile;
    if (k.keyboardModifiers() & Qt::ControlModifier) Teile << Q(Tastentext::Strg(s));
    if (k.keyboardModifiers() & Qt::AltModifier) Teile << QStringLiteral("Alt");
    if (k.keyboardModifiers() & Qt::ShiftModifier) Teile << Q(Tastentext::Umschalt(s));
    Teile << QKeySequence(k.key()).toString(QKeySequence::PortableText);
    return Teile.join('+');
}

frm_Tasten::frm_Tasten(QWidget* Hauptfenster, const QMenuBar& Menues, const Sprache& Tysk)
    : Nebenfenster(Hauptfenster, 6300, 6900, new Zeichenflaeche), m_menues(Menues), m_tysk(Tysk) {
    setWindowTitle(Q(Entwurf_von(Beschriftet::frm_Tasten)));
    // The cast holds because the constructor hands Nebenfenster a new Zeichenflaeche as the client
    // area.
    Flaeche = static_cast<Zeichenflaeche*>(Innen());
    Flaeche->setFont(Schrift(8.25, false));
    Flaeche->setSchriftgroesse(8.25);
    // Not kept: each paint prints the language and the menus of its moment.
    Flaeche->Bei_Paint = [this] { Form_Paint(); };
    // Names the surface for a screen reader before its first paint. Form_Paint renews this name on
    // every paint.
    Vorlesetext_setzen(*Flaeche, Text());
}

std::vector<frm_Tasten::Zeile> frm_Tasten::Zeilen() const {
    // The language is read once, so every row of one call is in the same language.
    const Sprache s = m_tysk;
    std::vector<Zeile> Z;
    Anhaengen(Z, Tastentext::Vor_den_Menues, s);
    // A row with both parts empty is a gap; the next row has only an effect, so it is a heading.
    Z.push_back({});
    Z.push_back({{}, Q(Tastentext::Menues(s))});
    // The bar's letters first, then the shortcuts of the menus' entries, in the menus' order.
    std::vector<Zeile> Kurzwahlen;
    // Each visible entry of the bar gets a row with its mnemonic, the Alt key plus the letter
    // after '&'. An entry without '&' gets an empty key, so its row prints as a heading.
    for (const QAction* a : m_menues.actions()) {
        if (!a->isVisible()) continue;
        const QString Name = Ohne_Zugriffszeichen(a->text());
        const QString Wirkung = a->menu() ? Q(Tastentext::Menue(s)).arg(Name) : Name;
        Z.push_back({Tastenname(QKeySequence::mnemonic(a->text()), s), Wirkung});
        if (a->menu() == nullptr) continue;
        // Only the menu's direct entries are read, and only the visible ones that carry a
        // shortcut.
        for (const QAction* e : a->menu()->actions())
            if (e->isVisible() && !e->shortcut().isEmpty())
                Kurzwahlen.push_back(
                    {Tastenname(e->shortcut(), s),
                     Q(Tastentext::Im_Menue(s)).arg(Ohne_Zugriffszeichen(e->text()), Name)});
    }
    Z.insert(Z.end(), Kurzwahlen.begin(), Kurzwahlen.end());
    Anhaengen(Z, Tastentext::Nach_den_Menues, s);
    return Z;
}

QString frm_Tasten::Text() const {
    QStringList Zeilen_;
    for (const Zeile& z : Zeilen())
        Zeilen_ << (z.Taste.isEmpty() ? z.Wirkung : z.Taste + QStringLiteral(", ") + z.Wirkung);
    return Zeilen_.join('\n');
}

void frm_Tasten::Form_Paint() {
    Zeichenflaeche& F = *Flaeche;
    F.Leeren();
    Vorlesetext_setzen(F, Text());
    F.Leerzeile_schreiben();
    for (const Zeile& z : Zeilen()) {
        // y is taken before the key is written and set back after it, so the effect lands on the
        // key's line rather than below it.
        const double y = F.Schreibmarke_y();
        if (!z.Taste.isEmpty()) {
            F.setSchreibmarke_x(Tastenspalte);
            F.Text_schreiben(z.Taste);
            F.setSchreibmarke_y(y);
        }
        // A heading stands in the keys' column.
        F.setSchreibmarke_x(z.Taste.isEmpty() ? Tastenspalte : Wirkungsspalte);
        F.Text_schreiben(z.Wirkung);
    }
}

void frm_Tasten::Zeigen() {
    if (isVisible()) {
        raise();
        activateWindow();
    } else {
        show();
    }
}
