// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every window of the program: the main window first, then the secondary ones, each created
// (hidden) on first use and listed in the order of creation. The secondary windows get from the
// run only what they show and change: the record, its files, the language.

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;
class Sitzung;
class frm_Geld;
class frm_GeldRegeln;
class frm_Regeln;
class frm_Rueckblick;
class frm_Statistik;
class frm_Tasten;
class frm_Zelk;

class Fensterbestand {
public:
    using Hinweis = std::function<void(const QString& Titel, const QString& Text)>;

    // Hauptfenster: the parent of the others, listed first. Hinweis_zeigen: how the statistics
    // window tells of a failed clear.
    Fensterbestand(QWidget& Hauptfenster, Sitzung& Lauf, Hinweis Hinweis_zeigen);

    frm_Statistik& Statistikfenster();
    frm_Geld& Geldfenster();
    frm_GeldRegeln& Geldregelfenster();
    frm_Regeln& Regelfenster();
    frm_Zelk& Zelkfenster();
    frm_Rueckblick& Rueckblickfenster();
    frm_Tasten& Tastenfenster();

    // Those made so far; none when it was not needed yet.
    frm_Geld* Geldfenster_falls_da() const;
    frm_GeldRegeln* Geldregelfenster_falls_da() const;
    frm_Rueckblick* Rueckblickfenster_falls_da() const;
    frm_Tasten* Tastenfenster_falls_da() const;

    const std::vector<QPointer<QWidget>>& Fensterliste() const { return m_fenster; }
    // Closes them all, the last made first.
    void Alle_schliessen();

    // The stake is free except from a game's decided outcome until its settling; a money window
    // made later starts so.
    void Einsatz_freigeben(bool Wert);

private:
    template <class Fenster, class Erzeugen>
    Fenster& Holen(QPointer<Fenster>& Zeiger, Erzeugen&& Erzeuge) {
        if (!Zeiger) {
            Zeiger = Erzeuge();
            m_fenster.push_back(QPointer<QWidget>(Zeiger.data()));
        }
        return *Zeiger;
    }

    QWidget& m_haupt;
    Sitzung& m_lauf;
    const Hinweis m_hinweis;
    std::vector<QPointer<QWidget>> m_fenster;
    QPointer<frm_Statistik> m_statistik;
    QPointer<frm_Geld> m_geld;
    QPointer<frm_GeldRegeln> m_geldregeln;
    QPointer<frm_Regeln> m_regeln;
    QPointer<frm_Zelk> m_zelk;
    QPointer<frm_Rueckblick> m_rueckblick;
    QPointer<frm_Tasten> m_tasten;
    bool m_einsatz_frei = true;
};
