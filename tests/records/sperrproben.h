// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What another local user can do to the record's lock from outside, each as one step that a
// Fremder_Prozess takes and keeps: files put at the lock file's name before the game comes, and
// every lock that user can take on what lies in the folder.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// A lock on the whole file that stays with the open file (the descriptor is kept open).
inline bool Ofd_sperren(int fd, short Art) {
    struct flock l {};
    l.l_type = Art;
    l.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_SETLK, &l) == 0;
}

// A file of the given mode at Pfad (the umask does not apply); with Sperren also locked.
inline bool Datei_hinlegen(const std::filesystem::path& Pfad, mode_t Modus, bool Sperren) {
    const int fd = ::open(Pfad.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, Modus);
    if (fd < 0 || ::fchmod(fd, Modus) != 0) return false;
    return !Sperren || Ofd_sperren(fd, F_WRLCK);
}

// Every lock the user can take on Pfad: a write lock where it may open it for writing, a read
// lock where only for reading, and a flock. True when any was taken.
inline bool Alles_sperren(const std::filesystem::path& Pfad) {
    int fd = ::open(Pfad.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    const bool Schreibend = fd >= 0;
    if (fd < 0) fd = ::open(Pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool Gesperrt = Ofd_sperren(fd, Schreibend ? F_WRLCK : F_RDLCK);
    // flock on a second open file: it would share the first one's lock otherwise.
    const int zweites = ::open(Pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool Geflockt = zweites >= 0 && ::flock(zweites, LOCK_EX | LOCK_NB) == 0;
    return Gesperrt || Geflockt;
}

// HOME for the time of a test: where the game keeps its own locks.
class Heim_fuer_Sperren {
public:
    explicit Heim_fuer_Sperren(const std::filesystem::path& Heim) {
        if (const char* h = std::getenv("HOME")) m_vorher = h;
        ::setenv("HOME", Heim.c_str(), 1);
    }
    ~Heim_fuer_Sperren() {
        if (m_vorher)
            ::setenv("HOME", m_vorher->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    Heim_fuer_Sperren(const Heim_fuer_Sperren&) = delete;
    Heim_fuer_Sperren& operator=(const Heim_fuer_Sperren&) = delete;

private:
    std::optional<std::string> m_vorher;
};
