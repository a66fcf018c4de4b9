/*
 * Builds the messages the player sees about loading and saving the record files, in German when
 * Tysk is set and in English otherwise. Ladehinweis turns a Ladeergebnis into a message, which is
 * empty when there is nothing to report. Schreibhinweis builds the message saying that a write did
 * not save. Both quote the file's displayed path in the chosen language's quotation marks and take
 * the system's reason from Fehlergrund.
 */
#include "texts/dateihinweise.h"

#include "records/fehlergrund.h"

namespace {

std::string Pfad_von(const Datenablage& Ablage, std::string_view Dateiname) {
    return Ablage.Anzeigepfad(Dateiname);
}

// German text gets „…“ and English gets straight double quotes, so abc becomes „abc“ with Tysk set
// and "abc" without it.
std::string In_Anfuehrung(const std::string& Text, bool Tysk) {
    return Tysk ? "„" + Text + "“" : "\"" + Text + "\"";
}

}  // namespace

// The message says what went wrong and what the game does next; it is empty when the file was
// read, or when it was created and written at once.
std::string Ladehinweis(const Ladeergebnis& Laden, const Datenablage& Ablage, bool Tysk) {
    const std::string Datei = In_Anfuehrung(Pfad_von(Ablage, Spielerdatei), Tysk);
    const auto Nicht_gespeichert = [&] {
        return Tysk ? std::string(
                          "Die Datei bleibt unverändert. Das Spiel beginnt mit einem neuen "
                          "Spielstand, der in dieser Sitzung nicht gespeichert wird.")
                    : std::string(
                          "The file is left as it is. The game starts with a new record, which "
                          "will not be saved in this session.");
    };
    switch (Laden.Ergebnis) {
        case Ladeergebnis::Art::gelesen:
            return {};
        case Ladeergebnis::Art::neu_angelegt:
            // When Schreiben tests true, the newly created file was written, so nothing is shown.
            if (Laden.Schreiben) return {};
            return Tysk ? "Die Spielerdatei " + Datei + " konnte nicht angelegt werden: " +
                              Fehlergrund(Laden.Schreiben.Fehlernummer, true) +
                              ".\n\nBeim Beenden wird erneut versucht, den Spielstand zu speichern."
                        : "The player file " + Datei + " could not be created: " +
                              Fehlergrund(Laden.Schreiben.Fehlernummer, false) +
                              ".\n\nThe record will be saved again when the game ends.";
        case Ladeergebnis::Art::beiseitegelegt: {
            std::string Text =
                Tysk ? "Die Spielerdatei " + Datei +
                           " war nicht lesbar: " + Mangelgrund(Laden.Inhalt, true) + "."
                     : "The player file " + Datei +
                           " could not be read: " + Mangelgrund(Laden.Inhalt, false) + ".";
            // An empty Beiseite means the unreadable file could not be moved aside. The reason
            // then comes from the write's error number, and the new record will not be saved.
            if (Laden.Beiseite.empty())
                return Text + "\n\n" +
                       (Tysk ? "Sie konnte nicht beiseitegelegt werden (" +
                                   Fehlergrund(Laden.Schreiben.Fehlernummer, true) + "). "
                             : "It could not be moved aside (" +
                                   Fehlergrund(Laden.Schreiben.Fehlernummer, false) + "). ") +
                       Nicht_gespeichert();
            // The aside name is turned into a full path through the Ablage and passed through
            // Sichtbar, so it is shown the same way as the first path.
            const std::string Beiseite =
                In_Anfuehrung(Sichtbar(Ablage.Voller_Pfad_von(Laden.Beiseite).native()), Tysk);
            Text += Tysk ? " Das Spiel beginnt mit einem neuen Spielstand.\n\nDie alte Datei liegt "
                           "jetzt unter " +
                               Beiseite + "."
                         : " The game starts with a new record.\n\nThe old file is kept as " +
                               Beiseite + ".";
            return Text;
        }
        case Ladeergebnis::Art::nicht_lesbar:
            return (Tysk ? "Die Spielerdatei " + Datei + " konnte nicht gelesen werden: " +
                               Fehlergrund(Laden.Fehlernummer, true) + ".\n\n"
                         : "The player file " + Datei + " could not be read: " +
                               Fehlergrund(Laden.Fehlernummer, false) + ".\n\n") +
                   Nicht_gespeichert();
    }
    // This is reached only for a value outside the four listed cases, and it gives no message.
    return {};
}

std::string Schreibhinweis(std::string_view Dateiname, const Schreibergebnis& Ergebnis,
                           const Datenablage& Ablage, bool Tysk) {
    const std::string Datei = In_Anfuehrung(Pfad_von(Ablage, Dateiname), Tysk);
    // The player file is told apart by its name; any other file is reported as the statistics.
    const bool Spielstand = Dateiname == Spielerdatei;
    // A nonzero Spielerdatei_gesperrt takes precedence over the write's error. The message then
    // says that the file was unreadable at the start.
    if (Spielstand && Ablage.Spielerdatei_gesperrt() != 0)
        return Tysk ? "Der Spielstand wurde nicht gespeichert: die Spielerdatei " + Datei +
                          " war beim Start nicht lesbar und bleibt unverändert."
                    : "The record was not saved: the player file " + Datei +
                          " could not be read at the start and is left as it is.";
    const std::string Was = Tysk ? (Spielstand ? "Der Spielstand" : "Die Statistik")
                                 : (Spielstand ? "The record" : "The statistics");
    return Tysk ? Was + " konnte nicht in " + Datei +
                      " gespeichert werden: " + Fehlergrund(Ergebnis.Fehlernummer, true) + "."
                : Was + " could not be saved to " + Datei + ": " +
                      Fehlergrund(Ergebnis.Fehlernummer, false) + ".";
}
