#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end cases on a desktop as users have it: a window manager (openbox) that frames, places
# and moves the windows, and two monitors of different scale side by side, the way a laptop at
# twice the scale stands beside an external monitor. Driven by real X input, like faelle.sh.
#
#   VARNEL=build/app/varnel X_FARBE=build/tests/e2e/x_farbe desktop.sh CASE
set -euo pipefail
. "$(dirname "$0")/hilfen.sh"

# The X screen's 3840 x 1600 pixels as two monitors: "links" 1280 x 1024 at the left, "rechts"
# 2560 x 1600 beside it. The first takes the screen's one output, which replaces the monitor
# the server made for it.
monitore_teilen() {
    xrandr --setmonitor rechts 2560/338x1600/211+1280+0 none >/dev/null
    xrandr --setmonitor links 1280/338x1024/270+0+0 screen >/dev/null
    pruefen "monitors" "links rechts" "$(xrandr --listmonitors | awk 'NR > 1 {print $2}' |
        tr -d '+*' | sort | paste -sd' ')"
}

# openbox with its own settings, ready once it has taken the screen.
fenstermanager_starten() {
    openbox --sm-disable >"$ORDNER/openbox.log" 2>&1 &
    local bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fehler "openbox did not start: $(cat "$ORDNER/openbox.log")"
}

# ort ID: "x y width height" of a window's client area on the screen. (xdotool's own answer is
# off by the frame under a window manager that puts frames around windows.)
ort() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
        /Width:/ {b = $2} /Height:/ {h = $2} END {print x, y, b, h}'
}

# rahmen ID: "left right top bottom", the frame the window manager put around the window.
rahmen() {
    local werte bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        werte=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
        [ -n "$werte" ] && echo "$werte" && return 0
        sleep 0.05
    done
    fehler "no frame around window $1"
}

# rahmenort ID: "x y" of the frame's outer top left corner on the screen.
rahmenort() {
    local x y b h l r o u
    read -r x y b h <<<"$(ort "$1")"
    read -r l r o u <<<"$(rahmen "$1")"
    echo "$((x - l)) $((y - o))"
}

# ziehen ID X Y: drags the window by its title bar with the mouse until its frame's top left
# corner stands at X, Y (give or take the pixel a window may shift when its screen changes).
ziehen() {
    local x y b h l r o u fx fy i bis=$((SECONDS + WARTEN))
    read -r x y b h <<<"$(ort "$1")"
    read -r l r o u <<<"$(rahmen "$1")"
    # A point of the title bar left of its buttons (at its right, which the secondary windows at
    # the main window's left leave free), and where it must go.
    local gx=$((x + b - 90)) gy=$((y - o / 2))
    local zx=$((gx + $2 - (x - l))) zy=$((gy + $3 - (y - o)))
    xdotool mousemove --sync "$gx" "$gy" mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --sync $((gx + (zx - gx) * i / 8)) $((gy + (zy - gy) * i / 8))
        sleep 0.05
    done
    xdotool mouseup 1
    while [ $SECONDS -lt $bis ]; do
        read -r fx fy <<<"$(rahmenort "$1")"
        [ $((fx - $2)) -ge -1 ] && [ $((fx - $2)) -le 1 ] && [ $((fy - $3)) -ge -1 ] &&
            [ $((fy - $3)) -le 1 ] && return 0
        sleep 0.05
    done
    fehler "window $1 did not go to $2 $3: its frame is at $(rahmenort "$1")"
}

# groesse_abwarten ID "WIDTH HEIGHT": waits until the window's client area has that size in device
# pixels, and checks it.
groesse_abwarten() {
    local x y b h bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        read -r x y b h <<<"$(ort "$1")"
        [ "$b $h" = "$2" ] && break
        sleep 0.05
    done
    pruefen "$3" "$2" "$b $h"
}

# farben_abwarten "POINT..." "COLOURS" WHAT: waits until the screen shows those colours there,
# and checks them.
farben_abwarten() {
    local jetzt bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        # shellcheck disable=SC2086  # the points are words
        jetzt=$("$X_FARBE" $1 | paste -sd' ')
        [ "$jetzt" = "$2" ] && break
        sleep 0.05
    done
    pruefen "$3" "$2" "$jetzt"
}

# punkte SKALA X,Y...: points of the main window's client area (in its 495 x 400 units) on the
# screen, for a window at that scale.
punkte() {
    local s=$1 x y b h p
    shift
    read -r x y b h <<<"$(ort "$HAUPT")"
    y=$((y + h - 400 * s))
    for p in "$@"; do printf '%d,%d ' $((x + ${p%,*} * s)) $((y + ${p#*,} * s)); done
}

# --- Wayland ----------------------------------------------------------------------------------

# weston inside the X server, through its X11 back end: a window of 1200 x 960 at the screen's top
# left, whose pixels are the compositor's screen and which takes real X input as its own.
# WAYLAND_DISPLAY and XDG_RUNTIME_DIR lead the game there.
weston_starten() {
    export XDG_RUNTIME_DIR="$ORDNER/laufzeit" WAYLAND_DISPLAY=varnel-e2e
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    weston --backend=x11-backend.so --use-pixman --width=1200 --height=960 \
        --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$ORDNER/weston.log" 2>&1 &
    WESTON_PID=$!
    trap 'kill "$WESTON_PID" 2>/dev/null; aufraeumen' EXIT
    local bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        WESTON=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n1 || true)
        [ -n "$WESTON" ] && [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
        sleep 0.05
    done
    [ -n "$WESTON" ] || fehler "weston did not start: $(cat "$ORDNER/weston.log")"
    # Its shell's panel at the top, the last thing it draws before it is ready for windows: the
    # top edge of another colour than the background below, which is no longer black.
    local oben mitte
    while [ $SECONDS -lt $bis ]; do
        read -r oben mitte <<<"$("$X_FARBE" 600,10 600,500 | paste -sd' ')"
        [ "$oben" != "$mitte" ] && [ "$mitte" != "#000000" ] && return 0
        sleep 0.05
    done
    fehler "weston's panel did not show (top $oben, middle $mitte)"
}

# wayland_spiel_starten: the game as a Wayland client of that weston, once its main window shows.
wayland_spiel_starten() {
    (cd "$SPIEL" && exec env QT_QPA_PLATFORM=wayland "$VARNEL") >"$ORDNER/spiel.log" \
        2>"$ORDNER/spiel.err" &
    SPIEL_PID=$!
    wayland_fenster_warten 00ff00 "495 400" >/dev/null
}

# wayland_fenster_warten COLOUR "WIDTH HEIGHT": "x y" of the area of that colour and size on
# weston's screen, once it is there: a window's client area, which weston places where it likes.
wayland_fenster_warten() {
    local x y b h bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        kill -0 "$SPIEL_PID" 2>/dev/null || fehler "the program ended"
        read -r x y b h <<<"$("$X_FARBE" --flaeche "$1")"
        [ "$b $h" = "$2" ] && echo "$x $y" && return 0
        sleep 0.1
    done
    fehler "no area of #$1 at $2 on weston's screen (found: $("$X_FARBE" --flaeche "$1"))"
}

# wayland_maximieren COLOUR "WIDTH HEIGHT" RIGHT TOP: clicks the maximise button of the title bar
# Qt draws over a window whose client area has that colour; RIGHT and TOP: how far the area's
# right edge lies from the client area's and its top edge below the title bar. Then waits until
# the window has its normal size again, and the game still runs.
wayland_maximieren() {
    local x y
    read -r x y <<<"$(wayland_fenster_warten "$1" "$2")"
    local b=${2% *}
    # Qt's title bar: 30 pixels high, its buttons 18 wide, maximise 40 left of the frame's right
    # edge, which lies 3 right of the client area's.
    klicken $((x + b + $3 + 3 - 40)) $((y - $4 - 15))
    sleep 1
    wayland_fenster_warten "$1" "$2" >/dev/null
    kill -0 "$SPIEL_PID" 2>/dev/null || fehler "the program ended after a maximise"
    echo "ok: maximised #$1 and back at $2"
}

# wayland_fenster_weg COLOUR: waits until no area of that colour is left on weston's screen.
wayland_fenster_weg() {
    local bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        [ -z "$("$X_FARBE" --flaeche "$1")" ] && return 0
        sleep 0.1
    done
    fehler "the window of #$1 is still there"
}

# Gives the keyboard to weston, which hands it to its active window.
wayland_tasten() {
    xdotool windowfocus --sync "$WESTON"
    xdotool key --delay 150 "$@"
}

# wayland_oeffnen COLOUR "WIDTH HEIGHT" KEY...: presses the keys until a window with an area of
# that colour and size shows. After a window closes, weston hands the keyboard back to the main
# window in its own time; keys pressed before that go nowhere, so they are pressed again.
wayland_oeffnen() {
    local farbe=$1 groesse=$2 x y b h bis
    shift 2
    for _ in 1 2 3; do
        wayland_tasten "$@"
        bis=$((SECONDS + 5))
        while [ $SECONDS -lt $bis ]; do
            read -r x y b h <<<"$("$X_FARBE" --flaeche "$farbe")"
            [ "$b $h" = "$groesse" ] && return 0
            sleep 0.1
        done
        echo "no window of #$farbe after $*: the keys once more"
        wayland_tasten Escape
    done
    fehler "no window with an area of #$farbe at $groesse after $* three times"
}

# --- cases ----------------------------------------------------------------------------------

# The main window and the statistics window, moved by mouse to the monitor at twice the scale
# and back: each keeps its designed size in device-independent pixels there, in twice the
# device pixels, and is drawn whole for that scale: the board's far corner, the dice panel's
# faces kept in the window's image, the statistics' chart.
fall_zwei_skalen() {
    monitore_teilen
    fenstermanager_starten
    spiel_starten QT_SCREEN_SCALE_FACTORS='links=1;rechts=2'
    local b h menue sb sh
    read -r _ _ b h <<<"$(ort "$HAUPT")"
    pruefen "main window at 1x" "495" "$b"
    menue=$((h - 400))
    wuerfeln_klicken
    steine_abwarten 0 3
    tasten alt+o s
    local statistik
    statistik=$(fenster_warten '^Statistik$')
    read -r _ _ sb sh <<<"$(ort "$statistik")"
    pruefen "statistics at 1x" "351 155" "$sb $sh"

    local skala
    for skala in 2 1; do
        local ziel_x=$((skala == 2 ? 1500 : 300))
        ziehen "$HAUPT" "$ziel_x" 100
        ziehen "$statistik" $((ziel_x + 100 * skala)) $((300 * skala))
        groesse_abwarten "$HAUPT" "$((495 * skala)) $(((400 + menue) * skala))" \
            "main window at ${skala}x, device pixels"
        groesse_abwarten "$statistik" "$((351 * skala)) $((155 * skala))" \
            "statistics at ${skala}x, device pixels"
        # The board's last cell just inside its bottom right corner and the green beyond it;
        # the grid's outer line; the bottom right corner of the window, green.
        farben_abwarten "$(punkte $skala 460,333 470,333 464,336 494,399)" \
            "#f0f0f0 #00ff00 #000000 #00ff00" "board's far corner at ${skala}x"
    done
    tasten Escape
    fenster_weg '^Statistik$'
    tasten alt+s b
    ende_abwarten
    pruefen "exit status" 0 "$SPIEL_STATUS"
}

# Under Wayland (weston), every window's maximise button, which Qt's title bar offers although
# the windows are of fixed size: the window comes back at its size, the game goes on, and its
# record stays whole. (weston ends the connection of a client whose frame does not fill the
# maximised size it has configured.)
fall_weston_maximieren() {
    weston_starten
    wayland_spiel_starten
    local x y
    # The main window: its menu bar 18 pixels high at this scale, in the designed font.
    wayland_maximieren 00ff00 "495 400" 0 18
    # The money window: its dark client area below a menu bar of its own.
    wayland_oeffnen 000040 "292 155" alt+g
    wayland_maximieren 000040 "292 155" 0 18
    wayland_tasten Escape
    wayland_fenster_weg 000040
    # The statistics: its chart at 152, 8 of the client area, 193 x 137, 6 from its right edge.
    wayland_oeffnen 80ffff "193 137" alt+o s
    wayland_maximieren 80ffff "193 137" 6 8
    wayland_tasten Escape
    wayland_fenster_weg 80ffff
    # And the game goes on.
    read -r HX HY <<<"$(wayland_fenster_warten 00ff00 "495 400")"
    wuerfeln_klicken
    steine_abwarten 0 3
    alle_felder_klicken
    steine_abwarten 2 3
    kill -TERM "$SPIEL_PID"
    ende_abwarten
    pruefen "exit status" 0 "$SPIEL_STATUS"
    pruefen "record" "0 0 0 0 0 5000 0" "$(datensatz)"
}

# erste_zeigung KEYS TITLE: opens a window by keys and prints its id, its client area's size as
# "width height", and whether the program asked for a place of its own (the size hints'
# "specified location").
erste_zeigung() {
    # shellcheck disable=SC2086  # the keys are words
    tasten $1
    local id x y b h
    id=$(fenster_warten "$2")
    read -r x y b h <<<"$(ort "$id")"
    echo "$id"
    echo "$b $h"
    xprop -id "$id" WM_NORMAL_HINTS | grep -c 'specified location' || true
}

# am_ort "X Y" "X Y" SCALE: Qt places windows in whole device-independent pixels; at twice the
# scale the main window's frame may begin at half of one (openbox's border is one device pixel),
# so a place measured from it may be that half off.
am_ort() {
    local ex ey x y
    read -r ex ey <<<"$1"
    read -r x y <<<"$2"
    [ $((ex - x)) -ge 0 ] && [ $((ex - x)) -lt "$3" ] && [ $((ey - y)) -ge 0 ] &&
        [ $((ey - y)) -lt "$3" ]
}

# pruefen_ort WHAT ID "X Y" SCALE: waits until the window's frame stands at X Y (see am_ort):
# after the window manager has framed it, Qt may move it once more to put the frame where the
# program asked; then checks it.
pruefen_ort() {
    local jetzt bis=$((SECONDS + WARTEN))
    while :; do
        jetzt=$(rahmenort "$2")
        am_ort "$3" "$jetzt" "$4" || [ $SECONDS -ge $bis ] && break
        sleep 0.05
    done
    am_ort "$3" "$jetzt" "$4" ||
        fehler "$1: expected \"$3\" (or up to $(($4 - 1)) device pixels left and up), got \"$jetzt\""
    echo "ok: $1: $jetzt"
}

# The first showing of every secondary window at the scales 1 and 2, under openbox: the
# statistics, money and money rules windows' frames at the main window's top edge, 2700 twips
# left of its left edge; the rules and dice information windows where openbox puts a new dialog
# of its own accord (centred over the main window), with no place asked for by the program.
fall_nebenfensterorte() {
    fenstermanager_starten
    local s mx my mb mh l r o u x y b h id groesse gefragt
    for s in 1 2; do
        spiel_starten QT_SCALE_FACTOR=$s
        read -r x y b h <<<"$(ort "$HAUPT")"
        read -r l r o u <<<"$(rahmen "$HAUPT")"
        mx=$((x - l)) my=$((y - o)) mb=$((b + l + r)) mh=$((h + o + u))
        local links="$((mx - 180 * s)) $my"
        { read -r id; read -r groesse; read -r gefragt; } <<<"$(erste_zeigung 'alt+o s' '^Statistik$')"
        pruefen_ort "statistics at ${s}x" "$id" "$links" "$s"
        tasten Escape
        fenster_weg '^Statistik$'
        { read -r id; read -r groesse; read -r gefragt; } <<<"$(erste_zeigung alt+g '^Tovi - Win$')"
        pruefen_ort "money at ${s}x" "$id" "$links" "$s"
        { read -r id; read -r groesse; read -r gefragt; } <<<"$(erste_zeigung alt+s '^Regeln$')"
        pruefen_ort "money rules at ${s}x" "$id" "$links" "$s"
        tasten Escape
        fenster_weg '^Regeln$'
        tasten Escape
        fenster_weg '^Tovi - Win$'
        local taste titel
        for taste in r t; do
            titel='^Regeln$'
            [ "$taste" = t ] && titel='^Tessim'
            { read -r id; read -r groesse; read -r gefragt; } <<<"$(erste_zeigung "alt+$taste" "$titel")"
            pruefen "$titel at ${s}x, a place asked for" 0 "$gefragt"
            # Centred: the frame's size is the client area's and the frame's.
            read -r b h <<<"$groesse"
            read -r l r o u <<<"$(rahmen "$id")"
            b=$((b + l + r)) h=$((h + o + u))
            pruefen_ort "$titel at ${s}x" "$id" "$((mx + (mb - b) / 2)) $((my + (mh - h) / 2))" "$s"
            tasten Escape
            fenster_weg "$titel"
        done
        # The same way every time: the statistics come back where they first stood.
        { read -r id; read -r groesse; read -r gefragt; } <<<"$(erste_zeigung 'alt+o s' '^Statistik$')"
        pruefen_ort "statistics at ${s}x, second showing" "$id" "$links" "$s"
        tasten Escape
        fenster_weg '^Statistik$'
        tasten alt+s b
        ende_abwarten
    done
}

# geraet A S: A device-independent pixels at scale S, as the whole device pixel they begin in
# (the first pixel whose left or top edge is at or past them); awk does the fractions.
geraet() {
    awk -v a="$1" -v s="$2" 'BEGIN { p = a * s; q = int(p); if (q < p - 1e-9) q++; print q }'
}

# basisfarben X Y S MENUE: the colours of the base line's nine cell centres.
basisfarben() {
    local c punkte=()
    for c in $(seq 9); do
        punkte+=("$(($1 + $(geraet $((168 + 33 * (c - 1) + 16)) "$3"))),$(($2 + $(geraet $(($4 + 40 + 33 * 8 + 16)) "$3")))")
    done
    "$X_FARBE" "${punkte[@]}" | paste -sd' '
}

# rot_abwarten X Y S MENUE COLUMN|-: waits until the base line shows a red stone in that column
# and nowhere else (- for none), and checks it.
rot_abwarten() {
    local jetzt spalten bis=$((SECONDS + ${6:-$WARTEN}))
    while [ $SECONDS -lt $bis ]; do
        jetzt=$(basisfarben "$1" "$2" "$3" "$4")
        spalten=$(tr ' ' '\n' <<<"$jetzt" | { grep -n '#ff0000' || true; } | cut -d: -f1 | paste -sd' ')
        [ "${spalten:--}" = "$5" ] && break
        sleep 0.05
    done
    pruefen "$7" "$5" "${spalten:--}"
}

# At fractional scales and at 2, a click on the last device pixel before a line of the board and
# on the first one past it, with real X input: each picks the cell the pixel lies in. (Qt hands
# a widget its press rounded to a whole device-independent pixel, half a pixel across the line.)
# The stone is set and taken back with Ctrl+Z, so the board is the same for every click.
fall_kanten_skaliert() {
    local s x y b h menue frei k kante z
    local leer='#f0f0f0' blau='#0000ff' farben=()
    for s in 1.25 1.75 2; do
        # The throw sets blue stones in columns 6 to 8 of the base line.
        WUERFE=687 spiel_starten QT_SCALE_FACTOR=$s
        read -r x y b h <<<"$(ort "$HAUPT")"
        menue=$(awk -v h="$h" -v s="$s" 'BEGIN { printf "%d", h / s - 400 + 0.5 }')
        klicken $((x + $(geraet 72 "$s"))) $((y + $(geraet $((menue + 320)) "$s")))
        abwarten "the base line after the throw at scale $s" \
            "$leer $leer $leer $leer $leer $blau $blau $blau $leer" basisfarben "$x" "$y" "$s" "$menue"
        # Two neighbouring base-line cells that the throw left empty.
        read -r -a farben <<<"$(basisfarben "$x" "$y" "$s" "$menue")"
        frei=""
        for k in $(seq 8); do
            [ "${farben[k - 1]}" = "#f0f0f0" ] && [ "${farben[k]}" = "#f0f0f0" ] && frei=$k && break
        done
        [ -n "$frei" ] || fehler "no two empty neighbouring base cells: ${farben[*]}"
        kante=$(geraet $((168 + 33 * frei)) "$s")
        z=$((y + $(geraet $((menue + 40 + 33 * 8 + 16)) "$s")))
        for k in "$frei $((kante - 1))" "$((frei + 1)) $kante"; do
            klicken $((x + ${k#* })) "$z"
            rot_abwarten "$x" "$y" "$s" "$menue" "${k% *}" "" \
                "scale $s, device pixel ${k#* } left of or at the line after column $frei"
            tasten ctrl+z
            rot_abwarten "$x" "$y" "$s" "$menue" - "" "scale $s, the stone taken back"
        done
        # The line between rows 8 and 9: its first pixel below is the base line; the last one
        # above is row 8, where no stone may stand on an empty cell.
        kante=$(geraet $((menue + 40 + 33 * 8)) "$s")
        local mitte=$((x + $(geraet $((168 + 33 * (frei - 1) + 16)) "$s")))
        klicken "$mitte" $((y + kante - 1))
        eingaben_abwarten
        rot_abwarten "$x" "$y" "$s" "$menue" - "" "scale $s, the last pixel above the base line"
        klicken "$mitte" $((y + kante))
        rot_abwarten "$x" "$y" "$s" "$menue" "$frei" "" "scale $s, the first pixel of the base line"
        tasten alt+s b
        ende_abwarten
        pruefen "exit status at scale $s" 0 "$SPIEL_STATUS"
    done
}

fall="${1:?which case}"
declare -F "fall_$fall" >/dev/null || fehler "no case $fall"
x_starten 3840x1600
"fall_$fall"
echo "passed: $fall"
