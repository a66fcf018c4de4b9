#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game heard through a real screen reader, as a blind player hears it: Debian's Orca with
its default settings, speaking through speech-dispatcher, whose output module writes each
utterance to a file instead of a sound card. The game is started first and the reader after it;
then a whole game is played by keys only, every window is opened, and what was said is checked,
in German and in English. Last, the reader is replaced. When an Orca of the same user already
runs on the machine, the test is skipped (exit status 77): it never replaces a running reader.

Usage: orca_e2e.py PROGRAM   (under dbus-run-session and an X server, nothing else running)
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import wave

GRENZE = 60.0  # seconds to wait for one thing to be said, on a loaded machine
# The throws the game begins with (--dice): the German game lost by its second throw, which sets
# the fourth blue stone of the base line; the English one won by the first stone after its fifth,
# the fifth red one in column 1; as the player below plays (Home, on the first throw N).
WUERFE = "786 654 898 852 953 779 534"
RUHE = 1.5  # seconds without a new utterance after which nothing more is coming
# Keys that may be pressed again when nothing at all was said after them (a second press moves
# nowhere else), and how long the silence lasts before they are.
WIEDERHOLBAR = ("Home", "End")
STILLE = 15.0
# What speech-dispatcher says for punctuation at Orca's default level ("most"), in both
# languages: none of it may be in what the game has said.
SATZZEICHEN = re.compile(r"Doppelpunkt|Bindestrich|Semikolon|Strich|colon|dash|semi\b|hyphen")
ZELLE = r"(?:Zeile|row) (\d), (?:Spalte|column) (\d), (leer|roter Stein|blauer Stein|empty|red stone|blue stone)"
# A cell of the look back's board, which names its stones by whose they are.
RB_ZELLE = r"(?:Zeile|row) (\d), (?:Spalte|column) (\d), "


# The exit status by which ctest counts the test as skipped (SKIP_RETURN_CODE).
UEBERSPRUNGEN = 77


def fehler(text):
    print("FEHLER:", text, flush=True)
    sys.exit(1)


def andere_orcas():
    """The Orca processes of this user already running on the machine, outside this test. Orca
    runs once per user, whatever the display or bus: a second one refuses to start, and one
    started with --replace kills the first, which may be the reader someone is listening to."""
    r = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True,
                       text=True)
    return [int(p) for p in r.stdout.split()]


def ueberspringen(pids):
    print("ÜBERSPRUNGEN: Orca läuft schon für diesen Benutzer (pid %s); der Test ersetzt keinen "
          "laufenden Vorleser und braucht einen eigenen" % ", ".join(map(str, pids)), flush=True)
    sys.exit(UEBERSPRUNGEN)


class Sitzung:
    def __init__(self, programm):
        self.programm = os.path.abspath(programm)
        self.ordner = tempfile.mkdtemp(prefix="orca-e2e-")
        self.protokoll = os.path.join(self.ordner, "gesprochen.log")
        self.prozesse = []
        self.orca = None
        self.spiel = None
        self.gelesen = 0  # utterances looked at so far

    # --- the desktop ------------------------------------------------------------------
    def aufbauen(self):
        o = self.ordner
        for d in ("home", "sd/modules", "loc", "spiel"):
            os.makedirs(os.path.join(o, d), exist_ok=True)
        # The reader speaks the locale's language; a German one is made here, without root.
        for name, quelle in (("de_DE.UTF-8", "de_DE"), ("en_US.UTF-8", "en_US")):
            subprocess.run(["localedef", "-i", quelle, "-f", "UTF-8", os.path.join(o, "loc", name)],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The system's own symbol rules, so that what is logged is what a voice would say.
        with open(os.path.join(o, "sd/speechd.conf"), "w") as f:
            f.write('AddModule "protokoll" "sd_generic" "protokoll.conf"\n'
                    'DefaultModule protokoll\n'
                    'AudioOutputMethod "libao"\n'
                    'SymbolsPreproc "char"\n')
            for d in ("gender-neutral", "font-variants", "symbols", "emojis", "orca", "orca-chars"):
                f.write('SymbolsPreprocFile "%s.dic"\n' % d)
        with open(os.path.join(o, "sd/modules/protokoll.conf"), "w") as f:
            f.write('GenericExecuteSynth "printf \'@@ %%s\\\\n\' \\\'$DATA\\\' >> %s"\n'
                    % self.protokoll)
            f.write('GenericStripPunctChars " "\n')
            for s in ("de", "en"):
                f.write('AddVoice "%s" "MALE1" "%s"\nGenericLanguage "%s" "%s" "utf-8"\n'
                        % (s, s, s, s))
        # No sound card: libao's null driver.
        with open(os.path.join(o, "home/.libao"), "w") as f:
            f.write("default_driver=null\n")
        open(self.protokoll, "w").close()
        self.umgebung = dict(os.environ, HOME=os.path.join(o, "home"),
                             XDG_CONFIG_HOME=os.path.join(o, "home/.config"),
                             XDG_DATA_HOME=os.path.join(o, "home/.local/share"),
                             XDG_RUNTIME_DIR=o, LOCPATH=os.path.join(o, "loc"),
                             LANG="de_DE.UTF-8", LANGUAGE="de",
                             SPEECHD_ADDRESS="unix_socket:" + os.path.join(o, "sd.sock"))
        for v in ("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "NO_AT_BRIDGE",
                  "QT_SCALE_FACTOR", "LC_ALL"):
            self.umgebung.pop(v, None)
        self.starten(["openbox", "--sm-disable"])
        self.starten(["speech-dispatcher", "-s", "-t", "0", "-C", os.path.join(o, "sd"),
                      "-m", "/usr/lib/speech-dispatcher-modules", "-c", "unix_socket",
                      "-S", os.path.join(o, "sd.sock"), "-L", os.path.join(o, "sdlog")])
        self.warten_auf(lambda: os.path.exists(os.path.join(o, "sd.sock")), "speech-dispatcher")

    def starten(self, befehl, **k):
        p = subprocess.Popen(befehl, env=k.pop("env", self.umgebung),
                             stdout=k.pop("stdout", subprocess.DEVNULL),
                             stderr=k.pop("stderr", subprocess.DEVNULL), **k)
        self.prozesse.append(p)
        return p

    def spiel_starten(self):
        umgebung = dict(self.umgebung, QT_QPA_PLATFORM="xcb")
        self.spiel = self.starten([self.programm, "--dice", WUERFE], env=umgebung,
                                  cwd=os.path.join(self.ordner, "spiel"), stderr=None)
        self.fenster = self.warten_auf(lambda: self.fenster_suchen("^Varnel$"), "Spielfenster")

    def orca_starten(self):
        if self.orca is not None:
            # Replaced as --replace replaces it, by SIGKILL, but only our own: --replace would
            # kill every Orca of the user. (After SIGTERM, Orca 43 now and then hangs in its
            # exit, or leaves the accessibility bus gone for the next one, which then dies.)
            self.orca.kill()
            self.orca.wait(60)
            subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.umgebung,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Never --replace: it would kill the user's own reader, should one have started since.
        if andere_orcas():
            ueberspringen(andere_orcas())
        fehlerausgabe = open(os.path.join(self.ordner, "orca.err"), "a")
        self.orca = self.starten(["orca"], stderr=fehlerausgabe, stdout=fehlerausgabe)

        def beendet():
            if self.orca.poll() is None:
                return
            # An Orca of the user started in between: a second one refuses to start.
            if andere_orcas():
                ueberspringen(andere_orcas())
            fehler("Orca endet mit %s: %s" % (self.orca.returncode,
                                              open(fehlerausgabe.name).read()[-2000:]))
        self.hoeren(r"^(Bildschirmleser an|Screen reader on)", "Orca ist da",
                    lambda: open(fehlerausgabe.name).read()[-2000:], beendet)

    def fenster_suchen(self, titel):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.spiel.pid),
                            "--name", titel], capture_output=True, text=True, env=self.umgebung)
        ids = r.stdout.split()
        return ids[-1] if ids else None

    def aktivieren(self):
        """The window takes the focus anew, as after switching to it: the reader presents it."""
        subprocess.run(["xdotool", "windowminimize", "--sync", self.fenster], env=self.umgebung)
        subprocess.run(["xdotool", "windowactivate", "--sync", self.fenster], env=self.umgebung,
                       stderr=subprocess.DEVNULL)

    def abbauen(self):
        for p in reversed(self.prozesse):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.ordner, ignore_errors=True)

    def warten_auf(self, bedingung, was):
        ende = time.time() + GRENZE
        while time.time() < ende:
            w = bedingung()
            if w:
                return w
            time.sleep(0.1)
        fehler("nicht da: " + was)

    # --- what was said -----------------------------------------------------------------
    def gesagt(self):
        with open(self.protokoll, encoding="utf-8", errors="replace") as f:
            teile = f.read().split("@@ ")[1:]
        # Orca ends what it says with a full stop; it is no part of what the game said.
        return [re.sub(r"\.$", "", " ".join(t.split())) for t in teile]

    def neu(self):
        """Forgets what has been said so far."""
        self.gelesen = len(self.gesagt())

    def hoeren(self, muster, was=None, mehr=None, pruefen=None):
        """Waits until something said since the last call matches; returns it (a match).
        mehr: what else to show when nothing matches; pruefen: called while waiting."""
        ende = time.time() + GRENZE
        while time.time() < ende:
            if pruefen:
                pruefen()
            alles = self.gesagt()
            for i in range(self.gelesen, len(alles)):
                m = re.search(muster, alles[i])
                if m:
                    self.gelesen = i + 1
                    return m
            time.sleep(0.1)
        fehler("nicht gehört: %s (%s); zuletzt gehört: %s%s"
               % (was or muster, muster, self.gesagt()[self.gelesen:][-15:],
                  "\n" + mehr() if mehr else ""))

    def bis_gesagt(self, *muster, was=None):
        """Waits until each pattern has been said, one after the other, since the last call;
        returns all that was said up to the last of them, and goes on from there. The words a
        step is known to end with stand for its end: what comes after them belongs to the next
        step. (Only to hear that nothing more is said, wait for silence: bis_ruhe.)"""
        anfang = self.gelesen
        for m in muster:
            self.hoeren(m, was)
        return self.gesagt()[anfang:self.gelesen]

    def naechstes(self):
        """What is said next, once something is; nothing when all stays quiet (bis_ruhe). Goes
        on after it."""
        if not self.etwas_gesagt(GRENZE if RUHE > GRENZE else RUHE):
            return []
        alles = self.gesagt()
        neu = alles[self.gelesen:]
        self.gelesen = len(alles)
        return neu

    def etwas_gesagt(self, frist):
        """Whether anything at all is said within frist seconds since the last call."""
        ende = time.time() + frist
        while time.time() < ende:
            if len(self.gesagt()) > self.gelesen:
                return True
            time.sleep(0.1)
        return False

    def bis_ruhe(self):
        """Waits until nothing new has been said for a while; returns what was said since the
        last call."""
        vorher, seit = -1, time.time()
        ende = time.time() + GRENZE
        while time.time() < ende:
            n = len(self.gesagt())
            if n != vorher:
                vorher, seit = n, time.time()
            elif time.time() - seit >= RUHE:
                break
            time.sleep(0.1)
        alles = self.gesagt()
        neu = alles[self.gelesen:]
        self.gelesen = len(alles)
        return neu

    def taste(self, name):
        """name: one key, or several apart by blanks, pressed in one go (a double press)."""
        subprocess.run(["xdotool", "key", "--clearmodifiers"] + name.split(), check=True,
                       env=self.umgebung)


def dauer(text, sprache):
    """How long the text takes at the default rate of Orca and speech-dispatcher (espeak-ng's
    175 words a minute)."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as w:
        subprocess.run(["espeak-ng", "-v", sprache, "-w", w.name, text], check=True)
        with wave.open(w.name) as d:
            return d.getnframes() / d.getframerate()


def ohne_satzzeichen(zeilen, was):
    for z in zeilen:
        if SATZZEICHEN.search(z):
            fehler("%s: ein Satzzeichen wird als Wort gesprochen: %r" % (was, z))


class Spieler:
    """Plays by keys only and checks each answer; T holds the words of one language."""

    def __init__(self, s, T):
        self.s, self.T = s, T

    def gesagt_nach(self, taste, muster, was):
        self.s.neu()
        self.s.taste(taste)
        if taste in WIEDERHOLBAR and not self.s.etwas_gesagt(STILLE):
            # Under load Qt's question to the reader's registry about a key can time out
            # (QSpiApplication::keyEventError, NoReply) and the key is not heard of again. A key
            # whose second press changes nothing is pressed once more, and the log says so.
            print("keine Antwort auf %s nach %.0f s: noch einmal" % (taste, STILLE), flush=True)
            self.s.taste(taste)
        m = self.s.hoeren(muster, was)
        return m

    def schritt(self, taste, muster, was, danach=None):
        """A key, its answer, and what followed it: the words given in danach, one after the
        other (none: nothing follows), else all until it is quiet."""
        m = self.gesagt_nach(taste, muster, was)
        if danach is None:
            self.s.bis_ruhe()
        else:
            self.s.bis_gesagt(*danach, was=was)
        return m

    def nur_die_zelle(self, taste, zeile, spalte):
        """A move of the cursor is heard as its own cell, and no other cell with it."""
        m = self.gesagt_nach(taste, r"^%s" % ZELLE, "Zelle nach " + taste)
        if (int(m[1]), int(m[2])) != (zeile, spalte):
            fehler("%s: %s statt Zeile %d, Spalte %d" % (taste, m[0], zeile, spalte))
        rest = [z for z in self.s.bis_ruhe() if re.search(ZELLE, z)]
        if rest:
            fehler("%s: weitere Zellen gesprochen: %s" % (taste, rest))

    def nachlesen(self, zelle):
        """What the window shows, read again by Orca's own commands after a throw and a stone;
        zelle: the cursor's cell."""
        T = self.T
        # Where am I (Enter on the keypad): the cursor's cell on the board.
        m = self.gesagt_nach("KP_Enter", ZELLE, "wo bin ich")
        if (int(m[1]), int(m[2])) != zelle:
            fehler("wo bin ich: %s statt Zeile %d, Spalte %d" % ((m[0],) + zelle))
        # The status-bar command (Orca+Enter on the keypad, twice): both status lines and the
        # last throw.
        # (Said in more than one piece: the speech server splits a text at its own places.)
        self.gesagt_nach("Insert+KP_Enter Insert+KP_Enter", T["statusleiste"].split(",")[0],
                         "Statusleiste")
        gehoert = " ".join([self.s.gesagt()[self.s.gelesen - 1]] + self.s.bis_ruhe())
        print("Statusleiste:", gehoert, flush=True)
        if not re.search(T["statusleiste"], gehoert):
            fehler("die Statusleiste sagt nicht %s: %r" % (T["statusleiste"], gehoert))
        # Flat review: the faces, the counts and the markers of the dice panel, which are only
        # drawn.
        self.flach_lesen([T["augen"], T["zaehlung"], T["markiert"]], "Hauptfenster")

    def flach_lesen(self, muster, was):
        """Flat review from the window's top line (Orca+7 on the keypad) down, line by line
        (keypad 9), until each pattern has been heard."""
        self.s.neu()
        self.s.taste("Insert+KP_Home")
        # Each line as soon as it is said; a key at the edge says nothing.
        gehoert = self.s.naechstes()

        def fehlt():
            return [m for m in muster if not any(re.search(m, z) for z in gehoert)]
        for _ in range(30):
            if not fehlt():
                break
            self.s.taste("KP_Page_Up")
            gehoert += self.s.naechstes()
        if fehlt():
            fehler("%s, flache Ansicht ohne %s: %s" % (was, fehlt(), gehoert))
        print("flache Ansicht, %s:" % was,
              [z for z in gehoert if any(re.search(m, z) for m in muster)], flush=True)

    def rueckblick(self):
        """The look back, opened from the menu by its letters: each turn said as it is shown."""
        T = self.T
        self.gesagt_nach(T["optionen_taste"], T["optionen"], "Optionen-Menü")
        self.s.bis_ruhe()
        m = self.gesagt_nach(T["rueckblick_taste"], T["zug"], "Rückblick beim Öffnen")
        n = int(m[2])
        gehoert = [m.string] + self.s.bis_ruhe()
        print("Rückblick:", gehoert, flush=True)
        ohne_satzzeichen(gehoert, "Rückblick")
        # (A turn valued while it is shown is said again: only the turn asked for counts.)
        for taste, erwartet in (("End", n), ("Home", 1)):
            nummer = T["zug"].replace(r"(\d+)", str(erwartet), 1)
            m = self.gesagt_nach(taste, nummer, "Rückblick, " + taste)
            ohne_satzzeichen([m.string] + self.s.bis_ruhe(), "Rückblick, " + taste)
        self.rueckblick_genauer(n)
        self.schritt("Escape", T["knopf"], "Rückblick geschlossen")

    def rueckblick_genauer(self, n):
        """A turn of the look back heard whole: the last says that it is, with its verdict, in
        about 10 s at most; the turn's board is a table of named cells, read by the cursor keys
        and the row's summary as the main board is."""
        T = self.T
        nummer = T["zug"].replace(r"(\d+)", str(n), 1)
        m = self.gesagt_nach("End", nummer, "Rückblick, letzter Zug")
        gehoert = " ".join([m.string] + self.s.bis_ruhe())
        sekunden = dauer(gehoert, T["stimme"])
        print("Rückblick, letzter Zug (%.1f s): %s" % (sekunden, gehoert), flush=True)
        ohne_satzzeichen([gehoert], "Rückblick, letzter Zug")
        for muster in (T["rb_letzter"], T["rb_urteil"]):
            if not re.search(muster, gehoert):
                fehler("der letzte Zug sagt nicht %s: %r" % (muster, gehoert))
        if sekunden > 11:
            fehler("der letzte Zug dauert %.1f s" % sekunden)
        # Tab leads from the graph to the board: the cursor's cell, then the one above it.
        m = self.gesagt_nach("Tab", RB_ZELLE, "Rückblick, Brett")
        zeile, spalte = int(m[1]), int(m[2])
        self.s.bis_ruhe()
        m = self.gesagt_nach("Up", RB_ZELLE, "Rückblick, Zelle darüber")
        if (int(m[1]), int(m[2])) != (zeile - 1, spalte):
            fehler("Rückblick, Up: %s statt Zeile %d, Spalte %d" % (m[0], zeile - 1, spalte))
        print("Rückblick, Zelle:", m.string, flush=True)
        self.s.bis_ruhe()
        m = self.gesagt_nach(T["zeile_taste"], T["rb_zeile"] % (zeile - 1), "Rückblick, Zeile")
        print("Rückblick, Zeile:", m.string, flush=True)
        self.s.bis_ruhe()

    def ein_spiel(self, hilfe_beim_ersten_tab=True):
        """hilfe_beim_ersten_tab: whether the board's help is still due at its first Tab."""
        T = self.T
        ende = None
        zuege = 0
        for wurf in range(80):
            m = self.gesagt_nach("space", T["wurf"], "Wurf")
            text = m.string
            print("Wurf %d: %s" % (wurf + 1, text), flush=True)
            ohne_satzzeichen([text], "Wurf")
            sekunden = dauer(text, T["stimme"])
            if sekunden >= 4:
                fehler("der Wurf dauert %.1f s: %r" % (sekunden, text))
            rest = self.s.bis_ruhe()
            ende = next((z for z in [text] + rest if re.search(T["ende"], z)), None)
            if ende:
                break
            if re.search(T["wuerfeln"], text) or any(re.search(T["ziehen"], z) for z in rest):
                fehler("die Statuszeilen laufen in den Wurf: %s" % ([text] + rest))
            if wurf == 0:
                # A throw pressed while stones are due throws nothing; it says what is due.
                self.schritt("space", T["faellig"], "Würfeln mit fälligen Steinen", danach=())
                # The stake is locked during a game: its menu entry says so.
                self.gesagt_nach(T["geld_taste"], T["gesperrt"], "gesperrtes Geldmenü")

            # Tab into the board: the cursor's cell first; its help only the first time.
            m = self.gesagt_nach("Tab", r"%s" % ZELLE, "Brett mit Tab")
            if not m.string.startswith(m[0]):
                fehler("beim Tab nicht zuerst die Zelle: %r" % m.string)
            zeile, spalte = int(m[1]), int(m[2])
            hilfe = [z for z in self.s.bis_ruhe() if re.search(T["hilfe"], z)]
            if bool(hilfe) != (wurf == 0 and hilfe_beim_ersten_tab):
                fehler("Hilfe beim %d. Tab: %s" % (wurf + 1, hilfe))
            if wurf == 0:
                # The letters: the row and the column in one sentence, the help again.
                for taste in ("zeile", "spalte"):
                    self.schritt(T[taste + "_taste"], T[taste], "Taste für " + taste, danach=())
                self.schritt(T["hilfe_taste"], T["hilfe"], "Taste für hilfe",
                             danach=(T["hilfe_ende"],))
            # Up and down again: one cell each, never a row.
            oben = zeile - 1 if zeile > 1 else zeile + 1
            self.nur_die_zelle("Up" if oben < zeile else "Down", oben, spalte)
            self.nur_die_zelle("Down" if oben < zeile else "Up", zeile, spalte)

            if zuege < 2:
                # The hint: its cells and its chance, spoken.
                m = self.gesagt_nach("ctrl+h", T["tipp"], "Tipp")
                c = self.s.hoeren(T["chance"], "Gewinnchance")
                ohne_satzzeichen([m.string, c.string], "Tipp")
            zuege += 1

            for stein in (1, 2):
                m = self.gesagt_nach("Home", r"^%s" % ZELLE, "Pos1")
                ziel = (int(m[1]), int(m[2]))
                if wurf == 0 and stein == 2:
                    # N: the next cell a stone may take (said also when it is the same one).
                    m = self.gesagt_nach("n", r"^%s" % ZELLE, "nächstes freies Feld")
                    ziel = (int(m[1]), int(m[2]))
                m = self.gesagt_nach("Return", T["gesetzt"] % ziel, "gesetzter Stein")
                rest = [m.string] + self.s.bis_ruhe()
                ohne_satzzeichen(rest, "Stein")
                ende = next((z for z in rest if re.search(T["ende"], z)), None)
                if ende:
                    if any(re.search(T["zweiter"], z) for z in rest):
                        fehler("Statuszeile und Ende laufen zusammen: %s" % rest)
                    break
                erwartet = T["zweiter"] if stein == 1 else T["wuerfeln"]
                if not any(re.search(erwartet, z) for z in rest):
                    fehler("nach dem Stein nicht %s: %s" % (erwartet, rest))
                if wurf == 0 and stein == 1:
                    self.nachlesen(ziel)
                    # A stone taken back is heard by its cell; the cursor stays on the freed
                    # cell, so Return sets the stone there again.
                    self.schritt("ctrl+z", T["zurueck"] % ziel, "Zurücknehmen",
                                 danach=(T["ziehen"],))
                    self.schritt("Return", T["gesetzt"] % ziel, "der Stein wieder gesetzt",
                                 danach=(T["zweiter"],))
            if ende:
                break
            self.schritt("shift+Tab", T["knopf"], "zurück auf Würfeln", danach=(T["knopf_ende"],))
        if not ende:
            fehler("kein Spielende nach 80 Würfen")
        # What came after the end (the statistics) is looked at next.
        alles = self.s.gesagt()
        self.s.gelesen = len(alles) - alles[::-1].index(ende)
        print("Ende:", ende, flush=True)
        ohne_satzzeichen([ende], "Ende")
        if len(re.findall(T["ende"], " ".join([ende]))) != 1:
            fehler("das Ende mehr als einmal: %r" % ende)
        return ende


def tastenuebersicht(s):
    """The keys overview, by F1: its title as it opens, then line by line a key and what it
    does. Ends on the throw button."""
    sp = Spieler(s, DEUTSCH)
    sp.schritt("F1", r"^Tasten", "Tastenübersicht")
    m = sp.gesagt_nach("Down", r"^Würfeln, Leertaste, wirft|^Klick auf ein Feld, setzt",
                       "Tastenübersicht, eine Zeile")
    ohne_satzzeichen([m.string] + s.bis_ruhe(), "Tastenübersicht")
    sp.schritt("Escape", r"^Würfeln", "zurück im Hauptfenster")


def sprache_auf_dem_brett(s):
    """The language switched (Alt+E) while the board has the focus: the reader is given the board
    back at once with its help in English, where-am-I names the cell and not the menu entry, and
    the help is not lost to a Shift+Tab and Tab that follow. Ends on the throw button."""
    de, en = Spieler(s, DEUTSCH), Spieler(s, ENGLISCH)
    de.gesagt_nach("Tab", ZELLE, "Brett mit Tab vor dem Sprachwechsel")
    s.bis_ruhe()
    de.gesagt_nach("alt+e", ENGLISCH["hilfe"], "die Hilfe des Bretts nach Alt+E")
    gehoert = [s.gesagt()[s.gelesen - 1]] + s.bis_ruhe()
    print("nach Alt+E auf dem Brett:", gehoert, flush=True)
    if any(re.search(r"^german|Alt plus", z) for z in gehoert):
        fehler("nach Alt+E bleibt der Fokus auf dem Menü: %s" % gehoert)
    m = en.gesagt_nach("KP_Enter", ZELLE + "|german|Alt plus", "wo bin ich nach Alt+E")
    if not re.match(ZELLE, m[0]):
        fehler("wo bin ich nach Alt+E: %r statt der Zelle" % m.string)
    s.bis_ruhe()
    en.gesagt_nach("Right", ZELLE, "Zelle nach Alt+E")
    s.bis_ruhe()
    en.schritt("shift+Tab", ENGLISCH["knopf"], "zurück auf Throw Dice")


DEUTSCH = {
    "stimme": "de",
    "knopf": r"^Würfeln",
    "knopf_ende": r"^Danach setzen Sie zwei Steine$",
    "wurf": r"^Gewürfelt \d, \d, \d(, Spalte \d ist voll)*$",
    "wuerfeln": r"Würfeln Sie endlich",
    "ziehen": r"Sie müssen ziehen|Erster Zug",
    "zweiter": r"Zweiter Zug",
    "tipp": r"^Tipp hier(, dann Zeile \d, Spalte \d)?$",
    "chance": r"^Gewinnchance \d+ +Prozent",
    "gesetzt": r"Roter Stein in Zeile %d, Spalte %d",
    "zurueck": r"^Stein in Zeile %d, Spalte %d zurückgenommen",
    "ende": r"Sie haben gewonnen, fünf rote Steine (in Zeile \d|in Spalte \d|schräg von)"
            r"|Sie haben verloren, vier blaue Steine (in Zeile \d|in Spalte \d|schräg von)"
            r"|Unentschieden, ein (roter|blauer) Stein in der obersten Zeile",
    "statistik": r"^gewonnen (\d+), verloren (\d+), remis (\d+), Spiele (\d+), Prozent [\d ,.]+$",
    "geld": r"^Einsatz (\d+), Kredit (\d+)$",
    "geld_taste": "alt+g",
    "gesperrt": r"^Geld ist jetzt nicht verfügbar$",
    "faellig": r"^Erst setzen Sie zwei Steine, dann würfeln Sie$",
    "hilfe": r"^Pfeiltasten wählen ein Feld",
    "hilfe_taste": "h",
    "hilfe_ende": r"^Z sagt die Zeile, S die Spalte, H diese Hilfe$",
    "zeile": r"^Zeile \d, (rot in Spalte|blau in Spalte|leer)",
    "zeile_taste": "z",
    "spalte": r"^Spalte \d, (von unten (rot|blau)|leer)",
    "spalte_taste": "s",
    "statusleiste": r"Sie müssen ziehen, Zweiter Zug,? Gewürfelt \d, \d, \d",
    "augen": r"Die Würfel zeigen \d, \d, \d",
    "zaehlung": r"Zahlen gewürfelt die \d \d mal",
    "markiert": r"Markiert Spalte \d",
    "optionen_taste": "alt+o",
    "optionen": r"^Optionen Menü",
    "rueckblick_taste": "r",
    "zug": r"^Zug (\d+) von (\d+)",
    "rb_letzter": r"der letzte",
    "rb_urteil": r"wie der Tipp|etwa gleich gut|kostete|besser bewertet|beendete das Spiel",
    "rb_zeile": r"^Zeile %d, (?!Spalte)",
}
ENGLISCH = {
    "stimme": "de",  # the reader keeps the desktop's language
    "knopf": r"^Throw Dice",
    "knopf_ende": r"^Then you set two stones$",
    "wurf": r"^Thrown \d, \d, \d(, column \d is full)*$",
    "wuerfeln": r"Play dice",
    "ziehen": r"Move your stones|first draw",
    "zweiter": r"second draw",
    "tipp": r"^Hint here(, then row \d, column \d)?$",
    "chance": r"^Chance of winning \d+ +Prozent",
    "gesetzt": r"Red stone in row %d, column %d",
    "zurueck": r"^Stone in row %d, column %d taken back",
    "ende": r"You win, five red stones (in row \d|in column \d|diagonally from)"
            r"|You lost, four blue stones (in row \d|in column \d|diagonally from)"
            r"|Draw, a (red|blue) stone in the top row",
    "statistik": r"^won (\d+), lost (\d+), remis (\d+), total (\d+), percent [\d ,.]+$",
    "geld": r"^bet (\d+), credit (\d+)$",
    "geld_taste": "alt+m",
    "gesperrt": r"^Money is not available now$",
    "faellig": r"^Set your two stones first, then throw$",
    "hilfe": r"^Arrow keys choose a cell",
    "hilfe_taste": "h",
    "hilfe_ende": r"^R reads the row, C the column, H this help$",
    "zeile": r"^row \d, (red in column|blue in column|empty)",
    "zeile_taste": "r",
    "spalte": r"^column \d, (from the bottom (red|blue)|empty)",
    "spalte_taste": "c",
    "statusleiste": r"Move your stones, second draw,? Thrown \d, \d, \d",
    "augen": r"The dice show \d, \d, \d",
    "zaehlung": r"Numbers thrown \d \d times",
    "markiert": r"Marked column \d",
    "optionen_taste": "alt+o",
    "optionen": r"^options menu",
    "rueckblick_taste": "r",
    "zug": r"^Turn (\d+) of (\d+)",
    "rb_letzter": r"the last",
    "rb_urteil": r"as the hint|about as good|cost|valued above|ended the game",
    "rb_zeile": r"^row %d, (?!column)",
}


def main():
    if andere_orcas():
        ueberspringen(andere_orcas())
    s = Sitzung(sys.argv[1])
    try:
        s.aufbauen()
        # The game first, with no reader and no accessibility bus; the reader after it.
        s.spiel_starten()
        s.orca_starten()
        s.neu()
        s.aktivieren()
        s.hoeren(r"^Würfeln", "der Fokus auf Würfeln, mit dem Vorleser nach dem Spiel")
        s.bis_gesagt(DEUTSCH["knopf_ende"])

        # The money window: stake and credit when it opens, each change once.
        sp = Spieler(s, DEUTSCH)
        m = sp.gesagt_nach("alt+g", DEUTSCH["geld"], "Geldfenster")
        if m[0] != "Einsatz 0, Kredit 5000":
            fehler("Geldfenster: %r" % m[0])
        gehoert = s.bis_gesagt(r"^Die rechte Maustaste oder die Minustaste senkt ihn um 10$")
        ohne_satzzeichen(gehoert, "Geldfenster")
        for taste, einsatz in (("space", 10), ("space", 20), ("minus", 10)):
            sp.gesagt_nach(taste, r"^Einsatz %d$" % einsatz, "Einsatz %d" % einsatz)
            rest = [z for z in s.bis_ruhe() if z.startswith("Einsatz")]
            if rest:
                fehler("Einsatz mehrmals gesagt: %s" % rest)
        # The clear button: every press is heard, also with the stake already 0.
        sp.schritt("Tab Tab", r"^Löschen", "Löschen im Geldfenster", danach=())
        for mal in (1, 2):
            sp.schritt("space", r"^Einsatz 0$", "Löschen, %d. Druck" % mal, danach=())
        sp.schritt("shift+Tab shift+Tab", r"^Klicken", "zurück auf Klicken",
                   danach=(r"^Die rechte Maustaste oder die Minustaste senkt ihn um 10$",))
        sp.schritt("space", r"^Einsatz 10$", "Einsatz wieder 10", danach=())
        # Flat review of the money window reads both amounts.
        sp.flach_lesen([r"^10 Klicken", r"^5000\b"], "Geldfenster")
        # The money rules, from the money window's menu: read line by line and whole.
        sp.gesagt_nach("alt+s", r"^Nur wenn Sie|^Only, if you", "Geldregeln beim Öffnen")
        sp.gesagt_nach("Down", r"\w", "Geldregeln, nächste Zeile")
        m = sp.gesagt_nach("Escape", r"^Würfeln|^Tovi Win", "Geldregeln geschlossen")
        if m[0] == "Würfeln":
            s.bis_gesagt(DEUTSCH["knopf_ende"])
        else:
            s.bis_ruhe()
            sp.gesagt_nach("Escape", r"^Würfeln", "zurück im Hauptfenster")
            s.bis_ruhe()

        # The dice information: its text read by arrows and by say-all.
        text = (r"nur lesbar Text$",)
        zurueck = (DEUTSCH["knopf_ende"],)
        sp.schritt("alt+t", r"Tessim'sche Würfel", "Würfelinformation", danach=text)
        sp.schritt("Down", r"Die Tessim'schen Würfel", "erste Textzeile", danach=())
        s.neu()
        s.taste("KP_Add")
        s.hoeren(r"\w{4,}", "Vorlesen des ganzen Textes")
        # Up to the text's last words, the phone number.
        gelesen = s.bis_gesagt(r"555.0147$", was="Vorlesen bis zum Ende")
        if len(gelesen) < 5:
            fehler("Vorlesen liest nur: %s" % gelesen)
        sp.schritt("Escape", r"^Würfeln", "zurück im Hauptfenster", danach=zurueck)
        # Shown again after the say-all left the caret at the end: it starts at the top again.
        sp.schritt("alt+t", r"Tessim'sche Würfel", "Würfelinformation, zweites Zeigen", danach=text)
        sp.schritt("Down", r"Die Tessim'schen Würfel", "erste Textzeile beim zweiten Zeigen",
                   danach=())
        sp.schritt("Escape", r"^Würfeln", "zurück im Hauptfenster", danach=zurueck)

        tastenuebersicht(s)

        # The rules: every showing begins with the text's first words, also after the caret
        # was left further on.
        for mal in (1, 2):
            sp.schritt("alt+r", r"^Varnel$", "Regeln, erste Worte beim %d. Zeigen" % mal,
                       danach=())
            sp.schritt("Down", r"Ihre Strategie", "Regeln, nächste Zeile", danach=())
            # The text ends with an empty line.
            sp.schritt("ctrl+End", r"^leer$", "Regeln, Ende", danach=())
            sp.schritt("Escape", r"^Würfeln", "zurück im Hauptfenster", danach=zurueck)

        # The statistics from the menu, by its letters: the counts said as it opens.
        sp.schritt("alt+o", DEUTSCH["optionen"], "Optionen-Menü", danach=(r"^Statistik$",))
        m = sp.schritt("s", DEUTSCH["statistik"], "Statistik aus dem Menü",
                       danach=(r"^OK Druckknopf$",))
        if m[4] != "0":
            fehler("Statistik aus dem Menü: %r" % m[0])
        sp.schritt("Escape", r"^Würfeln", "zurück im Hauptfenster", danach=zurueck)

        # A whole game, with the statistics after it.
        ende = sp.ein_spiel()
        m = s.hoeren(DEUTSCH["statistik"], "Statistik beim Öffnen")
        if m[4] != "1":
            fehler("Statistik: %r" % m[0])
        s.bis_ruhe()
        sp.gesagt_nach("Tab", r"Löschen", "Löschen")
        s.bis_ruhe()
        sp.gesagt_nach("space", r"^Gelöscht$", "Löschen bestätigt")
        m = s.hoeren(DEUTSCH["statistik"], "die Zahlen nach dem Löschen")
        if m[4] != "0" or m[1] != "0":
            fehler("nach dem Löschen: %r" % m[0])
        s.bis_ruhe()
        # Closed with the focus on the clear button: the next showing must not start there.
        s.neu()
        s.taste("Escape")
        # After a loss or a win with a stake the money window follows, with the new credit.
        # (A win settles the stake and then resets the record for the next game.)
        erwartet = {"verloren": r"Einsatz 10, Kredit 4990$", "gewonnen": DEUTSCH["geld"]}
        for wort, geld in erwartet.items():
            if wort in ende:
                m = s.hoeren(DEUTSCH["geld"], "Geldfenster nach dem Spiel")
                if not re.match(geld, m[0]):
                    fehler("nach dem Spiel: %r" % m[0])
                # Shown by the game's end (modal after a loss, modeless after a win): its flat
                # review reads both amounts too.
                s.bis_ruhe()
                sp.flach_lesen([r"^\d+ Klicken", r"^\d{4,}$"], "Geldfenster nach dem Spiel")
                s.taste("Escape")
        s.hoeren(r"^Würfeln", "zurück im Hauptfenster")
        s.bis_ruhe()
        # The game just played, looked back on from the menu.
        sp.rueckblick()

        # In English, switched on the board: a whole game again, the help heard already.
        sprache_auf_dem_brett(s)
        en = Spieler(s, ENGLISCH)
        ende = en.ein_spiel(hilfe_beim_ersten_tab=False)
        m = s.hoeren(ENGLISCH["statistik"], "statistics")
        if m[4] != "1":
            fehler("statistics: %r" % m[0])
        geoeffnet = s.bis_ruhe()
        if not any(re.match(r"^OK\b", z) for z in geoeffnet):
            fehler("the statistics do not open on OK: %s" % geoeffnet)
        # Enter at once, as to dismiss it: the counts stay.
        s.neu()
        s.taste("Return")
        if "lost" in ende or "win" in ende:
            m = s.hoeren(ENGLISCH["geld"], "money window after the game")
            if not re.match(r"bet \d+, credit \d+$", m[0]):
                fehler("after the game: %r" % m[0])
            s.bis_ruhe()
            en.flach_lesen([r"^\d+ click", r"^\d{4,}$"], "money window after the game")
            s.taste("Escape")
        s.hoeren(r"^Throw Dice", "back in the main window")
        gehoert = s.bis_ruhe()
        if any(re.search(r"Cleared|Gelöscht", z) for z in gehoert):
            fehler("Enter on the statistics cleared them: %s" % gehoert)

        # The reader restarted: the game is found again.
        s.orca_starten()
        s.neu()
        s.aktivieren()
        s.hoeren(r"^Throw Dice", "nach dem Neustart des Vorlesers")
        s.bis_ruhe()

        # A menu says its name (the last step: how Qt's menu bar takes Escape afterwards
        # depends on how long Orca holds each key).
        Spieler(s, ENGLISCH).gesagt_nach("alt+o", r"^options menu$", "Menü")
        # The game ran the whole time, and ends without a sanitizer's report (which aborts it).
        if s.spiel.poll() is not None:
            fehler("das Spiel ist beendet: %s" % s.spiel.returncode)
        s.spiel.terminate()
        if s.spiel.wait(60) not in (0, -signal.SIGTERM):
            fehler("das Spiel endet mit %s" % s.spiel.returncode)
        print("OK", flush=True)
    finally:
        if os.environ.get("ORCA_E2E_PROTOKOLL"):
            with open(os.environ["ORCA_E2E_PROTOKOLL"], "w") as f:
                f.write("\n".join(s.gesagt()) + "\n")
        s.abbauen()


if __name__ == "__main__":
    main()
