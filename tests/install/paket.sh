#!/usr/bin/env bash
# The Debian package: built by CPack, its files, its control fields, one version everywhere,
# and lintian without errors or warnings.
#   paket.sh BUILD-FOLDER EXPECTED-LIST METAINFO
set -euo pipefail
bau=$1 liste=$2 metainfo=$3
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT

cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$ziel" > "$ziel/cpack.log" ||
    { cat "$ziel/cpack.log"; exit 1; }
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
[ "$fehler" -eq 0 ] || exit 1

lintian --fail-on error,warning "$paket" 2> >(grep -v 'root privileges' >&2)
echo "$(basename "$paket"): $(wc -l < "$liste") files, Depends: $depends"
