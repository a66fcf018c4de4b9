#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The SPDX licence line at the top of every source file.
#   spdx_zeilen.sh SOURCE-FOLDER            lists the files without their line; fails if any
#   spdx_zeilen.sh SOURCE-FOLDER eintragen  writes the line into them
# Source files are code, build and packaging scripts, the desktop entry, the metainfo (CC0) and
# the manual page. Documentation, data files (fuzzer seeds, the file list), the licence text and
# the Debian changelog and copyright (fixed formats) carry none.
set -euo pipefail
quelle=$1 auftrag=${2:-pruefen}
cd "$quelle"

gpl=GPL-3.0-or-later
# Each source file with the comment that carries its line.
dateien() {
    find . \( -path './build*' -o -path ./.git -o -path ./.cache \) -prune -o -type f -print |
        sed 's|^\./||' | LC_ALL=C sort | while read -r d; do
        case $d in
            *.cpp | *.h) echo "$d|// SPDX-License-Identifier: $gpl" ;;
            CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | .ci/run | .gitignore | \
                .gitattributes | */.gitattributes | .clang-format | *.desktop)
                echo "$d|# SPDX-License-Identifier: $gpl" ;;
            *.metainfo.xml) echo "$d|<!-- SPDX-License-Identifier: CC0-1.0 -->" ;;
            *.[1-9].in | *.[1-9]) echo "$d|.\\\" SPDX-License-Identifier: $gpl" ;;
        esac
    done
}

fehlen=0
while IFS='|' read -r d zeile; do
    # The line stands in the first three lines (after a #! line or an XML declaration).
    head -3 "$d" | grep -qF -- "$zeile" && continue
    if [ "$auftrag" = eintragen ]; then
        erste=$(head -1 "$d")
        if [[ $erste == '#!'* || $erste == '<?xml'* ]]; then
            { echo "$erste"; echo "$zeile"; tail -n +2 "$d"; } > "$d.spdx"
        else
            { echo "$zeile"; cat "$d"; } > "$d.spdx"
        fi
        chmod --reference="$d" "$d.spdx"
        mv "$d.spdx" "$d"
    else
        echo "no SPDX line: $d"
        fehlen=$((fehlen + 1))
    fi
done < <(dateien)
[ "$fehlen" -eq 0 ] || { echo "$fehlen files without their SPDX line"; exit 1; }
