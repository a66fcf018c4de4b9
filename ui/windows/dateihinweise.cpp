// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/dateihinweise.h"

#include "texts/dateitexte.h"
#include "texts/einsetzen.h"
#include "texts/fehlergrund.h"

namespace {

// Puts the text into this language's quotation pattern, so a path stands inside the sentence in
// the right quotation marks.
std::string In_Anfuehrung(std::string_view Text, Sprache s) {
    return Einsetzen(Dateitext::Anfuehrung(s), {Text});
}

}  // namespace

// Fremde_Verknuepfung is the record's own number, not an errno, so it has its own text; every
// other number goes to Fehlergrund.
std::string Grund(int Fehlernummer, Sprache s) {
    if (Fehlernummer == Fremde_Verknuepfung) return std::string(Dateitext::Fremde_Verknuepfung(s));
    return Fehlergrund(Fehlernummer, s);
}

std::string Mangelgrund(Mangel Art, Sprache s) {
    switch (Art) {
        case Mangel::keiner:
            break;
        case Mangel::keine_Datei:
            return std::string(Dateitext::Keine_Datei(s));
        case Mangel::kein_Datensatz:
            return std::string(Dateitext::Kein_Datensatz(s));
        case Mangel::zu_lang:
            return std::string(Dateitext::Zu_lang(s));
    }
    return {};
}

std::string Ladehinweis(const Ladeergebnis& Laden, const Datenablage& Ablage, Sprache s) {
    const std::string Datei = In_Anfuehrung(Ablage.Anzeigepfad(Spielerdatei), s);
    switch (Laden.Ergebnis) {
        case Ladeergebnis::Art::gelesen:
            return {};
        case Ladeergebnis::Art::neu_angelegt:
            // A created file that was also written gets no message; otherwise the write's error
            // number gives the reason.
            if (Laden.Schreiben) return {};
            return Einsetzen(Dateitext::Nicht_angelegt(s),
                             {Datei, Grund(Laden.Schreiben.Fehlernummer, s)});
        case Ladeergebnis::Art::beiseitegelegt: {
            std::string Text =
                Einsetzen(Dateitext::Unbrauchbar(s), {Datei, Mangelgrund(Laden.Inhalt, s)});
            // An empty name means the unusable file could not be set aside, so the message adds
            // why and that nothing will be saved.
            if (Laden.Beiseite.empty())
                return Text +
                       Einsetzen(Dateitext::Nicht_beiseitegelegt(s),
                                 {Grund(Laden.Schreiben.Fehlernummer, s)}) +
                       std::string(Dateitext::Nicht_gespeichert(s));
            const std::string Beiseite =
                In_Anfuehrung(Sichtbar(Ablage.Voller_Pfad_von(Laden.Beiseite).native()), s);
            return Text + Einsetzen(Dateitext::Beiseitegelegt(s), {Beiseite});
        }
        case Ladeergebnis::Art::nicht_lesbar:
            return Einsetzen(Dateitext::Nicht_lesbar(s), {Datei, Grund(Laden.Fehlernummer, s)}) +
                   std::string(Dateitext::Nicht_gespeichert(s));
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::string Schreibhinweis(std::string_view Dateiname, const Schreibergebnis& Ergebnis,
                           const Datenablage& Ablage, Sprache s) {
    const std::string Datei = In_Anfuehrung(Ablage.Anzeigepfad(Dateiname), s);
    const bool Spielstand = Dateiname == Spielerdatei;
    // A locked player file gets its own message, whatever error number the write returned.
    if (Spielstand && Ablage.Spielerdatei_gesperrt() != 0)
        return Einsetzen(Dateitext::Gesperrt(s), {Datei});
    return Einsetzen(Spielstand ? Dateitext::Spielstand_nicht_gespeichert(s)
                                : Dateitext::Statistik_nicht_gespeichert(s),
                     {Datei, Grund(Ergebnis.Fehlernummer, s)});
}
