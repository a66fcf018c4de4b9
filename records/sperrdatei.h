// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One lock file and the open file description lock on it (fcntl F_OFD_SETLK, a write lock on the
// whole file). The kernel drops such a lock when the last descriptor of its open file goes,
// however the process ends; it belongs to the open file, not to a process or a user number, so
// it holds across user namespaces, mount paths and links alike.
//
// A write lock needs the file open for writing, and a read lock, which would block ours, needs it
// open for reading: the file grants both to its owner and to those who may write the record
// anyway, and to no one else. So only a process that may write the record can hold it.
//
//     openat(Name, O_RDWR | O_NOFOLLOW)        never through a link; made with O_EXCL when absent
//     fstat: a regular file, else unbrauchbar
//     owner? fchown/fchmod to the rights below (the umask and an older state do not count)
//     F_OFD_SETLK F_WRLCK, not waiting         taken by another open file: belegt
//     fstatat(Name) is still this inode?       else the name was replaced meanwhile: once more
//
// A lock file is never removed, not even by its holder: a name that always leads to one inode
// cannot be locked twice.

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

#include "records/dateizugriff.h"

// Who besides the lock file's owner may take it: the classes that may write the record too. And
// whose lock file counts: a file at the name made by one who may not write the record is passed
// over, whatever rights it has.
struct Mitschreiber {
    bool Gruppe = false;
    gid_t Gruppennummer = 0;  // the group meant (a lock file of another group gets no group rights)
    bool Andere = false;
    bool Jeder_Besitzer = false;  // only those who may write the record can make files there
    uid_t Ordnerbesitzer = static_cast<uid_t>(-1), Dateibesitzer = static_cast<uid_t>(-1);
};

// Who may write the record Datei (its stat, or nullptr when it does not exist) in the folder
// Ordner: in a folder that is not sticky, whoever may write the folder (they may replace the
// record); in any folder its owner, the record's owner, and anyone the record's own rights let
// write it.
Mitschreiber Mitschreiber_von(const struct stat& Ordner, const struct stat* Datei);

// Whether users other than the folder's owner may make files in it (sticky or not): there a name
// can be taken before the game comes.
bool Fremde_koennen_anlegen(const struct stat& Ordner);

// The lock file's name for a record file called Datei, beside it.
std::string Sperrdateiname(std::string_view Datei);

enum class Sperrung {
    gehalten,    // locked; the lock lives as long as Griff
    belegt,      // another open file holds the lock
    unbrauchbar  // the name cannot serve as a lock here (Fehlernummer): not openable for writing
                 // (another user's file, a folder the user may not write), no regular file, made
                 // by one who may not write the record (EPERM), or locks not supported
};

// Takes the lock file Name in the folder open in Ordner.
Sperrung Sperrdatei_nehmen(int Ordner, const std::string& Name, const Mitschreiber& Wer,
                           Dateigriff& Griff, int& Fehlernummer);

// Whether another open file holds the lock of Name in Ordner, without taking it (F_OFD_GETLK):
// false also when there is no such file.
bool Sperrdatei_gehalten(int Ordner, const std::string& Name);

// The user's own folder for the locks that stand in where a lock file beside the record cannot
// be trusted: $HOME/.cache/varnel, made with mode 0700 where missing (with Anlegen). Used only
// when it and the folders on the way are the user's and no one else may write it; -1 otherwise.
Dateigriff Ausweichordner(bool Anlegen);

// The name in Ausweichordner for the record file Datei in the folder with this stat.
std::string Ausweichname(const struct stat& Ordner, std::string_view Datei);
