// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/dateinamen.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <random>
#include <string>

#include "records/offen.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Zeichenvorrat =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t Zufallsteil = 6;  // ".<name>.XXXXXX"
constexpr int Hoechstens_Verknuepfungen = 40;

// The temporary names tried first: a clean-up can name them in a folder it cannot list.
constexpr int Feste_Namen = 16;
std::string Fester_Name(std::string_view Dateiname, int Nummer) {
    char Teil[8];
    std::snprintf(Teil, sizeof Teil, "tmp%03d", Nummer);
    static_assert(sizeof "tmp000" - 1 == Zufallsteil);
    return "." + std::string(Dateiname) + "." + Teil;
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
