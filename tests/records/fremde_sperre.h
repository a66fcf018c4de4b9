// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Another local user against the record's lock, as the tests play them: a process of that user
// that takes something (a file at a name, a lock) and keeps it.

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "als_benutzer.h"

// A process of another user (root's tests only; 65534 unless told) that does Tat as that user and
// then keeps what it took until the object goes. Tat returns whether it managed.
class Fremder_Prozess {
public:
    template <class F>
    explicit Fremder_Prozess(F&& Tat, uid_t Wer = Niemand) {
        int Rohr[2];
        if (::pipe(Rohr) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(Rohr[0]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(Wer) != 0 || ::setuid(Wer) != 0)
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
