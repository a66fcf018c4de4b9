// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/dateizugriff.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <random>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Zeichenvorrat =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t Zufallsteil = 6;  // ".<name>.XXXXXX"
constexpr int Hoechstens_Verknuepfungen = 40;

Schreibergebnis Fehlgeschlagen(int Fehlernummer) {
    return {false, Fehlernummer};
}

fs::path Ordner_von(const fs::path& Datei) {
    return Datei.has_parent_path() ? Datei.parent_path() : fs::path(".");
}

// Closes fd when it goes out of scope.
class Offen {
public:
    explicit Offen(int fd) : m_fd(fd) {}
    ~Offen() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;
    int fd() const { return m_fd; }
    // Closes now, for the errno that close itself may report (NFS reports write errors there).
    int Schliessen() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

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

// The temporary names tried first: a clean-up can name them in a folder it cannot list.
constexpr int Feste_Namen = 16;
std::string Fester_Name(std::string_view Dateiname, int Nummer) {
    char Teil[8];
    std::snprintf(Teil, sizeof Teil, "tmp%03d", Nummer);
    static_assert(sizeof "tmp000" - 1 == Zufallsteil);
    return "." + std::string(Dateiname) + "." + Teil;
}

// Creates a new temporary file for Datei beside it, open for writing in fd, named Name: one of
// the fixed names, or a random one when all of those are taken.
int Zwischendatei_anlegen(int Basis, const fs::path& Datei, fs::path& Name, int& fd) {
    std::random_device Zufall;
    std::uniform_int_distribution<std::size_t> Zeichen(0, Zeichenvorrat.size() - 1);
    for (int Versuch = 0; Versuch < Feste_Namen + 100; ++Versuch) {
        std::string Teil = Fester_Name(Datei.filename().native(), Versuch);
        if (Versuch >= Feste_Namen) {
            Teil = "." + Datei.filename().string() + ".";
            for (std::size_t i = 0; i < Zufallsteil; ++i) Teil += Zeichenvorrat[Zeichen(Zufall)];
        }
        Name = Ordner_von(Datei) / Teil;
        // 0666 lets the kernel apply the umask, so a new file gets the rights a plainly created
        // one would, without touching the process-wide umask.
        fd = ::openat(Basis, Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// The kernel's protected_symlinks rule, applied whether or not the system switched it on: in a
// sticky folder anyone may write to, a link is followed only when it belongs to the user or to
// the folder's owner. Otherwise another user could aim our write at any file of ours.
int Verknuepfung_pruefen(int Basis, const fs::path& Verknuepfung, const struct stat& Eigene) {
    if (Eigene.st_uid == ::geteuid()) return 0;
    struct stat Ordner {};
    if (::fstatat(Basis, Ordner_von(Verknuepfung).c_str(), &Ordner, 0) != 0) return errno;
    const bool offen = (Ordner.st_mode & S_ISVTX) != 0 && (Ordner.st_mode & S_IWOTH) != 0;
    if (!offen || Ordner.st_uid == Eigene.st_uid) return 0;
    return Fremde_Verknuepfung;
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

int Ohne_Ersetzen_umbenennen(int Basis, const fs::path& Alt, const fs::path& Neu) {
    if (::renameat2(Basis, Alt.c_str(), Basis, Neu.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot rename without replacing: a hard link fails on an existing name.
    if (::linkat(Basis, Alt.c_str(), Basis, Neu.c_str(), 0) != 0) return errno;
    if (::unlinkat(Basis, Alt.c_str(), 0) != 0) {
        const int e = errno;
        ::unlinkat(Basis, Neu.c_str(), 0);
        return e;
    }
    return 0;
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

fs::path Verknuepfung_folgen(int Basis, const fs::path& Ziel, int& Fehlernummer) {
    Fehlernummer = 0;
    fs::path Datei = Ziel;
    for (int n = 0; n <= Hoechstens_Verknuepfungen; ++n) {
        struct stat st {};
        if (::fstatat(Basis, Datei.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) Fehlernummer = errno;
            return Datei;
        }
        if (!S_ISLNK(st.st_mode)) return Datei;
        if (const int e = Verknuepfung_pruefen(Basis, Datei, st)) {
            Fehlernummer = e;
            return Datei;
        }
        std::array<char, 4096> Puffer;
        const ssize_t Laenge = ::readlinkat(Basis, Datei.c_str(), Puffer.data(), Puffer.size());
        if (Laenge < 0 || static_cast<std::size_t>(Laenge) >= Puffer.size()) {
            Fehlernummer = Laenge < 0 ? errno : ENAMETOOLONG;
            return Datei;
        }
        const fs::path Verweis(std::string(Puffer.data(), static_cast<std::size_t>(Laenge)));
        Datei = Verweis.is_absolute() ? Verweis : Ordner_von(Datei) / Verweis;
    }
    Fehlernummer = ELOOP;
    return Datei;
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

int Beiseite_legen(int Basis, const fs::path& Datei, fs::path& Neu) {
    for (int n = 1; n < 1000; ++n) {
        Neu = Datei;
        Neu += n == 1 ? std::string(".unlesbar") : ".unlesbar." + std::to_string(n);
        const int e = Ohne_Ersetzen_umbenennen(Basis, Datei, Neu);
        if (e != EEXIST) return e;
    }
    return EEXIST;
}

bool Ist_Zwischendatei(std::string_view Name, std::string_view Dateiname) {
    if (Name.size() != Dateiname.size() + 2 + Zufallsteil) return false;
    if (Name[0] != '.' || Name.substr(1, Dateiname.size()) != Dateiname ||
        Name[1 + Dateiname.size()] != '.')
        return false;
    return Name.substr(Dateiname.size() + 2).find_first_not_of(Zeichenvorrat) ==
           std::string_view::npos;
}

void Zwischendateien_entfernen(int Basis, const fs::path& Ordner, std::string_view Dateiname) {
    const Offen Ordner_fd(::openat(Basis, Ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (Ordner_fd.fd() < 0) return;
    // Ours: made by this user, or given to the owner of the file it was to replace.
    struct stat Ziel {};
    const std::string Ziel_name(Dateiname);
    const uid_t Zielbesitzer =
        ::fstatat(Ordner_fd.fd(), Ziel_name.c_str(), &Ziel, 0) == 0 ? Ziel.st_uid : ::geteuid();
    const auto Entfernen = [&](const char* Name) {
        Offen f(::openat(Ordner_fd.fd(), Name,
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat Offene {
        }, Benannte{};
        if (f.fd() < 0 || ::fstat(f.fd(), &Offene) != 0 || !S_ISREG(Offene.st_mode) ||
            (Offene.st_uid != ::geteuid() && Offene.st_uid != Zielbesitzer))
            return;
        // A write still running holds its lock; one that was killed holds none.
        if (::flock(f.fd(), LOCK_EX | LOCK_NB) != 0) return;
        // Only the very file examined, not one that took its name meanwhile.
        if (::fstatat(Ordner_fd.fd(), Name, &Benannte, AT_SYMLINK_NOFOLLOW) != 0 ||
            Benannte.st_dev != Offene.st_dev || Benannte.st_ino != Offene.st_ino)
            return;
        ::unlinkat(Ordner_fd.fd(), Name, 0);
    };

    const int Lesend = ::openat(Ordner_fd.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* Verzeichnis = Lesend >= 0 ? ::fdopendir(Lesend) : nullptr;
    if (Verzeichnis == nullptr) {
        if (Lesend >= 0) ::close(Lesend);
        // A folder the user may write but not list: the fixed names are all a write of this
        // program leaves there, as long as one of them was free.
        for (int Nummer = 0; Nummer < Feste_Namen; ++Nummer)
            Entfernen(Fester_Name(Dateiname, Nummer).c_str());
        return;
    }
    while (const dirent* Eintrag = ::readdir(Verzeichnis))
        if (Ist_Zwischendatei(Eintrag->d_name, Dateiname)) Entfernen(Eintrag->d_name);
    ::closedir(Verzeichnis);
}

Dateigriff::Dateigriff(const Dateigriff& Andere)
    : m_fd(Andere.m_fd >= 0 ? ::fcntl(Andere.m_fd, F_DUPFD_CLOEXEC, 0) : -1) {}

Dateigriff::~Dateigriff() {
    if (m_fd >= 0) ::close(m_fd);
}
