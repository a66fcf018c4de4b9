#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the picture of the game that the README and the AppStream metainfo show: the real
# program on an X server of its own (Xvfb, no window manager), two throws played by keys, its
# main window saved as a PNG. The test suite runs it too; fensterfoto fails on a blank picture.
#
#   data/bildschirmfoto/bildschirmfoto.sh VARNEL FENSTERFOTO OUT.png
#
# After a change to the main window, from a build: (build-test/ or build-release/)
#   data/bildschirmfoto/bildschirmfoto.sh build-test/app/varnel \
#       build-test/data/fensterfoto data/bildschirmfoto/varnel.png
set -eu
VARNEL=$(realpath "$1")
FOTO=$(realpath "$2")
ZIEL=$3
ORDNER=$(mktemp -d)
X_PID="" SPIEL_PID=""
aufraeumen() {
    [ -n "$SPIEL_PID" ] && kill "$SPIEL_PID" 2>/dev/null
    [ -n "$X_PID" ] && kill "$X_PID" 2>/dev/null
    rm -rf "$ORDNER"
}
trap aufraeumen EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$ORDNER/anzeige" 2>"$ORDNER/xvfb.log" &
X_PID=$!
for _ in $(seq 200); do
    [ -s "$ORDNER/anzeige" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$ORDNER/anzeige")"

# A fresh record in a folder of its own, English off: the game as it starts.
(cd "$ORDNER" && exec env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=xcb "$VARNEL" --data-dir "$ORDNER/spiel") \
    >"$ORDNER/spiel.log" 2>&1 &
SPIEL_PID=$!
FENSTER=$(timeout 60 xdotool search --sync --name '^Varnel$' | head -n1)
[ -n "$FENSTER" ] || { echo "no main window" >&2; cat "$ORDNER/spiel.log" >&2; exit 1; }
sleep 1
# No window manager: the keyboard is given to the window.
xdotool windowfocus --sync "$FENSTER"
taste() {
    xdotool key --window "$FENSTER" --delay 150 "$@"
    sleep 0.5
}
# Two throws, each answered by two stones: the first and the last cell a stone may take. The
# cursor is left on the board.
taste space
taste Tab Home Return End Return
taste shift+Tab space
taste Tab Home Return End Return
taste shift+Tab space
taste Tab
sleep 1
"$FOTO" "$FENSTER" "$ZIEL"
