// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One running game per record, held while the object lives. The kernel drops the hold when the
// process ends in whatever way, so a crashed game never blocks the next start, and no lock file
// is left lying about.
//
// Two things are held, the folder and the file the record really is, each as a name in the
// abstract socket namespace that carries the user's number:
//
//     "varnel/<uid>/<dev>/<ino>"          the record's folder: renamed, it stays held under the
//                                         new name, and a new folder of the old name is free
//     "varnel/<uid>/<dev>/<ino>/<name>"   the folder where the record file lies once its symbolic
//                                         links are followed, and the file's name there (hashed):
//                                         two folders whose records lead to one file share it
//
// Such a name is taken on any folder, even one the user may write but not list, and seen by
// every game on this machine (in the same network namespace, as all but sandboxed programs
// are). A hard link needs no hold of its own: the first write gives each folder a file of its
// own.
//
// Anyone may bind any abstract name, so only a name that a process of this user holds counts as
// another running game. Who holds a name the kernel tells (the socket's owner in its socket
// diagnostics), which no process can fake. A name that another user's process holds is passed
// over for the next of a few spare ones ("...#1" to "...#7"); a game that took a spare one
// still sees a game of the user on any other, so two games never both hold a record. Two games
// of two users on one shared record are not kept apart: telling a game of another user from a
// process that merely squats on its name is not possible.

#include <sys/types.h>

#include <filesystem>
#include <string_view>

#include "records/dateizugriff.h"

class Ordnersperre {
public:
    enum class Stand {
        gehalten,       // this game holds the record
        belegt,         // another running game of this user holds the folder
        Datei_belegt,   // another running game of this user holds the file the record leads to
        fremd_belegt,   // other users' processes hold every name: the game runs unguarded
        nicht_moeglich  // no name could be bound (Fehlernummer says why): the game runs unguarded
    };

    // Ordner: the record's folder; Datei: the record file's name in it.
    Ordnersperre(const std::filesystem::path& Ordner, std::string_view Datei);
    Ordnersperre(const Ordnersperre&) = delete;
    Ordnersperre& operator=(const Ordnersperre&) = delete;

    Stand Lage() const { return m_stand; }
    // Another running game holds the record: this one must not run.
    bool belegt() const { return m_stand == Stand::belegt || m_stand == Stand::Datei_belegt; }
    // errno when the folder could not be opened or no name bound, else 0.
    int Fehlernummer() const { return m_fehler; }
    // The other user whose process holds a name (fremd_belegt; also when a spare name was
    // taken instead).
    uid_t Fremder() const { return m_fremder; }
    // Where the record file lies once its links are followed (Datei_belegt): relative to the
    // folder as given, or absolute.
    const std::filesystem::path& Ziel() const { return m_ziel; }
    // The folder as it was opened (O_PATH, to be used as Basis of dateizugriff), or -1 when it
    // could not be opened.
    int Ordner() const { return m_ordner.fd(); }

private:
    Dateigriff m_ordner;  // also keeps the inode, and so its number, from going to another folder
    Dateigriff m_zielordner;
    Dateigriff m_ordnername;
    Dateigriff m_dateiname;
    Stand m_stand = Stand::nicht_moeglich;
    int m_fehler = 0;
    uid_t m_fremder = static_cast<uid_t>(-1);
    std::filesystem::path m_ziel;
};
