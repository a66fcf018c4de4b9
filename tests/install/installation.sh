#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An install into a temporary DESTDIR holds exactly the expected files, and what the desktop
# entry names (program, icon) is among them.
#   installation.sh BUILD-FOLDER EXPECTED-LIST
set -euo pipefail
bau=$1 liste=$2
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT

DESTDIR="$ziel" cmake --install "$bau" --prefix /usr > /dev/null
diff -u "$liste" <(cd "$ziel/usr" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)

eintrag=$ziel/usr/share/applications/org.varnel.Varnel.desktop
programm=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$eintrag")
[ -x "$ziel/usr/games/$programm" ] || { echo "Exec names '$programm', not installed"; exit 1; }
symbol=$(sed -n 's/^Icon=//p' "$eintrag")
[ -f "$ziel/usr/share/icons/hicolor/48x48/apps/$symbol.png" ] ||
    { echo "Icon names '$symbol', not installed"; exit 1; }
zcat "$ziel/usr/share/man/man6/varnel.6.gz" | grep -q '^\.TH VARNEL 6 ' ||
    { echo "the manual page has no title line for section 6"; exit 1; }
echo "installed $(wc -l < "$liste") files as listed"
