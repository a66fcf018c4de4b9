#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end cases: the real program under a real X server (Xvfb, no window manager), driven by
# real X input. What offscreen tests cannot see: how the X server and Qt form a double click,
# where windows appear, keyboard focus between top-level windows, and signals from outside.
#
#   VARNEL=build/app/varnel X_FARBE=build/tests/e2e/x_farbe faelle.sh CASE
#
# A new case is a function fall_NAME here, and NAME in the list in CMakeLists.txt.
set -euo pipefail
. "$(dirname "$0")/hilfen.sh"

# Client-area points of the secondary windows (designed places, 15 twips to a pixel).
STATISTIK_OK=(44 128)
GELD_KLICKEN=(176 56)  # the stake button
GELD_OK=(212 112)

# Throws (the option --dice) that end a game soon as these cases play it, each turn taking the
# first two cells that take a stone, from the base line up and left to right; the game's own
# dice after them. Lost by a throw: the second one sets the fourth blue stone of the base line.
# Won by a stone: the first one after the third throw is the fifth red one there.
VERLOREN_DURCH_WURF="786 654"
GEWONNEN_DURCH_STEIN="881 742 485"

# klicken_in ID X Y [BUTTON]: a click at a point of a window's client area below its menu bar
# (the client heights: statistics 155, money 155).
klicken_in() {
    local x y b h
    read -r x y b h <<<"$(ort "$1")"
    klicken $((x + $2)) $((y + h - 155 + $3)) "${4:-1}"
}

doppelklicken_in() {
    local x y b h
    read -r x y b h <<<"$(ort "$1")"
    doppelklicken $((x + $2)) $((y + h - 155 + $3)) "${4:-1}"
}

# The stake raised to 10 from the keyboard: the money window by its access letter, Enter on the
# focused stake button, Esc.
einsatz_zehn_mit_tasten() {
    tasten alt+g
    fenster_warten '^Tovi - Win$' >/dev/null
    tasten Return Escape
    fenster_weg '^Tovi - Win$'
}

# spielende_wegklicken OUTCOME STAKE: closes the windows of a game's end by mouse: the
# statistics' OK, then the OK of the money window that a won or lost stake brings up.
spielende_wegklicken() {
    klicken_in "$(fenster_warten '^Statistik$')" "${STATISTIK_OK[@]}"
    fenster_weg '^Statistik$'
    if [ "$1" != remis ] && [ "$2" -gt 0 ]; then
        klicken_in "$(fenster_warten '^Tovi - Win$')" "${GELD_OK[@]}"
        fenster_weg '^Tovi - Win$'
    fi
}

# "won lost drawn total stake credit points" for one game of the given outcome and stake.
nach_einem_spiel() {
    local g=0 v=0 r=0
    case "$1" in
    gewonnen) g=1 ;;
    verloren) v=1 ;;
    remis) r=1 ;;
    esac
    echo "$g $v $r 1 $2 $((5000 + ($g - $v) * $2)) 0"
}

# The outcome of the one game as the statistics chart shows it: which bar stands.
ausgang_im_diagramm() {
    local x y b h farben
    read -r x y b h <<<"$(ort "$(fenster_warten '^Statistik$')")"
    # The middle of the red, the blue and the black bar, at 0.4 of the chart's height.
    farben=$("$X_FARBE" "$((x + 210)),$((y + 80))" "$((x + 255)),$((y + 80))" \
        "$((x + 300)),$((y + 80))" | paste -sd' ')
    case "$farben" in
    "#ff0000 #80ffff #80ffff") echo gewonnen ;;
    "#80ffff #0000ff #80ffff") echo verloren ;;
    "#80ffff #80ffff #000000") echo remis ;;
    *) fehler "the chart shows no single bar: $farben" ;;
    esac
}

# Spiel > Beenden by mouse: the first menu of the bar, then the second of its two entries.
beenden_mit_der_maus() {
    local vorher popup x y b h bis=$((SECONDS + WARTEN))
    vorher=$(fenster '')
    klicken $((MX + 15)) $((MY + MENUE / 2))
    while [ $SECONDS -lt $bis ]; do
        popup=$(comm -13 <(echo "$vorher" | sort) <(fenster '' | sort) | head -n1)
        [ -n "$popup" ] && break
        sleep 0.05
    done
    [ -n "$popup" ] || fehler "the game menu did not open"
    read -r x y b h <<<"$(ort "$popup")"
    klicken $((x + b / 2)) $((y + h * 3 / 4))
}

# --- cases ----------------------------------------------------------------------------------

fall_ganzes_spiel() {
    WUERFE=$GEWONNEN_DURCH_STEIN spiel_starten
    pruefen "record at start" "0 0 0 0 0 5000 0" "$(datensatz)"
    spiel_zu_ende_spielen
    local ausgang
    ausgang=$(ausgang_im_diagramm)
    pruefen "the game's outcome in the chart" gewonnen "$ausgang"
    spielende_wegklicken "$ausgang" 0
    pruefen "board after the game" "0 0" "$(steine_zaehlen)"
    beenden_mit_der_maus
    ende_abwarten
    pruefen "exit status" 0 "$SPIEL_STATUS"
    pruefen "record" "$(nach_einem_spiel "$ausgang" 0)" "$(datensatz)"
}

# A click and a quick double click on the stake button raise it by 30; a quick double click
# with the right button lowers it by 20.
fall_doppelklick() {
    spiel_starten
    tasten alt+g
    local geld
    geld=$(fenster_warten '^Tovi - Win$')
    klicken_in "$geld" "${GELD_KLICKEN[@]}"
    # Time is the condition here: a press after the double click interval (Qt's 400 ms) begins
    # a click of its own.
    sleep 0.6
    # The OK below reaches the program behind the double click: X keeps the order.
    doppelklicken_in "$geld" "${GELD_KLICKEN[@]}"
    klicken_in "$geld" "${GELD_OK[@]}"
    fenster_weg '^Tovi - Win$'
    tasten alt+s b
    ende_abwarten
    pruefen "stake after a click and a double click" "0 0 0 0 30 5000 0" "$(datensatz)"

    spiel_starten
    tasten alt+g
    geld=$(fenster_warten '^Tovi - Win$')
    doppelklicken_in "$geld" "${GELD_KLICKEN[@]}" 3
    klicken_in "$geld" "${GELD_OK[@]}"
    fenster_weg '^Tovi - Win$'
    tasten alt+s b
    ende_abwarten
    pruefen "stake after a right double click" "0 0 0 0 10 5000 0" "$(datensatz)"
}

# Access letters open the windows; a whole turn is played with the keyboard alone.
fall_tastatur() {
    spiel_starten
    einsatz_zehn_mit_tasten
    tasten alt+r
    fenster_warten '^Regeln$' >/dev/null
    tasten Escape
    fenster_weg '^Regeln$'
    tasten alt+t
    fenster_warten '^Tessim' >/dev/null
    tasten Escape
    fenster_weg '^Tessim'

    # The throw button has the focus; Tab leads to the board, Home and End to the first and the
    # last cell a stone may take.
    tasten space
    steine_abwarten 0 3
    tasten Tab Home Return End Return
    steine_abwarten 2 3
    pruefen "stones after a turn by keyboard" "2 3" "$(steine_zaehlen)"
    tasten alt+s b
    ende_abwarten
    pruefen "exit status" 0 "$SPIEL_STATUS"
    pruefen "record" "0 0 0 0 10 5000 0" "$(datensatz)"
}

# The rules and the dice information come back where the user left them.
fall_fensterorte() {
    spiel_starten
    local taste titel id erst x y b h
    for taste in r t; do
        titel='^Regeln$'
        [ "$taste" = t ] && titel='^Tessim'
        tasten "alt+$taste"
        id=$(fenster_warten "$titel")
        erst=$(ort "$id")
        read -r x y b h <<<"$erst"
        xdotool windowmove --sync "$id" $((x + 130)) $((y + 90))
        # The move reaches the program before the key that closes the window: X keeps the order.
        tasten Escape
        fenster_weg "$titel"
        for mal in 2 3; do
            tasten "alt+$taste"
            id=$(fenster_warten "$titel")
            abwarten "$titel at showing $mal" "$((x + 130)) $((y + 90)) $b $h" ort "$id"
            tasten Escape
            fenster_weg "$titel"
        done
    done
    tasten alt+s b
    ende_abwarten
}

# kill -TERM while a game is running, after a finished one: the record holds the run.
fall_sigterm_im_spiel() {
    WUERFE=$VERLOREN_DURCH_WURF spiel_starten
    einsatz_zehn_mit_tasten
    spiel_zu_ende_spielen
    local ausgang
    ausgang=$(ausgang_im_diagramm)
    spielende_wegklicken "$ausgang" 10
    wuerfeln_klicken
    steine_abwarten 0 3
    kill -TERM "$SPIEL_PID"
    ende_abwarten
    pruefen "record after SIGTERM" "$(nach_einem_spiel "$ausgang" 10)" "$(datensatz)"
    pruefen "exit status after SIGTERM" 0 "$SPIEL_STATUS"
}

# kill -TERM while the statistics of a game's end are shown: the game and its stake are kept.
fall_sigterm_statistik() {
    WUERFE=$GEWONNEN_DURCH_STEIN spiel_starten
    einsatz_zehn_mit_tasten
    spiel_zu_ende_spielen
    local ausgang
    ausgang=$(ausgang_im_diagramm)
    kill -TERM "$SPIEL_PID"
    ende_abwarten
    pruefen "record after SIGTERM" "$(nach_einem_spiel "$ausgang" 10)" "$(datensatz)"
    pruefen "exit status after SIGTERM" 0 "$SPIEL_STATUS"
}

# The desktop session ends (a logout) while the statistics of a game's end are shown: the game
# and its stake are kept, and the program ends on the session manager's Die, as every manager
# sends it once all its clients have saved; until then a logout can still be taken back.
fall_abmelden() {
    sitzung_starten
    WUERFE=$VERLOREN_DURCH_WURF spiel_starten
    sitzung_erwarten registered
    einsatz_zehn_mit_tasten
    spiel_zu_ende_spielen
    local ausgang
    ausgang=$(ausgang_im_diagramm)
    sitzung_befehl logout
    sitzung_erwarten saved
    pruefen "record after the logout's save" "$(nach_einem_spiel "$ausgang" 10)" "$(datensatz)"
    laeuft_noch "before Die"
    sitzung_befehl die
    ende_abwarten
    pruefen "record after the logout" "$(nach_einem_spiel "$ausgang" 10)" "$(datensatz)"
    pruefen "exit status after the logout" 0 "$SPIEL_STATUS"
}

# The session manager's request to quit, in the middle of a game.
fall_sitzung_beendet() {
    sitzung_starten
    spiel_starten
    sitzung_erwarten registered
    einsatz_zehn_mit_tasten
    wuerfeln_klicken
    steine_abwarten 0 3
    sitzung_befehl die
    ende_abwarten
    pruefen "record after Die" "0 0 0 0 10 5000 0" "$(datensatz)"
    pruefen "exit status after Die" 0 "$SPIEL_STATUS"
}

# The desktop saves its session while the game goes on (a checkpoint: SaveYourself without
# shutdown, of each kind: both, global, local): the record is written, and the game plays on
# until the session ends.
fall_sitzung_gesichert() {
    local art
    for art in both global local; do
        rm -f "$SPIEL/Gorma_.dat"
        sitzung_starten
        spiel_starten
        sitzung_erwarten registered
        # A stake taken in the money window, which is still open: only the save can write it.
        tasten alt+g
        fenster_warten '^Tovi - Win$' >/dev/null
        tasten Return
        sitzung_befehl "checkpoint $art"
        sitzung_erwarten saved
        pruefen "record after a checkpoint ($art)" "0 0 0 0 10 5000 0" "$(datensatz)"
        laeuft_noch "after a checkpoint ($art)"
        tasten Escape
        fenster_weg '^Tovi - Win$'
        einsatz_zehn_mit_tasten
        sitzung_befehl die
        ende_abwarten
        pruefen "record after Die ($art)" "0 0 0 0 20 5000 0" "$(datensatz)"
        pruefen "exit status after Die ($art)" 0 "$SPIEL_STATUS"
        sitzung_beenden
    done
}

# A logout that the user takes back (SaveYourself with shutdown, then ShutdownCancelled): the
# record is written at the logout, and the game plays on with nothing lost.
fall_abmelden_abgebrochen() {
    sitzung_starten
    spiel_starten
    sitzung_erwarten registered
    einsatz_zehn_mit_tasten
    sitzung_befehl logout
    sitzung_erwarten saved
    pruefen "record after the logout's save" "0 0 0 0 10 5000 0" "$(datensatz)"
    sitzung_befehl cancel
    laeuft_noch "after the logout was cancelled"
    einsatz_zehn_mit_tasten
    tasten alt+s b
    ende_abwarten
    pruefen "record after Beenden" "0 0 0 0 20 5000 0" "$(datensatz)"
    pruefen "exit status after Beenden" 0 "$SPIEL_STATUS"
}

# kill -TERM when the record cannot be written (a FIFO at its name, its folder removed, a link
# of another user in a folder anyone may write to): no message box waits for a player who may be
# gone; the program ends at once, tells why on standard error and exits with status 1.
fall_sigterm_schreibfehler() {
    local fall grund start dauer
    for fall in fifo ordner_weg fremde_verknuepfung; do
        mkdir -p "$SPIEL"
        chmod 755 "$SPIEL"
        rm -rf "${SPIEL:?}"/* "$ORDNER/ziel"
        spiel_starten
        einsatz_zehn_mit_tasten
        case $fall in
        fifo)
            rm "$SPIEL/Gorma_.dat"
            mkfifo "$SPIEL/Gorma_.dat"
            grund="Dort steht keine gewöhnliche Datei"
            ;;
        ordner_weg)
            rm -rf "$SPIEL"
            grund="Datei oder Ordner nicht gefunden"
            ;;
        fremde_verknuepfung)
            chmod 1777 "$SPIEL"
            mv "$SPIEL/Gorma_.dat" "$ORDNER/ziel"
            ln -s "$ORDNER/ziel" "$SPIEL/Gorma_.dat"
            chown -h nobody "$SPIEL/Gorma_.dat"
            grund="Die Verknüpfung gehört einem anderen Benutzer und liegt in einem Ordner, in den jeder schreiben darf"
            ;;
        esac
        start=$EPOCHREALTIME
        kill -TERM "$SPIEL_PID"
        ende_abwarten
        dauer=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
        echo "ended $dauer s after SIGTERM ($fall)"
        pruefen "exit status ($fall)" 1 "$SPIEL_STATUS"
        pruefen "standard error ($fall)" \
            "varnel: Der Spielstand konnte nicht in „$SPIEL/Gorma_.dat“ gespeichert werden: $grund." \
            "$(grep '^varnel: ' "$ORDNER/spiel.err" || true)"
    done
}

# A burst of SIGTERM while the final write is under way on a slow disk: the write is finished
# before any of them may end the program, so the new record is whole and no temporary file is
# left beside it.
fall_sigterm_salve() {
    : "${LANGSAME_PLATTE:?the slow disk}"
    spiel_starten LD_PRELOAD="$LANGSAME_PLATTE" LANGSAME_PLATTE_MS=1500 \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
    einsatz_zehn_mit_tasten
    local n=0
    while [ $n -lt 300 ] && kill -TERM "$SPIEL_PID" 2>/dev/null; do
        n=$((n + 1))
        sleep 0.01
    done
    echo "$n signals sent"
    ende_abwarten
    pruefen "record after the burst" "0 0 0 0 10 5000 0" "$(datensatz)"
    # The record and its lock file, which stays.
    pruefen "files beside the record" ".Gorma_.dat.lock Gorma_.dat" \
        "$(LC_ALL=C ls -A "$SPIEL" | paste -sd ' ')"
}

# The two status lines as the screen shows them: a fingerprint of their pixels.
statuszeilen() {
    local punkte=() x y
    for y in $(seq 352 2 392); do
        for x in $(seq 24 2 168); do punkte+=("$((HX + x)),$((HY + y))"); done
    done
    "$X_FARBE" "${punkte[@]}" | md5sum | cut -d' ' -f1
}

# freie_grundfelder: the columns whose base-line cell is still empty, left to right.
freie_grundfelder() {
    local s
    for s in $(seq 9); do
        case "$("$X_FARBE" "$(feldmitte 9 "$s")")" in
        "#ff0000" | "#0000ff") ;;
        *) echo "$s" ;;
        esac
    done
}

# A stone set by a click and taken back by Ctrl+Z leaves its cell empty and the status lines as
# they were; the second stone of a turn comes back alone; the record stays byte for byte. The
# dice leave the base line's first cells free and do not end the game with the second throw.
fall_zuruecknehmen() {
    WUERFE="687 134" spiel_starten
    cp "$SPIEL/Gorma_.dat" "$ORDNER/vorher.dat"
    wuerfeln_klicken
    steine_abwarten 0 3
    local frei erste zweite vor_dem_ersten vor_dem_zweiten
    frei=($(freie_grundfelder))
    erste=${frei[0]}
    # Two base-line cells that do not touch side by side.
    for zweite in "${frei[@]:1}"; do [ $((zweite - erste)) -gt 1 ] && break; done
    vor_dem_ersten=$(statuszeilen)

    local p
    p=$(feldmitte 9 "$erste")
    klicken "${p%,*}" "${p#*,}"
    steine_abwarten 1 3
    vor_dem_zweiten=$(statuszeilen)
    [ "$vor_dem_zweiten" != "$vor_dem_ersten" ] || fehler "the turn line did not change"
    tasten ctrl+z
    steine_abwarten 0 3
    pruefen "the first stone's cell after Ctrl+Z" "#f0f0f0" "$("$X_FARBE" "$p")"
    pruefen "status lines after taking the first stone back" "$vor_dem_ersten" "$(statuszeilen)"

    klicken "${p%,*}" "${p#*,}"
    steine_abwarten 1 3
    local q
    q=$(feldmitte 9 "$zweite")
    klicken "${q%,*}" "${q#*,}"
    steine_abwarten 2 3
    tasten ctrl+z
    steine_abwarten 1 3
    pruefen "the second stone's cell after Ctrl+Z" "#f0f0f0" "$("$X_FARBE" "$q")"
    pruefen "status lines after taking the second stone back" "$vor_dem_zweiten" "$(statuszeilen)"

    # After a throw nothing comes back.
    klicken "${q%,*}" "${q#*,}"
    steine_abwarten 2 3
    wuerfeln_klicken
    steine_abwarten 2 6
    sichtbar '^Statistik$' && fehler "the second throw ended the game"
    tasten ctrl+z
    eingaben_abwarten
    pruefen "stones after Ctrl+Z across a throw" "2 6" "$(steine_zaehlen)"

    tasten alt+s b
    ende_abwarten
    pruefen "exit status" 0 "$SPIEL_STATUS"
    cmp -s "$ORDNER/vorher.dat" "$SPIEL/Gorma_.dat" || fehler "the record changed"
    echo "ok: the record is byte for byte as before"
}

# The look back's picture as the screen shows it: a fingerprint of its pixels.
rueckblickbild() {
    local x y b h punkte=() px py
    read -r x y b h <<<"$(ort "$1")"
    for py in $(seq 30 11 315); do
        for px in $(seq 14 11 300); do punkte+=("$((x + px)),$((y + py))"); done
    done
    "$X_FARBE" "${punkte[@]}" | md5sum | cut -d' ' -f1
}

# Waits until the look back has valued every turn: its progress bar is gone.
bewertung_abwarten() {
    local x y b h punkte=() px bis=$((SECONDS + 120))
    read -r x y b h <<<"$(ort "$1")"
    for px in $(seq 320 8 688); do punkte+=("$((x + px)),$((y + 343))"); done
    while [ $SECONDS -lt $bis ]; do
        [ -z "$("$X_FARBE" "${punkte[@]}" | grep -v '#f0f0f0')" ] && return 0
        sleep 0.2
    done
    fehler "the look back did not finish valuing"
}

# A whole game played by mouse, then the look back opened by its access letters and stepped
# through with the keys: each turn shows its own picture; the record holds the one game.
fall_rueckblick() {
    WUERFE=$GEWONNEN_DURCH_STEIN spiel_starten
    spiel_zu_ende_spielen
    local ausgang
    ausgang=$(ausgang_im_diagramm)
    spielende_wegklicken "$ausgang" 0
    tasten alt+o r
    local rb erster letzter
    rb=$(fenster_warten '^Rückblick$')
    bewertung_abwarten "$rb"
    # With the keyboard, the picture shows its focus frame: taken as every later one is.
    tastatur_geben
    eingaben_abwarten
    erster=$(rueckblickbild "$rb")
    tasten End
    eingaben_abwarten
    letzter=$(rueckblickbild "$rb")
    [ "$letzter" != "$erster" ] || fehler "the last turn shows the first turn's picture"
    echo "ok: the last turn has a picture of its own"
    tasten Home
    eingaben_abwarten
    pruefen "the first turn's picture again" "$erster" "$(rueckblickbild "$rb")"
    tasten Right
    eingaben_abwarten
    [ "$(rueckblickbild "$rb")" != "$erster" ] || fehler "Right did not step on"
    echo "ok: Right steps to the next turn"
    tasten Escape
    fenster_weg '^Rückblick$'
    laeuft_noch "after the look back"
    tasten alt+s b
    ende_abwarten
    pruefen "exit status" 0 "$SPIEL_STATUS"
    pruefen "record" "$(nach_einem_spiel "$ausgang" 0)" "$(datensatz)"
}

# freies_feld [ROW COLUMN]: the first cell, from the base line up and left to right, that a stone
# may take as the screen shows the board: empty, on the base line or on a stone, and, given the
# turn's first stone, neither beside it nor above or below it. Prints "ROW COLUMN".
freies_feld() {
    local punkte=() farben=() z s i
    for z in $(seq 9); do for s in $(seq 9); do punkte+=("$(feldmitte "$z" "$s")"); done; done
    mapfile -t farben < <("$X_FARBE" "${punkte[@]}")
    besetzt() { [[ ${farben[$((($1 - 1) * 9 + $2 - 1))]} =~ ^#(ff0000|0000ff)$ ]]; }
    for z in 9 8 7 6 5 4 3 2 1; do
        for s in $(seq 9); do
            besetzt "$z" "$s" && continue
            [ "$z" -lt 9 ] && ! besetzt $((z + 1)) "$s" && continue
            if [ $# -eq 2 ]; then
                [ "$z" -eq "$1" ] && [ $((s - $2)) -eq 1 -o $((s - $2)) -eq -1 ] && continue
                [ "$s" -eq "$2" ] && [ $((z - $1)) -eq 1 -o $((z - $1)) -eq -1 ] && continue
            fi
            echo "$z $s"
            return 0
        done
    done
    fehler "no cell left for a stone"
}

# anfrage_beim_endschreiben REQUEST: sends the end request (TERM, HUP, die, schliessen) as soon
# as the write of the game's end begins, as its temporary file beside the record shows: looked
# for every 10 ms beside the case, whose looks at the screen take longer than the write on a
# loaded machine. Leaves the file "angefragt" once it has sent it.
anfrage_beim_endschreiben() {
    local an
    rm -f "$ORDNER/angefragt"
    exec {an}>&"${SITZUNG[1]}"
    (
        # Six characters after the name: the write's temporary file, not the record's lock file.
        until compgen -G "$SPIEL/.Gorma_.dat.??????" >/dev/null; do
            kill -0 "$SPIEL_PID" 2>/dev/null || exit 0
            sleep 0.01
        done
        case $1 in
        TERM | HUP) kill -"$1" "$SPIEL_PID" ;;
        die) echo die >&"$an" ;;
        schliessen) "$X_SCHLIESSEN" "$HAUPT" ;;
        esac
        : >"$ORDNER/angefragt"
    ) &
    exec {an}>&-
}

# Plays the running game until its end request has been sent (anfrage_beim_endschreiben); prints
# what ended the game: "wurf" (a throw) or "stein" (a stone). Each stone is set by a click of its
# own, and the request is looked for right after it: a game that a stone ends shows its
# statistics when the write is done, and clicks sent on after it would go to them.
spielen_bis_zum_endschreiben() {
    local rot blau n p
    local -a erster feld
    for _ in $(seq 60); do
        read -r rot blau <<<"$(steine_zaehlen)"
        wuerfeln_klicken
        if endschreiben_oder_steine "$rot" $((blau + 3)); then
            echo wurf
            return 0
        fi
        erster=()
        for n in 1 2; do
            read -r -a feld <<<"$(freies_feld "${erster[@]}")"
            p=$(feldmitte "${feld[0]}" "${feld[1]}")
            klicken "${p%,*}" "${p#*,}"
            rot=$((rot + 1))
            if endschreiben_oder_steine "$rot" $((blau + 3)); then
                echo stein
                return 0
            fi
            erster=("${feld[@]}")
        done
    done
    fehler "no end of the game after 60 turns"
}

# endschreiben_oder_steine RED BLUE: true as soon as the end request has been sent, false once
# the board shows that many stones.
endschreiben_oder_steine() {
    local bis=$((SECONDS + WARTEN))
    while [ $SECONDS -lt $bis ]; do
        [ -e "$ORDNER/angefragt" ] && return 0
        [ "$(steine_zaehlen)" = "$1 $2" ] && return 1
        sleep 0.02
    done
    fehler "expected $1 red and $2 blue stones or a game's end, the board shows $(steine_zaehlen)"
}

# An end request (SIGTERM, SIGHUP, the session manager's Die, the close box) while the write of a
# game's end is under way on a slow disk, for games ended by a throw and by a stone: the record
# keeps the game, its stake settled, and its fourth line is the sum of the first three. Each
# request meets one game's end, the kinds of end in turn.
fall_spielende_unterbrochen() {
    : "${LANGSAME_PLATTE:?the slow disk}"
    : "${X_SCHLIESSEN:?the close box}"
    local anfrage art wuerfe g v r t e k p
    for anfrage in "TERM wurf" "HUP stein" "die wurf" "schliessen stein"; do
        read -r anfrage art <<<"$anfrage"
        wuerfe=$VERLOREN_DURCH_WURF
        [ "$art" = stein ] && wuerfe=$GEWONNEN_DURCH_STEIN
        rm -rf "${SPIEL:?}"/* "$SPIEL"/.Gorma_* 2>/dev/null || true
        printf '0\r\n0\r\n0\r\n0\r\n10\r\n5000\r\n0\r\n' >"$SPIEL/Gorma_.dat"
        sitzung_starten
        WUERFE=$wuerfe spiel_starten LD_PRELOAD="$LANGSAME_PLATTE" LANGSAME_PLATTE_MS=500 \
            ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
        sitzung_erwarten registered
        anfrage_beim_endschreiben "$anfrage"
        pruefen "what ended the game before $anfrage" "$art" "$(spielen_bis_zum_endschreiben)"
        ende_abwarten
        sitzung_beenden
        pruefen "exit status ($anfrage during the write of a game ended by a $art)" 0 "$SPIEL_STATUS"
        read -r g v r t e k p <<<"$(datensatz)"
        pruefen "games counted ($anfrage, $art)" 1 $((g + v + r))
        pruefen "fourth line ($anfrage, $art): $g $v $r $t $e $k $p" $((g + v + r)) "$t"
        pruefen "stake settled ($anfrage, $art)" $((5000 + (g - v) * 10)) "$k"
    done
}

fall="${1:?which case}"
declare -F "fall_$fall" >/dev/null || fehler "no case $fall"
x_starten
"fall_$fall"
echo "passed: $fall"
