// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/dateigriff.h"

#include <fcntl.h>
#include <unistd.h>

// A copy duplicates the descriptor with close-on-exec, or holds -1 when that fails; destruction
// closes any descriptor held.
Dateigriff::Dateigriff(const Dateigriff& Andere)
    : m_fd(Andere.m_fd >= 0 ? ::fcntl(Andere.m_fd, F_DUPFD_CLOEXEC, 0) : -1) {}

Dateigriff::~Dateigriff() {
    if (m_fd >= 0) ::close(m_fd);
}
