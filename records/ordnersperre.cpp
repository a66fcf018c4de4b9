// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ordnersperre.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <string>

#include "records/sperrdatei.h"

namespace fs = std::filesystem;

namespace {

enum class Halt { gehalten, eigenes_belegt, anders_belegt, nicht_moeglich };

// Takes the hold of the record file Datei in the folder open in Ordner: the lock file of the
// user's own (where others may make files there or write the record, or the one beside the
// record cannot serve), then the one beside the record. Griffe: room for both.
Halt Halt_nehmen(int Ordner, std::string_view Datei, Dateigriff Griffe[2], int& Fehler) {
    struct stat Ordnerstat {
    }, Dateistat{};
    if (::fstat(Ordner, &Ordnerstat) != 0) {
        Fehler = errno;
        return Halt::nicht_moeglich;
    }
    const std::string Name(Datei);
    const bool Datei_da = ::fstatat(Ordner, Name.c_str(), &Dateistat, 0) == 0;
    const Mitschreiber Wer = Mitschreiber_von(Ordnerstat, Datei_da ? &Dateistat : nullptr);
    // Whether anyone but the user may put a file at the lock's name or hold it.
    const bool Geteilt = Fremde_koennen_anlegen(Ordnerstat) || Wer.Gruppe || Wer.Andere;

    bool Eigene_versucht = false, Eigene_gehalten = false;
    const auto Eigene_nehmen = [&] {
        Eigene_versucht = true;
        const Dateigriff Ausweich = Ausweichordner(true);
        if (Ausweich.fd() < 0) return Sperrung::unbrauchbar;
        int e = 0;
        const Sperrung s = Sperrdatei_nehmen(Ausweich.fd(), Ausweichname(Ordnerstat, Datei),
                                             Mitschreiber{}, Griffe[0], e);
        Eigene_gehalten = s == Sperrung::gehalten;
        return s;
    };
    if (Geteilt && Eigene_nehmen() == Sperrung::belegt)
        return Halt::eigenes_belegt;

    switch (Sperrdatei_nehmen(Ordner, Sperrdateiname(Datei), Wer, Griffe[1], Fehler)) {
        case Sperrung::gehalten:
            return Halt::gehalten;
        case Sperrung::belegt:
            // Where no one else may open it, only the user (or root) can have taken it.
            return Geteilt ? Halt::anders_belegt : Halt::eigenes_belegt;
        case Sperrung::unbrauchbar:
            break;
    }
    if (!Eigene_versucht && Eigene_nehmen() == Sperrung::belegt) return Halt::eigenes_belegt;
    return Eigene_gehalten ? Halt::gehalten : Halt::nicht_moeglich;
}

bool Gleich(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

Ordnersperre::Ordnersperre(const fs::path& Ordner, std::string_view Datei)
    : m_ordner(::open(Ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
    struct stat st {};
    if (m_ordner.fd() < 0 || ::fstat(m_ordner.fd(), &st) != 0) {
        m_fehler = errno;
        return;
    }
    // The folder first: of two games started at once on one folder, one gets it and the other
    // stops there, never both half of the holds.
    int Fehler = 0;
    const Halt Ordnerhalt = Halt_nehmen(m_ordner.fd(), Datei, &m_griffe[0], Fehler);
    if (Ordnerhalt == Halt::eigenes_belegt || Ordnerhalt == Halt::anders_belegt) {
        m_stand = Ordnerhalt == Halt::eigenes_belegt ? Stand::belegt : Stand::anders_belegt;
        Loslassen();
        return;
    }
    if (Ordnerhalt == Halt::nicht_moeglich) {
        m_stand = Stand::nicht_moeglich;
        m_fehler = Fehler;
    } else {
        m_stand = Stand::gehalten;
    }

    // Where the record really lies. A link that cannot be followed, or one to a folder that is
    // not there, leaves the record to the folder's hold: the writes refuse such a link anyway.
    int Verknuepfungsfehler = 0;
    const fs::path Ziel = Verknuepfung_folgen(m_ordner.fd(), fs::path(Datei), Verknuepfungsfehler);
    const fs::path Zielordner = Ziel.has_parent_path() ? Ziel.parent_path() : fs::path(".");
    m_zielordner =
        Dateigriff(::openat(m_ordner.fd(), Zielordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat Zielst {};
    if (Verknuepfungsfehler != 0 || m_zielordner.fd() < 0 ||
        ::fstat(m_zielordner.fd(), &Zielst) != 0)
        return;
    // A record that is no link: the folder's hold is the file's.
    if (Gleich(Zielst, st) && Ziel.filename() == fs::path(Datei)) return;
    int Zielfehler = 0;
    const Halt Dateihalt =
        Halt_nehmen(m_zielordner.fd(), Ziel.filename().native(), &m_griffe[2], Zielfehler);
    if (Dateihalt == Halt::eigenes_belegt || Dateihalt == Halt::anders_belegt) {
        m_stand = Dateihalt == Halt::eigenes_belegt ? Stand::Datei_belegt : Stand::anders_belegt;
        m_ziel = Ziel.is_absolute() ? Ziel : Ordner / Ziel;
        Loslassen();
    }
}

void Ordnersperre::Loslassen() {
    // A game that may not run holds nothing, not even for the moment until it ends: a game
    // started beside it must not be refused on its account.
    for (Dateigriff& g : m_griffe) g = Dateigriff();
}

bool Ordnersperre::Gehalten(const fs::path& Ordner, std::string_view Datei) {
    const Dateigriff o(::open(Ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat st {};
    if (o.fd() < 0 || ::fstat(o.fd(), &st) != 0) return false;
    if (Sperrdatei_gehalten(o.fd(), Sperrdateiname(Datei))) return true;
    const Dateigriff Ausweich = Ausweichordner(false);
    return Ausweich.fd() >= 0 && Sperrdatei_gehalten(Ausweich.fd(), Ausweichname(st, Datei));
}
