#include "records/spielerdaten.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

namespace fs = std::filesystem;

std::int32_t Begrenzt_addieren(std::int32_t a, std::int64_t b) {
    const std::int64_t Summe = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        Summe, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

namespace {

// The seven values in the order of the file's lines.
std::array<std::int32_t*, 7> Zeilenfolge(Spielerdaten& d) {
    return {&d.gewonnene_partien,
            &d.verlorene_partien,
            &d.remis_partien,
            &d.gesamte_partien,
            &d.Einsatz,
            &d.Kredit,
            &d.Punkte};
}

bool Leerzeichen(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::optional<std::int32_t> Zahl_lesen(std::string_view Zeile) {
    while (!Zeile.empty() && Leerzeichen(Zeile.front())) Zeile.remove_prefix(1);
    while (!Zeile.empty() && Leerzeichen(Zeile.back())) Zeile.remove_suffix(1);
    if (Zeile.empty()) return std::nullopt;
    std::int32_t Wert = 0;
    const auto [Ende, Fehler] = std::from_chars(Zeile.data(), Zeile.data() + Zeile.size(), Wert);
    if (Fehler != std::errc{} || Ende != Zeile.data() + Zeile.size()) return std::nullopt;
    return Wert;
}

std::string Systemfehler(int Nummer) {
    return std::strerror(Nummer);
}

// First name beside the file that is not taken yet: "<name>.unlesbar", "<name>.unlesbar.2", ...
fs::path Freier_Name_fuer_Unlesbares(const fs::path& Datei) {
    fs::path Name = Datei;
    Name += ".unlesbar";
    std::error_code Fehler;
    for (int n = 2; fs::exists(fs::symlink_status(Name, Fehler)); ++n) {
        Name = Datei;
        Name += ".unlesbar." + std::to_string(n);
    }
    return Name;
}

// The whole content of a regular file, or nothing (with the reason) when it cannot be read.
std::optional<std::string> Ganz_lesen(const fs::path& Datei, std::string& Grund) {
    std::error_code Fehler;
    if (!fs::is_regular_file(Datei, Fehler)) {
        Grund = Fehler ? Fehler.message() : "not a regular file";
        return std::nullopt;
    }
    std::ifstream Ein(Datei, std::ios::binary);
    if (!Ein) {
        Grund = Systemfehler(errno ? errno : EIO);
        return std::nullopt;
    }
    std::ostringstream Puffer;
    Puffer << Ein.rdbuf();
    if (Ein.bad()) {
        Grund = "read error";
        return std::nullopt;
    }
    return std::move(Puffer).str();
}

}  // namespace

std::string Dateiinhalt(const Spielerdaten& Daten) {
    Spielerdaten Kopie = Daten;
    std::string Inhalt;
    for (const std::int32_t* Wert : Zeilenfolge(Kopie)) {
        Inhalt += std::to_string(*Wert);
        Inhalt += "\r\n";
    }
    return Inhalt;
}

std::optional<Spielerdaten> Dateiinhalt_lesen(std::string_view Inhalt) {
    Spielerdaten Daten;
    for (std::int32_t* Ziel : Zeilenfolge(Daten)) {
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

Schreibergebnis Datei_ersetzen(const fs::path& Ziel, std::string_view Inhalt) {
    const fs::path Ordner = Ziel.has_parent_path() ? Ziel.parent_path() : fs::path(".");
    std::string Muster = (Ordner / ("." + Ziel.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(Muster.data());
    if (fd < 0) return {false, Systemfehler(errno)};

    // mkstemp makes the file private; give it the rights a plainly created file would get, or
    // keep those of the file it replaces.
    struct stat Alt {};
    mode_t Rechte = 0;
    if (::stat(Ziel.c_str(), &Alt) == 0) {
        Rechte = Alt.st_mode & 07777;
    } else {
        const mode_t Maske = ::umask(0);
        ::umask(Maske);
        Rechte = 0666 & ~Maske;
    }
    ::fchmod(fd, Rechte);

    int Fehlernummer = 0;
    std::string_view Rest = Inhalt;
    while (!Rest.empty() && Fehlernummer == 0) {
        const ssize_t n = ::write(fd, Rest.data(), Rest.size());
        if (n < 0) {
            if (errno != EINTR) Fehlernummer = errno;
        } else {
            Rest.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    if (Fehlernummer == 0 && ::fsync(fd) != 0) Fehlernummer = errno;
    if (::close(fd) != 0 && Fehlernummer == 0) Fehlernummer = errno;
    if (Fehlernummer == 0 && ::rename(Muster.c_str(), Ziel.c_str()) != 0) Fehlernummer = errno;
    if (Fehlernummer != 0) {
        ::unlink(Muster.c_str());
        return {false, Systemfehler(Fehlernummer)};
    }
    return {};
}

Schreibergebnis Datenablage::Datei_schreiben(const Spielerdaten& Daten,
                                             std::string_view Dateiname) const {
    return Datei_ersetzen(Pfad(Dateiname), Dateiinhalt(Daten));
}

Schreibergebnis Datenablage::Datei_zuruecksetzen(Spielerdaten& Daten) const {
    const Schreibergebnis Ergebnis = Datei_schreiben(Spielerdaten{}, Spielerdatei);
    Daten = Spielerdaten{};
    return Ergebnis;
}

Ladeergebnis Datenablage::Datei_laden(Spielerdaten& Daten) const {
    const fs::path Datei = Pfad(Spielerdatei);
    Ladeergebnis Ergebnis;
    std::error_code Fehler;
    if (!fs::exists(fs::symlink_status(Datei, Fehler))) {
        Ergebnis.Ergebnis = Ladeergebnis::Art::neu_angelegt;
        Ergebnis.Schreiben = Datei_zuruecksetzen(Daten);
        return Ergebnis;
    }

    if (const std::optional<std::string> Inhalt = Ganz_lesen(Datei, Ergebnis.Fehler)) {
        if (const std::optional<Spielerdaten> Gelesen = Dateiinhalt_lesen(*Inhalt)) {
            Daten = *Gelesen;
            return Ergebnis;
        }
        Ergebnis.Fehler = "not seven whole numbers";
    }

    // Never overwrite what could not be read: it may be the player's only copy.
    Daten = Spielerdaten{};
    Ergebnis.Ergebnis = Ladeergebnis::Art::beiseitegelegt;
    const fs::path Beiseite = Freier_Name_fuer_Unlesbares(Datei);
    fs::rename(Datei, Beiseite, Fehler);
    if (Fehler) {
        // It stays where it is; the record starts afresh in memory only.
        Ergebnis.Schreiben = {false, Fehler.message()};
        return Ergebnis;
    }
    Ergebnis.Beiseite = Beiseite;
    Ergebnis.Schreiben = Datei_zuruecksetzen(Daten);
    return Ergebnis;
}
