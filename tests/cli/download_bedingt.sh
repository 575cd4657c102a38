#!/usr/bin/env bash
# rwk download --if-changed against the test server: a server that honours
# ETag and Last-Modified, one that honours only the date, one that sends both
# but ignores the conditions, one without either.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/testserver.bash"

"$rwk" pack "$quelle/tests/fixtures/download/liga.json" "$tmp/alt.lgd" || { echo "FEHLER: pack" >&2; exit 1; }
# Bytes after the end of the league are read past and not written again: the
# saved file is shorter than the body that brought it.
cp "$quelle/examples/demo-liga.lgd" "$tmp/neu.lgd"
printf 'Nachspann' >>"$tmp/neu.lgd"
cp "$tmp/alt.lgd" "$tmp/liga.lgd"
datum="Tue, 15 Sep 2026 18:30:00 GMT"
cat >"$tmp/routen.json" <<JSON
{
  "/beide/liga.lgd": {"datei": "$tmp/liga.lgd", "etag": "\"etag-eins\"", "zuletzt_geaendert": "$datum"},
  "/datum/liga.lgd": {"datei": "$tmp/liga.lgd", "zuletzt_geaendert": "$datum"},
  "/taub/liga.lgd": {"datei": "$tmp/liga.lgd", "etag": "\"etag-eins\"", "zuletzt_geaendert": "$datum",
                     "bedingungen_ignorieren": true},
  "/ohne/liga.lgd": {"datei": "$tmp/liga.lgd"}
}
JSON
testserver_starten "$tmp/routen.json"
mkdir "$tmp/arbeit"
cd "$tmp/arbeit" || exit 1
lauf() {  # exit code into $rc
  "$rwk" download "$@" >"$tmp/aus" 2>"$tmp/err"
  rc=$?
}
stempel() { stat -c '%Y %Z %s' "$1"; }  # modification and change time, size

for art in beide datum taub ohne; do
  cp "$tmp/alt.lgd" "$tmp/liga.lgd"
  mkdir "$tmp/$art"
  ziel=$tmp/$art/liga.lgd
  lauf -q --if-changed --url "$host/$art/liga.lgd" --out "$ziel"
  pruefe "$art: erster Lauf lädt (Exit $rc, $(cat "$tmp/err"))" test $rc -eq 0
  pruefe "$art: -q schweigt" test ! -s "$tmp/err"
  if [ "$art" != ohne ]; then
    pruefe "$art: Zeit des Servers" test "$(stat -c %Y "$ziel")" -eq "$(date -d "$datum" +%s)"
  fi
  vorher=$(stempel "$ziel")
  sleep 1.1  # a rewrite would show in the change time
  : >"$tmp/protokoll"
  lauf -q --if-changed --url "$host/$art/liga.lgd" --out "$ziel"
  pruefe "$art: zweiter Lauf Exit 3 (Exit $rc, $(cat "$tmp/err"))" test $rc -eq 3
  pruefe "$art: -q schweigt auch unverändert" test ! -s "$tmp/err"
  pruefe "$art: nichts geschrieben" test "$(stempel "$ziel")" = "$vorher"
  pruefe "$art: nichts liegen geblieben ($(ls -A "$tmp/$art" | tr '\n' ' '))" \
    test "$(ls -A "$tmp/$art" | tr '\n' ' ')" = "liga.lgd liga.lgd.herkunft "
  get=$(grep '"GET"' "$tmp/protokoll")
  case $art in
    beide) pruefe "beide: If-None-Match gesendet" grep -qF '["If-None-Match", "\"etag-eins\""]' <<<"$get" ;;
    datum | taub) pruefe "$art: If-Modified-Since gesendet" grep -qF "[\"If-Modified-Since\", \"$datum\"]" <<<"$get" ;;
  esac

  # New results on the server: loaded and saved again.
  cp "$tmp/neu.lgd" "$tmp/liga.lgd"
  sed -i "s/etag-eins/etag-zwei/; s/$datum/Wed, 16 Sep 2026 18:30:00 GMT/" "$tmp/routen.json"
  lauf --if-changed --url "$host/$art/liga.lgd" --out "$ziel"
  pruefe "$art: geänderte Datei geladen (Exit $rc, $(cat "$tmp/err"))" test $rc -eq 0
  pruefe "$art: neue Liga gespeichert" diff <("$rwk" info "$ziel") <("$rwk" info "$tmp/neu.lgd")
  # Saved by our writer, the file need not match the body byte for byte; the
  # body's fingerprint beside it still recognises it.
  lauf -q --if-changed --url "$host/$art/liga.lgd" --out "$ziel"
  pruefe "$art: dann wieder Exit 3 (Exit $rc, $(cat "$tmp/err"))" test $rc -eq 3
  sed -i "s/etag-zwei/etag-eins/; s/Wed, 16 Sep 2026 18:30:00 GMT/$datum/" "$tmp/routen.json"
done

lauf --if-changed --url "$host/beide/liga.lgd"
pruefe "ohne --out: Exit 2" test $rc -eq 2
pruefe "ohne --out: Grund" grep -qF -- "--out" "$tmp/err"
pruefe "nichts im Arbeitsordner" test -z "$(ls -A)"
exit $fehler
