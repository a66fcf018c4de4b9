#include "texts/startfehler.h"

std::string Belegthinweis(std::string_view Pfad, Sprache s) {
    const bool Tysk = s == Sprache::Deutsch;
    const std::string Datei(Pfad);
    return Tysk ? "Der Spielstand „" + Datei +
                      "“ wird schon von einem anderen laufenden Varnel benutzt. Dieses Varnel "
                      "endet, ohne etwas zu speichern."
                : "The record \"" + Datei +
                      "\" is already in use by another running Varnel. This one ends without "
                      "saving anything.";
}

std::string Keine_Anzeige(std::string_view Display, std::string_view Wayland_Display, Sprache s) {
    const bool Tysk = s == Sprache::Deutsch;
    std::string Text = "varnel: ";
    if (Display.empty() && Wayland_Display.empty()) {
        Text += Tysk ? "Keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt."
                     : "No display: neither DISPLAY nor WAYLAND_DISPLAY is set.";
    } else {
        std::string Welche;
        const auto Nennen = [&](const char* Name, std::string_view Wert) {
            if (Wert.empty()) return;
            if (!Welche.empty()) Welche += Tysk ? " und " : " and ";
            Welche += std::string(Name) + "=" + std::string(Wert);
        };
        Nennen("DISPLAY", Display);
        Nennen("WAYLAND_DISPLAY", Wayland_Display);
        Text += Tysk ? "Keine Verbindung zur Anzeige (" + Welche + ")."
                     : "Cannot connect to the display (" + Welche + ").";
    }
    return Text + "\n";
}
