// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the loader: the parser of a whole file and the bounded read of a file's
// start. Whatever either accepts must write back as exactly seven CR LF lines that read back as
// the same record, and the bounded read must never go past its bound.

#include <sys/mman.h>
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "records/spielerdaten.h"

namespace {

void Pruefen(bool Bedingung, const char* Was) {
    if (Bedingung) return;
    std::fprintf(stderr, "violated: %s\n", Was);
    std::abort();
}

// "0", or digits without a leading zero after an optional "-".
bool Ist_Zahl(std::string_view z) {
    if (z.starts_with('-')) z.remove_prefix(1);
    if (z.empty() || (z.size() > 1 && z.front() == '0')) return false;
    return z.find_first_not_of("0123456789") == std::string_view::npos && z != "-0";
}

void Zurueckschreiben_pruefen(const Spielerdaten& Daten) {
    const std::string Bytes = Dateiinhalt(Daten);
    std::string_view Rest = Bytes;
    for (int Zeile = 0; Zeile < 7; ++Zeile) {
        const std::size_t Ende = Rest.find("\r\n");
        Pruefen(Ende != std::string_view::npos, "seven CR LF lines");
        Pruefen(Ist_Zahl(Rest.substr(0, Ende)), "each line a plain decimal number");
        Rest.remove_prefix(Ende + 2);
    }
    Pruefen(Rest.empty(), "nothing after the seventh line");
    const std::optional<Spielerdaten> Wieder = Dateiinhalt_lesen(Bytes);
    Pruefen(Wieder && *Wieder == Daten, "the written file reads back as the same record");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Daten, std::size_t Groesse) {
    const std::string_view Inhalt(reinterpret_cast<const char*>(Daten), Groesse);

    const std::optional<Spielerdaten> Ganz = Dateiinhalt_lesen(Inhalt);
    if (Ganz) Zurueckschreiben_pruefen(*Ganz);

    // The same bytes as a file, read as the game reads it at start.
    static const int fd = ::memfd_create("Gorma_.dat", MFD_CLOEXEC);
    Pruefen(fd >= 0, "memfd_create");
    Pruefen(::ftruncate(fd, 0) == 0, "ftruncate");
    Pruefen(::pwrite(fd, Daten, Groesse, 0) == static_cast<ssize_t>(Groesse), "pwrite");
    Pruefen(::lseek(fd, 0, SEEK_SET) == 0, "lseek");
    const Dateianfang Anfang = Anfang_lesen(fd);
    Pruefen(Anfang.Fehlernummer == 0, "the read succeeds");
    Pruefen(::lseek(fd, 0, SEEK_CUR) <= static_cast<off_t>(Lesegrenze + 1),
            "at most Lesegrenze + 1 bytes read");
    Pruefen(Anfang.Ganz == (Groesse <= Lesegrenze), "the whole file exactly when it is short");
    Pruefen(
        Inhalt.starts_with(Anfang.Bytes) && Anfang.Bytes.size() == std::min(Groesse, Lesegrenze),
        "the start of the file");

    const std::optional<Spielerdaten> Begrenzt = Dateianfang_lesen(Anfang.Bytes, Anfang.Ganz);
    if (Begrenzt) {
        Zurueckschreiben_pruefen(*Begrenzt);
        Pruefen(Ganz && *Ganz == *Begrenzt, "the bound never changes what is read");
    }
    if (Anfang.Ganz)
        Pruefen(Begrenzt.has_value() == Ganz.has_value(), "a short file is read whole");
    return 0;
}
