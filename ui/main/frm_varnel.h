// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window, a view of the run (sitzung/sitzung.h): board, throw button, status lines and
// menus; the engine's display (its operations in frm_varnel_anzeige.cpp); what the player does,
// passed on to the run.

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/spielanzeige.h"
#include "engine/wuerfel.h"
#include "sitzung/sitzung.h"
#include "ui/canvas/brettansicht.h"
#include "ui/main/fensterbestand.h"
#include "ui/main/hauptsteuerelemente.h"
#include "ui/main/programmende.h"
#include "ui/main/wuerfelanzeige.h"

class Bedienhilfen;
class Ordnersperre;
class Schliessanfrage;
class Sprachumschaltung;

class frm_Varnel : public QMainWindow, public Spielanzeige {
    Q_OBJECT

public:
    // Zufall: the dice's random source (a clock-seeded one when none is given).
    // Ordner: where the data files live (the working directory when none is given).
    // Sperre: the hold on that folder, when the caller took one: the data files then go to the
    // folder it holds, by whatever name.
    explicit frm_Varnel(std::unique_ptr<Zufallsquelle> Zufall = nullptr,
                        std::filesystem::path Ordner = ".", const Ordnersperre* Sperre = nullptr);
    ~frm_Varnel() override;

    // --- Spielanzeige ------------------------------------------------------------------
    void Stein_zeichnen(int Zeile, int Spalte, int Besitzer) override;
    void Stein_entfernen(int Zeile, int Spalte) override;
    void Reihe_zeichnen(int Zeile1, int Spalte1, int Zeile2, int Spalte2) override;
    void Wurf_zeigen(const Dreier& Reihenfolge, const Dreier& Wurf) override;
    void Meldung_setzen(Statusmeldung Meldung) override;
    void Zug_setzen(Zugmeldung Meldung) override;
    void Geldmenue_freigeben(bool Wert) override;
    void Statistik_zeigen() override;
    void Geld_zeigen(bool modal) override;
    void Geld_Meldung_setzen(Geldmeldung Meldung) override;
    void Kredit_anzeigen(std::int32_t Wert) override;
    void Spielfeld_leeren() override;
    void Ereignisse_abarbeiten() override;

    // The status lines as the game state has them.
    void Meldung_zeigen();
    // See Programmende.
    void Speichern_und_Beenden(Endeanlass Anlass = Endeanlass::Spieler);
    void Sitzung_sichern();

    // How the user is told about the data file (see Programmende; tests replace it).
    void Hinweise_zeigen_mit(Programmende::Hinweis Zeigen) { m_ende.Zeigen_mit(std::move(Zeigen)); }
    void Hinweise_ausgeben_mit(Programmende::Ausgabe Ausgeben) {
        m_ende.Ausgeben_mit(std::move(Ausgeben));
    }

    // The run this window shows.
    Sitzung& Lauf() { return m_lauf; }
    const Hauptsteuerelemente& Elemente() const { return E; }
    // Every window of the program, in the order of creation; this one first.
    Fensterbestand& Fenster() { return m_bestand; }
    Bedienhilfen& Hilfen() { return *m_hilfen; }
    Sprachumschaltung& Sprachwechsel() { return *m_sprachumschaltung; }
    Wuerfelanzeige& Wuerfelfeld() { return m_wuerfelanzeige; }
    Brettansicht& Brettbild() { return m_brettansicht; }

protected:
    void closeEvent(QCloseEvent* Ereignis) override;  // Form_Unload
    void showEvent(QShowEvent* Ereignis) override;

private:
    void Form_Paint();
    void Bild_Paint();
    void Bild_MouseDown(Qt::MouseButton Taste, double x, double y);
    void Anschliessen();         // what each control does
    void Form_Click();           // the bare background: the dark scheme
    void lbl_Meldungen_Click();  // the large emblem
    void cmd_Wuerfeln_Click();
    void mnu_neu_Click();
    void mnu_Statistik_Click();
    void mnu_Regeln_Click();
    void mnu_TessimWuerfel_Click();
    void mnu_Geld_Click();
    void mnu_Sprache_Click();
    void mnu_Tipp_Click();
    void mnu_Zuruecknehmen_Click();
    void mnu_Rueckblick_Click();
    // The take back's entry can be chosen exactly while the game has a stone to take back.
    void Zuruecknehmen_freigeben();
    void Feld_waehlen(int Zeile, int Spalte);  // a press on the board, by mouse or key

    Hauptsteuerelemente E;
    Sitzung m_lauf;
    Fensterbestand m_bestand;
    Programmende m_ende;
    Brettansicht m_brettansicht;
    Wuerfelanzeige m_wuerfelanzeige;
    std::unique_ptr<Bedienhilfen> m_hilfen;  // before the run's state goes, its hint's thread
    std::unique_ptr<Sprachumschaltung> m_sprachumschaltung;
    std::unique_ptr<Schliessanfrage> m_schliessanfrage;  // the close box during a game's end
    bool m_gezeigt = false;
};
