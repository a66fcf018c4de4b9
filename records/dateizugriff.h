// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The POSIX side of the data files: bounded reads and safe replacement; with the names around a
// file (records/dateinamen.h: links, temporary names, moving a damaged file aside) and the
// descriptors that hold them (records/dateigriff.h), which come with it. Every failure is
// reported as the errno that caused it; nothing here throws.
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

#include "records/dateigriff.h"
#include "records/dateinamen.h"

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
