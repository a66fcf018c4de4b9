// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A main window on the offscreen platform with its data in a temporary folder, known dice, and
// the messages it would show collected instead of shown.

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "../engine/protokoll.h"
#include "../temp_ordner.h"
#include "ui/main/frm_varnel.h"

class Fenstertest : public ::testing::Test {
protected:
    Temp_Ordner Ordner;
    Feste_Ziehungen* Zufall = nullptr;  // owned by the window
    std::unique_ptr<frm_Varnel> F;
    QStringList Hinweise;

    void SetUp() override { Oeffnen(); }

    void Oeffnen() {
        auto z = std::make_unique<Feste_Ziehungen>();
        Zufall = z.get();
        F = std::make_unique<frm_Varnel>(std::move(z), Ordner.Pfad());
        F->Hinweise_zeigen_mit([this](const QString&, const QString& Text) { Hinweise << Text; });
        F->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(F.get()));
        QCoreApplication::processEvents();
    }

    // Runs Schritt on the next modal window as soon as it is up; Schritt must close it.
    void Beim_naechsten_Modal(std::function<void(QWidget*)> Schritt) {
        auto* Uhr = new QTimer(F.get());
        Uhr->setInterval(2);
        QObject::connect(Uhr, &QTimer::timeout, Uhr, [Uhr, Schritt] {
            QWidget* m = QApplication::activeModalWidget();
            if (m == nullptr) return;
            Uhr->stop();
            Uhr->deleteLater();
            Schritt(m);
        });
        Uhr->start();
    }

    // A throw of known numbers: (die, number) in throw order.
    void Werfen(std::array<std::pair<int, int>, 3> Wurf) {
        for (double d : Ziehungen_fuer(Wurf)) Zufall->Anhaengen({d});
        F->Elemente().cmd_Wuerfeln->click();
        QCoreApplication::processEvents();
    }

    // Presses a mouse button on the centre of a board cell.
    void Klicken(int Zeile, int Spalte, Qt::MouseButton Taste = Qt::LeftButton) {
        const double Zelle = F->Elemente().Bild->width() / 9.0;
        QTest::mousePress(F->Elemente().Bild, Taste, {},
                          QPoint(int((Spalte - 0.5) * Zelle), int((Zeile - 0.5) * Zelle)));
        QCoreApplication::processEvents();
    }

    // The client area as the user sees it, children included.
    QImage Bildschirm() const { return F->Elemente().Flaeche->grab().toImage(); }

    // The colour at a point of the client area in its logical units (one a pixel).
    static QColor Farbe_bei(const QImage& Bild, double x, double y) {
        const double dpr = Bild.devicePixelRatio();
        return Bild.pixelColor(int(x * dpr), int(y * dpr));
    }

    // The window's point at the centre of a board cell.
    QPointF Zellmitte(int Zeile, int Spalte) const {
        const double Zelle = F->Elemente().Bild->width() / 9.0;
        return {F->Elemente().Bild->x() + (Spalte - 0.5) * Zelle,
                F->Elemente().Bild->y() + (Zeile - 0.5) * Zelle};
    }
};

#define EXPECT_FARBE(Bild, x, y, Erwartet)                                        \
    EXPECT_EQ(Fenstertest::Farbe_bei(Bild, x, y).name(), QColor(Erwartet).name()) \
        << "at (" << (x) << ", " << (y) << ")"
