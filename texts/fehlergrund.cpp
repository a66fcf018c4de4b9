// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/fehlergrund.h"

#include <locale.h>
#include <string.h>
#include <cerrno>
#include <string>

namespace {

// One errno with its phrase in each language. The table is searched in order, and the first entry
// with a matching number wins.
struct Grund {
    int Fehlernummer;
    const char* Deutsch;
    const char* Englisch;
};

// clang-format off
constexpr Grund Gruende[] = {
    {EACCES,       "Keine Berechtigung",                                   "Permission denied"},
    {EPERM,        "Der Vorgang ist nicht erlaubt",                        "Operation not permitted"},
    {EROFS,        "Das Dateisystem ist schreibgeschützt",                 "The file system is read-only"},
    {ENOSPC,       "Auf dem Datenträger ist kein Platz mehr",              "No space left on the device"},
    {EDQUOT,       "Das Speicherkontingent ist erschöpft",                 "Disk quota exceeded"},
    {EFBIG,        "Die Datei wäre zu groß",                               "The file would be too large"},
    {EISDIR,       "Dort steht ein Ordner",                                "A folder stands there"},
    {EINVAL,       "Dort steht keine gewöhnliche Datei",                   "Not a regular file"},
    {ENOENT,       "Datei oder Ordner nicht gefunden",                     "No such file or folder"},
    {ENOTDIR,      "Ein Teil des Pfades ist kein Ordner",                  "A part of the path is not a folder"},
    {ELOOP,        "Zu viele symbolische Verknüpfungen (ein Kreis?)",      "Too many symbolic links (a loop?)"},
    {ENAMETOOLONG, "Der Pfad ist zu lang",                                 "The path is too long"},
    {EIO,          "Ein- oder Ausgabefehler des Datenträgers",             "Input/output error on the device"},
    {EMFILE,       "Das Programm hat zu viele Dateien offen",              "The program has too many open files"},
    {ENFILE,       "Das System hat zu viele Dateien offen",                "The system has too many open files"},
    {ENOMEM,       "Nicht genug Arbeitsspeicher",                          "Not enough memory"},
    {EBUSY,        "Die Datei ist belegt",                                 "The file is busy"},
    {ETXTBSY,      "Die Datei ist belegt",                                 "The file is busy"},
    {EEXIST,       "Die Datei gibt es schon",                              "The file already exists"},
    {EXDEV,        "Die Datei liegt auf einem anderen Dateisystem",        "The file is on another file system"},
    {ESTALE,       "Die Netzwerkdatei ist nicht mehr gültig",              "Stale network file handle"},
    {ENXIO,        "Das Gerät ist nicht erreichbar",                       "No such device or address"},
};
// clang-format on

// The C library's text in its own English, whatever locale the program set.
std::string Systemtext(int Fehlernummer) {
    // Built once, on the first call, and kept for the life of the process. A base of locale_t{}
    // makes newlocale create a fresh C locale rather than change an existing one.
    static const locale_t C_Locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    // newlocale reports failure with a null handle; the text is then built from the number alone,
    // e.g. 71 gives "Unknown error 71".
    if (C_Locale == locale_t{}) return "Unknown error " + std::to_string(Fehlernummer);
    // strerror_l uses the locale it is given instead of the thread's, so the text does not follow
    // any locale the program set. The C string it returns is copied into the result.
    return ::strerror_l(Fehlernummer, C_Locale);
}

}  // namespace

std::string Fehlergrund(int Fehlernummer, Sprache s) {
    // A linear search. EBUSY and ETXTBSY map to the same words in both languages.
    for (const Grund& g : Gruende)
        if (g.Fehlernummer == Fehlernummer) return s == Sprache::Deutsch ? g.Deutsch : g.Englisch;
    std::string Text = Systemtext(Fehlernummer);
    // English needs no marker, because the library's text is already English; it is returned
    // without the number.
    if (s == Sprache::Englisch) return Text;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of operator+.
    std::string Deutsch = "Systemfehler ";
    // German output gets the number in front of the English text, as "Systemfehler n: " followed
    // by the library's text, so the foreign words are marked as the system's.
    Deutsch += std::to_string(Fehlernummer);
    Deutsch += ": ";
    Deutsch += Text;
    return Deutsch;
}
