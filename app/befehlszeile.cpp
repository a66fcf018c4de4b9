// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/befehlszeile.h"

#include <sys/stat.h>
#include <QCommandLineParser>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/feste_wuerfe.h"
#include "records/pfadanzeige.h"
#include "texts/befehlszeilentexte.h"
#include "texts/einsetzen.h"

#ifndef VARNEL_VERSION
#error "VARNEL_VERSION must name the program's version"
#endif

namespace {

namespace T = Befehlszeilentext;

// Every QString here carries bytes, one to a character (Latin-1), as the arguments arrive: a
// text of texts/ too, so that it goes out as the UTF-8 bytes it is. (The widgets' Q() decodes
// UTF-8 instead, which would turn a text's non-ASCII letters into other bytes here.)
QString Roh(std::string_view Bytes) {
    return QString::fromLatin1(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

// The options QGuiApplication and QApplication take themselves; accepted here, hidden from the
// help, and left in the arguments for Qt to act on.
struct Qt_Option {
    const char* Name;
    bool mit_Wert;
};
constexpr std::array<Qt_Option, 14> Qt_Optionen = {{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"session", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
}};

// The arguments carry their raw bytes one to a character (Latin-1), and so do the texts made
// from them; Text gives those bytes back.
std::string Text(const QString& s) {
    return s.toLatin1().toStdString();
}

// Bytes to be put into a text, made safe to show first (one line, no undecodable bytes).
QString Sicher(std::string_view Bytes) {
    return Roh(Sichtbar(Bytes));
}

Startauftrag Aufruffehler(const QString& Meldung) {
    Startauftrag a;
    a.Was = Startauftrag::Art::Beenden;
    a.Rueckgabe = Rueckgabe_Aufruffehler;
    a.Fehler = Text(Roh(T::Aufruffehler).arg(Roh(T::Programm), Sicher(Text(Meldung))));
    return a;
}

// The throws of every --dice, in order, into a; the error to end with when one is no throw.
std::optional<Startauftrag> Wuerfe_nehmen(const QStringList& Werte, Startauftrag& a) {
    std::string Falsch;
    a.Wuerfe = Wuerfe_lesen(Text(Werte.join(' ')), Falsch);
    if (!a.Wuerfe.empty()) return std::nullopt;
    return Aufruffehler(Falsch.empty() ? Roh(T::Wuerfe_leer) : Roh(T::Kein_Wurf).arg(Sicher(Falsch)));
}

}  // namespace

Startauftrag Befehlszeile_auswerten(const QStringList& Argumente,
                                    const std::optional<std::filesystem::path>& Nutzerdaten) {
    QCommandLineParser Parser;
    // Qt's options are single-dash words ("-platform xcb"), not bundles of letters.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setApplicationDescription(Roh(T::Beschreibung));

    const QCommandLineOption Hilfe({"h", "help"}, Roh(T::Hilfe));
    const QCommandLineOption Version({"v", "version"}, Roh(T::Version));
    const QCommandLineOption Datenordner("data-dir", Roh(T::Datenordner), Roh(T::Datenordner_Wert));
    const QCommandLineOption Nutzerordner(
        "user-data", Nutzerdaten ? Roh(T::Nutzerordner).arg(Sicher(Nutzerdaten->native()))
                                 : Roh(T::Nutzerordner_unbekannt));
    const QCommandLineOption Wuerfel("dice", Roh(T::Wuerfe), Roh(T::Wuerfe_Wert));
    QCommandLineOption Sofort("quit-after-start", Roh(T::Sofort));
    Sofort.setFlags(QCommandLineOption::HiddenFromHelp);
    Parser.addOptions({Hilfe, Version, Datenordner, Nutzerordner, Wuerfel, Sofort});
    for (const Qt_Option& q : Qt_Optionen) {
        QCommandLineOption o(QString::fromLatin1(q.Name), QString(),
                             q.mit_Wert ? QStringLiteral("value") : QString());
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        Parser.addOption(o);
    }

    if (!Parser.parse(Argumente)) return Aufruffehler(Parser.errorText());
    if (!Parser.positionalArguments().isEmpty())
        return Aufruffehler(
            Roh(T::Unerwartetes_Argument).arg(Parser.positionalArguments().first()));

    Startauftrag a;
    if (Parser.isSet(Hilfe)) {
        a.Was = Startauftrag::Art::Beenden;
        // The parser takes the program's name from an application object, which does not exist
        // yet (or is not this program); the usage line names the installed command instead.
        const QString Hilfetext = Parser.helpText();
        a.Ausgabe =
            Text(Roh(T::Aufruf).arg(Roh(T::Programm)) + Hilfetext.mid(Hilfetext.indexOf('\n')));
        return a;
    }
    if (Parser.isSet(Version)) {
        a.Was = Startauftrag::Art::Beenden;
        a.Ausgabe =
            std::string(T::Programm) + " " + VARNEL_VERSION + "\n" + std::string(T::Lizenzhinweis);
        return a;
    }
    if (Parser.isSet(Datenordner) && Parser.isSet(Nutzerordner))
        return Aufruffehler(Roh(T::Zwei_Orte));
    if (Parser.values(Datenordner).size() > 1) return Aufruffehler(Roh(T::Datenordner_mehrfach));
    if (Parser.isSet(Datenordner)) {
        const QString Wert = Parser.value(Datenordner);
        if (Wert.isEmpty()) return Aufruffehler(Roh(T::Datenordner_leer));
        a.Ordner = Wert.toLatin1().toStdString();
    } else if (Parser.isSet(Nutzerordner)) {
        if (!Nutzerdaten) {
            a.Was = Startauftrag::Art::Beenden;
            a.Rueckgabe = Rueckgabe_Ordnerfehler;
            a.Fehler = Einsetzen(T::Nutzerordner_fehlt, {T::Programm});
            return a;
        }
        a.Ordner = *Nutzerdaten;
    }
    if (Parser.isSet(Wuerfel))
        if (auto Fehler = Wuerfe_nehmen(Parser.values(Wuerfel), a)) return *Fehler;
    a.Sofort_beenden = Parser.isSet(Sofort);
    return a;
}

std::optional<std::filesystem::path> Nutzerdatenordner() {
    // As the XDG base directories have it: $XDG_DATA_HOME when it is an absolute path, else
    // $HOME/.local/share. The bytes as they stand; a name need not be valid in any encoding.
    const auto Variable = [](const char* Name) -> std::filesystem::path {
        const char* Wert = std::getenv(Name);
        return Wert != nullptr ? std::filesystem::path(Wert) : std::filesystem::path();
    };
    if (const std::filesystem::path Xdg = Variable("XDG_DATA_HOME"); Xdg.is_absolute())
        return Xdg / T::Programm;
    if (const std::filesystem::path Heim = Variable("HOME"); Heim.is_absolute())
        return Heim / ".local/share" / T::Programm;
    return std::nullopt;
}

std::optional<std::string> Datenordner_anlegen(const std::filesystem::path& Ordner) {
    std::error_code f;
    // Every folder made on the way is the player's alone (0700, as the XDG base directories
    // ask): in one that others may read, they could take its lock or read the record.
    std::filesystem::path Bis_hier;
    for (const std::filesystem::path& Teil : Ordner) {
        Bis_hier /= Teil;
        if (::mkdir(Bis_hier.c_str(), 0700) != 0 && errno != EEXIST) {
            f = std::error_code(errno, std::generic_category());
            break;
        }
    }
    if (!f && std::filesystem::is_directory(Ordner, f)) return std::nullopt;
    if (!f) f = std::make_error_code(std::errc::not_a_directory);
    return Einsetzen(T::Ordner_unbrauchbar,
                     {T::Programm, Sichtbar(Voller_Pfad(Ordner).native()), f.message()});
}
