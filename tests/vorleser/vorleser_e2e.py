#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game and a stake, played the way a blind player plays it: the only things read are
the accessible tree and the events a screen reader gets over AT-SPI, the only things done are
key presses (real X input through XTest).

Usage: vorleser_e2e.py PROGRAM   (under dbus-run-session and an X server)
"""

import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

GRENZE = 20.0  # seconds to wait for one thing the reader should hear


def fehler(text):
    print("FEHLER:", text, flush=True)
    sys.exit(1)


class Vorleser:
    """Collects what a reader hears: notifications shown, focus changes, name changes."""

    def __init__(self, pid):
        self.pid = pid
        self.gehoert = []  # (kind, role, name) in order
        self.fokus = None  # the accessible with the focus
        self._hoerer = Atspi.EventListener.new(self._ereignis)
        for art in ("object:state-changed:showing", "object:state-changed:focused",
                    "object:property-change:accessible-name", "window:activate"):
            self._hoerer.register(art)

    def _ereignis(self, e):
        try:
            q = e.source
            if q.get_process_id() != self.pid:
                return
            rolle = q.get_role_name()
            name = q.get_name() or ""
        except GLib.Error:
            return
        if e.type.startswith("object:state-changed:focused"):
            if e.detail1:
                self.fokus = q
                self.gehoert.append(("fokus", rolle, name))
        elif e.type.startswith("object:state-changed:showing"):
            if e.detail1 and rolle == "notification":
                self.gehoert.append(("ansage", rolle, name))
        elif e.type.startswith("object:property-change:accessible-name"):
            self.gehoert.append(("name", rolle, name))
        elif e.type.startswith("window:activate"):
            self.gehoert.append(("fenster", rolle, name))

    def pumpen(self, sekunden=0.05):
        ende = time.time() + sekunden
        ctx = GLib.MainContext.default()
        while time.time() < ende:
            while ctx.pending():
                ctx.iteration(False)
            time.sleep(0.005)

    def warten(self, passt, was):
        """Waits until something heard since the last call matches; returns it."""
        ende = time.time() + GRENZE
        while time.time() < ende:
            self.pumpen(0.02)
            for i, g in enumerate(self.gehoert):
                if passt(g):
                    del self.gehoert[: i + 1]
                    return g
        fehler("nicht gehört: %s; gehört: %s" % (was, self.gehoert[-12:]))

    def ansage(self, muster):
        return self.warten(lambda g: g[0] == "ansage" and re.search(muster, g[2]),
                           "Ansage " + muster)[2]

    def fokus_auf(self, rolle, muster=""):
        return self.warten(lambda g: g[0] == "fokus" and g[1] == rolle and re.search(muster, g[2]),
                           "Fokus auf %s %s" % (rolle, muster))[2]


def taste(*namen):
    for n in namen:
        subprocess.run(["xdotool", "key", "--clearmodifiers", n], check=True)
        time.sleep(0.03)


def anwendung(pid):
    ende = time.time() + GRENZE
    while time.time() < ende:
        d = Atspi.get_desktop(0)
        for i in range(d.get_child_count()):
            a = d.get_child_at_index(i)
            if a is not None and a.get_process_id() == pid:
                return a
        time.sleep(0.2)
    fehler("das Programm erscheint nicht im Baum")


def suchen(knoten, passt, tiefe=0):
    if knoten is None or tiefe > 25:
        return None
    try:
        if passt(knoten):
            return knoten
        n = knoten.get_child_count()
    except GLib.Error:
        return None
    for i in range(n):
        t = suchen(knoten.get_child_at_index(i), passt, tiefe + 1)
        if t is not None:
            return t
    return None


def fenster_namens(app, muster):
    for i in range(app.get_child_count()):
        f = app.get_child_at_index(i)
        if f is not None and re.search(muster, f.get_name() or ""):
            return f
    return None


def x_fokus_geben(pid, titel):
    """Without a window manager the keyboard goes to whichever window was given it last."""
    ids = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid),
                          "--name", titel], capture_output=True, text=True).stdout.split()
    if not ids:
        fehler("kein Fenster " + titel)
    subprocess.run(["xdotool", "windowfocus", "--sync", ids[-1]], check=True)


ZELLE = re.compile(r"(?:Zeile|row) (\d), (?:Spalte|column) (\d), (.*)")


def brett_lesen(brett):
    """The board from its cells, row by row: {(row, column): 'leer' | 'roter Stein' |
    'blauer Stein'}."""
    felder = {}
    for i in range(brett.get_child_count()):
        m = ZELLE.match(brett.get_child_at_index(i).get_name())
        felder[(int(m[1]), int(m[2]))] = m[3]
    return felder


def erlaubt(felder, erster=None):
    frei = []
    for (z, s), inhalt in felder.items():
        if inhalt != "leer":
            continue
        if z < 9 and felder[(z + 1, s)] == "leer":
            continue
        if erster and ((s == erster[1] and abs(z - erster[0]) == 1)
                       or (z == erster[0] and abs(s - erster[1]) == 1)):
            continue
        frei.append((z, s))
    return sorted(frei, key=lambda f: (f[1], f[0]))


def schreibmarke_nach(v, von, nach):
    """Moves the board's cursor by arrow keys; the reader hears each cell."""
    z, s = von
    while (z, s) != nach:
        if z < nach[0]:
            taste("Down"); z += 1
        elif z > nach[0]:
            taste("Up"); z -= 1
        elif s < nach[1]:
            taste("Right"); s += 1
        else:
            taste("Left"); s -= 1
        v.fokus_auf("table cell", r"Zeile %d, Spalte %d," % (z, s))


def main():
    programm = os.path.abspath(sys.argv[1])
    ordner = tempfile.mkdtemp(prefix="vorleser-")
    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    umgebung.pop("QT_SCALE_FACTOR", None)
    p = subprocess.Popen([programm], cwd=ordner, env=umgebung)
    try:
        v = Vorleser(p.pid)
        app = anwendung(p.pid)
        x_fokus_geben(p.pid, "^Varnel$")
        v.pumpen(0.5)
        haupt = fenster_namens(app, "^Varnel$")
        wuerfeln = suchen(haupt, lambda k: k.get_role_name() == "push button"
                          and k.get_name() == "Würfeln")
        if wuerfeln is None or not wuerfeln.get_state_set().contains(Atspi.StateType.FOCUSED):
            fehler("Würfeln hat beim Start nicht den Fokus")
        brett = suchen(haupt, lambda k: k.get_role_name() == "table")
        if brett is None or brett.get_child_count() != 81:
            fehler("kein Brett als Tabelle")

        # The stake: the money window from the menu bar, up twice and down once. Its words are
        # said by a notification of the main window (no dialog title before each).
        taste("alt+g")
        v.warten(lambda g: g[0] == "fenster" and g[2] == "Tovi Win", "Geldfenster")
        x_fokus_geben(p.pid, "^Tovi - Win$")
        v.fokus_auf("push button", "^Klicken$")
        taste("space")
        v.ansage(r"^Einsatz 10$")
        taste("space")
        v.ansage(r"^Einsatz 20$")
        taste("minus")
        v.ansage(r"^Einsatz 10$")
        geld = fenster_namens(app, "^Tovi Win$")
        einsatz = suchen(geld, lambda k: (k.get_name() or "").startswith("Einsatz "))
        if einsatz is None or einsatz.get_name() != "Einsatz 10":
            fehler("Einsatz im Baum: %r" % (einsatz and einsatz.get_name()))
        taste("Escape")
        x_fokus_geben(p.pid, "^Varnel$")
        v.fokus_auf("push button", "^Würfeln$")

        # A whole game: throw, hear the faces and columns, set two stones from the table.
        ende = None
        for wurf in range(60):
            taste("space")
            gesagt = v.ansage(r"^Gewürfelt ")
            m = re.match(r"Gewürfelt (\d), (\d), (\d)", gesagt)
            if not m:
                fehler("Wurf nicht verstanden: " + gesagt)
            print("Wurf %d: %s" % (wurf + 1, gesagt), flush=True)
            # A throw that ends the game says so in the same text, before the statistics.
            if re.search(r"verloren|Unentschieden", gesagt):
                ende = gesagt
                break
            # The board takes the focus named by the cursor's cell.
            taste("Tab")
            marke = ZELLE.match(v.fokus_auf("table"))
            marke = (int(marke[1]), int(marke[2]))
            erster = None
            for stein in (1, 2):
                felder = brett_lesen(brett)
                ziel = erlaubt(felder, erster)[0]
                schreibmarke_nach(v, marke, ziel)
                marke = ziel
                taste("Return")
                gesagt = v.ansage(r"Zweiter Zug|Würfeln Sie endlich|gewonnen|Unentschieden")
                erster = ziel
                if re.search(r"gewonnen|Unentschieden", gesagt):
                    ende = gesagt
                    break
            if ende:
                break
            taste("shift+Tab")
            v.fokus_auf("push button", "^Würfeln$")
        if not ende:
            fehler("kein Spielende nach 60 Würfen")
        print("Ende:", ende, flush=True)

        # The statistics, read from the chart's name, then closed; the money window after it.
        v.warten(lambda g: g[0] == "fenster" and g[2] == "Statistik", "Statistikfenster")
        statistik = fenster_namens(app, "^Statistik$")
        diagramm = suchen(statistik, lambda k: (k.get_name() or "").startswith("Statistik, "))
        if diagramm is None or "Spiele 1" not in diagramm.get_name().replace("  ", " "):
            fehler("Diagramm: %r" % (diagramm and diagramm.get_name()))
        print(diagramm.get_name(), flush=True)
        x_fokus_geben(p.pid, "^Statistik$")
        taste("Return")
        if "Unentschieden" not in ende:
            v.warten(lambda g: g[0] == "fenster" and g[2] == "Tovi Win", "Geldfenster")
            geld = fenster_namens(app, "^Tovi Win$")
            kredit = suchen(geld, lambda k: (k.get_name() or "").startswith("Kredit "))
            erwartet = "Kredit 5010" if "gewonnen" in ende else "Kredit 4990"
            if kredit is None or kredit.get_name() != erwartet:
                fehler("nach dem Spiel %r statt %s" % (kredit and kredit.get_name(), erwartet))
            x_fokus_geben(p.pid, "^Tovi - Win$")
            taste("Escape")
        x_fokus_geben(p.pid, "^Varnel$")
        v.pumpen(0.3)
        if not wuerfeln.get_state_set().contains(Atspi.StateType.FOCUSED):
            fehler("nach dem Spiel hat Würfeln nicht den Fokus")
        print("OK", flush=True)
    finally:
        p.terminate()
        p.wait(10)


if __name__ == "__main__":
    main()
