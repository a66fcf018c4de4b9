// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a piece of a test in a child process as an ordinary user, so that file permissions apply
// even when the tests run as root (as in CI): root drops to "nobody" (65534), anyone else stays
// who they are. The child sends back one plain value through a pipe.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <type_traits>

inline constexpr uid_t Niemand = 65534;

// The user the child runs as.
inline uid_t Benutzer() {
    return ::geteuid() == 0 ? Niemand : ::geteuid();
}
inline gid_t Benutzergruppe() {
    return ::geteuid() == 0 ? Niemand : ::getegid();
}

// Gives Pfad (not a link's target) to the child's user; nothing to do unless we are root.
inline void Dem_Benutzer_geben(const std::filesystem::path& Pfad) {
    if (::geteuid() == 0 && ::lchown(Pfad.c_str(), Niemand, Niemand) != 0)
        throw std::runtime_error("lchown " + Pfad.string() + ": " + std::strerror(errno));
}

// Runs Aufgabe as the user and returns its result; nothing, with the reason in Grund, when the
// child could not become that user or did not finish. With Gruppe, root's child is also a
// member of that group (as setpriv --groups gives it).
template <class T, class F>
std::optional<T> Als_Benutzer(F&& Aufgabe, std::string& Grund,
                              std::optional<gid_t> Gruppe = std::nullopt) {
    static_assert(std::is_trivially_copyable_v<T>);
    int Rohr[2];
    if (::pipe(Rohr) != 0) {
        Grund = "pipe failed";
        return std::nullopt;
    }
    const pid_t Kind = ::fork();
    if (Kind == 0) {
        ::close(Rohr[0]);
        if (::geteuid() == 0 && (::setgroups(Gruppe ? 1 : 0, Gruppe ? &*Gruppe : nullptr) != 0 ||
                                 ::setgid(Niemand) != 0 || ::setuid(Niemand) != 0))
            ::_exit(3);
        const T Ergebnis = Aufgabe();
        const bool ganz = ::write(Rohr[1], &Ergebnis, sizeof Ergebnis) == sizeof Ergebnis;
        ::_exit(ganz ? 0 : 4);  // _exit: no leak check or test teardown in the child
    }
    ::close(Rohr[1]);
    T Ergebnis{};
    const bool gelesen = ::read(Rohr[0], &Ergebnis, sizeof Ergebnis) == sizeof Ergebnis;
    ::close(Rohr[0]);
    int Status = 0;
    ::waitpid(Kind, &Status, 0);
    if (WIFEXITED(Status) && WEXITSTATUS(Status) == 3) {
        Grund = "cannot drop root privileges to uid 65534 here";
        return std::nullopt;
    }
    if (!gelesen || !WIFEXITED(Status) || WEXITSTATUS(Status) != 0) {
        Grund = "the child did not finish (status " + std::to_string(Status) + ")";
        return std::nullopt;
    }
    return Ergebnis;
}
