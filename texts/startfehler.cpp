// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/startfehler.h"

#include "texts/einsetzen.h"

namespace {
// clang-format off
constexpr Zweisprachig Belegt{"Der Spielstand „%1“ wird schon von einem anderen laufenden Varnel benutzt. Dieses Varnel endet, ohne etwas zu speichern.", "The record \"%1\" is already in use by another running Varnel. This one ends without saving anything."};
// Here %1 is the record's path and %2 the file that path leads to, as the two values passed below
// fill them.
constexpr Zweisprachig Datei_belegt{"Der Spielstand „%1“ führt zur Datei „%2“, die schon ein anderes laufendes Varnel als seinen Spielstand benutzt. Dieses Varnel endet, ohne etwas zu speichern.", "The record \"%1\" leads to the file \"%2\", which another running Varnel already uses as its record. This one ends without saving anything."};
constexpr Zweisprachig Anders_belegt{"Der Spielstand „%1“ wird schon benutzt: Ein anderes Programm, das ihn schreiben darf, hält seine Sperre. Dieses Varnel endet, ohne etwas zu speichern.", "The record \"%1\" is already in use: another program that may write it holds its lock. This Varnel ends without saving anything."};
constexpr Zweisprachig Keine_Anzeige_gesetzt{"Keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.", "No display: neither DISPLAY nor WAYLAND_DISPLAY is set."};
constexpr Zweisprachig Keine_Verbindung{"Keine Verbindung zur Anzeige (%1).", "Cannot connect to the display (%1)."};
constexpr Zweisprachig Und{" und ", " and "};
// clang-format on
}  // namespace

std::string Belegthinweis(std::string_view Pfad, Sprache s) {
    // Pfad is the only value passed, for the text's single %1.
    return Einsetzen(Belegt(s), {Pfad});
}

std::string Dateibelegthinweis(std::string_view Pfad, std::string_view Ziel, Sprache s) {
    return Einsetzen(Datei_belegt(s), {Pfad, Ziel});
}

std::string Anders_belegt_hinweis(std::string_view Pfad, Sprache s) {
    return Einsetzen(Anders_belegt(s), {Pfad});
}

std::string Keine_Anzeige(std::string_view Display, std::string_view Wayland_Display, Sprache s) {
    std::string Text = "varnel: ";
    // Only when both variables are empty does the text say that none is set; otherwise it names
    // whichever were set.
    if (Display.empty() && Wayland_Display.empty()) {
        Text += Keine_Anzeige_gesetzt(s);
    } else {
        std::string Welche;
        const auto Nennen = [&](const char* Name, std::string_view Wert) {
            // An empty value counts as unset and is left out, so Und only ever stands between two
            // named variables.
            if (Wert.empty()) return;
            if (!Welche.empty()) Welche += Und(s);
            Welche += std::string(Name) + "=" + std::string(Wert);
        };
        // DISPLAY is named first; with DISPLAY=:0 and WAYLAND_DISPLAY empty, the English result is
        // "varnel: Cannot connect to the display (DISPLAY=:0).".
        Nennen("DISPLAY", Display);
        Nennen("WAYLAND_DISPLAY", Wayland_Display);
        Text += Einsetzen(Keine_Verbindung(s), {Welche});
    }
    // The line feed closes the single line, so a caller can write the result out as it is.
    return Text + "\n";
}
