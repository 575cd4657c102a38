#!/usr/bin/env bash
# rwk download against a server on 127.0.0.1 that this script starts: success
# with and without --out, refused files, failed connections, waiting cases.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
source "$(dirname "$0")/gemeinsam/testserver.bash"
enthaelt() { grep -qF -- "$2" "$1"; }

"$rwk" pack "$quelle/tests/fixtures/download/liga.json" "$tmp/liga.lgd" || { echo "FEHLER: pack" >&2; exit 1; }
"$rwk" info "$tmp/liga.lgd" >"$tmp/info_erwartet" || exit 1

cat >"$tmp/routen.json" <<JSON
{
  "/download/tav_d1.lgd": {"datei": "$tmp/liga.lgd", "bloecke": 3, "pause": 0.05},
  "/fehler/tav_d1.lgd": {"kopf_status": 200, "status": 404, "text": "<html>404 Not Found</html>"},
  "/leer/tav_d1.lgd": {"text": ""},
  "/download/Bia%C5%82ystok/wyniki_%C5%82.lgd": {"datei": "$tmp/liga.lgd"},
  "/download/F%C3%BCrth/tav_d1.lgd": {"datei": "$tmp/liga.lgd"},
  "/umgezogen/wyniki_%C5%82.lgd": {"umleitung": "/download/Bia%C5%82ystok/wyniki_%C5%82.lgd"},
  "/umgezogen/F%C3%BCrth.lgd": {"umleitung": "/neu/F%C3%BCrth.lgd"},
  "/neu/F%C3%BCrth.lgd": {"datei": "$tmp/liga.lgd"},
  "/verzeichnis/": {"text": "<html>Index</html>"}
}
JSON
testserver_starten "$tmp/routen.json"

mkdir "$tmp/arbeit"
cd "$tmp/arbeit" || exit 1
lauf() {  # exit code into $rc, stdout into aus, stderr into err
  "$rwk" download "$@" >"$tmp/aus" 2>"$tmp/err"
  rc=$?
}

# Saved as "Speichern unter.." would: the same league comes back.
lauf --url "$host/download/tav_d1.lgd" --out "$tmp/geladen.lgd"
pruefe "Erfolg mit --out: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "Fortschritt auf stderr" enthaelt "$tmp/err" "101%"
pruefe "Adresse auf stderr" enthaelt "$tmp/err" "Download: $host/download/tav_d1.lgd"
pruefe "tempdat.rid gelöscht" test ! -e tempdat.rid
"$rwk" info "$tmp/geladen.lgd" >"$tmp/info_geladen"
pruefe "gespeicherte Datei = Original" diff -u "$tmp/info_erwartet" "$tmp/info_geladen"

# A character cp1252 cannot hold goes out percent-encoded as UTF-8, as a
# browser sends it; one it holds is kept and sent the same way.
lauf --url "$host/download/Białystok/wyniki_ł.lgd" --out "$tmp/ł.lgd"
pruefe "Adresse mit ł: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "Adresse mit ł: kodiert" enthaelt "$tmp/err" "Download: $host/download/Bia%C5%82ystok/wyniki_%C5%82.lgd"
pruefe "Adresse mit ł: geladen" cmp "$tmp/geladen.lgd" "$tmp/ł.lgd"
lauf --url "$host/download/Fürth/tav_d1.lgd" --out "$tmp/ü.lgd"
pruefe "Adresse mit ü: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "Adresse mit ü: wie eingegeben" enthaelt "$tmp/err" "Download: $host/download/Fürth/tav_d1.lgd"
pruefe "Adresse mit ü: als UTF-8 gesendet" enthaelt "$tmp/protokoll" '"GET", "pfad": "/download/F%C3%BCrth/tav_d1.lgd"'
# Behind a redirect the file name the server ends at compares in the stored form.
for name in wyniki_ł Fürth; do
  lauf --url "$host/umgezogen/$name.lgd" --out "$tmp/umgezogen.lgd"
  pruefe "umgeleitet, $name: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
  rm -f "$tmp/umgezogen.lgd"
done

# -q for cron: the same download without a word on stderr.
lauf -q --url "$host/download/tav_d1.lgd" --out "$tmp/still.lgd"
pruefe "-q: Exit 0" test $rc -eq 0
pruefe "-q: stderr leer ($(cat "$tmp/err"))" test ! -s "$tmp/err"
pruefe "-q: gespeichert" cmp "$tmp/geladen.lgd" "$tmp/still.lgd"

# Without --out: what `rwk info` prints. A proxy in the environment is ignored.
http_proxy=http://127.0.0.1:1 HTTP_PROXY=http://127.0.0.1:1 lauf --url "http://$host/download/tav_d1.lgd"
pruefe "Erfolg ohne --out: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "ohne --out: info" diff -u "$tmp/info_erwartet" "$tmp/aus"

# An error page is refused.
lauf --url "$host/fehler/tav_d1.lgd" --out "$tmp/fehlerseite.lgd"
pruefe "Fehlerseite: Exit 1" test $rc -eq 1
pruefe "Fehlerseite: Meldung" enthaelt "$tmp/err" "Fehlerhafte Datei!"
pruefe "Fehlerseite: nichts gespeichert" test ! -e "$tmp/fehlerseite.lgd"
pruefe "Fehlerseite: tempdat.rid gelöscht" test ! -e tempdat.rid

# No connection: the dialog's message, then 2.
lauf --url "127.0.0.1:1/download/tav_d1.lgd"
pruefe "keine Verbindung: Exit 2" test $rc -eq 2
pruefe "keine Verbindung: Meldung" enthaelt "$tmp/err" "Besteht Verbindung zum Internet ?"
pruefe "keine Verbindung: zweite Zeile" grep -qx "Stimmt die URL-Adresse ?" "$tmp/err"
lauf --url ""
pruefe "leere Adresse: Exit 2" test $rc -eq 2
pruefe "leere Adresse: Meldung" enthaelt "$tmp/err" "Besteht Verbindung zum Internet ?"

# Where the dialog would wait for "Abbrechen": say why, exit 2.
lauf --url "$host/verzeichnis/"
pruefe "Adresse mit /: Exit 2" test $rc -eq 2
pruefe "Adresse mit /: Grund" enthaelt "$tmp/err" "Kopfabfragen"
pruefe "Adresse mit /: zehn HEAD" test "$(grep -c '"HEAD", "pfad": "/verzeichnis/"' "$tmp/protokoll")" -eq 10
lauf --url "$host/leer/tav_d1.lgd"
pruefe "Antwort ohne Daten: Exit 2" test $rc -eq 2
pruefe "Antwort ohne Daten: Grund" enthaelt "$tmp/err" "keine Daten"

# Wrong use and a file that cannot be written.
lauf --url
pruefe "--url ohne Wert: Exit 2" test $rc -eq 2
lauf --ziel x
pruefe "unbekannte Option: Exit 2" test $rc -eq 2
lauf --url "$host/$(printf 'a%.0s' $(seq 1100))"
pruefe "zu lange Adresse: Exit 2" test $rc -eq 2
lauf --url "$host/download/tav_d1.lgd" --out "$tmp/fehlt/aus.lgd"
pruefe "nicht schreibbar: Exit 1" test $rc -eq 1
pruefe "nicht schreibbar: Meldung" enthaelt "$tmp/err" "Fehler beim Schreiben der Datei"

exit $fehler
