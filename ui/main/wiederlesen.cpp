// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/wiederlesen.h"

#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "engine/wuerfel.h"
#include "texts/hilfetexte.h"
#include "ui/canvas/utf8.h"
#include "ui/canvas/zeichenflaeche.h"
#include "ui/main/hauptsteuerelemente.h"
#include "ui/main/wuerfelanzeige.h"
#include "ui/windows/ansage.h"

namespace {

// An object of flat review over a drawing, in the client area's units (one a pixel): it draws
// nothing, takes no click and no focus, and is read by its name.
QWidget* Lesestelle(QWidget& Flaeche, const QRect& Ort) {
    auto* w = new QWidget(&Flaeche);
    w->setGeometry(Ort);
    w->setFocusPolicy(Qt::NoFocus);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->show();
    return w;
}

void Benennen(QWidget& w, const QString& Name) {
    if (w.accessibleName() != Name) w.setAccessibleName(Name);
}

}  // namespace

// Over the places where the dice panel draws.
Wiederlesen::Wiederlesen(const Hauptsteuerelemente& Elemente, const Wuerfelanzeige& Anzeige,
                         Ansage& Ansager, const Sprache& Tysk)
    : QObject(Elemente.Flaeche),
      E(Elemente),
      m_anzeige(Anzeige),
      m_ansage(Ansager),
      m_tysk(Tysk),
      m_augen(Lesestelle(*E.Flaeche, Wuerfelanzeige::Augenfeld)),
      m_histogramm(Lesestelle(*E.Flaeche, Wuerfelanzeige::Histogrammfeld)),
      m_markierungen(Lesestelle(*E.Flaeche, Wuerfelanzeige::Markierungsfeld(E.Bild->x()))) {
    Jetzt_auffrischen();
}

void Wiederlesen::Wurf_gezeigt(const Dreier& Wurf, std::function<QString()> Wurftext) {
    m_wurf = Wurf;
    m_wurftext = std::move(Wurftext);
    Auffrischen();
}

void Wiederlesen::Spielfeld_geleert() {
    m_wurf.reset();
    m_wurftext = nullptr;
    Auffrischen();
}

void Wiederlesen::Auffrischen() {
    if (std::exchange(m_geplant, true)) return;
    QTimer::singleShot(0, this, [this] { Jetzt_auffrischen(); });
}

void Wiederlesen::Jetzt_auffrischen() {
    m_geplant = false;
    QStringList Zeilen;
    for (const QLabel* l : {E.lbl_Meldungen, E.lbl_Zug})
        if (!l->text().trimmed().isEmpty()) Zeilen << l->text().trimmed();
    // Joined by commas: a reader would split sentences into utterances of their own.
    if (m_wurf && m_wurftext) Zeilen << m_wurftext();
    const QString Status = Zeilen.join(", ");
    m_ansage.Leiste_benennen(Status);

    QString Augen;
    if (m_wurf) {
        QStringList z;
        for (int i = 1; i <= 3; ++i) z << QString::number((*m_wurf)(i));
        Augen = Q(Hilfetext::Wuerfel_zeigen(m_tysk)).arg(z.join(", "));
    }
    Benennen(*m_augen, Augen);
    Benennen(*m_histogramm, m_wurf ? Haeufigkeiten() : QString());
    Benennen(*m_markierungen, m_wurf ? Markierungen() : QString());
}

QString Wiederlesen::Haeufigkeiten() const {
    auto Liste = [this](const auto& Anzahl) {
        QStringList l;
        for (int i = 1; i <= 9; ++i)
            if (Anzahl[std::size_t(i)] > 0)
                l << Q(Hilfetext::Mal(m_tysk)).arg(i).arg(Anzahl[std::size_t(i)]);
        return l.join(", ");
    };
    QString Text = Q(Hilfetext::Zahlen_gewuerfelt(m_tysk)).arg(Liste(m_anzeige.Zahl_Anzahl));
    if (const QString Pasche = Liste(m_anzeige.Pasch_Anzahl); !Pasche.isEmpty())
        Text += ". " + Q(Hilfetext::Pasche_gewuerfelt(m_tysk)).arg(Pasche);
    return Text;
}

QString Wiederlesen::Markierungen() const {
    const Dreier& w = *m_wurf;
    QStringList Spalten;
    for (int i = 1; i <= 3; ++i)
        if (!Spalten.contains(QString::number(w(i)))) Spalten << QString::number(w(i));
    QString Text = Q(Hilfetext::Markiert(m_tysk)).arg(Spalten.join(", "));
    // As the panel draws it: the doubles marker over the number that came twice.
    if (const int p = Pasch(w); p != 0) Text += ". " + Q(Hilfetext::Pasch_markiert(m_tysk)).arg(p);
    return Text;
}
