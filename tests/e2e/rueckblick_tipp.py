#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game played by following the hint, then its look back: opened by its shortcut,
stepped by its buttons and by a press on its graph, all with real X input (XTest). What the
window says is read from its accessible tree; no turn of a game that followed the hint may say
that it cost points.

Usage: rueckblick_tipp.py PROGRAM   (under dbus-run-session and an X server)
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

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "vorleser"))
from vorleser_e2e import (Vorleser, anwendung, fehler, fenster_namens, suchen,  # noqa: E402
                          taste, x_fokus_geben)

FELD = re.compile(r"Zeile (\d), Spalte (\d)")
BEWERTEN = 600.0  # seconds for the look back to value a whole game in a sanitizer build


def klicken(knoten, anteil_x=0.5, anteil_y=0.5):
    """A real press of the left button at a point of an object on the screen."""
    r = knoten.get_extents(Atspi.CoordType.SCREEN)
    x, y = int(r.x + r.width * anteil_x), int(r.y + r.height * anteil_y)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def zelle(brett, z, s):
    return brett.get_child_at_index((z - 1) * 9 + s - 1)


def warten_bis(bedingung, was, grenze=20.0):
    ende = time.time() + grenze
    while time.time() < ende:
        wert = bedingung()
        if wert:
            return wert
        time.sleep(0.1)
    fehler("nicht eingetreten: " + was)


def spielen(v, p, haupt):
    """Throws by the button's key, asks the hint (Ctrl+H) and presses its cells; returns how
    the game ended, as said."""
    brett = suchen(haupt, lambda k: k.get_role_name() == "table")
    for wurf in range(80):
        x_fokus_geben(p.pid, "^Varnel$")
        taste("space")
        gesagt = v.ansage(r"^Gewürfelt ")
        if re.search(r"verloren|Unentschieden", gesagt):
            return gesagt
        taste("ctrl+h")
        tipp = v.ansage(r"^Tipp")
        felder = [(int(z), int(s)) for z, s in FELD.findall(tipp)]
        print("Wurf %d: %s | %s" % (wurf + 1, gesagt, tipp.replace("\n", " ")), flush=True)
        if not 1 <= len(felder) <= 2:
            fehler("Tipp nicht verstanden: " + tipp)
        for z, s in felder:
            klicken(zelle(brett, z, s))
            warten_bis(lambda: "roter Stein" in zelle(brett, z, s).get_name(),
                       "Stein auf %d, %d" % (z, s))
        # A stone that ends the game says so before the statistics show.
        v.pumpen(0.5)
        ende = [g[2] for g in v.gehoert
                if g[0] == "ansage" and re.search(r"gewonnen|Unentschieden", g[2])]
        if ende:
            return ende[0]
    fehler("kein Spielende nach 80 Würfen")


def nach_dem_spiel_schliessen(v, p, app, ende):
    v.warten(lambda g: g[0] == "fenster" and g[2] == "Statistik", "Statistikfenster")
    x_fokus_geben(p.pid, "^Statistik$")
    taste("Return")
    # Without a stake no money window follows; with one, it is closed.
    bis = time.time() + 3
    while time.time() < bis:
        v.pumpen(0.1)
        if any(g[0] == "fenster" and g[2] == "Tovi Win" for g in v.gehoert):
            x_fokus_geben(p.pid, "^Tovi - Win$")
            taste("Escape")
            break


def rueckblick_pruefen(v, p, app):
    x_fokus_geben(p.pid, "^Varnel$")
    taste("ctrl+r")
    # (Without a window manager no window is activated: the window is looked for.)
    rb = warten_bis(lambda: fenster_namens(app, "^Rückblick$"), "Rückblick")
    knopf = {n: suchen(rb, lambda k, n=n: k.get_role_name() == "push button"
                       and k.get_name() == n)
             for n in ("Erster Zug", "Zug zurück", "Zug vor", "Letzter Zug")}
    graph = suchen(rb, lambda k: k.get_name() == "Gewinnchance Zug für Zug")
    if graph is None or None in knopf.values():
        fehler("Graph oder Knöpfe fehlen: %s" % knopf)

    def beschriftung(anfang):
        return suchen(rb, lambda k: k.get_role_name() == "label"
                      and (k.get_name() or "").startswith(anfang))

    def runde():
        t = beschriftung("Zug ")
        m = t and re.match(r"Zug (\d+) von (\d+)", t.get_name())
        return m and (int(m[1]), int(m[2]), t.get_name())

    def bewertet():
        z = suchen(rb, lambda k: re.search(r"Kein Zug kostete|Am teuersten",
                                           k.get_name() or ""))
        offen = suchen(rb, lambda k: (k.get_name() or "").startswith("Bewertet: "))
        return z is not None and offen is None and z.get_name()
    zusammenfassung = warten_bis(bewertet, "alle Züge bewertet", BEWERTEN)
    print("Zusammenfassung:", zusammenfassung.replace("\n", " | "), flush=True)
    if "kostete Punkte." not in zusammenfassung or "Am teuersten" in zusammenfassung:
        fehler("ein Zug nach dem Tipp kostete Punkte: " + zusammenfassung)

    erster, anzahl, text = runde()
    if erster != 1:
        fehler("der Rückblick öffnet nicht beim ersten Zug: " + text)
    # Every turn by the forward button: each says what it is, none that it cost points.
    for k in range(2, anzahl + 1):
        klicken(knopf["Zug vor"])
        nummer, _, text = warten_bis(lambda k=k: (r := runde()) and r[0] == k and r,
                                     "Zug %d nach Zug vor" % k)
        if "kostete" in text:
            fehler("Zug %d: %s" % (k, text))
    print("ok: %d Züge mit Zug vor, keiner kostete Punkte" % anzahl, flush=True)
    for name, ziel in (("Erster Zug", 1), ("Letzter Zug", anzahl), ("Zug zurück", anzahl - 1)):
        klicken(knopf[name])
        warten_bis(lambda ziel=ziel: (r := runde()) and r[0] == ziel, name)
    # A press on the graph's first and last columns.
    for anteil, ziel in ((0.5 / anzahl, 1), (1 - 0.5 / anzahl, anzahl)):
        klicken(graph, anteil, 0.4)
        warten_bis(lambda ziel=ziel: (r := runde()) and r[0] == ziel, "Graph zu Zug %d" % ziel)
        wert = graph.get_description() or ""
        if not wert.startswith("Zug %d, " % ziel):
            fehler("der Graph liest %r bei Zug %d" % (wert, ziel))
    print("ok: Knöpfe und Graph führen zu ihren Zügen", flush=True)


def main():
    programm = os.path.abspath(sys.argv[1])
    ordner = tempfile.mkdtemp(prefix="rueckblick-")
    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    umgebung.pop("QT_SCALE_FACTOR", None)
    p = subprocess.Popen([programm], cwd=ordner, env=umgebung)
    try:
        v = Vorleser(p.pid)
        app = anwendung(p.pid)
        x_fokus_geben(p.pid, "^Varnel$")
        v.pumpen(0.5)
        haupt = fenster_namens(app, "^Varnel$")
        ende = spielen(v, p, haupt)
        print("Ende:", ende, flush=True)
        nach_dem_spiel_schliessen(v, p, app, ende)
        rueckblick_pruefen(v, p, app)
        print("OK", flush=True)
    finally:
        p.terminate()
        p.wait(10)


if __name__ == "__main__":
    main()
