#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program with the accessibility bus up. A session bus only starts that bus when someone
# asks for it (a screen reader does); Qt waits for it to appear rather than asking, so here we
# ask first. Run under dbus-run-session.
set -e
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$@"
