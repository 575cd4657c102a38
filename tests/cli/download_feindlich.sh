#!/usr/bin/env bash
# rwk download against a hostile server on 127.0.0.1: one that never answers,
# one whose header block never ends, an endless body, a compressed body, a
# redirect with a body of its own, and a planted link under the temporary
# file's name. Every download ends (exit 1 or 2) with bounded memory and
# leaves the temporary files' folders as they were.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/testserver.bash"
enthaelt() { grep -qF -- "$2" "$1"; }

"$rwk" pack "$quelle/tests/fixtures/download/liga.json" "$tmp/liga.lgd" || { echo "FEHLER: pack" >&2; exit 1; }
cat >"$tmp/routen.json" <<JSON
{
  "/stumm/tav_d1.lgd": {"datei": "$tmp/liga.lgd", "stumm": 3600, "nur_get": true},
  "/kopfzeilen/tav_d1.lgd": {"datei": "$tmp/liga.lgd", "kopfzeilen": 100000000, "nur_get": true},
  "/endlos/tav_d1.lgd": {"endlos": true, "nur_get": true},
  "/gzip/tav_d1.lgd": {"datei": "$tmp/liga.lgd", "gzip": true, "nur_get": true},
  "/alt/tav_d1.lgd": {"umleitung": "/download/tav_d1.lgd", "umleitung_text": "<html>umgezogen</html>"},
  "/download/tav_d1.lgd": {"datei": "$tmp/liga.lgd"}
}
JSON
testserver_starten "$tmp/routen.json"

mkdir "$tmp/arbeit" "$tmp/temp" "$tmp/aus"
cd "$tmp/arbeit" || exit 1
export TMPDIR=$tmp/temp

# name, route, allowed exit codes, text on stderr. The slow ones run side by
# side; `timeout` only guards against a hang, the limit of 40 s is checked
# from the measured time.
laeufe=(
  "stumm|stumm|2|keine Antwort des Servers seit 30 s"
  "kopfzeilen|kopfzeilen|2|keine Antwort des Servers seit 30 s"
  "endlos|endlos|1|größer als jede mögliche Ergebnisdatei"
  "gzip|gzip|1|Fehlerhafte Datei!"
)
for lauf in "${laeufe[@]}"; do
  IFS='|' read -r name route _ _ <<<"$lauf"
  /usr/bin/time -o "$tmp/$name.zeit" -f "%e %M" timeout 120 "$rwk" download --url "$host/$route/tav_d1.lgd" \
    >/dev/null 2>"$tmp/$name.err" &
done
wait_server=$server_pid
for job in $(jobs -p); do [ "$job" != "$wait_server" ] && wait "$job"; done
for lauf in "${laeufe[@]}"; do
  IFS='|' read -r name route codes text <<<"$lauf"
  code=$(sed -n 's/^Command exited with non-zero status \([0-9]*\)$/\1/p' "$tmp/$name.zeit")
  read -r sekunden kb < <(tail -n1 "$tmp/$name.zeit")
  pruefe "$name: Exit $codes (war ${code:-0}): $(grep -v '%$' "$tmp/$name.err" | tail -n1)" test "${code:-0}" = "$codes"
  pruefe "$name: endet binnen 40 s (${sekunden} s)" awk -v s="$sekunden" 'BEGIN { exit !(s < 40) }'
  pruefe "$name: Speicher unter 100 MB (${kb} KB)" test "$kb" -lt 102400
  pruefe "$name: Grund '$text'" enthaelt "$tmp/$name.err" "$text"
done
pruefe "nichts im Arbeitsordner" test -z "$(ls -A "$tmp/arbeit")"
pruefe "nichts in TMPDIR" test -z "$(ls -A "$tmp/temp")"

# A redirect whose own answer has a length and a body: the file is loaded.
"$rwk" download --url "$host/alt/tav_d1.lgd" --out "$tmp/aus/geladen.lgd" >/dev/null 2>"$tmp/err"
rc=$?; pruefe "Umleitung mit eigenem Rumpf: Exit 0 ($(tail -n1 "$tmp/err"))" test $rc -eq 0
pruefe "Umleitung: Datei gespeichert" cmp "$tmp/liga.lgd" "$tmp/aus/geladen.lgd"
pruefe "Temporärdatei neben --out entfernt" test "$(ls -A "$tmp/aus")" = geladen.lgd

# A link planted under the temporary file's name: its target stays as it was.
printf 'Daten des Benutzers' >"$tmp/opfer.txt"
ln -s "$tmp/opfer.txt" "$tmp/temp/tempdat.rid"
"$rwk" download --url "$host/fehlt/tav_d1.lgd" >/dev/null 2>"$tmp/err"
pruefe "404: Exit 2" test $? -eq 2
pruefe "404: Grund HTTP 404" enthaelt "$tmp/err" "HTTP 404"
"$rwk" download --url "$host/download/tav_d1.lgd" >/dev/null 2>"$tmp/err"
rc=$?; pruefe "neben einer gepflanzten Verknüpfung: Exit 0 ($(tail -n1 "$tmp/err"))" test $rc -eq 0
pruefe "Ziel der Verknüpfung unberührt" test "$(cat "$tmp/opfer.txt")" = "Daten des Benutzers"
pruefe "Verknüpfung bleibt" test -L "$tmp/temp/tempdat.rid"
pruefe "keine weitere Datei in TMPDIR" test "$(ls -A "$tmp/temp")" = tempdat.rid

exit $fehler
