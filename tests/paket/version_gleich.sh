#!/usr/bin/env bash
# Every place that names the version agrees with project(... VERSION ...):
# both programs' --version, the man pages, the newest AppStream release,
# debian/changelog and NEWS.md, the last three also on the release date.
# Arguments: the CMake version, the folder of the built programs, the source.
set -uo pipefail
version=$1
bin=$2
quelle=$3
fehler=0
gleich() {  # what, found, expected
  if [ "$2" != "$3" ]; then
    echo "FEHLER: $1: \"$2\", erwartet \"$3\"" >&2
    fehler=1
  fi
}

gleich "rwk --version" "$("$bin/rwk" --version)" "rwk $version"
gleich "rwk-ergebnisse --version" \
  "$(env -u DISPLAY -u WAYLAND_DISPLAY "$bin/rwk-ergebnisse" --version)" "rwk-ergebnisse $version"
for seite in rwk rwk-ergebnisse; do
  gleich "$seite.1, .TH" "$(sed -n '1s/^\.TH [^"]*"[^"]*" "\([^"]*\)".*/\1/p' "$quelle/docs/man/$seite.1")" \
    "$seite $version"
done

# The newest release comes first in each of the three.
metainfo=$quelle/desktop/io.github.rwk_ergebnisse.RwkErgebnisse.metainfo.xml
release=$(grep -o -m1 '<release version="[^"]*" date="[^"]*"' "$metainfo")
gleich "metainfo, neueste Version" "$(sed 's/.*version="\([^"]*\)".*/\1/' <<<"$release")" "$version"
datum=$(sed 's/.*date="\([^"]*\)".*/\1/' <<<"$release")
gleich "debian/changelog, Version" "$(dpkg-parsechangelog -l "$quelle/debian/changelog" -S Version)" "$version"
gleich "debian/changelog, Datum" \
  "$(date -u -d "$(dpkg-parsechangelog -l "$quelle/debian/changelog" -S Date)" +%F)" "$datum"
gleich "NEWS.md, erster Abschnitt" "$(grep -m1 '^## ' "$quelle/NEWS.md")" "## $version ($datum)"

exit $fehler
