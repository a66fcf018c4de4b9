// SPDX-License-Identifier: GPL-3.0-or-later
// The reasons the player is told, and how values go into a text.

#include <gtest/gtest.h>

#include <cerrno>

#include "texts/einsetzen.h"
#include "texts/fehlergrund.h"

namespace {

TEST(Meldungen, GruendeInBeidenSprachen) {
    struct Fall {
        int Fehlernummer;
        const char* Deutsch;
        const char* Englisch;
    };
    for (const Fall& f : {
             Fall{EACCES, "Keine Berechtigung", "Permission denied"},
             Fall{ENOSPC, "Auf dem Datenträger ist kein Platz mehr", "No space left on the device"},
             Fall{EPROTO, "Systemfehler 71: Protocol error", "Protocol error"},
         }) {
        EXPECT_EQ(Fehlergrund(f.Fehlernummer, Sprache::Deutsch), f.Deutsch);
        EXPECT_EQ(Fehlergrund(f.Fehlernummer, Sprache::Englisch), f.Englisch);
    }
    // What a data file commonly meets has its own German wording.
    for (const int e : {EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EISDIR, ENOENT, ENOTDIR, ELOOP, EIO,
                        EFBIG, ENAMETOOLONG, EMFILE, ENFILE, EINVAL}) {
        EXPECT_FALSE(Fehlergrund(e, Sprache::Deutsch).starts_with("Systemfehler")) << e;
        EXPECT_NE(Fehlergrund(e, Sprache::Deutsch), Fehlergrund(e, Sprache::Englisch)) << e;
    }
}

// A path may hold what looks like a place for a value; it stands as it is.
TEST(Meldungen, WerteEinsetzen) {
    struct Fall {
        std::string_view Vorlage;
        std::string Ergebnis, Text;
    };
    for (const Fall& f : {
             Fall{"Datei %1: %2.", Einsetzen("Datei %1: %2.", {"/tmp/a", "voll"}),
                  "Datei /tmp/a: voll."},
             Fall{"%2 vor %1", Einsetzen("%2 vor %1", {"eins", "zwei"}), "zwei vor eins"},
             Fall{"„%1“ (%2)", Einsetzen("„%1“ (%2)", {"/tmp/%2%1", "x"}), "„/tmp/%2%1“ (x)"},
             Fall{"100 % und %3", Einsetzen("100 % und %3", {"a"}), "100 % und %3"},
             Fall{"am Ende %", Einsetzen("am Ende %", {}), "am Ende %"},
         }) {
        EXPECT_EQ(f.Ergebnis, f.Text) << f.Vorlage;
    }
}

}  // namespace
