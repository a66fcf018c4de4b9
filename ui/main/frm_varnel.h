// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window, a view of the run (sitzung/sitzung.h): board, throw button, status lines and
// menus; the engine's display; what the player does, passed on to the run.

#include <QMainWindow>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/spielanzeige.h"
#include "engine/wuerfel.h"
#include "sitzung/sitzung.h"
#include "texts/beschriftungen.h"
#include "ui/main/brettansicht.h"
#include "ui/main/fensterbestand.h"
#include "ui/main/hauptsteuerelemente.h"
#include "ui/main/wuerfelanzeige.h"

class Bedienhilfen;
class Ordnersperre;
class Sprachumschaltung;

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
    // A failed write is told by a message box when the player ends the program, on standard
    // error (the Ausgeben hint) when the end comes from outside; the exit status is then
    // Rueckgabe_nicht_gespeichert.
    void Speichern_und_Beenden(Endeanlass Anlass = Endeanlass::Spieler);
    // The desktop saves its session (a checkpoint, or a logout that may yet be cancelled): the
    // record is written as the end would write it now, and the game goes on.
    void Sitzung_sichern();
    void Sprache_umschalten();
    // The caption of a control of the caption table as it stands now (creates its window).
    QString Beschriftung_von(Beschriftet Steuerelement);

    // How the user is told about the data file: a message box unless replaced (tests).
    using Hinweis = std::function<void(const QString& Titel, const QString& Text)>;
    void Hinweise_zeigen_mit(Hinweis Zeigen) { m_hinweis_zeigen = std::move(Zeigen); }
    // How it is told when no window may wait for an answer: a line on standard error unless
    // replaced (tests).
    void Hinweise_ausgeben_mit(std::function<void(const QString& Text)> Ausgeben) {
        m_hinweis_ausgeben = std::move(Ausgeben);
    }

    // The run this window shows.
    Sitzung& Lauf() { return m_lauf; }
    const Hauptsteuerelemente& Elemente() const { return E; }
    // Every window of the program, in the order of creation; this one first.
    Fensterbestand& Fenster() { return m_bestand; }
    Bedienhilfen& Hilfen() { return *m_hilfen; }
    Wuerfelanzeige& Wuerfelfeld() { return m_wuerfelanzeige; }
    Brettansicht& Brett() { return m_brett; }

protected:
    void closeEvent(QCloseEvent* Ereignis) override;  // Form_Unload
    void showEvent(QShowEvent* Ereignis) override;

private:
    void Form_Paint();
    void Bild_Paint();
    void Bild_MouseDown(Qt::MouseButton Taste, double x, double y);
    void Anschliessen();  // what each control does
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
    void Feld_waehlen(int Zeile, int Spalte);  // a press on the board, by mouse or key
    void Schreibfehler_zeigen(const Schreibergebnis& Ergebnis);

    Hauptsteuerelemente E;
    Hinweis m_hinweis_zeigen;
    std::function<void(const QString& Text)> m_hinweis_ausgeben;
    Sitzung m_lauf;
    Fensterbestand m_bestand;
    Brettansicht m_brett;
    Wuerfelanzeige m_wuerfelanzeige;
    std::unique_ptr<Bedienhilfen> m_hilfen;  // before the run's state goes, its hint's thread
    std::unique_ptr<Sprachumschaltung> m_sprachumschaltung;
    int m_rueckgabe = 0;  // the exit status the end has settled on
    bool m_gezeigt = false;
};
