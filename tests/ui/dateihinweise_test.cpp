// SPDX-License-Identifier: GPL-3.0-or-later
// What the player is told about the data files: one language per message, the full clean path
// and the system's reason in that language.

#include <gtest/gtest.h>

#include <cerrno>

#include "texts/fehlergrund.h"
#include "ui/windows/dateihinweise.h"

namespace {

// Each case pairs a German and an English message with the reason it must carry. The full path
// from Voller_Pfad must appear in both texts. The reason must appear only in its own language. The
// German text must show no "/./" left over from the working directory ".".
TEST(Dateihinweise, EineSpracheVollerPfadUndGrund) {
    const Datenablage Ablage(".");  // the working directory, as the game has it
    // Every message below must contain this string exactly, so a relative or differently joined
    // path fails the find.
    const std::string Pfad = Voller_Pfad("Gorma_.dat").string();
    Ladeergebnis Unlesbar;
    Unlesbar.Ergebnis = Ladeergebnis::Art::nicht_lesbar;
    // EACCES gives Fehlergrund a system reason, which the case "nicht lesbar" expects in each
    // language's message.
    Unlesbar.Fehlernummer = EACCES;
    Ladeergebnis Beiseite;
    Beiseite.Ergebnis = Ladeergebnis::Art::beiseitegelegt;
    Beiseite.Inhalt = Mangel::kein_Datensatz;
    // This is the relative name under which the unreadable file was set aside; the message must
    // still show it as a full path.
    Beiseite.Beiseite = "./Gorma_.dat.unlesbar";
    Ladeergebnis Nicht_angelegt;
    Nicht_angelegt.Ergebnis = Ladeergebnis::Art::neu_angelegt;
    // A new file that could not be written, failing with ENOSPC, must be reported even though the
    // load itself created the file.
    Nicht_angelegt.Schreiben = {false, ENOSPC};
    Schreibergebnis Voll{false, ENOSPC};

    struct Fall {
        const char* Name;
        std::string Text_de, Text_en;
        std::string Grund_de, Grund_en;  // must stand in its own language only
    };
    for (const Fall& f : {
             Fall{"nicht lesbar", Ladehinweis(Unlesbar, Ablage, Sprache::Deutsch),
                  Ladehinweis(Unlesbar, Ablage, Sprache::Englisch),
                  Fehlergrund(EACCES, Sprache::Deutsch), Fehlergrund(EACCES, Sprache::Englisch)},
             Fall{"beiseitegelegt", Ladehinweis(Beiseite, Ablage, Sprache::Deutsch),
                  Ladehinweis(Beiseite, Ablage, Sprache::Englisch),
                  Mangelgrund(Mangel::kein_Datensatz, Sprache::Deutsch),
                  Mangelgrund(Mangel::kein_Datensatz, Sprache::Englisch)},
             Fall{"nicht angelegt", Ladehinweis(Nicht_angelegt, Ablage, Sprache::Deutsch),
                  Ladehinweis(Nicht_angelegt, Ablage, Sprache::Englisch),
                  Fehlergrund(ENOSPC, Sprache::Deutsch), Fehlergrund(ENOSPC, Sprache::Englisch)},
             Fall{"nicht gespeichert", Schreibhinweis("Gorma_.dat", Voll, Ablage, Sprache::Deutsch),
                  Schreibhinweis("Gorma_.dat", Voll, Ablage, Sprache::Englisch),
                  Fehlergrund(ENOSPC, Sprache::Deutsch), Fehlergrund(ENOSPC, Sprache::Englisch)},
         }) {
        // If both reasons were the same text, the "not in the other language" checks could never
        // pass. ASSERT stops the whole test at the first such case, so later cases are not
        // reached.
        ASSERT_NE(f.Grund_de, f.Grund_en) << f.Name;
        EXPECT_NE(f.Text_de.find(Pfad), std::string::npos) << f.Name << ": " << f.Text_de;
        EXPECT_NE(f.Text_en.find(Pfad), std::string::npos) << f.Name << ": " << f.Text_en;
        EXPECT_NE(f.Text_de.find(f.Grund_de), std::string::npos) << f.Name << ": " << f.Text_de;
        EXPECT_EQ(f.Text_de.find(f.Grund_en), std::string::npos) << f.Name << ": " << f.Text_de;
        EXPECT_NE(f.Text_en.find(f.Grund_en), std::string::npos) << f.Name << ": " << f.Text_en;
        EXPECT_EQ(f.Text_en.find(f.Grund_de), std::string::npos) << f.Name << ": " << f.Text_en;
        // Only the German text is searched for "/./"; the English text gets only the path and
        // reason checks.
        EXPECT_EQ(f.Text_de.find("/./"), std::string::npos) << f.Text_de;
    }
    // A set-aside message names both files, and the new name must appear as its full path too.
    EXPECT_NE(Ladehinweis(Beiseite, Ablage, Sprache::Deutsch)
                  .find(Voller_Pfad("Gorma_.dat.unlesbar").string()),
              std::string::npos);

    // A default result and a newly created file without a write error both give an empty string,
    // so the window has nothing to show.
    Ladeergebnis Gelesen;
    EXPECT_EQ(Ladehinweis(Gelesen, Ablage, Sprache::Deutsch), "") << "nothing to tell";
    Ladeergebnis Neu;
    Neu.Ergebnis = Ladeergebnis::Art::neu_angelegt;
    EXPECT_EQ(Ladehinweis(Neu, Ablage, Sprache::Englisch), "");
}

// Why the content of the player file could not be used, in both languages.
TEST(Dateihinweise, MaengelInBeidenSprachen) {
    // Each of the three shortcomings must have distinct German and English reasons; identical
    // texts would mean one language is missing.
    for (const Mangel m : {Mangel::keine_Datei, Mangel::kein_Datensatz, Mangel::zu_lang})
        EXPECT_NE(Mangelgrund(m, Sprache::Deutsch), Mangelgrund(m, Sprache::Englisch));
}

}  // namespace
