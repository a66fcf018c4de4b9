// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/dateizugriff.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <vector>

#include "records/offen.h"

namespace fs = std::filesystem;

namespace {

Schreibergebnis Fehlgeschlagen(int Fehlernummer) {
    return {false, Fehlernummer};
}

int Alles_schreiben(int fd, std::string_view Inhalt, off_t Stelle) {
    while (!Inhalt.empty()) {
        const ssize_t n = ::pwrite(fd, Inhalt.data(), Inhalt.size(), Stelle);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        Inhalt.remove_prefix(static_cast<std::size_t>(n));
        Stelle += n;
    }
    return 0;
}

// Makes the new name of the file open in Datei_fd last, by syncing its folder.
int Ordner_syncen(int Basis, const fs::path& Ordner, int Datei_fd) {
    Offen o(::openat(Basis, Ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (o.fd() < 0 && errno == EACCES) {
        // A folder the user may write but not read cannot be opened to sync it. The file
        // system that holds it can be synced through the file; whatever that says, the new
        // content already stands at the name and is on the disk.
        if (Datei_fd >= 0) (void)::syncfs(Datei_fd);
        return 0;
    }
    if (o.fd() < 0) return errno;
    // Some file systems cannot sync a folder and say so with EINVAL; the rename stands anyway.
    if (::fsync(o.fd()) != 0 && errno != EINVAL) return errno;
    return 0;
}

// The names of a file's extended attributes (ACLs among them), from a listxattr-like call.
template <class Auflisten>
int Attributnamen(Auflisten&& Liste, std::vector<std::string>& Namen) {
    Namen.clear();
    for (int Versuch = 0; Versuch < 3; ++Versuch) {
        const ssize_t Groesse = Liste(nullptr, 0);
        if (Groesse < 0) return errno == ENOTSUP ? 0 : errno;
        std::string Puffer(static_cast<std::size_t>(Groesse), '\0');
        const ssize_t n = Liste(Puffer.data(), Puffer.size());
        if (n < 0 && errno == ERANGE) continue;  // grew meanwhile
        if (n < 0) return errno;
        for (std::size_t i = 0; i < static_cast<std::size_t>(n);) {
            const std::size_t Ende = Puffer.find('\0', i);
            Namen.push_back(Puffer.substr(i, Ende - i));
            i = Ende + 1;
        }
        return 0;
    }
    return ERANGE;
}

// Gives the new file fd exactly the extended attributes of Datei: an ACL or a label the new
// file did not get is copied, one it got from the folder's defaults is removed. Fails where
// that is not allowed; the caller then writes in place, which keeps them all.
int Attribute_uebernehmen(int Basis, const fs::path& Datei, int fd) {
    // Attributes are read through the open file, as there are no *at calls for them. A file
    // the user may write but not read is opened for writing, which changes nothing in it.
    constexpr int Art = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int Alt_fd = ::openat(Basis, Datei.c_str(), O_RDONLY | Art);
    if (Alt_fd < 0 && errno == EACCES) Alt_fd = ::openat(Basis, Datei.c_str(), O_WRONLY | Art);
    const Offen Alt(Alt_fd);
    if (Alt.fd() < 0) return errno;
    std::vector<std::string> Alte, Neue;
    if (const int e = Attributnamen(
            [&](char* p, std::size_t n) { return ::flistxattr(Alt.fd(), p, n); }, Alte))
        return e;
    if (const int e =
            Attributnamen([&](char* p, std::size_t n) { return ::flistxattr(fd, p, n); }, Neue))
        return e;
    for (const std::string& Name : Neue)
        if (std::find(Alte.begin(), Alte.end(), Name) == Alte.end() &&
            ::fremovexattr(fd, Name.c_str()) != 0)
            return errno;
    for (const std::string& Name : Alte) {
        const ssize_t Groesse = ::fgetxattr(Alt.fd(), Name.c_str(), nullptr, 0);
        if (Groesse < 0) return errno;
        std::string Wert(static_cast<std::size_t>(Groesse), '\0');
        const ssize_t n = ::fgetxattr(Alt.fd(), Name.c_str(), Wert.data(), Wert.size());
        if (n < 0) return errno;
        if (::fsetxattr(fd, Name.c_str(), Wert.data(), static_cast<std::size_t>(n), 0) != 0)
            return errno;
    }
    return 0;
}

struct Ersetzversuch {
    int Fehlernummer = 0;
    bool umbenannt = false;  // the new content stands at Datei (later failures cannot undo that)
};

Ersetzversuch Ueber_Zwischendatei(int Basis, const fs::path& Datei, std::string_view Inhalt,
                                  const struct stat* Alt) {
    fs::path Name;
    int fd = -1;
    if (const int e = Zwischendatei_anlegen(Basis, Datei, Name, fd)) return {e};
    Offen f(fd);
    // A lock tells a clean-up at start that this file is still being written.
    ::flock(f.fd(), LOCK_EX);

    int Fehler = 0;
    if (Alt != nullptr) {
        // The new file must be the old one in all but content: owner, group, rights, ACL and
        // other attributes. Where it cannot be (the old owner is someone else, the group one
        // the user is not in), the attempt fails and the caller writes in place. The owner
        // first, as chown clears set-id bits.
        struct stat Neu {};
        if (::fstat(f.fd(), &Neu) != 0)
            Fehler = errno;
        else if ((Neu.st_uid != Alt->st_uid || Neu.st_gid != Alt->st_gid) &&
                 ::fchown(f.fd(), Alt->st_uid, Alt->st_gid) != 0)
            Fehler = errno;
        if (Fehler == 0 && ::fchmod(f.fd(), Alt->st_mode & 07777) != 0) Fehler = errno;
        if (Fehler == 0) Fehler = Attribute_uebernehmen(Basis, Datei, f.fd());
    }
    if (Fehler == 0) Fehler = Alles_schreiben(f.fd(), Inhalt, 0);
    if (Fehler == 0 && ::fsync(f.fd()) != 0) Fehler = errno;
    // Kept for the folder's sync, should the folder not open for it.
    const Offen Kopie(Fehler == 0 ? ::fcntl(f.fd(), F_DUPFD_CLOEXEC, 0) : -1);
    if (const int e = f.Schliessen(); Fehler == 0) Fehler = e;
    if (Fehler == 0 && ::renameat(Basis, Name.c_str(), Basis, Datei.c_str()) != 0) Fehler = errno;
    if (Fehler != 0) {
        ::unlinkat(Basis, Name.c_str(), 0);
        return {Fehler};
    }
    return {Ordner_syncen(Basis, Ordner_von(Datei), Kopie.fd()), true};
}

// Overwrites from the first byte, then cuts off what is left of a longer old content. A crash
// between the two leaves the new seven lines followed by old bytes, which a loader ignores;
// truncating first would leave an empty file instead. The old file already owns the block the
// few bytes go to, so a full disk does not stop this; a write that fails all the same (a file
// size limit, a device error) puts the overwritten bytes back.
int Am_Ort_schreiben(int Basis, const fs::path& Datei, std::string_view Inhalt) {
    constexpr int Art = O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    int fd = ::openat(Basis, Datei.c_str(), O_RDWR | Art);
    // A file the user may write but not read is written all the same, without the way back.
    const bool lesbar = fd >= 0;
    if (!lesbar && errno == EACCES) fd = ::openat(Basis, Datei.c_str(), O_WRONLY | Art);
    Offen f(fd);
    if (f.fd() < 0) return errno;
    struct stat st {};
    if (::fstat(f.fd(), &st) != 0) return errno;
    if (!S_ISREG(st.st_mode)) return EINVAL;

    std::string Alt(
        lesbar ? std::min<std::size_t>(Inhalt.size(), static_cast<std::size_t>(st.st_size)) : 0,
        '\0');
    for (std::size_t Gelesen = 0; Gelesen < Alt.size();) {
        const ssize_t n = ::pread(f.fd(), Alt.data() + Gelesen, Alt.size() - Gelesen,
                                  static_cast<off_t>(Gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) {
            Alt.resize(Gelesen);
            break;
        }
        Gelesen += static_cast<std::size_t>(n);
    }

    if (const int e = Alles_schreiben(f.fd(), Inhalt, 0)) {
        (void)Alles_schreiben(f.fd(), Alt, 0);
        if (static_cast<off_t>(Inhalt.size()) > st.st_size) (void)::ftruncate(f.fd(), st.st_size);
        return e;
    }
    if (static_cast<off_t>(Inhalt.size()) < st.st_size &&
        ::ftruncate(f.fd(), static_cast<off_t>(Inhalt.size())) != 0)
        return errno;
    if (::fsync(f.fd()) != 0) return errno;
    return f.Schliessen();
}

}  // namespace

Dateianfang Anfang_lesen(int fd) {
    Dateianfang Anfang;
    std::array<char, Lesegrenze + 1> Puffer;
    std::size_t Gelesen = 0;
    while (Gelesen < Puffer.size()) {
        const ssize_t n = ::read(fd, Puffer.data() + Gelesen, Puffer.size() - Gelesen);
        if (n < 0) {
            if (errno == EINTR) continue;
            Anfang.Fehlernummer = errno;
            return Anfang;
        }
        if (n == 0) {
            Anfang.Ganz = true;
            break;
        }
        Gelesen += static_cast<std::size_t>(n);
    }
    Anfang.Bytes.assign(Puffer.data(), std::min(Gelesen, Lesegrenze));
    return Anfang;
}

Schreibergebnis Datei_ersetzen(int Basis, const fs::path& Ziel, std::string_view Inhalt) {
    int Fehler = 0;
    const fs::path Datei = Verknuepfung_folgen(Basis, Ziel, Fehler);
    if (Fehler != 0) return Fehlgeschlagen(Fehler);

    struct stat Alt {};
    const bool vorhanden = ::fstatat(Basis, Datei.c_str(), &Alt, 0) == 0;
    if (!vorhanden && errno != ENOENT) return Fehlgeschlagen(errno);
    if (vorhanden) {
        if (S_ISDIR(Alt.st_mode)) return Fehlgeschlagen(EISDIR);
        if (!S_ISREG(Alt.st_mode)) return Fehlgeschlagen(EINVAL);
        // The user's own "do not touch": a file that cannot be written is not replaced either.
        if (::faccessat(Basis, Datei.c_str(), W_OK, AT_EACCESS) != 0) return Fehlgeschlagen(errno);
    }

    const Ersetzversuch Versuch =
        Ueber_Zwischendatei(Basis, Datei, Inhalt, vorhanden ? &Alt : nullptr);
    if (Versuch.Fehlernummer == 0) return {};
    if (Versuch.umbenannt || !vorhanden) return Fehlgeschlagen(Versuch.Fehlernummer);
    // No temporary file could be made or renamed (a folder the user cannot write, a full disk,
    // a file mounted onto its name): the file itself can still take the few bytes.
    if (const int e = Am_Ort_schreiben(Basis, Datei, Inhalt)) return Fehlgeschlagen(e);
    return {};
}
