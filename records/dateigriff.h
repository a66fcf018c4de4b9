// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An open file descriptor that closes itself: what the record and the guard hold their folder
// and files by for as long as they need them.

#include <filesystem>
#include <utility>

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
