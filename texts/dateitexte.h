// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the player is told about the data files, in both languages. %1, %2 are filled in where
// the text is used (Einsetzen): the file's path as shown, and the reason.

#include "texts/sprache.h"

namespace Dateitext {
// clang-format off
inline constexpr Zweisprachig Anfuehrung{"„%1“", "\"%1\""};

// A full stop follows the reason in %2, which is why the reasons from Fehlergrund and the ones
// below carry none of their own.
inline constexpr Zweisprachig Nicht_angelegt{"Die Spielerdatei %1 konnte nicht angelegt werden: %2.\n\nBeim Beenden wird erneut versucht, den Spielstand zu speichern.", "The player file %1 could not be created: %2.\n\nThe record will be saved again when the game ends."};
inline constexpr Zweisprachig Unbrauchbar{"Die Spielerdatei %1 war nicht lesbar: %2.", "The player file %1 could not be read: %2."};
// It begins with a blank and has no line break in front, so it reads on directly after a sentence
// that ends in a full stop, such as Unbrauchbar. Here %1 is the place where the old file now lies,
// not its former path.
inline constexpr Zweisprachig Beiseitegelegt{" Das Spiel beginnt mit einem neuen Spielstand.\n\nDie alte Datei liegt jetzt unter %1.", " The game starts with a new record.\n\nThe old file is kept as %1."};
// It opens with a blank line and ends with a blank, so a further sentence can follow on the same
// line. Its one value, a reason phrase, stands in brackets.
inline constexpr Zweisprachig Nicht_beiseitegelegt{"\n\nSie konnte nicht beiseitegelegt werden (%1). ", "\n\nIt could not be moved aside (%1). "};
// It ends with a blank line, so whatever text follows starts a new paragraph.
inline constexpr Zweisprachig Nicht_lesbar{"Die Spielerdatei %1 konnte nicht gelesen werden: %2.\n\n", "The player file %1 could not be read: %2.\n\n"};
inline constexpr Zweisprachig Nicht_gespeichert{"Die Datei bleibt unverändert. Das Spiel beginnt mit einem neuen Spielstand, der in dieser Sitzung nicht gespeichert wird.", "The file is left as it is. The game starts with a new record, which will not be saved in this session."};

// It takes only one value, the path; the reason from the earlier failed read is not repeated.
inline constexpr Zweisprachig Gesperrt{"Der Spielstand wurde nicht gespeichert: die Spielerdatei %1 war beim Start nicht lesbar und bleibt unverändert.", "The record was not saved: the player file %1 could not be read at the start and is left as it is."};
inline constexpr Zweisprachig Spielstand_nicht_gespeichert{"Der Spielstand konnte nicht in %1 gespeichert werden: %2.", "The record could not be saved to %1: %2."};
inline constexpr Zweisprachig Statistik_nicht_gespeichert{"Die Statistik konnte nicht in %1 gespeichert werden: %2.", "The statistics could not be saved to %1: %2."};

// Reasons beside the system's (Fehlergrund), as short phrases like its.
inline constexpr Zweisprachig Keine_Datei{"Dort steht keine gewöhnliche Datei", "Not a regular file"};
// Like Fehlergrund's phrases, it has a capital letter and no final full stop, so it fits the same
// %2 place.
inline constexpr Zweisprachig Kein_Datensatz{"Sie enthält nicht sieben ganze Zahlen", "It does not hold seven whole numbers"};
inline constexpr Zweisprachig Zu_lang{"Ihre ersten sieben Zeilen sind zu lang", "Its first seven lines are too long"};
inline constexpr Zweisprachig Fremde_Verknuepfung{"Die Verknüpfung gehört einem anderen Benutzer und liegt in einem Ordner, in den jeder schreiben darf", "The link belongs to another user and lies in a folder anyone may write to"};
// clang-format on
}  // namespace Dateitext
