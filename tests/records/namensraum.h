// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A process of the user that enters a user namespace of its own in which it is root, as
// `unshare -Ur` starts a program: its user number reads 0, its files are its own.

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>

inline bool Schreiben_nach(const char* Datei, const std::string& Text) {
    const int fd = ::open(Datei, O_WRONLY | O_CLOEXEC);
    const bool ganz =
        fd >= 0 && ::write(fd, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
    if (fd >= 0) ::close(fd);
    return ganz;
}

// False when the system allows no user namespace here.
inline bool Namensraum_betreten() {
    // A process that changed its user is not dumpable, and its maps would be root's to write.
    ::prctl(PR_SET_DUMPABLE, 1);
    const uid_t u = ::geteuid();
    const gid_t g = ::getegid();
    return ::unshare(CLONE_NEWUSER) == 0 && Schreiben_nach("/proc/self/setgroups", "deny") &&
           Schreiben_nach("/proc/self/uid_map", "0 " + std::to_string(u) + " 1") &&
           Schreiben_nach("/proc/self/gid_map", "0 " + std::to_string(g) + " 1");
}
