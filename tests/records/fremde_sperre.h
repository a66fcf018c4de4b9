// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Another local user against the record's lock, as the tests play them: a process of that user
// that takes something (a socket name, a flock) and keeps it, and the lock names of the game as
// anyone reads them in /proc/net/unix.

#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "als_benutzer.h"

// A process of user 65534 (root's tests only) that does Tat as that user and then keeps what it
// took until the object goes. Tat returns whether it managed.
class Fremder_Prozess {
public:
    template <class F>
    explicit Fremder_Prozess(F&& Tat) {
        int Rohr[2];
        if (::pipe(Rohr) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(Rohr[0]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(Niemand) != 0 || ::setuid(Niemand) != 0)
                ::_exit(3);
            const char Ergebnis = Tat() ? '1' : '0';
            (void)!::write(Rohr[1], &Ergebnis, 1);
            for (;;) ::pause();
        }
        ::close(Rohr[1]);
        char Ergebnis = 0;
        m_bereit = m_pid > 0 && ::read(Rohr[0], &Ergebnis, 1) == 1;
        m_gelungen = Ergebnis == '1';
        ::close(Rohr[0]);
    }
    ~Fremder_Prozess() {
        if (m_pid <= 0) return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    Fremder_Prozess(const Fremder_Prozess&) = delete;
    Fremder_Prozess& operator=(const Fremder_Prozess&) = delete;

    bool Bereit() const { return m_bereit; }
    bool Gelungen() const { return m_gelungen; }

private:
    pid_t m_pid = -1;
    bool m_bereit = false;
    bool m_gelungen = false;
};

// The game's names in the abstract socket namespace bound now, as /proc/net/unix lists them
// to every user (without the leading "@").
inline std::vector<std::string> Varnel_Namen() {
    std::vector<std::string> Namen;
    std::ifstream Liste("/proc/net/unix");
    std::string Zeile;
    while (std::getline(Liste, Zeile)) {
        std::istringstream Felder(Zeile);
        std::string Feld, Letztes;
        while (Felder >> Feld) Letztes = Feld;
        if (Letztes.rfind("@varnel/", 0) == 0) Namen.push_back(Letztes.substr(1));
    }
    std::sort(Namen.begin(), Namen.end());
    return Namen;
}

// The names that Halten's hold adds to those bound before it.
template <class F>
std::vector<std::string> Neue_Namen_waehrend(F&& Halten) {
    const std::vector<std::string> Vorher = Varnel_Namen();
    std::vector<std::string> Waehrend, Neu;
    Halten([&] { Waehrend = Varnel_Namen(); });
    std::set_difference(Waehrend.begin(), Waehrend.end(), Vorher.begin(), Vorher.end(),
                        std::back_inserter(Neu));
    return Neu;
}

// Binds a socket to an abstract name and leaves it open (for the life of the process); false
// when the name is taken.
inline bool Abstrakt_binden(const std::string& Name) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un Adresse{};
    Adresse.sun_family = AF_UNIX;
    std::memcpy(Adresse.sun_path + 1, Name.data(), Name.size());
    return s >= 0 &&
           ::bind(s, reinterpret_cast<const sockaddr*>(&Adresse),
                  static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + Name.size())) == 0;
}

// Name and its seven spares, as the game passes over a name that another user holds.
inline std::vector<std::string> Mit_Ersatznamen(const std::vector<std::string>& Namen) {
    std::vector<std::string> Alle;
    for (const std::string& n : Namen) {
        Alle.push_back(n);
        for (int i = 1; i < 8; ++i) Alle.push_back(n + "#" + std::to_string(i));
    }
    return Alle;
}
