// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/spielerdaten.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <limits>

namespace fs = std::filesystem;

// The sum is formed in 64 bits and clamped to the int32 range, so a counter stops at its limit
// instead of wrapping: a = 2147483647, b = 1 gives 2147483648, clamped to 2147483647.
std::int32_t Begrenzt_addieren(std::int32_t a, std::int64_t b) {
    const std::int64_t Summe = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        Summe, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

namespace {

// The seven values in the order of the file's lines.
std::array<std::int32_t*, 7> Zeilenfolge(Spielerdaten& d) {
    // The writer and the reader both walk this order, so reordering it changes the file format on
    // both sides at once.
    return {&d.gewonnene_partien,
            &d.verlorene_partien,
            &d.remis_partien,
            &d.gesamte_partien,
            &d.Einsatz,
            &d.Kredit,
            &d.Punkte};
}

// '\r' counts as blank so that the "\r\n" endings Dateiinhalt writes read back; '\n' never reaches
// here because the reader splits lines there.
bool Leerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::optional<std::int32_t> Zahl_lesen(std::string_view Zeile) {
    while (!Zeile.empty() && Leerzeichen(Zeile.front())) Zeile.remove_prefix(1);
    while (!Zeile.empty() && Leerzeichen(Zeile.back())) Zeile.remove_suffix(1);
    if (Zeile.empty()) return std::nullopt;
    std::int32_t Wert = 0;
    const auto [Ende, Fehler] = std::from_chars(Zeile.data(), Zeile.data() + Zeile.size(), Wert);
    // from_chars accepts only a whole number in range: " 12\r" gives 12, while "12x", "+5" or
    // "3000000000" give nullopt.
    if (Fehler != std::errc{} || Ende != Zeile.data() + Zeile.size()) return std::nullopt;
    return Wert;
}

}  // namespace

std::string Dateiinhalt(const Spielerdaten& Daten) {
    // The copy exists because Zeilenfolge takes a non-const record to hand out pointers into it.
    Spielerdaten Kopie = Daten;
    std::string Inhalt;
    for (const std::int32_t* Wert : Zeilenfolge(Kopie)) {
        Inhalt += std::to_string(*Wert);
        // Every value ends in "\r\n": wins 3 and losses 1 begin the text "3\r\n1\r\n".
        Inhalt += "\r\n";
    }
    return Inhalt;
}

std::optional<Spielerdaten> Dateiinhalt_lesen(std::string_view Inhalt) {
    Spielerdaten Daten;
    for (std::int32_t* Ziel : Zeilenfolge(Daten)) {
        // Fewer than seven lines reject the record; anything after the seventh is ignored, and a
        // last line without '\n' takes the rest of the text.
        if (Inhalt.empty()) return std::nullopt;
        const std::size_t Zeilenende = Inhalt.find('\n');
        const std::string_view Zeile = Inhalt.substr(0, Zeilenende);
        Inhalt = Zeilenende == std::string_view::npos ? std::string_view{}
                                                      : Inhalt.substr(Zeilenende + 1);
        const std::optional<std::int32_t> Wert = Zahl_lesen(Zeile);
        if (!Wert) return std::nullopt;
        *Ziel = *Wert;
    }
    return Daten;
}

std::optional<Spielerdaten> Dateianfang_lesen(std::string_view Bytes, bool Ganz) {
    // With only the beginning read, the seventh value is trusted only if its line ended inside it;
    // otherwise "123" cut to "12" would read as a valid number.
    if (!Ganz && std::count(Bytes.begin(), Bytes.end(), '\n') < 7) return std::nullopt;
    return Dateiinhalt_lesen(Bytes);
}

Datenablage::Datenablage(fs::path Ordner)
    : m_ordner(std::move(Ordner)),
      m_ordner_beim_start(Voller_Pfad(m_ordner)),
      m_griff(::open(m_ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

Datenablage::Datenablage(fs::path Ordner, const Ordnersperre& Sperre)
    : m_ordner(std::move(Ordner)), m_ordner_beim_start(Voller_Pfad(m_ordner)) {
    // Duplicating the lock's descriptor keeps the files on the very folder inode the lock was
    // taken on, even if the path is renamed meanwhile; the path is opened only when the lock has
    // no folder.
    m_griff = Sperre.Ordner() >= 0
                  ? Dateigriff(::fcntl(Sperre.Ordner(), F_DUPFD_CLOEXEC, 0))
                  : Dateigriff(::open(m_ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
}

int Datenablage::Basis() const {
    // Without a folder handle the *at calls resolve against the working directory, and Name then
    // supplies Pfad(Dateiname) instead of the bare name.
    return m_griff.fd() >= 0 ? m_griff.fd() : AT_FDCWD;
}

fs::path Datenablage::Name(std::string_view Dateiname) const {
    return m_griff.fd() >= 0 ? fs::path(Dateiname) : Pfad(Dateiname);
}

fs::path Datenablage::Unterhalb(const fs::path& Von_Basis) const {
    // This turns a path relative to Basis into one relative to the working directory, by prefixing
    // the folder only when Basis is the handle.
    return m_griff.fd() >= 0 ? m_ordner / Von_Basis : Von_Basis;
}

fs::path Datenablage::Voller_Pfad_von(const fs::path& Datei) const {
    // A working folder deleted while the game runs has no name any more; the one it had at
    // the start is the one the player knows.
    std::error_code Fehler;
    (void)fs::current_path(Fehler);
    // Otherwise the path is rebuilt from the start-time folder: with m_ordner "save" and Datei
    // "save/Gorma_.dat", the result is m_ordner_beim_start/Gorma_.dat; with no relative form, the
    // file name alone is used.
    if (!Fehler || Datei.is_absolute()) return Voller_Pfad(Datei);
    const fs::path Relativ = Datei.lexically_relative(m_ordner);
    return (m_ordner_beim_start / (Relativ.empty() ? Datei.filename() : Relativ))
        .lexically_normal();
}

std::string Datenablage::Anzeigepfad(std::string_view Dateiname) const {
    return Sichtbar(Voller_Pfad_von(Pfad(Dateiname)).native());
}

Schreibergebnis Datenablage::Datei_schreiben(const Spielerdaten& Daten,
                                             std::string_view Dateiname) const {
    // While a load has marked the player file untouchable, writes to it are refused with that
    // errno; other files are still written.
    if (m_gesperrt != 0 && Dateiname == Spielerdatei) return {false, m_gesperrt};
    return Datei_ersetzen(Basis(), Name(Dateiname), Dateiinhalt(Daten));
}

Schreibergebnis Datenablage::Datei_zuruecksetzen(Spielerdaten& Daten) const {
    // The memory record is reset whatever the write's outcome.
    const Schreibergebnis Ergebnis = Datei_schreiben(Spielerdaten{}, Spielerdatei);
    Daten = Spielerdaten{};
    return Ergebnis;
}

void Datenablage::Reste_entfernen() const {
    // Leftovers are cleared beside each data file and, when the name is a link, beside its target
    // as well, where the writes land; a link that cannot be followed is left alone.
    for (const std::string_view Dateiname : {Spielerdatei, Statistikdatei}) {
        const fs::path Datei = Name(Dateiname);
        Zwischendateien_entfernen(Basis(), Datei.has_parent_path() ? Datei.parent_path() : ".",
                                  Dateiname);
        int Fehler = 0;
        const fs::path Ziel = Verknuepfung_folgen(Basis(), Datei, Fehler);
        if (Fehler == 0 && Ziel != Datei)
            Zwischendateien_entfernen(Basis(), Ziel.has_parent_path() ? Ziel.parent_path() : ".",
                                      Ziel.filename().string());
    }
}

namespace {

// How the player file stands: its usable content, or what is wrong with it.
struct Befund {
    std::optional<Spielerdaten> Daten;
    int Fehlernummer = 0;  // it could not be examined or read
    Mangel Inhalt = Mangel::keiner;
};

Befund Untersuchen(int Basis, const fs::path& Name) {
    // Links are followed here as the writer follows them, so both refuse the same ones.
    int Fehler = 0;
    const fs::path Datei = Verknuepfung_folgen(Basis, Name, Fehler);
    if (Fehler != 0) return {std::nullopt, Fehler};
    struct stat st {};
    if (::fstatat(Basis, Datei.c_str(), &st, 0) != 0) return {std::nullopt, errno};
    // A non-regular file is reported as a content fault with errno 0, so Datei_laden sets it aside
    // rather than refusing it.
    if (!S_ISREG(st.st_mode)) return {std::nullopt, 0, Mangel::keine_Datei};
    // O_NONBLOCK: a pipe put there after the check must not stall the start.
    const int fd = ::openat(Basis, Datei.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {std::nullopt, errno};
    Dateianfang Anfang;
    // The fstat check is repeated on the open descriptor because the name may have been replaced
    // between fstatat and openat.
    if (::fstat(fd, &st) != 0) {
        Anfang.Fehlernummer = errno;
    } else if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return {std::nullopt, 0, Mangel::keine_Datei};
    } else {
        Anfang = Anfang_lesen(fd);
    }
    ::close(fd);
    if (Anfang.Fehlernummer != 0) return {std::nullopt, Anfang.Fehlernummer};
    if (auto Daten = Dateianfang_lesen(Anfang.Bytes, Anfang.Ganz)) return {Daten};
    // A partial read with fewer than seven line ends means the file ran longer than the part read,
    // so it is reported as zu_lang rather than as a malformed record.
    const bool Gekappt =
        !Anfang.Ganz && std::count(Anfang.Bytes.begin(), Anfang.Bytes.end(), '\n') < 7;
    return {std::nullopt, 0, Gekappt ? Mangel::zu_lang : Mangel::kein_Datensatz};
}

}  // namespace

Ladeergebnis Datenablage::Datei_laden(Spielerdaten& Daten) {
    // m_gesperrt is cleared on each load, so a block from an earlier load does not outlive it.
    Reste_entfernen();
    m_gesperrt = 0;
    const fs::path Datei = Name(Spielerdatei);
    Ladeergebnis Ergebnis;
    const Befund b = Untersuchen(Basis(), Datei);
    if (b.Daten) {
        Daten = *b.Daten;
        return Ergebnis;
    }
    if (b.Fehlernummer == ENOENT) {
        // Nothing there, or a link to a file not yet made: the write creates it (at the link's
        // target).
        Ergebnis.Ergebnis = Ladeergebnis::Art::neu_angelegt;
        Ergebnis.Schreiben = Datei_zuruecksetzen(Daten);
        return Ergebnis;
    }

    Daten = Spielerdaten{};
    if (b.Fehlernummer != 0) {
        // Unknown content is never overwritten: it may be the player's only copy.
        Ergebnis.Ergebnis = Ladeergebnis::Art::nicht_lesbar;
        Ergebnis.Fehlernummer = b.Fehlernummer;
        // From here on, Datei_schreiben refuses the player file with this errno.
        m_gesperrt = b.Fehlernummer;
        return Ergebnis;
    }

    Ergebnis.Ergebnis = Ladeergebnis::Art::beiseitegelegt;
    Ergebnis.Inhalt = b.Inhalt;
    fs::path Beiseite;
    // A nonzero return is the errno of the failed move; on success, Beiseite holds the new name
    // relative to Basis and a fresh record is written in place.
    if (const int e = Beiseite_legen(Basis(), Datei, Beiseite)) {
        // It stays where it is, untouched; the record starts afresh in memory only.
        Ergebnis.Schreiben = {false, e};
        m_gesperrt = e;
        return Ergebnis;
    }
    Ergebnis.Beiseite = Unterhalb(Beiseite);
    Ergebnis.Schreiben = Datei_zuruecksetzen(Daten);
    return Ergebnis;
}
