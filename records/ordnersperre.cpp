// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ordnersperre.h"

#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int Namen_je_Halt = 8;  // the name and its spares
constexpr std::string_view Vorsilbe = "varnel/";

// The name of a hold; Nummer 0 is the name itself, the others its spares.
std::string Haltname(const std::string& Stamm, int Nummer) {
    return Nummer == 0 ? Stamm : Stamm + "#" + std::to_string(Nummer);
}

std::string Ordnerstamm(const struct stat& Ordner) {
    char Text[80];
    std::snprintf(Text, sizeof Text, "%s%u/%llx/%llx", Vorsilbe.data(),
                  static_cast<unsigned>(::geteuid()),
                  static_cast<unsigned long long>(Ordner.st_dev),
                  static_cast<unsigned long long>(Ordner.st_ino));
    return Text;
}

// A file name may be 255 bytes, more than a socket's name takes: FNV-1a of it stands in.
std::string Dateistamm(const struct stat& Ordner, std::string_view Name) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : Name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char Text[24];
    std::snprintf(Text, sizeof Text, "/%016llx", static_cast<unsigned long long>(h));
    return Ordnerstamm(Ordner) + Text;
}

// Binds a new socket to the abstract name: 0, EADDRINUSE when another socket has it, or the
// errno why no socket could be bound.
int Binden(const std::string& Name, Dateigriff& Gebunden) {
    Dateigriff s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (s.fd() < 0) return errno;
    sockaddr_un Adresse{};
    Adresse.sun_family = AF_UNIX;
    // sun_path[0] stays 0: the abstract namespace, with no file anywhere.
    if (Name.size() + 1 > sizeof Adresse.sun_path) return ENAMETOOLONG;
    std::memcpy(Adresse.sun_path + 1, Name.data(), Name.size());
    const auto Groesse = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + Name.size());
    if (::bind(s.fd(), reinterpret_cast<const sockaddr*>(&Adresse), Groesse) != 0) return errno;
    Gebunden = std::move(s);
    return 0;
}

// The owner of every socket bound to an abstract name of ours (name without its leading 0), as
// the kernel's socket diagnostics give them; nothing when it does not tell.
std::optional<std::map<std::string, uid_t>> Inhaber_erfragen() {
    const Dateigriff s(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    if (s.fd() < 0) return std::nullopt;
    struct {
        nlmsghdr Kopf;
        unix_diag_req Frage;
    } Anfrage{};
    Anfrage.Kopf.nlmsg_len = sizeof Anfrage;
    Anfrage.Kopf.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    Anfrage.Kopf.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    Anfrage.Frage.sdiag_family = AF_UNIX;
    Anfrage.Frage.udiag_states = ~0u;
    Anfrage.Frage.udiag_show = UDIAG_SHOW_NAME | UDIAG_SHOW_UID;
    sockaddr_nl Kern{};
    Kern.nl_family = AF_NETLINK;
    if (::sendto(s.fd(), &Anfrage, sizeof Anfrage, 0, reinterpret_cast<const sockaddr*>(&Kern),
                 sizeof Kern) < 0)
        return std::nullopt;

    std::map<std::string, uid_t> Inhaber;
    alignas(nlmsghdr) std::array<char, 32768> Puffer;
    for (;;) {
        const ssize_t n = ::recv(s.fd(), Puffer.data(), Puffer.size(), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        auto Rest = static_cast<unsigned>(n);
        for (auto* h = reinterpret_cast<const nlmsghdr*>(Puffer.data()); NLMSG_OK(h, Rest);
             h = NLMSG_NEXT(h, Rest)) {
            if (h->nlmsg_type == NLMSG_DONE) return Inhaber;
            if (h->nlmsg_type != SOCK_DIAG_BY_FAMILY ||
                h->nlmsg_len < NLMSG_LENGTH(sizeof(unix_diag_msg)))
                return std::nullopt;
            const auto* Meldung = static_cast<const unix_diag_msg*>(NLMSG_DATA(h));
            auto Laenge = static_cast<int>(h->nlmsg_len - NLMSG_LENGTH(sizeof *Meldung));
            std::string Name;
            std::optional<uid_t> Besitzer;
            for (auto* a = reinterpret_cast<const rtattr*>(Meldung + 1); RTA_OK(a, Laenge);
                 a = RTA_NEXT(a, Laenge)) {
                const auto* Daten = static_cast<const char*>(RTA_DATA(a));
                if (a->rta_type == UNIX_DIAG_NAME) Name.assign(Daten, RTA_PAYLOAD(a));
                if (a->rta_type == UNIX_DIAG_UID && RTA_PAYLOAD(a) >= sizeof(std::uint32_t)) {
                    std::uint32_t u;
                    std::memcpy(&u, Daten, sizeof u);
                    Besitzer = u;
                }
            }
            if (Name.size() < 1 + Vorsilbe.size() || Name[0] != '\0' ||
                Name.compare(1, Vorsilbe.size(), Vorsilbe) != 0)
                continue;
            // A kernel before 5.3 names no owner: then nothing can be told.
            if (!Besitzer) return std::nullopt;
            Inhaber[Name.substr(1)] = *Besitzer;
        }
    }
}

using Stand = Ordnersperre::Stand;

// Takes one hold: the first of its names that no one holds, unless a process of this user holds
// any of them. Fremder: the other user on a name passed over.
Stand Halt_nehmen(const std::string& Stamm, Dateigriff& Gehalten, uid_t& Fremder, int& Fehler) {
    const uid_t Ich = ::geteuid();
    // A name found free after it was in use is tried again; a few times are enough.
    int Neuversuche = 3;
    for (int Nummer = 0; Nummer < Namen_je_Halt; ++Nummer) {
        const std::string Name = Haltname(Stamm, Nummer);
        Dateigriff s;
        const int e = Binden(Name, s);
        if (e == 0) {
            // A spare name is ours only while no game of ours holds another: one that took the
            // first name just now, after its squatter let go, yields here or sees this one.
            if (const auto Inhaber = Inhaber_erfragen())
                for (int Andere = 0; Andere < Namen_je_Halt; ++Andere) {
                    const auto i = Inhaber->find(Haltname(Stamm, Andere));
                    if (Andere != Nummer && i != Inhaber->end() && i->second == Ich)
                        return Stand::belegt;
                }
            Gehalten = std::move(s);
            return Stand::gehalten;
        }
        if (e != EADDRINUSE) {
            Fehler = e;
            return Stand::nicht_moeglich;
        }
        const auto Inhaber = Inhaber_erfragen();
        // Who holds it cannot be told: it may be a game of ours, which must not be run beside.
        if (!Inhaber) return Stand::belegt;
        const auto i = Inhaber->find(Name);
        if (i == Inhaber->end()) {
            if (Neuversuche-- > 0) --Nummer;
            continue;
        }
        if (i->second == Ich) return Stand::belegt;
        Fremder = i->second;
    }
    return Stand::fremd_belegt;
}

}  // namespace

Ordnersperre::Ordnersperre(const fs::path& Ordner, std::string_view Datei)
    : m_ordner(::open(Ordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
    struct stat st {};
    if (m_ordner.fd() < 0 || ::fstat(m_ordner.fd(), &st) != 0) {
        m_fehler = errno;
        return;
    }
    int Fehler = 0;
    // The folder first: of two games started at once on one folder, one gets it and the other
    // stops there, never both half of the holds.
    const Stand Ordnerstand = Halt_nehmen(Ordnerstamm(st), m_ordnername, m_fremder, Fehler);
    if (Ordnerstand == Stand::belegt) {
        m_stand = Stand::belegt;
        return;
    }

    // Where the record really lies. A link that cannot be followed, or one to a folder that is
    // not there, leaves the record to the folder's hold: the writes refuse such a link anyway.
    int Verknuepfungsfehler = 0;
    const fs::path Ziel = Verknuepfung_folgen(m_ordner.fd(), fs::path(Datei), Verknuepfungsfehler);
    const fs::path Zielordner = Ziel.has_parent_path() ? Ziel.parent_path() : fs::path(".");
    m_zielordner =
        Dateigriff(::openat(m_ordner.fd(), Zielordner.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat Zielst {};
    Stand Dateistand = Stand::gehalten;
    if (Verknuepfungsfehler == 0 && m_zielordner.fd() >= 0 &&
        ::fstat(m_zielordner.fd(), &Zielst) == 0) {
        Dateistand = Halt_nehmen(Dateistamm(Zielst, Ziel.filename().native()), m_dateiname,
                                 m_fremder, Fehler);
    }
    if (Dateistand == Stand::belegt) {
        m_stand = Stand::Datei_belegt;
        m_ziel = Ziel.is_absolute() ? Ziel : Ordner / Ziel;
        m_ordnername = Dateigriff();
        return;
    }
    if (Ordnerstand == Stand::fremd_belegt || Dateistand == Stand::fremd_belegt)
        m_stand = Stand::fremd_belegt;
    else if (Ordnerstand == Stand::nicht_moeglich)
        m_stand = Stand::nicht_moeglich;
    else
        m_stand = Stand::gehalten;
    if (m_stand == Stand::nicht_moeglich) m_fehler = Fehler;
}
