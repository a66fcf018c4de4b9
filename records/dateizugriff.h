// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The POSIX side of the data files: bounded reads, safe replacement, moving a damaged file aside
// and clearing what an interrupted write left behind. Every failure is reported as the errno
// that caused it; nothing here throws.
//
// Paths are taken as the *at calls take them: a relative one from the folder open in Basis
// (AT_FDCWD: the working directory), an absolute one as it stands. A game that holds its folder
// open so keeps writing into that very folder, whatever it is called meanwhile.
//
// Replacing a file (Datei_ersetzen), in this order of preference:
//
//     Ziel ──symlinks followed──> Datei            (a link stays a link; its target is updated)
//     "." Datei ".tmp000"   beside Datei           (the first free of .tmp000 to .tmp015, else
//                                                  "." Datei "." and six random letters;
//                                                  created with mode 0666, the umask applies)
//         fchown/fchmod to the old owner and mode, write, fsync, rename over Datei,
//         fsync the folder (one the user may write but not read cannot be opened for it: the
//         file system is synced instead, and the write stands as done)
//     no temporary file possible (folder not writable, disk full, ...):
//         Datei overwritten in place from its first byte, truncated, fsynced
//
// The temporary file must take the old file's owner, group, rights, ACL and other extended
// attributes; where it cannot (the user may not give it the old owner or group), the file is
// written in place, which keeps them and its inode.
//
// A file that exists but is not writable for the user is never replaced, and a link that
// another user planted in a sticky folder anyone may write to is never followed.

#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

// Not an errno: a symbolic link that another user planted in a sticky folder anyone may write
// to (like /tmp), which is not followed, as the kernel's protected_symlinks rule has it. It
// stands where an errno would.
inline constexpr int Fremde_Verknuepfung = 100001;

struct Schreibergebnis {
    bool ok = true;
    int Fehlernummer = 0;  // errno of the failure (or Fremde_Verknuepfung); 0 when ok
    explicit operator bool() const { return ok; }
};

// A loader never reads more than Lesegrenze + 1 bytes of a file: seven 32-bit numbers with their
// line ends take at most 7 x 13 = 91 bytes, which leaves ample room for blanks around them. The
// one byte more tells a file of exactly Lesegrenze bytes from a longer one.
inline constexpr std::size_t Lesegrenze = 512;

struct Dateianfang {
    std::string Bytes;     // at most Lesegrenze bytes from the start of the file
    bool Ganz = false;     // true when Bytes is the whole file
    int Fehlernummer = 0;  // errno of a failed read; Bytes is then meaningless
};

// Reads the start of the open file fd (from its current offset), at most Lesegrenze + 1 bytes.
Dateianfang Anfang_lesen(int fd);

// Replaces the file at Ziel with Inhalt so that a reader sees either the old or the whole new
// content, never a part (see the diagram above). A directory at Ziel is reported as EISDIR,
// another non-regular file (pipe, socket, device) as EINVAL; neither is touched.
Schreibergebnis Datei_ersetzen(int Basis, const std::filesystem::path& Ziel,
                               std::string_view Inhalt);

// Where Ziel leads after following symbolic links in its last component (Ziel itself when it is
// no link). Fails with ELOOP after 40 links, as the kernel does, and with Fremde_Verknuepfung
// at a link that the kernel's protected_symlinks rule would not follow. A dangling link leads
// to the missing file it names.
std::filesystem::path Verknuepfung_folgen(int Basis, const std::filesystem::path& Ziel,
                                          int& Fehlernummer);

// Moves Datei (whatever it is; a link is moved, not its target) to the first free name of
// "<Datei>.unlesbar", "<Datei>.unlesbar.2", ... without ever replacing an existing entry.
// Returns 0 and the new name in Neu, or the errno.
int Beiseite_legen(int Basis, const std::filesystem::path& Datei, std::filesystem::path& Neu);

// Whether Name is one of the temporary names Datei_ersetzen makes for a file called Dateiname.
bool Ist_Zwischendatei(std::string_view Name, std::string_view Dateiname);

// Removes the temporary files for Dateiname in Ordner that a killed or crashed write left
// behind: only regular files of the user with our temporary name that no running write holds.
// In a folder the user may write but not list, those of the fixed names.
void Zwischendateien_entfernen(int Basis, const std::filesystem::path& Ordner,
                               std::string_view Dateiname);

// An open file descriptor, closed with its owner; a copy holds a duplicate (or none, when the
// process is out of descriptors).
class Dateigriff {
public:
    Dateigriff() = default;
    explicit Dateigriff(int fd) : m_fd(fd) {}
    Dateigriff(const Dateigriff& Andere);
    Dateigriff(Dateigriff&& Andere) noexcept : m_fd(Andere.m_fd) { Andere.m_fd = -1; }
    Dateigriff& operator=(Dateigriff Andere) noexcept {
        std::swap(m_fd, Andere.m_fd);
        return *this;
    }
    ~Dateigriff();
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};
