// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player record and its data files.
//
// Data file layout (seven lines, decimal, each ended by CR LF, nothing else):
//
//     gewonnene_partien
//     verlorene_partien
//     remis_partien
//     gesamte_partien
//     Einsatz            <- the stake stands before the credit in the file
//     Kredit
//     Punkte
//
// The initial record is 0 0 0 0 0 5000 0: exactly 24 bytes on disk.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "records/dateizugriff.h"
#include "records/ordnersperre.h"
#include "records/pfadanzeige.h"

struct Spielerdaten {
    std::int32_t gewonnene_partien = 0;
    std::int32_t verlorene_partien = 0;
    std::int32_t remis_partien = 0;
    std::int32_t gesamte_partien = 0;
    std::int32_t Kredit = 5000;
    std::int32_t Einsatz = 0;
    std::int32_t Punkte = 0;

    friend bool operator==(const Spielerdaten&, const Spielerdaten&) = default;
};

inline constexpr std::string_view Spielerdatei = "Gorma_.dat";
inline constexpr std::string_view Statistikdatei = "Tovi_.dat";
inline constexpr std::int32_t Startkredit = 5000;

// Record values come from a file anyone can edit: sums saturate at the 32-bit limits instead of
// overflowing.
std::int32_t Begrenzt_addieren(std::int32_t a, std::int64_t b);

// The exact bytes of a data file for this record.
std::string Dateiinhalt(const Spielerdaten& Daten);
// The record in those bytes, or nothing when they are not seven whole 32-bit numbers, one per
// line (blanks around a number, LF or CR LF line ends and further lines are accepted).
std::optional<Spielerdaten> Dateiinhalt_lesen(std::string_view Inhalt);
// The record at the start of a file as Anfang_lesen gives it: when Ganz is false (the file goes
// on past Lesegrenze bytes), all seven lines must end within Bytes.
std::optional<Spielerdaten> Dateianfang_lesen(std::string_view Bytes, bool Ganz);

// Why the content of an existing player file could not be used.
enum class Mangel {
    keiner,
    keine_Datei,     // a folder, pipe, socket or device stands at the name
    kein_Datensatz,  // not seven whole 32-bit numbers, one per line
    zu_lang          // the seven lines do not end within Lesegrenze bytes
};

struct Ladeergebnis {
    enum class Art {
        gelesen,         // the file was read
        neu_angelegt,    // there was no file (or a link to a missing one); the initial record was
                         // written
        beiseitegelegt,  // the file's content was unusable (Inhalt says why); it now lies at
                         // Beiseite and the initial record was written in its place. When it
                         // could not be moved, Beiseite is empty, Schreiben has the errno, and
                         // the file is left alone for this run as for nicht_lesbar
        nicht_lesbar     // the file could not be examined or read (Fehlernummer says why). The
                         // record starts afresh in memory only, and this Datenablage refuses
                         // every write of the player file for the rest of the run, so that what
                         // may be the player's only copy is never overwritten
    };
    Art Ergebnis = Art::gelesen;
    std::filesystem::path Beiseite;  // where an unusable file was kept
    Schreibergebnis Schreiben;       // outcome of writing the initial record, where one was written
    int Fehlernummer = 0;            // errno (or Fremde_Verknuepfung) when nicht_lesbar, else 0
    Mangel Inhalt = Mangel::keiner;  // what was wrong when beiseitegelegt
};

// The data files of one folder (the working directory in the game). The folder is held open
// from the construction on, and every file of it is reached from there: renamed meanwhile, it
// still gets the records, and a new folder of the old name is left to whoever holds that one.
// Only a folder that cannot be opened at the construction is looked up by its name each time.
class Datenablage {
public:
    explicit Datenablage(std::filesystem::path Ordner = ".");
    // The data files of the folder that Sperre holds, by whatever name; Ordner is the name it
    // was held by, which the player is shown.
    Datenablage(std::filesystem::path Ordner, const Ordnersperre& Sperre);

    // Removes what interrupted writes left behind, then fills the record from the player file.
    Ladeergebnis Datei_laden(Spielerdaten& Daten);
    Schreibergebnis Datei_schreiben(const Spielerdaten& Daten, std::string_view Dateiname) const;
    // Writes the initial record into the player file, then gives the record the initial values.
    Schreibergebnis Datei_zuruecksetzen(Spielerdaten& Daten) const;
    // Removes the temporary files of both data files that a killed write left behind, beside
    // the names and beside the targets of links standing at the names.
    void Reste_entfernen() const;

    std::filesystem::path Pfad(std::string_view Dateiname) const { return m_ordner / Dateiname; }
    // Datei (a path below the folder, as Pfad gives it) made absolute and clean for the player,
    // as the working folder is named now, or as it was named at the start when it has been
    // deleted since.
    std::filesystem::path Voller_Pfad_von(const std::filesystem::path& Datei) const;
    // The full path of a data file as the player is shown it (Sichtbar).
    std::string Anzeigepfad(std::string_view Dateiname) const;
    // errno why the player file is left alone for this run (see Ladeergebnis), else 0.
    int Spielerdatei_gesperrt() const { return m_gesperrt; }

private:
    // Where the *at calls of dateizugriff start from, and the name of a data file from there.
    int Basis() const;
    std::filesystem::path Name(std::string_view Dateiname) const;
    // A path from Basis as the player's path below the folder (as Pfad gives it).
    std::filesystem::path Unterhalb(const std::filesystem::path& Von_Basis) const;

    std::filesystem::path m_ordner;
    std::filesystem::path m_ordner_beim_start;  // absolute
    Dateigriff m_griff;                         // the folder (O_PATH), or none
    int m_gesperrt = 0;
};
