#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distribution would take it: built from its own hardened build
# (Debian's build flags, every hardening feature) beside the sanitizer build, its files, its
# control fields, one version everywhere, lintian without errors, warnings or hardening tags,
# hardening-check on the program, a manual page man reads without warnings, and a copyright
# file lintian reads as machine-readable (DEP-5) against the source tree.
#   paket.sh SOURCE-FOLDER BUILD-FOLDER EXPECTED-LIST
# The package build lives in BUILD-FOLDER/paketbau and is rebuilt incrementally; CMAKE_GENERATOR
# and CMAKE_CXX_COMPILER_LAUNCHER from the environment apply to it.
set -euo pipefail
quelle=$1 bau=$2 liste=$3
metainfo=$quelle/data/org.varnel.Varnel.metainfo.xml
paketbau=$bau/paketbau
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT

protokolliert() {  # log name, command...: quiet unless it fails
    local log=$ziel/$1
    shift
    "$@" > "$log" 2>&1 || { cat "$log"; exit 1; }
}
protokolliert konfiguration.log cmake -S "$quelle" -B "$paketbau" -DCMAKE_BUILD_TYPE=Release \
    -DVARNEL_TESTS=OFF -DVARNEL_SANITIZE=OFF -DVARNEL_DEBIAN_FLAGS=ON
protokolliert bau.log cmake --build "$paketbau"
protokolliert cpack.log cpack -G DEB --config "$paketbau/CPackConfig.cmake" -B "$ziel"
paket=("$ziel"/varnel_*.deb)
[ -f "${paket[0]}" ] || { echo "no varnel_*.deb"; ls "$ziel"; exit 1; }
paket=${paket[0]}

diff -u "$liste" <(dpkg-deb -c "$paket" | awk '$1 !~ /^d/ {print $6}' |
                   sed 's|^\./usr/||' | LC_ALL=C sort)

feld() { dpkg-deb -f "$paket" "$1"; }
fehler=0
pruefen() {  # name, actual, expected pattern (extended regex)
    if ! grep -Eq "$3" <<< "$2"; then echo "$1: '$2' does not match '$3'"; fehler=1; fi
}
pruefen Package "$(feld Package)" '^varnel$'
pruefen Section "$(feld Section)" '^games$'
pruefen Maintainer "$(feld Maintainer)" '^[^<]+ <[^@> ]+@[^> ]+>$'
pruefen Description "$(feld Description)" '^board game'
depends=$(feld Depends)
for d in fonts-dejavu-extra libqt6widgets6 libqt6gui6 libqt6core6 libc6 'libstdc\+\+6'; do
    pruefen Depends "$depends" "(^|, )$d( |,|$)"
done

version=$(feld Version)
changelog=$(dpkg-deb --fsys-tarfile "$paket" | tar -xO ./usr/share/doc/varnel/changelog.gz |
            zcat | head -1)
pruefen changelog "$changelog" "^varnel \\($version\\) "
release=$(grep -m1 -o '<release version="[^"]*"' "$metainfo")
pruefen metainfo "$release" "\"$version\"$"

# The program as installed: every hardening feature hardening-check knows.
inhalt=$ziel/inhalt
dpkg-deb -x "$paket" "$inhalt"
# Control-flow protection (CET): the linker marks the program only when every object in it is
# marked, and the C library's start files on Debian 12 are not, so no program built there is
# (none of its own is). There every object this build compiled must be marked instead.
ohne_cf=()
if [ "$(uname -m)" != x86_64 ]; then
    ohne_cf=(--nocfprotection)  # hardening-check reads the x86 marking only
elif ! readelf -n "$(c++ -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK'; then
    ohne_cf=(--nocfprotection)
    anzahl=0
    while read -r o; do
        anzahl=$((anzahl + 1))
        readelf -n "$o" | grep -q 'x86 feature: IBT, SHSTK' ||
            { echo "no control-flow protection in $o"; fehler=1; }
    done < <(find "$paketbau" -name '*.o')
    [ "$anzahl" -gt 0 ] || { echo "no objects in $paketbau"; fehler=1; }
fi
hardening-check "${ohne_cf[@]}" "$inhalt/usr/games/varnel" > "$ziel/haertung.log" ||
    { cat "$ziel/haertung.log"; fehler=1; }

# Stack clash protection leaves a trace in the code only in functions with large frames, so
# hardening-check may find none; every compilation of the package build must have asked for it.
ohne=$(grep -c '"command"' "$paketbau/compile_commands.json") || true
mit=$(grep '"command"' "$paketbau/compile_commands.json" | grep -c -- '-fstack-clash-protection') ||
    true
[ "$ohne" -gt 0 ] && [ "$mit" -eq "$ohne" ] ||
    { echo "-fstack-clash-protection in $mit of $ohne compilations"; fehler=1; }

# The manual page as man formats it, in the terminal's width and as UTF-8.
warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 \
            -l "$inhalt/usr/share/man/man6/varnel.6.gz" 2>&1 > /dev/null)
[ -z "$warnungen" ] || { echo "man --warnings: $warnungen"; fehler=1; }

# Lintian on the package: no error or warning, and among the notes no hardening tag.
lintian --display-info --fail-on error,warning "$paket" > "$ziel/lintian.log" 2>&1 ||
    { cat "$ziel/lintian.log"; fehler=1; }
if grep -E 'hardening' "$ziel/lintian.log"; then fehler=1; fi

# The copyright file is checked by lintian only in a source package: one made of the source
# tree, with the package's copyright file as its own. Patterns that match no file show too.
quellpaket=$ziel/quelle/varnel-$version
mkdir -p "$quellpaket/debian/source"
tar -C "$quelle" --exclude='./build*' --exclude=./.git --exclude=./.cache -cf - . |
    tar -C "$quellpaket" -xf -
cp "$quelle/data/debian/copyright" "$quelle/data/debian/changelog" "$quellpaket/debian/"
echo '3.0 (native)' > "$quellpaket/debian/source/format"
printf 'Source: varnel\nMaintainer: %s\n\nPackage: varnel\nArchitecture: any\nDescription: %s\n' \
    "$(feld Maintainer)" "$(feld Description | head -1)" > "$quellpaket/debian/control"
(cd "$ziel/quelle" && protokolliert quellpaket.log dpkg-source -b "varnel-$version")
lintian -C debian/copyright,debian/copyright/dep5 --fail-on error,warning \
    "$ziel"/quelle/varnel_*.dsc > "$ziel/dep5.log" 2>&1 || { cat "$ziel/dep5.log"; fehler=1; }

[ "$fehler" -eq 0 ] || exit 1
echo "$(basename "$paket"): $(wc -l < "$liste") files, Depends: $depends"
sed -n 's/^ //p' "$ziel/haertung.log"
