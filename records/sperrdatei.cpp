// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/sperrdatei.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Versuche = 20;

struct flock Ganze_Datei(short Art) {
    struct flock l {};
    l.l_type = Art;
    l.l_whence = SEEK_SET;
    l.l_start = 0;
    l.l_len = 0;  // to the end, however long it grows
    return l;
}

// The open lock file Name: an existing one as it is, a missing one made by us. -1 and errno when
// neither can be.
int Oeffnen(int Ordner, const std::string& Name) {
    constexpr int Art = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int i = 0; i < Versuche; ++i) {
        // Plain first: O_CREAT on another user's file in a sticky folder is refused by
        // protected_regular even where its rights would let us open it.
        const int fd = ::openat(Ordner, Name.c_str(), Art);
        if (fd >= 0 || errno != ENOENT) return fd;
        const int Neu = ::openat(Ordner, Name.c_str(), Art | O_CREAT | O_EXCL, 0600);
        if (Neu >= 0 || errno != EEXIST) return Neu;
    }
    errno = EAGAIN;
    return -1;
}

// Gives the lock file the rights of Wer, when it is ours to give them.
void Rechte_setzen(int fd, const struct stat& st, const Mitschreiber& Wer) {
    if (st.st_uid != ::geteuid()) return;
    bool Gruppe = false;
    if (Wer.Gruppe)
        Gruppe = st.st_gid == Wer.Gruppennummer || ::fchown(fd, -1, Wer.Gruppennummer) == 0;
    const mode_t Soll = 0600 | (Gruppe ? 0060 : 0) | (Wer.Andere ? 0006 : 0);
    if ((st.st_mode & 07777) != Soll) (void)::fchmod(fd, Soll);
}

bool Gleich(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the owner of the lock file may write the record: in a sticky folder anyone may make a
// file at the name, and one who may not write the record must not hold it against us.
bool Besitzer_zaehlt(uid_t Besitzer, const Mitschreiber& Wer) {
    return Wer.Jeder_Besitzer || Besitzer == ::geteuid() || Besitzer == Wer.Ordnerbesitzer ||
           Besitzer == Wer.Dateibesitzer;
}

}  // namespace

Mitschreiber Mitschreiber_von(const struct stat& Ordner, const struct stat* Datei) {
    Mitschreiber Wer;
    Wer.Ordnerbesitzer = Ordner.st_uid;
    if (Datei != nullptr) Wer.Dateibesitzer = Datei->st_uid;
    if ((Ordner.st_mode & S_ISVTX) == 0) {
        Wer.Jeder_Besitzer = true;
        Wer.Gruppe = (Ordner.st_mode & S_IWGRP) != 0;
        Wer.Gruppennummer = Ordner.st_gid;
        Wer.Andere = (Ordner.st_mode & S_IWOTH) != 0;
    }
    if (Datei != nullptr && S_ISREG(Datei->st_mode)) {
        if (!Wer.Gruppe && (Datei->st_mode & S_IWGRP) != 0) {
            Wer.Gruppe = true;
            Wer.Gruppennummer = Datei->st_gid;
        }
        Wer.Andere = Wer.Andere || (Datei->st_mode & S_IWOTH) != 0;
        Wer.Jeder_Besitzer = Wer.Jeder_Besitzer || (Datei->st_mode & S_IWOTH) != 0;
    }
    return Wer;
}

bool Fremde_koennen_anlegen(const struct stat& Ordner) {
    return (Ordner.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

std::string Sperrdateiname(std::string_view Datei) {
    return "." + std::string(Datei) + ".lock";
}

Sperrung Sperrdatei_nehmen(int Ordner, const std::string& Name, const Mitschreiber& Wer,
                           Dateigriff& Griff, int& Fehlernummer) {
    for (int i = 0; i < Versuche; ++i) {
        Dateigriff f(Oeffnen(Ordner, Name));
        struct stat Offen {};
        if (f.fd() < 0 || ::fstat(f.fd(), &Offen) != 0) {
            Fehlernummer = errno;
            return Sperrung::unbrauchbar;
        }
        if (!S_ISREG(Offen.st_mode)) {
            Fehlernummer = EINVAL;
            return Sperrung::unbrauchbar;
        }
        if (!Besitzer_zaehlt(Offen.st_uid, Wer)) {
            Fehlernummer = EPERM;
            return Sperrung::unbrauchbar;
        }
        Rechte_setzen(f.fd(), Offen, Wer);
        struct flock l = Ganze_Datei(F_WRLCK);
        const bool Genommen = ::fcntl(f.fd(), F_OFD_SETLK, &l) == 0;
        if (!Genommen && errno != EAGAIN && errno != EACCES) {
            Fehlernummer = errno;
            return Sperrung::unbrauchbar;
        }
        // Only the file that has the name now counts: one replaced after we opened it is not
        // the one the next game finds.
        struct stat Benannt {};
        if (::fstatat(Ordner, Name.c_str(), &Benannt, AT_SYMLINK_NOFOLLOW) != 0 ||
            !Gleich(Benannt, Offen))
            continue;
        if (!Genommen) return Sperrung::belegt;
        Griff = std::move(f);
        return Sperrung::gehalten;
    }
    Fehlernummer = EAGAIN;
    return Sperrung::unbrauchbar;
}

bool Sperrdatei_gehalten(int Ordner, const std::string& Name) {
    const Dateigriff f(
        ::openat(Ordner, Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (f.fd() < 0) return false;
    struct flock l = Ganze_Datei(F_WRLCK);
    return ::fcntl(f.fd(), F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

Dateigriff Ausweichordner(bool Anlegen) {
    const char* Heim = std::getenv("HOME");
    if (Heim == nullptr || Heim[0] != '/') return Dateigriff();
    Dateigriff Ordner(::open(Heim, O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const char* Teil : {".cache", "varnel", ""}) {
        struct stat st {};
        // Every folder on the way is the user's, and the last no one else's to write: no one
        // else can put a name there.
        if (Ordner.fd() < 0 || ::fstat(Ordner.fd(), &st) != 0 || st.st_uid != ::geteuid())
            return Dateigriff();
        if (Teil[0] == '\0') {
            if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Dateigriff();
            break;
        }
        if (Anlegen) (void)::mkdirat(Ordner.fd(), Teil, 0700);
        Ordner =
            Dateigriff(::openat(Ordner.fd(), Teil, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    return Ordner;
}

std::string Ausweichname(const struct stat& Ordner, std::string_view Datei) {
    // A file name may be 255 bytes: FNV-1a of it stands in.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : Datei) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char Text[80];
    std::snprintf(
        Text, sizeof Text, "lock-%llx-%llx-%016llx", static_cast<unsigned long long>(Ordner.st_dev),
        static_cast<unsigned long long>(Ordner.st_ino), static_cast<unsigned long long>(h));
    return Text;
}
