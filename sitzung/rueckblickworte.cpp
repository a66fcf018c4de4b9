// SPDX-License-Identifier: GPL-3.0-or-later
#include "sitzung/rueckblickworte.h"

#include <cctype>
#include <cmath>

#include "texts/einsetzen.h"
#include "texts/rueckblicktexte.h"

namespace {

std::string Zahl(double x) {
    return std::to_string(static_cast<long>(std::lround(x)));
}
std::string Zahl(int x) {
    return std::to_string(x);
}

// "eine 4 schließt sie", "4 und 6 schließen sie".
std::string Schliessende(const std::vector<int>& Zahlen, Sprache Tysk) {
    namespace t = Rueckblicktext;
    // A single number makes its own phrase, which then fills Schliesst. An 8 takes the fixed
    // wording Eine_Acht; any other number is put into Eine_Zahl. For example, {4} becomes
    // Eine_Zahl with "4", placed in Schliesst.
    if (Zahlen.size() == 1) {
        const std::string Eine = Zahlen[0] == 8 ? std::string(t::Eine_Acht(Tysk))
                                                : Einsetzen(t::Eine_Zahl(Tysk), {Zahl(Zahlen[0])});
        return Einsetzen(t::Schliesst(Tysk), {Eine});
    }
    // Every number but the last is joined with ", ", and the last is handed to Zahlen_und on its
    // own. For example, {3, 4, 6} gives Vorne "3, 4" and "6", which Zahlen_und joins and
    // Schliessen then takes.
    std::string Vorne;
    for (std::size_t i = 0; i + 1 < Zahlen.size(); ++i) Vorne += (i ? ", " : "") + Zahl(Zahlen[i]);
    return Einsetzen(t::Schliessen(Tysk),
                     {Einsetzen(t::Zahlen_und(Tysk), {Vorne, Zahl(Zahlen.back())})});
}

// A sentence put after "denn" or "because": its first word in lower case unless a name.
std::string Klein_anfangen(std::string s, Sprache Tysk) {
    // In German, only a sentence opening with one of these five words has its first letter
    // lowered, so "Der Rat …" becomes "der Rat …" while other openings keep their capital. In
    // English the first letter is always lowered. Only the first byte is changed.
    const bool Artikel = s.rfind("Der ", 0) == 0 || s.rfind("Die ", 0) == 0 ||
                         s.rfind("Dieser ", 0) == 0 || s.rfind("Nach ", 0) == 0 ||
                         s.rfind("Ihr ", 0) == 0;
    if (!s.empty() && (Tysk == Sprache::Englisch || Artikel))
        s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace

std::string Linie_in_Worten(const Grund& g, Sprache Tysk) {
    namespace t = Rueckblicktext;
    // Rows and columns are named by their number alone. Both diagonals fall through and are named
    // by their first cell, with the fallend or steigend wording.
    switch (g.Lage) {
        case Linienlage::Zeile:
            return Einsetzen(t::Linie_Zeile(Tysk), {Zahl(g.Nummer)});
        case Linienlage::Spalte:
            return Einsetzen(t::Linie_Spalte(Tysk), {Zahl(g.Nummer)});
        case Linienlage::Diagonale_fallend:
        case Linienlage::Diagonale_steigend:
            break;
    }
    // A diagonal with no cells is named from a value-initialised Zelle rather than reading front()
    // of an empty vector.
    const Zelle a = g.Zellen.empty() ? Zelle{} : g.Zellen.front();
    return Einsetzen(
        g.Lage == Linienlage::Diagonale_fallend ? t::Linie_fallend(Tysk) : t::Linie_steigend(Tysk),
        {Zahl(a.Zeile), Zahl(a.Spalte)});
}

std::string Grund_in_Worten(const Grund& g, Sprache Tysk) {
    namespace t = Rueckblicktext;
    // The line and the percentage are worded once here and shared by the cases that need them.
    const std::string Linie = Linie_in_Worten(g, Tysk);
    const std::string Prozent_ = Zahl(Prozentzahl(g.Chance));
    switch (g.Art) {
        case Grundart::keiner:
            return {};
        case Grundart::Blau_droht: {
            // Bei picks the viewpoint. Rat takes the text for the advice, Vorher takes
            // Blau_drohte, and every other value takes Blau_droht.
            const Zweisprachig& v = g.Bei == Grund_bei::Rat      ? t::Blau_droht_beim_Rat
                                    : g.Bei == Grund_bei::Vorher ? t::Blau_drohte
                                                                 : t::Blau_droht;
            return Einsetzen(v(Tysk), {Linie, Schliessende(g.Zahlen, Tysk), Prozent_});
        }
        case Grundart::Rot_vollendet:
            // Only Grund_bei::Spieler takes the "Ihr Zug" wording; every other value of Bei takes
            // the wording for the advice.
            return Einsetzen(g.Bei == Grund_bei::Spieler ? t::Rot_vollendet_Ihr_Zug(Tysk)
                                                         : t::Rot_vollendet_der_Rat(Tysk),
                             {Linie});
        case Grundart::Rot_baut:
            return Einsetzen(
                g.Bei == Grund_bei::Spieler ? t::Rot_vier_Ihr_Zug(Tysk) : t::Rot_vier_der_Rat(Tysk),
                {Linie});
        case Grundart::Oberste_Zeile: {
            const Zweisprachig& v = g.Bei == Grund_bei::Rat      ? t::Oberste_Zeile_beim_Rat
                                    : g.Bei == Grund_bei::Vorher ? t::Oberste_Zeile_drohte
                                                                 : t::Oberste_Zeile_droht;
            return Einsetzen(v(Tysk), {Prozent_});
        }
        case Grundart::Wurf_Vierer:
            return Einsetzen(t::Wurf_vollendete_Blau(Tysk), {Linie, Prozent_});
        case Grundart::Wurf_Remis:
            return Einsetzen(t::Wurf_erreichte_oben(Tysk), {Prozent_});
    }
    // Reached only for a Grundart value outside the named ones, which then gives no sentence.
    return {};
}

std::string Urteil_in_Worten(const Rundenwertung& w, int Nummer, Sprache Tysk) {
    namespace t = Rueckblicktext;
    const std::string n = Zahl(Nummer);
    switch (w.Bewertung) {
        case Urteil::kein_Zug:
            return {};
        case Urteil::wie_der_Tipp:
            return Einsetzen(t::Zug_wie_der_Tipp(Tysk), {n});
        case Urteil::etwa_gleich:
            return Einsetzen(t::Zug_etwa_gleich(Tysk), {n});
        case Urteil::besser:
            return Einsetzen(t::Zug_besser(Tysk), {n});
        case Urteil::kostete:
            break;
    }
    // A cost of exactly 1 takes the singular wording. Otherwise, for example with Kosten 7 and
    // Rauschen 3, Kostete_ungefaehr gets {"3", "7", "3"}, the first being the turn number.
    if (w.Kosten == 1) return Einsetzen(t::Kostete_einen_ungefaehr(Tysk), {n, Zahl(w.Rauschen)});
    return Einsetzen(t::Kostete_ungefaehr(Tysk), {n, Zahl(w.Kosten), Zahl(w.Rauschen)});
}

std::string Urteil_in_Worten(const Zugwertung& w, Sprache Tysk) {
    namespace t = Rueckblicktext;
    switch (w.Bewertung) {
        case Urteil::kein_Zug:
            return {};
        case Urteil::wie_der_Tipp:
            return std::string(t::Dieser_Zug_wie_der_Tipp(Tysk));
        case Urteil::etwa_gleich:
            return std::string(t::Dieser_Zug_etwa_gleich(Tysk));
        case Urteil::besser:
            return std::string(t::Dieser_Zug_besser(Tysk));
        case Urteil::kostete:
            break;
    }
    // Same choice as for a turn, without a turn number: Kosten 1 is singular, any other cost is
    // filled in with Rauschen.
    if (w.Kosten == 1) return Einsetzen(t::Dieser_Zug_kostete_einen(Tysk), {Zahl(w.Rauschen)});
    return Einsetzen(t::Dieser_Zug_kostete(Tysk), {Zahl(w.Kosten), Zahl(w.Rauschen)});
}

// When one part is empty the other stands alone, and both empty gives an empty string. Otherwise
// Denn joins them with the reason's first word lowered by Klein_anfangen.
std::string Urteil_und_Grund(const Rundenwertung& w, int Nummer, Sprache Tysk) {
    const std::string Grund_ = Grund_in_Worten(w.Warum, Tysk);
    const std::string Urteil_ = Urteil_in_Worten(w, Nummer, Tysk);
    if (Urteil_.empty()) return Grund_;
    if (Grund_.empty()) return Urteil_;
    return Einsetzen(Rueckblicktext::Denn(Tysk), {Urteil_, Klein_anfangen(Grund_, Tysk)});
}
