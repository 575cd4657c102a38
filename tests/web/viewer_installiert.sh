#!/usr/bin/env bash
# The viewer as installed: `cmake --install` after `make web` puts it under
# share/rwk-ergebnisse/viewer, and the installed rwk puts it into every site
# it exports, as the desktop program's "Exportieren..." does.
# Usage: viewer_installiert.sh BUILD SOURCE
set -uo pipefail
build=$1
quelle=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
pruefe() {
  local was=$1
  shift
  if ! "$@"; then
    echo "FEHLER: $was" >&2
    fehler=1
  fi
}
cmake --install "$build" --prefix "$tmp/prefix" >"$tmp/install.log" 2>&1
rc=$?; pruefe "cmake --install ($(tail -n 3 "$tmp/install.log"))" test $rc -eq 0
for datei in "$build"/bin/viewer/*; do
  name=${datei##*/}
  pruefe "installiert: viewer/$name" cmp -s "$datei" "$tmp/prefix/share/rwk-ergebnisse/viewer/$name"
done
pruefe "der Viewer ist gebaut" test -s "$build/bin/viewer/viewer.html"
"$tmp/prefix/bin/rwk" export "$quelle/examples/demo-liga.lgd" "$tmp/site" >"$tmp/aus" 2>&1
rc=$?; pruefe "installiertes rwk export ($(cat "$tmp/aus"))" test $rc -eq 0
pruefe "viewer.html in der Site" test -s "$tmp/site/viewer.html"
pruefe "jede Seite verlinkt den Viewer" grep -q 'viewer.html?disziplin=' "$tmp/site/luftgewehr/ergebnisse_tabelle.html"
exit $fehler
