// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The captions that the language switch sets, in the order it sets them. "Entwurf" is the
// caption a window has when it is created; where the switch's German caption differs from it
// ("gewonnen:" against "gewonnen"), the designed one holds only until the first switch to English
// and back. What is not in this table stays German in both languages.

#include <array>
#include <string_view>

#include "texts/sprache.h"

enum class Beschriftet {
    mnu_Spiel,
    mnu_neu,
    mnu_exit,
    mnu_Optionen,
    mnu_Statistik,
    mnu_Regeln,
    mnu_TessimWuerfel,
    mnu_Sprache,
    mnu_Geld,
    frm_Statistik,
    lbl_Spiele_1,
    lbl_Spiele_2,
    lbl_Spiele_3,
    lbl_Spiele_4,
    lbl_Spiele_5,
    cmd_loeschen,
    frm_Regeln,
    frm_Zelk,
    mnu_GeldRegeln,
    lbl_Einsatz,
    lbl_Kredit,
    cmd_Einsatz,
    cmd_Loeschen,
    cmd_Wuerfeln,
    mnu_Tipp,           // beyond the design: the hint
    mnu_Zuruecknehmen,  // beyond the design: a stone taken back
    mnu_Rueckblick,     // beyond the design: the look back on a game
    frm_Rueckblick,
    mnu_Tasten,  // beyond the design: the keys overview
    frm_Tasten,
};

struct Beschriftung {
    Beschriftet Ziel;
    std::string_view Entwurf;
    std::string_view Deutsch;
    std::string_view Englisch;
    constexpr std::string_view operator()(Sprache s) const {
        return s == Sprache::Deutsch ? Deutsch : Englisch;
    }
};

// clang-format off
inline constexpr std::array<Beschriftung, 30> Beschriftungen{{
    {Beschriftet::mnu_Spiel,         "&Spiel",              "&Spiel",              "&game"},
    {Beschriftet::mnu_neu,           "&neu",                "&neu",                "&new"},
    {Beschriftet::mnu_exit,          "&Beenden",            "&Beenden",            "&exit"},
    {Beschriftet::mnu_Optionen,      "&Optionen",           "&Optionen",           "&options"},
    {Beschriftet::mnu_Statistik,     "&Statistik",          "&Statistik",          "&statistics"},
    {Beschriftet::mnu_Regeln,        "&Regeln",             "&Regeln",             "&rules"},
    {Beschriftet::mnu_TessimWuerfel, "&Tessim'sche Würfel", "&Tessim'sche Würfel", "&Tessim'ian Dice"},
    {Beschriftet::mnu_Sprache,       "&englisch",           "&englisch",           "&german"},
    {Beschriftet::mnu_Geld,          "&Geld",               "&Geld",               "&Money"},
    {Beschriftet::frm_Statistik,     "Statistik",           "Statistik",           "statistics"},
    {Beschriftet::lbl_Spiele_1,      "gewonnen:",           "gewonnen",            "won"},
    {Beschriftet::lbl_Spiele_2,      "verloren:",           "verloren",            "lost"},
    {Beschriftet::lbl_Spiele_3,      "remis:",              "remis",               "remis"},
    {Beschriftet::lbl_Spiele_4,      "Spiele:",             "Spiele",              "total"},
    {Beschriftet::lbl_Spiele_5,      "Prozent:",            "Prozent",             "percent"},
    {Beschriftet::cmd_loeschen,      "&Löschen",            "&löschen",            "&Clear"},
    {Beschriftet::frm_Regeln,        "Regeln",              "Regeln",              "rules"},
    {Beschriftet::frm_Zelk,          "Tessim'sche Würfel",  "Tessim'sche Würfel",  "Tessim'ian Dice"},
    {Beschriftet::mnu_GeldRegeln,    "&Spiel-Regeln",       "&Spiel-Regeln",       "&game-rules"},
    {Beschriftet::lbl_Einsatz,       "Einsatz",             "Einsatz",             "bet"},
    {Beschriftet::lbl_Kredit,        "Kredit",              "Kredit",              "credit"},
    {Beschriftet::cmd_Einsatz,       "Klicken",             "Klicken",             "click"},
    {Beschriftet::cmd_Loeschen,      "Löschen",             "Löschen",             "clear"},
    {Beschriftet::cmd_Wuerfeln,      "Würfeln",             "Würfeln",             "Throw Dice"},
    {Beschriftet::mnu_Tipp,          "&Tipp",               "&Tipp",               "&hint"},
    {Beschriftet::mnu_Zuruecknehmen, "&Zurücknehmen",       "&Zurücknehmen",       "&take back"},
    {Beschriftet::mnu_Rueckblick,    "&Rückblick",          "&Rückblick",          "&review"},
    {Beschriftet::frm_Rueckblick,    "Rückblick",           "Rückblick",           "review"},
    {Beschriftet::mnu_Tasten,        "T&asten",             "T&asten",             "&keys"},
    {Beschriftet::frm_Tasten,        "Tasten",              "Tasten",              "keys"},
}};
// clang-format on

// The table holds every control once, in the order of Beschriftet (the last one last).
static_assert(Beschriftungen.size() ==
              static_cast<std::size_t>(Beschriftet::frm_Tasten) + 1);
static_assert([] {
    for (std::size_t i = 0; i < Beschriftungen.size(); ++i)
        if (Beschriftungen[i].Ziel != static_cast<Beschriftet>(i)) return false;
    return true;
}());

// The captions that are the same in both languages, which the switch leaves as they are.
enum class Fest_beschriftet { frm_Geld, cmd_OK };
// clang-format off
inline constexpr std::array<std::string_view, 2> Feste_Beschriftungen{{
    "Tovi - Win",  // frm_Geld
    "&OK",         // cmd_OK of the statistics, the money and the money rules windows
}};
// clang-format on

constexpr std::string_view Beschriftung_von(Fest_beschriftet b) {
    return Feste_Beschriftungen[static_cast<std::size_t>(b)];
}

// The caption a control has when it is created: windows take it from here, so that it is
// written once.
constexpr std::string_view Entwurf_von(Beschriftet b) {
    return Beschriftungen[static_cast<std::size_t>(b)].Entwurf;
}
