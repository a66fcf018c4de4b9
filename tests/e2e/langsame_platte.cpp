// SPDX-License-Identifier: GPL-3.0-or-later
// A slow disk, for a program started with this library in LD_PRELOAD: every fsync and fdatasync
// takes LANGSAME_PLATTE_MS milliseconds longer, as on a busy or networked disk. A write that
// makes its data durable before it replaces the old file is then under way long enough for
// signals from outside to land in the middle of it.

#include <dlfcn.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>

namespace {

void Warten() {
    const char* Wert = std::getenv("LANGSAME_PLATTE_MS");
    const long ms = Wert != nullptr ? std::atol(Wert) : 0;
    if (ms <= 0) return;
    timespec Rest{ms / 1000, (ms % 1000) * 1000000};
    // Signals that the program handles do not shorten the wait: the disk is slow regardless.
    while (::nanosleep(&Rest, &Rest) != 0 && errno == EINTR) {
    }
}

template <class Funktion>
Funktion Echt(const char* Name) {
    return reinterpret_cast<Funktion>(::dlsym(RTLD_NEXT, Name));
}

}  // namespace

extern "C" int fsync(int fd) {
    static const auto Echtes = Echt<int (*)(int)>("fsync");
    Warten();
    return Echtes(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto Echtes = Echt<int (*)(int)>("fdatasync");
    Warten();
    return Echtes(fd);
}
