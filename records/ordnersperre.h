// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One running game per record, held while the object lives. The kernel drops the hold when the
// process ends in whatever way (kill -9 too), so a crashed game never blocks the next start.
//
// Two things are held, the folder and the file the record really is, each as the lock of a lock
// file (see sperrdatei.h):
//
//     <folder>/.Gorma_.dat.lock         the record's folder: renamed, it stays held under the new
//                                       name, and a new folder of the old name is free
//     <where it lies>/.<its name>.lock  the folder where the record file lies once its symbolic
//                                       links are followed, and the file's name there: two
//                                       folders whose records lead to one file share it
//
// For a record that is no link the two are one. A hard link needs no hold of its own: the first
// write gives each folder a file of its own. The lock files stay where they are.
//
// Where others may make files in a folder, one of them may have put a file at the lock's name
// that we cannot open before the game ever came, and a name in a sticky folder cannot even be
// cleared. So there, and wherever others may write the record, the game first locks a file of
// its own in the user's folder for it (sperrdatei.h, Ausweichordner), named by the folder's
// device and inode and the record's name: two games of the user always meet there, and the
// player's second game is told so. The lock file beside the record then keeps apart the games
// of all who may write the record; one that the user cannot open, or that was made by one who
// may not write the record, is passed over.
//
// Why nothing another user does can matter: a lock needs an open file, and the lock files can
// be opened only by those who may write the record (and the user's own by the user alone); a
// lock file that is passed over leaves the user's own, which no one else can reach; the kernel
// drops a lock however its process ends; and a lock counts only on the file that has the name
// after it was taken, so no rename in between can give two games two files.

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
        anders_belegt,  // where others may write the record: a process that may write it holds
                        // the lock beside it (a game of another user, or of this user with
                        // another home)
        nicht_moeglich  // no lock could be taken (Fehlernummer says why): the game runs unguarded
    };

    // Ordner: the record's folder; Datei: the record file's name in it.
    Ordnersperre(const std::filesystem::path& Ordner, std::string_view Datei);
    Ordnersperre(const Ordnersperre&) = delete;
    Ordnersperre& operator=(const Ordnersperre&) = delete;

    Stand Lage() const { return m_stand; }
    // Another running game holds the record: this one must not run.
    bool belegt() const {
        return m_stand == Stand::belegt || m_stand == Stand::Datei_belegt ||
               m_stand == Stand::anders_belegt;
    }
    // errno when the folder could not be opened or no lock taken, else 0.
    int Fehlernummer() const { return m_fehler; }
    // Where the record file lies once its links are followed (Datei_belegt): relative to the
    // folder as given, or absolute.
    const std::filesystem::path& Ziel() const { return m_ziel; }
    // The folder as it was opened (O_PATH, to be used as Basis of dateizugriff), or -1 when it
    // could not be opened.
    int Ordner() const { return m_ordner.fd(); }

    // Whether a running game holds the record in Ordner, asked without taking any lock, so that
    // the asking can never keep a game from starting.
    static bool Gehalten(const std::filesystem::path& Ordner, std::string_view Datei);

private:
    void Loslassen();

    Dateigriff m_ordner;  // also keeps the inode, and so its number, from going to another folder
    Dateigriff m_zielordner;
    Dateigriff m_griffe[4];  // the folder's two locks, then the file's
    Stand m_stand = Stand::nicht_moeglich;
    int m_fehler = 0;
    std::filesystem::path m_ziel;
};
