// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: board, throw button, status lines and menus. It owns the game state and the
// player record for the whole run and is the engine's display.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/spiel.h"
#include "engine/spielzustand.h"
#include "engine/wuerfel.h"
#include "records/spielerbuch.h"
#include "records/spielerdaten.h"
#include "texts/beschriftungen.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/brettansicht.h"
#include "ui/main/wuerfelanzeige.h"

class Ansage;
class Brettauflage;
class QAction;
class frm_Geld;
class frm_GeldRegeln;
class frm_Regeln;
class frm_Statistik;
class frm_Zelk;
class QLabel;
class QMenu;
class QPushButton;
class Tastaturbedienung;
class Tipp;

// Who ends the program: the player (Beenden, the close box), or a request from outside (a
// signal, the desktop session's end, the command line's --quit-at-once) that nobody may be
// there to answer.
enum class Endeanlass { Spieler, von_aussen };

// The exit status when the record could not be written at the end.
inline constexpr int Rueckgabe_nicht_gespeichert = 1;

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
    void Reihe_zeichnen(int Zeile1, int Spalte1, int Zeile2, int Spalte2) override;
    void Wurf_zeigen(const Dreier& Reihenfolge, const Dreier& Wurf) override;
    void Meldung_setzen(std::string_view Text) override;
    void Zug_setzen(std::string_view Text) override;
    void Geldmenue_freigeben(bool Wert) override;
    void Statistik_zeigen() override;
    void Geld_zeigen(bool modal) override;
    void Geld_Meldung_setzen(std::string_view Text) override;
    void Kredit_anzeigen(std::int32_t Wert) override;
    void Spielfeld_leeren() override;
    void Ereignisse_abarbeiten() override;

    void Meldung_zeigen();
    // A failed write is told by a message box when the player ends the program, on standard
    // error (Hinweis_ausgeben) when the end comes from outside; the exit status is then
    // Rueckgabe_nicht_gespeichert.
    void Speichern_und_Beenden(Endeanlass Anlass = Endeanlass::Spieler);
    // The desktop saves its session (a checkpoint, or a logout that may yet be cancelled): the
    // record is written as the end would write it now, and the game goes on.
    void Sitzung_sichern();
    void Sprache_umschalten();
    // The caption of a control of the caption table as it stands now (creates its window).
    QString Beschriftung_von(Beschriftet Steuerelement);

    // Every window of the program, in the order of creation; the main window comes first.
    void Fenster_anmelden(QWidget* Fenster) { m_fenster.push_back(Fenster); }
    const std::vector<QPointer<QWidget>>& Fensterliste() const { return m_fenster; }

    // How the user is told about the data file; a message box unless replaced (tests).
    std::function<void(const QString& Titel, const QString& Text)> Hinweis_zeigen;
    // How it is told when no window may wait for an answer; a line on standard error unless
    // replaced (tests).
    std::function<void(const QString& Text)> Hinweis_ausgeben;

    // --- the run's data, read and written by the other windows -------------------------
    Spielzustand Zustand;
    Spielerdaten Daten;
    // The language of the moment; German while Tysk is Sprache::Deutsch.
    Sprache Tysk = Sprache::Deutsch;

    // --- controls ----------------------------------------------------------------------
    Zeichenflaeche* Flaeche = nullptr;  // the client area's own surface
    Zeichenflaeche* Bild = nullptr;     // the board
    QPushButton* cmd_Wuerfeln = nullptr;
    QLabel* lbl_Meldungen = nullptr;
    QLabel* lbl_Zug = nullptr;
    QMenu* mnu_Spiel = nullptr;
    QAction* mnu_neu = nullptr;
    QAction* mnu_exit = nullptr;
    QMenu* mnu_Optionen = nullptr;
    QAction* mnu_Statistik = nullptr;
    QAction* mnu_Regeln = nullptr;
    QAction* mnu_TessimWuerfel = nullptr;
    QAction* mnu_Geld = nullptr;
    QAction* mnu_Sprache = nullptr;
    QAction* mnu_Tipp = nullptr;  // Ctrl+H

    // The secondary windows, each created (hidden) on first use and registered in the order of
    // creation.
    frm_Statistik& Statistikfenster();
    frm_Geld& Geldfenster();
    frm_GeldRegeln& Geldregelfenster();
    frm_Regeln& Regelfenster();
    frm_Zelk& Zelkfenster();

    Spiel& Engine() { return *m_spiel; }
    Wuerfelanzeige& Wuerfelfeld() { return m_wuerfelanzeige; }
    Brettansicht& Brett() { return m_brett; }
    Brettauflage& Auflage() { return *m_auflage; }
    Tastaturbedienung& Tastatur() { return *m_tastatur; }
    Tipp& Tippgeber() { return *m_tipp; }
    Ansage& Ansager() { return *m_ansage; }

protected:
    void closeEvent(QCloseEvent* Ereignis) override;  // Form_Unload
    void showEvent(QShowEvent* Ereignis) override;

private:
    void Steuerelemente_anlegen();
    void Menues_anlegen();
    void Platzieren();
    void Form_Paint();
    void Bild_Paint();
    void Bild_MouseDown(Qt::MouseButton Taste, double x, double y);
    void Klicks_anschliessen();
    void Form_Click();           // the bare background: the dark scheme
    void lbl_Meldungen_Click();  // the large emblem
    void mnu_neu_Click();
    void mnu_Statistik_Click();
    void mnu_Regeln_Click();
    void mnu_TessimWuerfel_Click();
    void mnu_Geld_Click();
    void mnu_Sprache_Click();
    void mnu_Tipp_Click();
    // Keyboard play, screen-reader texts and the hint (bedienhilfen.cpp).
    void Bedienhilfen_anschliessen();
    void Zugang_beschriften();
    void Feld_waehlen(int Zeile, int Spalte);  // a press on the board, by mouse or key
    void Wurf_ansagen(const Dreier& Wurf);
    void Zeile_ansagen(QLabel* Zeile, const QString& Text);
    QString Endsatz(const QString& Endmeldung) const;  // empty for any other text
    void Vor_modalem_Fenster();                        // what is due to be said goes out first
    void Nach_dem_Spielende();
    // Told the outcome of every write of the record before the program's end.
    void Geschrieben(const Schreibergebnis& Ergebnis);
    // The stake is free except from a game's decided outcome until its settling.
    void Einsatz_freigeben(bool Wert);
    // A stake changed in the money window reaches the file when the window closes.
    void Einsatz_sichern();

    Datenablage m_ablage;
    Spielerbuch m_buch{Daten, m_ablage};
    std::unique_ptr<Zufallsquelle> m_zufall;
    Ladeergebnis m_laden;
    std::unique_ptr<Spiel> m_spiel;
    Brettansicht m_brett;
    Wuerfelanzeige m_wuerfelanzeige;
    template <class Fenster, class Erzeugen>
    Fenster& Holen(QPointer<Fenster>& Zeiger, Erzeugen&& Erzeuge) {
        if (!Zeiger) {
            Zeiger = Erzeuge();
            Fenster_anmelden(Zeiger);
        }
        return *Zeiger;
    }

    std::vector<QPointer<QWidget>> m_fenster;
    QPointer<frm_Statistik> m_statistik;
    QPointer<frm_Geld> m_geld;
    QPointer<frm_GeldRegeln> m_geldregeln;
    QPointer<frm_Regeln> m_regeln;
    QPointer<frm_Zelk> m_zelk;
    Brettauflage* m_auflage = nullptr;         // a child of the board
    Tastaturbedienung* m_tastatur = nullptr;   // a child of the board
    std::unique_ptr<Tipp> m_tipp;              // joins its thread before the state it reads goes
    Ansage* m_ansage = nullptr;                // a child of the client area
    std::vector<int> m_blaue_spalten;          // where the stones of the last throw fell
    std::vector<std::array<int, 4>> m_reihen;  // the lines drawn since the last throw or stone
    bool m_zuletzt_gewuerfelt = false;         // the last action was a throw, not a stone
    bool m_beendet = false;
    int m_rueckgabe = 0;  // the exit status the end has settled on
    bool m_gezeigt = false;
    bool m_einsatz_frei = true;   // no decided outcome waits for its settling
    int m_gemeldeter_fehler = 0;  // errno of the last write the player was told of
};
