// What the player is told about the data files: one language per message, the full clean path
// and the system's reason in that language.

#include <gtest/gtest.h>

#include <cerrno>

#include "records/fehlergrund.h"
#include "texts/dateihinweise.h"

namespace {

TEST(Dateihinweise, EineSpracheVollerPfadUndGrund) {
    // The store is given as "."; the messages must still show the full path, with no "/./" in it.
    const Datenablage Ablage(".");  // the working directory, as the game has it
    const std::string Pfad = Voller_Pfad("Gorma_.dat").string();
    Ladeergebnis Unlesbar;
    Unlesbar.Ergebnis = Ladeergebnis::Art::nicht_lesbar;
    Unlesbar.Fehlernummer = EACCES;
    Ladeergebnis Beiseite;
    Beiseite.Ergebnis = Ladeergebnis::Art::beiseitegelegt;
    Beiseite.Inhalt = Mangel::kein_Datensatz;
    // The set-aside copy's name sits in the same relative folder, so its message must turn that
    // into a full path too.
    Beiseite.Beiseite = "./Gorma_.dat.unlesbar";
    Ladeergebnis Nicht_angelegt;
    Nicht_angelegt.Ergebnis = Ladeergebnis::Art::neu_angelegt;
    // A record that was newly created but could not be written carries the errno and the system's
    // own text.
    Nicht_angelegt.Schreiben = {false, ENOSPC, "No space left on device"};
    Schreibergebnis Voll{false, ENOSPC, "No space left on device"};

    struct Fall {
        const char* Name;
        std::string Text_de, Text_en;
        std::string Grund_de, Grund_en;  // must stand in its own language only
    };
    for (const Fall& f : {
             Fall{"nicht lesbar", Ladehinweis(Unlesbar, Ablage, true),
                  Ladehinweis(Unlesbar, Ablage, false), Fehlergrund(EACCES, true),
                  Fehlergrund(EACCES, false)},
             Fall{"beiseitegelegt", Ladehinweis(Beiseite, Ablage, true),
                  Ladehinweis(Beiseite, Ablage, false), Mangelgrund(Mangel::kein_Datensatz, true),
                  Mangelgrund(Mangel::kein_Datensatz, false)},
             Fall{"nicht angelegt", Ladehinweis(Nicht_angelegt, Ablage, true),
                  Ladehinweis(Nicht_angelegt, Ablage, false), Fehlergrund(ENOSPC, true),
                  Fehlergrund(ENOSPC, false)},
             Fall{"nicht gespeichert", Schreibhinweis("Gorma_.dat", Voll, Ablage, true),
                  Schreibhinweis("Gorma_.dat", Voll, Ablage, false), Fehlergrund(ENOSPC, true),
                  Fehlergrund(ENOSPC, false)},
         }) {
        // If the two reasons were equal, each text would have to hold its reason and also lack it,
        // so the case stops here.
        ASSERT_NE(f.Grund_de, f.Grund_en) << f.Name;
        EXPECT_NE(f.Text_de.find(Pfad), std::string::npos) << f.Name << ": " << f.Text_de;
        EXPECT_NE(f.Text_en.find(Pfad), std::string::npos) << f.Name << ": " << f.Text_en;
        EXPECT_NE(f.Text_de.find(f.Grund_de), std::string::npos) << f.Name << ": " << f.Text_de;
        // Each text must hold the reason in its own language and not the other language's, so no
        // message mixes the two.
        EXPECT_EQ(f.Text_de.find(f.Grund_en), std::string::npos) << f.Name << ": " << f.Text_de;
        EXPECT_NE(f.Text_en.find(f.Grund_en), std::string::npos) << f.Name << ": " << f.Text_en;
        EXPECT_EQ(f.Text_en.find(f.Grund_de), std::string::npos) << f.Name << ": " << f.Text_en;
        EXPECT_EQ(f.Text_de.find("/./"), std::string::npos) << f.Text_de;
    }
    // A record set aside names both files: the unreadable original and the full path of the copy
    // kept aside.
    EXPECT_NE(Ladehinweis(Beiseite, Ablage, true).find(Voller_Pfad("Gorma_.dat.unlesbar").string()),
              std::string::npos);

    Ladeergebnis Gelesen;
    // Results with nothing to report give empty text: a default load result, and a newly created
    // record whose write result is left at its default.
    EXPECT_EQ(Ladehinweis(Gelesen, Ablage, true), "") << "nothing to tell";
    Ladeergebnis Neu;
    Neu.Ergebnis = Ladeergebnis::Art::neu_angelegt;
    EXPECT_EQ(Ladehinweis(Neu, Ablage, false), "");
}

}  // namespace
