// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop session's manager, as small as a test needs: it listens for X session management
// clients (XSMP over ICE), prints the address for SESSION_MANAGER, and on command saves the
// session, ends it the way a logout does, or takes a logout back.
//
//   sitzungsleiter                prints the address on its first line, then reports:
//     "registered"                a client has joined the session
//     "interact"                  the client has asked to talk to the user (and may)
//     "saved"                     the client has answered a save with success (SaveYourselfDone)
//     "not saved"                 ... without success
//     "closed"                    the client has left the session
//   and takes commands on its standard input, one a line:
//     "logout [STIL]"             SaveYourself SaveBoth with shutdown, as a logout asks for it
//     "checkpoint ART [STIL]"     SaveYourself without shutdown: the session saved while it goes
//                                 on (ART: both, global or local)
//     "cancel"                    ShutdownCancelled: the user took the logout back
//     "die"                       Die, the session manager's request to quit
//   STIL is how the client may talk to the user meanwhile: none (the default), errors or any.
//   A real manager sends Die (or ShutdownCancelled) once every client has saved; here the test
//   says when.
//
// It ends when the client has left, or when its input ends.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

SmsConn Kunde = nullptr;  // the one client of this session
bool Verlassen = false;

void Melden(const char* Was) {
    std::printf("%s\n", Was);
    std::fflush(stdout);
}

Status Anmelden(SmsConn Verbindung, SmPointer, char*) {
    char* Kennung = SmsGenerateClientID(Verbindung);
    SmsRegisterClientReply(Verbindung, Kennung != nullptr ? Kennung : const_cast<char*>("kunde"));
    std::free(Kennung);
    Melden("registered");
    return 1;
}
void Interaktion_erbitten(SmsConn Verbindung, SmPointer, int) {
    Melden("interact");
    SmsInteract(Verbindung);
}
void Interaktion_fertig(SmsConn, SmPointer, Bool) {}
void Sichern_erbitten(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void Phase2_erbitten(SmsConn Verbindung, SmPointer) {
    SmsSaveYourselfPhase2(Verbindung);
}
void Gesichert(SmsConn Verbindung, SmPointer, Bool Erfolg) {
    SmsSaveComplete(Verbindung);
    Melden(Erfolg ? "saved" : "not saved");
}
void Geschlossen(SmsConn, SmPointer, int n, char** Gruende) {
    // The connection is left for the end of the program: the session is over.
    SmFreeReasons(n, Gruende);
    Kunde = nullptr;
    Verlassen = true;
    Melden("closed");
}
void Eigenschaften_setzen(SmsConn, SmPointer, int n, SmProp** Eigenschaften) {
    for (int i = 0; i < n; ++i) SmFreeProperty(Eigenschaften[i]);
    std::free(Eigenschaften);
}
void Eigenschaften_loeschen(SmsConn, SmPointer, int n, char** Namen) {
    for (int i = 0; i < n; ++i) std::free(Namen[i]);
    std::free(Namen);
}
void Eigenschaften_holen(SmsConn Verbindung, SmPointer) {
    SmsReturnProperties(Verbindung, 0, nullptr);
}

Status Neuer_Kunde(SmsConn Verbindung, SmPointer, unsigned long* Maske, SmsCallbacks* R, char**) {
    Kunde = Verbindung;
    *Maske = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
             SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
             SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
             SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    R->register_client.callback = Anmelden;
    R->interact_request.callback = Interaktion_erbitten;
    R->interact_done.callback = Interaktion_fertig;
    R->save_yourself_request.callback = Sichern_erbitten;
    R->save_yourself_phase2_request.callback = Phase2_erbitten;
    R->save_yourself_done.callback = Gesichert;
    R->close_connection.callback = Geschlossen;
    R->set_properties.callback = Eigenschaften_setzen;
    R->delete_properties.callback = Eigenschaften_loeschen;
    R->get_properties.callback = Eigenschaften_holen;
    return 1;
}

// No authentication, for connections from this machine only.
Bool Hiesig(char* Adresse) {
    return std::strncmp(Adresse, "local/", 6) == 0 || std::strncmp(Adresse, "unix/", 5) == 0
               ? True
               : False;
}

// "none", "errors" or "any" at the start of Wort; none when there is no word.
int Stil(const char* Wort) {
    while (*Wort == ' ') ++Wort;
    if (std::strncmp(Wort, "errors", 6) == 0) return SmInteractStyleErrors;
    if (std::strncmp(Wort, "any", 3) == 0) return SmInteractStyleAny;
    return SmInteractStyleNone;
}

void Befehl(const char* Zeile) {
    if (Kunde == nullptr) return;
    if (std::strncmp(Zeile, "logout", 6) == 0) {
        SmsSaveYourself(Kunde, SmSaveBoth, True, Stil(Zeile + 6), False);
    } else if (std::strncmp(Zeile, "checkpoint ", 11) == 0) {
        const char* Art = Zeile + 11;
        const int Typ = std::strncmp(Art, "global", 6) == 0  ? SmSaveGlobal
                        : std::strncmp(Art, "local", 5) == 0 ? SmSaveLocal
                                                             : SmSaveBoth;
        const char* Rest = std::strchr(Art, ' ');
        SmsSaveYourself(Kunde, Typ, False, Stil(Rest != nullptr ? Rest : ""), False);
    } else if (std::strncmp(Zeile, "cancel", 6) == 0) {
        SmsShutdownCancelled(Kunde);
    } else if (std::strncmp(Zeile, "die", 3) == 0) {
        SmsDie(Kunde);
    }
}

}  // namespace

int main() {
    char Fehler[256] = "";
    if (!SmsInitialize("varnel-test", "1", Neuer_Kunde, nullptr, Hiesig, sizeof Fehler, Fehler)) {
        std::fprintf(stderr, "sitzungsleiter: %s\n", Fehler);
        return 2;
    }
    int Anzahl = 0;
    IceListenObj* Lauscher = nullptr;
    if (!IceListenForConnections(&Anzahl, &Lauscher, sizeof Fehler, Fehler)) {
        std::fprintf(stderr, "sitzungsleiter: %s\n", Fehler);
        return 2;
    }
    for (int i = 0; i < Anzahl; ++i) IceSetHostBasedAuthProc(Lauscher[i], Hiesig);
    char* Adresse = IceComposeNetworkIdList(Anzahl, Lauscher);
    Melden(Adresse);
    std::free(Adresse);

    std::vector<IceConn> Verbindungen;
    bool Eingabe_offen = true;
    while (!Verlassen && Eingabe_offen) {
        std::vector<pollfd> fds;
        fds.push_back({STDIN_FILENO, POLLIN, 0});
        for (int i = 0; i < Anzahl; ++i)
            fds.push_back({IceGetListenConnectionNumber(Lauscher[i]), POLLIN, 0});
        for (IceConn c : Verbindungen) fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) continue;

        if (fds[0].revents != 0) {
            char Zeile[64];
            if (std::fgets(Zeile, sizeof Zeile, stdin) == nullptr)
                Eingabe_offen = false;
            else
                Befehl(Zeile);
        }
        for (int i = 0; i < Anzahl; ++i) {
            if (fds[1 + i].revents == 0) continue;
            IceAcceptStatus Annahme;
            IceConn c = IceAcceptConnection(Lauscher[i], &Annahme);
            if (c != nullptr && Annahme == IceAcceptSuccess) Verbindungen.push_back(c);
        }
        for (std::size_t i = 0; i < Verbindungen.size(); ++i) {
            if (fds[1 + Anzahl + i].revents == 0) continue;
            if (IceProcessMessages(Verbindungen[i], nullptr, nullptr) ==
                IceProcessMessagesConnectionClosed) {
                Verbindungen.erase(Verbindungen.begin() + static_cast<long>(i));
                if (Kunde != nullptr && Verbindungen.empty()) {
                    Kunde = nullptr;
                    Verlassen = true;
                    Melden("closed");
                }
                break;
            }
        }
    }
    IceFreeListenObjs(Anzahl, Lauscher);
    return 0;
}
