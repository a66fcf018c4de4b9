# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the end-to-end tests, sourced by faelle.sh: an X server of their own without a window
# manager, the real program in a folder of its own, real X input through XTest (xdotool), and
# what the user sees and keeps: window titles, pixels of the screen and the record file.
#
# Needs VARNEL (the program) and X_FARBE (the pixel reader) in the environment.

: "${VARNEL:?the program to test}"
: "${X_FARBE:?the pixel reader}"

# How long to wait for what the program is to show, in seconds: generous, for a loaded machine
# and a sanitizer build.
WARTEN=${E2E_WARTEN:-30}

ORDNER=$(mktemp -d)
SPIEL="$ORDNER/spiel"  # the working directory the game keeps its record in
mkdir -p "$SPIEL"
X_PID=""
SPIEL_PID=""
SPIEL_STATUS=""

aufraeumen() {
    [ -n "$SPIEL_PID" ] && kill -KILL "$SPIEL_PID" 2>/dev/null
    [ -n "$X_PID" ] && kill "$X_PID" 2>/dev/null
    rm -rf "$ORDNER"
}
trap aufraeumen EXIT

# E2E_BILDER=DIR keeps a screenshot of the failing moment there (needs ImageMagick's import).
fehler() {
    echo "FAIL: $*" >&2
    if [ -n "${E2E_BILDER:-}" ] && [ -n "${DISPLAY:-}" ]; then
        import -window root "$E2E_BILDER/fehler-$$.png" 2>/dev/null &&
            echo "  screenshot: $E2E_BILDER/fehler-$$.png" >&2
    fi
    if [ -s "$ORDNER/spiel.log" ]; then sed 's/^/  varnel: /' "$ORDNER/spiel.log" >&2; fi
    if [ -s "$ORDNER/spiel.err" ]; then sed 's/^/  varnel (stderr): /' "$ORDNER/spiel.err" >&2; fi
    exit 1
}

# pruefen WHAT EXPECTED ACTUAL
pruefen() {
    [ "$2" = "$3" ] || fehler "$1: expected \"$2\", got \"$3\""
    echo "ok: $1: $3"
}

# abwarten WHAT EXPECTED COMMAND...: waits until the command prints EXPECTED, then checks it as
# pruefen does (what it printed last, when the time is up).
abwarten() {
    local was=$1 erwartet=$2 jetzt bis=$((SECONDS + WARTEN))
    shift 2
    while :; do
        jetzt=$("$@")
        [ "$jetzt" = "$erwartet" ] || [ $SECONDS -ge $bis ] && break
        sleep 0.05
    done
    pruefen "$was" "$erwartet" "$jetzt"
}

# --- the X server and the program -----------------------------------------------------------

# x_starten [WIDTHxHEIGHT]: an X server of its own on a free display (1280x1024 unless given); no
# window manager, as on a bare X server. It does not reset when its last client goes: a game
# started right after the last one ended would otherwise find the display closed for the reset
# now and then.
x_starten() {
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp -noreset 3>"$ORDNER/anzeige" \
        2>"$ORDNER/xvfb.log" &
    X_PID=$!
    # ctest ends a case that runs too long with SIGKILL, which runs no trap: a watcher takes the
    # X server along (and with it the game, whose display is gone) and then the folder.
    (
        while kill -0 "$$" 2>/dev/null; do sleep 1; done
        kill "$X_PID" 2>/dev/null
        sleep 2
        rm -rf "$ORDNER"
    ) </dev/null >/dev/null 2>&1 &
    for _ in $(seq 200); do
        [ -s "$ORDNER/anzeige" ] && break
        sleep 0.05
    done
    [ -s "$ORDNER/anzeige" ] || fehler "Xvfb did not start: $(cat "$ORDNER/xvfb.log")"
    export DISPLAY=":$(head -n1 "$ORDNER/anzeige")"
}

# spiel_starten [NAME=VALUE...]: starts the program in the game's folder, with those variables
# in its environment, and waits for its main window; HAUPT is its id. What it prints goes to
# spiel.log, standard error apart to spiel.err. WUERFE, when set: the throws the game begins with
# (its option --dice), so that a case knows how its game goes.
spiel_starten() {
    local wahl=()
    [ -n "${WUERFE:-}" ] && wahl=(--dice "$WUERFE")
    (cd "$SPIEL" && exec env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=xcb "$@" "$VARNEL" "${wahl[@]}") \
        >"$ORDNER/spiel.log" 2>"$ORDNER/spiel.err" &
    SPIEL_PID=$!
    HAUPT=$(fenster_warten '^Varnel$')
    hauptfenster_vermessen
}

# Waits until the program has ended; SPIEL_STATUS is its exit status.
ende_abwarten() {
    local bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        kill -0 "$SPIEL_PID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$SPIEL_PID" 2>/dev/null && fehler "the program did not end"
    SPIEL_STATUS=0
    wait "$SPIEL_PID" || SPIEL_STATUS=$?
    SPIEL_PID=""
}

# laeuft_noch WHEN: the program still runs and shows its main window, once it has handled all it
# was sent before.
laeuft_noch() {
    kill -0 "$SPIEL_PID" 2>/dev/null || fehler "the program ended $1"
    eingaben_abwarten
    kill -0 "$SPIEL_PID" 2>/dev/null || fehler "the program ended $1"
    sichtbar '^Varnel$' || fehler "no main window $1 (visible: $(sichtbare_titel))"
    echo "ok: still running $1"
}

# The record file as one line: won lost drawn total stake credit points.
datensatz() {
    tr -d '\r' <"$SPIEL/Gorma_.dat" | paste -sd' '
}

# --- windows --------------------------------------------------------------------------------

# The game's visible windows whose title matches a pattern, bottom to top; all of them, menus
# too, for an empty pattern (Qt's menus carry no title of their own).
fenster() {
    if [ -z "$1" ]; then
        xdotool search --onlyvisible --pid "$SPIEL_PID" 2>/dev/null || true
    else
        xdotool search --all --onlyvisible --pid "$SPIEL_PID" --name "$1" 2>/dev/null || true
    fi
}

sichtbare_titel() {
    local id
    for id in $(fenster ''); do printf '"%s" ' "$(xdotool getwindowname "$id")"; done
}

# fenster_warten PATTERN: the id of the topmost visible window of that title, once it is there.
fenster_warten() {
    local id bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        id=$(fenster "$1" | tail -n1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    fehler "no window $1 (visible: $(sichtbare_titel))"
}

# fenster_weg PATTERN: waits until no window of that title is visible.
fenster_weg() {
    local bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        [ -z "$(fenster "$1")" ] && return 0
        sleep 0.05
    done
    fehler "window $1 still up (visible: $(sichtbare_titel))"
}

sichtbar() {
    [ -n "$(fenster "$1")" ]
}

# ort ID: "x y width height" of a window on the screen.
ort() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# The main window's client area (below the menu bar), fixed at 495 x 400: HX, HY its top left.
hauptfenster_vermessen() {
    local x y b h
    read -r x y b h <<<"$(ort "$HAUPT")"
    MENUE=$((h - 400))
    HX=$x
    HY=$((y + MENUE))
    MX=$x
    MY=$y
}

# --- input ----------------------------------------------------------------------------------

# klicken X Y [BUTTON]: a click at a point of the screen.
klicken() {
    xdotool mousemove --sync "$1" "$2" click "${3:-1}"
}

# doppelklicken X Y [BUTTON]: a quick double click, as a user's finger makes it.
doppelklicken() {
    xdotool mousemove --sync "$1" "$2" click --repeat 2 --delay 60 "${3:-1}"
}

# Gives the keyboard to the topmost visible window of the game, as a desktop would: there is no
# window manager to do it.
tastatur_geben() {
    local id
    id=$(fenster '' | tail -n1)
    [ -n "$id" ] || fehler "no window to give the keyboard to"
    xdotool windowfocus --sync "$id"
}

# tasten KEY...: keys pressed one after the other in the topmost window.
tasten() {
    tastatur_geben
    xdotool key --delay 120 "$@"
}

# --- the board ------------------------------------------------------------------------------

# The screen point of the centre of a board cell (row 1 at the top, column 1 at the left).
feldmitte() {
    echo "$((HX + 168 + ($2 - 1) * 33 + 16)),$((HY + 40 + ($1 - 1) * 33 + 16))"
}

# "red blue": the stones on the board, counted by the colour of every cell's centre.
steine_zaehlen() {
    local punkte=() z s
    for z in $(seq 9); do for s in $(seq 9); do punkte+=("$(feldmitte "$z" "$s")"); done; done
    "$X_FARBE" "${punkte[@]}" | awk '/#ff0000/ {r++} /#0000ff/ {b++} END {print r+0, b+0}'
}

# steine_abwarten RED BLUE: waits until the board shows that many stones, or a game's end.
steine_abwarten() {
    local jetzt bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        sichtbar '^Statistik$' && return 0
        jetzt=$(steine_zaehlen)
        [ "$jetzt" = "$1 $2" ] && return 0
        sleep 0.05
    done
    fehler "expected $1 red and $2 blue stones, the board shows $(steine_zaehlen)"
}

wuerfeln_klicken() {
    klicken $((HX + 72)) $((HY + 320))
}

# A press on every cell from the base line up, in one go: the game takes the first two that a
# stone may take and refuses the rest.
alle_felder_klicken() {
    local befehle=() z s p
    for z in 9 8 7 6 5 4 3 2 1; do
        for s in $(seq 9); do
            p=$(feldmitte "$z" "$s")
            befehle+=(mousemove "${p%,*}" "${p#*,}" click 1)
        done
    done
    xdotool "${befehle[@]}"
}

# Plays the running game to its end by mouse alone; returns once the statistics of the game's end
# are up.
spiel_zu_ende_spielen() {
    local rot blau
    for _ in $(seq 60); do
        read -r rot blau <<<"$(steine_zaehlen)"
        wuerfeln_klicken
        steine_abwarten "$rot" $((blau + 3))
        sichtbar '^Statistik$' && return 0
        alle_felder_klicken
        steine_abwarten $((rot + 2)) $((blau + 3))
        sichtbar '^Statistik$' && return 0
    done
    fehler "no end of the game after 60 turns"
}

# --- the desktop session ----------------------------------------------------------------------

# A session manager of its own (sitzungsleiter, as a coprocess); the game started afterwards joins
# its session.
sitzung_starten() {
    : "${SITZUNGSLEITER:?the session manager}"
    coproc SITZUNG { "$SITZUNGSLEITER"; }
    local adresse
    read -t "$WARTEN" -r adresse <&"${SITZUNG[0]}" || fehler "the session manager did not start"
    export SESSION_MANAGER="$adresse"
}

# sitzung_erwarten WORD: waits for the session manager to report WORD (registered, saved, closed,
# ...); the reports before it are passed over.
sitzung_erwarten() {
    local zeile
    while read -t "$WARTEN" -r zeile <&"${SITZUNG[0]}"; do
        [ "$zeile" = "$1" ] && return 0
    done
    fehler "the session manager did not report \"$1\""
}

# sitzung_befehl COMMAND: one of the session manager's commands (logout, checkpoint both, cancel,
# die, ...; see sitzungsleiter.cpp).
sitzung_befehl() {
    echo "$1" >&"${SITZUNG[1]}"
}

# Ends the session manager, so that the next one can start.
sitzung_beenden() {
    local pid=${SITZUNG_PID:-}
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Waits until the program has handled the input sent before, a press that changes nothing it
# shows included, and drawn what it changed: X hands a program its input and messages in order,
# and the main window answers a ping from its event loop (x_antwort).
eingaben_abwarten() {
    : "${X_ANTWORT:?the ping}"
    "$X_ANTWORT" "$HAUPT" "$WARTEN" || fehler "the program does not answer (visible: $(sichtbare_titel))"
}
