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

struct Schreibergebnis {
    bool ok = true;
    std::string Fehler;  // why it failed, for the user; empty when ok
    explicit operator bool() const { return ok; }
};

struct Ladeergebnis {
    enum class Art {
        gelesen,        // the file was read
        neu_angelegt,   // there was no file; the initial record was written
        beiseitegelegt  // the file was unreadable; it now lies at Beiseite, the initial record
                        // was written in its place
    };
    Art Ergebnis = Art::gelesen;
    std::filesystem::path Beiseite;  // where an unreadable file was kept
    Schreibergebnis Schreiben;       // outcome of writing the initial record, where one was written
    std::string Fehler;              // why an existing file could not be used, when it could not
};

// The data files of one folder (the working directory in the game).
class Datenablage {
public:
    explicit Datenablage(std::filesystem::path Ordner = ".") : m_ordner(std::move(Ordner)) {}

    Ladeergebnis Datei_laden(Spielerdaten& Daten) const;
    Schreibergebnis Datei_schreiben(const Spielerdaten& Daten, std::string_view Dateiname) const;
    // Writes the initial record into the player file, then gives the record the initial values.
    Schreibergebnis Datei_zuruecksetzen(Spielerdaten& Daten) const;

    std::filesystem::path Pfad(std::string_view Dateiname) const { return m_ordner / Dateiname; }

private:
    std::filesystem::path m_ordner;
};

// Replaces the file at Ziel with Inhalt so that a reader sees either the old or the whole new
// content, never a part: a temporary file in the same folder is written, synced and renamed.
Schreibergebnis Datei_ersetzen(const std::filesystem::path& Ziel, std::string_view Inhalt);
