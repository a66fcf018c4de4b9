#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry's StartupWMClass is the class the game's window really has under X11, so a
# desktop groups the running window with its menu entry.
#   fensterklasse.sh PROGRAM DESKTOP-ENTRY
set -euo pipefail
programm=$1 eintrag=$2
erwartet=$(sed -n 's/^StartupWMClass=//p' "$eintrag")
[ -n "$erwartet" ] || { echo "no StartupWMClass in $eintrag"; exit 1; }
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT

# Lists the WM_CLASS of every mapped top-level window until one appears, then closes the game.
export programm ziel
klassen=$(bash "$(dirname "$0")/../mit_xvfb.sh" bash -c '
    "$programm" --data-dir "$ziel" -platform xcb & spiel=$!
    for _ in $(seq 1 100); do
        gefunden=
        for id in $(xwininfo -root -children | sed -n "s/^ *\(0x[0-9a-f]*\) .*/\1/p"); do
            xwininfo -id "$id" | grep -q "Map State: IsViewable" || continue
            gefunden=1
            xprop -id "$id" WM_CLASS
        done
        [ -n "$gefunden" ] && break
        sleep 0.2
    done
    kill "$spiel"; wait "$spiel" || true' 2>/dev/null)
echo "$klassen"
# WM_CLASS(STRING) = "instance", "class"
grep -q "^WM_CLASS(STRING) = \"[^\"]*\", \"$erwartet\"$" <<< "$klassen" ||
    { echo "no window of class '$erwartet'"; exit 1; }
