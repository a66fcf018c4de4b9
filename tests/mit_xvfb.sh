#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with an X server of its own (Xvfb, 1280 x 1024) and DISPLAY set to it; the exit
# status is the command's. The server takes the first free display and says which one it took
# (-displayfd), so tests running side by side never race for a number as "xvfb-run -a" does.
#   mit_xvfb.sh COMMAND [ARGUMENT...]
set -uo pipefail
anzeige=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$anzeige" 2>/dev/null &
x_pid=$!
# ctest ends a command that runs too long with SIGKILL, which runs no trap: a watcher takes the
# X server along.
eigene=$$
(
    while kill -0 "$eigene" 2>/dev/null; do sleep 1; done
    kill "$x_pid" 2>/dev/null
) </dev/null >/dev/null 2>&1 &
trap 'kill "$x_pid" 2>/dev/null; rm -f "$anzeige"' EXIT
for _ in $(seq 200); do
    [ -s "$anzeige" ] && break
    sleep 0.05
done
[ -s "$anzeige" ] || { echo "mit_xvfb.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$anzeige")"
"$@"
