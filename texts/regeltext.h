// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the game, German in both languages, one entry per line of the text; the window
// joins them with CR LF. Runs of blanks line the values up in the classic proportional font and
// stand as written.

#include <array>
#include <string_view>

// clang-format off
inline constexpr std::array<std::string_view, 26> Regelzeilen{{
    "",
    "Varnel",
    "Ihre Strategie gegen den Zufall",
    "",
    "Spielmaterial:  Ein Satz Tessim'scher Würfel,",
    "                       kariertes Papier und Bleistift",
    "Spieleranzahl: Eins (zwei)",
    "Spieldauer:     ca. 5 Minuten",
    "Spieltyp:         Taktik",
    "",
    "Ziel: Fünf Ihrer Symbole (rote Kreise) in einer Linie anzuordnen",
    "",
    "Regel: In einem Zug (Setzen zweier roter Kreise) dürfen Sie weder zwei Ihrer Symbole neben- noch übereinander setzen, wohl aber diagonal!",
    "",
    "Das Spiel:  Taktik und Geschick kontra Zufall. Sie spielen gegen einen fiktiven Gegner ( = die drei Würfel) und haben gewonnen, wenn Sie fünf Felder mit Ihrem Symbol (roter Kreis) in einer Linie ohne Unterbrechung belegen können.",
    "Sie haben verloren, wenn Ihr fiktiver Gegner (Würfel) vier Felder mit seinem Symbol Kreuz (hier blaue Kreise) in einer ununterbrochenen Linie belegen kann.",
    "Ununterbrochen heißt, daß kein fremdes Symbol und kein Leerfeld dazwischen sein darf, die Linie kann waagerecht, senkrecht oder diagonal verlaufen.",
    "Das Spielfeld wird von unten (Grundlinie) nach oben hin mit den Symbolen aufgefüllt, und zwar so, daß zwischen dem gezeichneten Symbol und der Grundlinie kein leeres Feld liegt, also immer aufsetzen",
    "",
    "Spielablauf:  Ihr fiktiver Gegner (Würfel) beginnt, das heißt, Sie würfeln mit allen drei Würfeln und tragen die drei erhaltenen Zahlen an der Grundlinie beginnend, durch Kreuze (hier blaue Kreise) in die entsprechenden Spalten ein.",
    "",
    "Jetzt kommen Sie an die Reihe, Sie setzen, ohne zu würfeln, zwei Kreise in zwei von Ihnen gewählte Felder. Auch Ihre Symbole müssen aufsitzen. Sie dürfen ihre zwei Kreise in einem Zug weder nebeneinander noch übereinander anordnen! Nun kommt wieder der fiktive Gegner zum Zug, usw.",
    "",
    "Sollte bei diesem Computer-Spiel ein Stein auf der letzten Linie erscheinen, so ist die Partie remis!",
    "",
    "Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.",
}};
// clang-format on
