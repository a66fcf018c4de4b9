// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Inside the data files' POSIX side (dateizugriff.cpp, dateinamen.cpp): a descriptor closed at
// the end of its scope, and the folder a path names its file in.

#include <unistd.h>
#include <cerrno>
#include <filesystem>

// Closes fd when it goes out of scope; unlike Dateigriff never copied, and closed early where
// the errno of close itself counts.
class Offen {
public:
    explicit Offen(int fd) : m_fd(fd) {}
    ~Offen() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Offen(const Offen&) = delete;
    Offen& operator=(const Offen&) = delete;
    int fd() const { return m_fd; }
    // Closes now, for the errno that close itself may report (NFS reports write errors there).
    int Schliessen() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// The folder Datei lies in, as the *at calls take it: "." for a bare name.
inline std::filesystem::path Ordner_von(const std::filesystem::path& Datei) {
    return Datei.has_parent_path() ? Datei.parent_path() : std::filesystem::path(".");
}
