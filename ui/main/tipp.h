// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The hint: asks the advisor about the position on a thread of its own, so the window stays
// responsive, and shows the answer over the board until the position changes.
//
// Every question has a number; cancelling (any press meanwhile) or asking again moves the number
// on, and an answer that comes back with an old number, or for a position that is no longer on
// the board, is dropped.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/berater.h"
#include "engine/spielzustand.h"
#include "texts/sprache.h"

class Brettauflage;
class QWidget;
class Tastaturbedienung;

class Tipp : public QObject {
    Q_OBJECT

public:
    Tipp(const Spielzustand& Zustand, const Sprache& Tysk, QWidget& Brett, Brettauflage& Auflage,
         Tastaturbedienung& Tastatur);
    ~Tipp() override;

    // Asks about the position on the board now; while no stone is due, only says so.
    void Fragen();
    // A question still being worked on is forgotten; what is shown stays.
    void Abbrechen();
    // The position has moved on: the question is forgotten and the marks and text go.
    void Verwerfen();

    bool Rechnet() const { return m_rechnet; }
    // The small text of the answer (or why there is none); empty when nothing is shown.
    const QString& Text() const { return m_text; }
    const Rat& Letzter_Rat() const { return m_rat; }

    // As the benchmarks measure it (engine/berater.h, Beratung_des_Tipps).
    Beratung Einstellungen = Beratung_des_Tipps();
    // Called on the window's thread after an answer has been shown or dropped.
    std::function<void()> Bei_Antwort;
    // What a screen reader is to say of an answer shown (the tool tip it does not read).
    std::function<void(const QString&)> Bei_Ansage;

private:
    void Antworten(std::uint64_t Nummer, const Spielzustand& Gefragt, const Rat& r);
    void Text_zeigen(const QString& Text, bool bleibend);

    const Spielzustand& m_zustand;
    const Sprache& m_tysk;
    QWidget& m_brett;
    Brettauflage& m_auflage;
    Tastaturbedienung& m_tastatur;
    std::uint64_t m_nummer = 0;
    bool m_rechnet = false;
    QString m_text;
    Rat m_rat;
    // Last, so they are stopped and joined before anything they report to goes. A question
    // asked again does not wait for the one before: that one runs out on its own (within one
    // simulated game) and is joined once it has said it is done.
    using Fertig = std::shared_ptr<std::atomic<bool>>;
    std::vector<std::pair<std::jthread, Fertig>> m_auslaufend;
    std::jthread m_faden;
    Fertig m_fertig;
};
