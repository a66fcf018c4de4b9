// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/worte.h"

#include "texts/meldungen.h"

// Each status message maps one to one onto its text in Meldung, in the given language.
// Statusmeldung::keine gives an empty view.
std::string_view Worte(Statusmeldung Meldung, Sprache Tysk) {
    switch (Meldung) {
        case Statusmeldung::keine:
            return "";
        case Statusmeldung::Wuerfeln:
            return Meldung::Wuerfeln(Tysk);
        case Statusmeldung::Ziehen:
            return Meldung::Ziehen(Tysk);
        case Statusmeldung::Gewonnen:
            return Meldung::Gewonnen(Tysk);
        case Statusmeldung::Verloren:
            return Meldung::Verloren(Tysk);
        case Statusmeldung::Remis:
            return Meldung::Remis(Tysk);
    }
    // Reached only for a value outside the named enumerators, which then gets an empty view.
    return "";
}

std::string_view Worte(Zugmeldung Meldung, Sprache Tysk) {
    switch (Meldung) {
        case Zugmeldung::keine:
            return "";
        case Zugmeldung::Erster_Zug:
            return Meldung::Erster_Zug(Tysk);
        case Zugmeldung::Zweiter_Zug:
            return Meldung::Zweiter_Zug(Tysk);
    }
    return "";
}

std::string_view Worte(Geldmeldung Meldung, Sprache Tysk) {
    // Only Einsatz_zu_hoch has words. Every other Geldmeldung gives an empty view.
    return Meldung == Geldmeldung::Einsatz_zu_hoch ? Meldung::Einsatz_zu_hoch(Tysk) : "";
}
