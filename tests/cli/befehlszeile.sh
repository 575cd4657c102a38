#!/usr/bin/env bash
# The command line people know: help and version on stdout with 0, options
# as --opt=value and --opt value, -- and - for standard input and output,
# every error line starting with "rwk:" and saying why, failed writes to
# standard output, and printing without a display.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
demo=$quelle/examples/demo-liga.lgd

# Help and version: stdout, exit 0, nothing on stderr.
while read -r aufruf; do
  # shellcheck disable=SC2086
  "$rwk" $aufruf >"$tmp/aus" 2>"$tmp/err"
  code=$?
  pruefe "rwk $aufruf: Exit 0 (war $code)" test $code -eq 0
  pruefe "rwk $aufruf: stderr leer" test ! -s "$tmp/err"
  pruefe "rwk $aufruf: Aufruf-Zeile" grep -q "^Aufruf: rwk" "$tmp/aus"
done <<'FAELLE'
--help
-h
show --help
print -h
download --help
FAELLE
"$rwk" --help >"$tmp/aus"
for befehl in info dump pack convert show print download; do
  pruefe "--help nennt $befehl" grep -qE "^  $befehl +" "$tmp/aus"
done
"$rwk" --version >"$tmp/aus"; pruefe "--version: Exit 0" test $? -eq 0
pruefe "--version: Zeile" grep -qx "rwk [0-9.]*" "$tmp/aus"

# --opt=value is --opt value.
"$rwk" show "$demo" einzel --kampf 2 --jahrgangsklasse 0 >"$tmp/getrennt"
"$rwk" show "$demo" einzel --kampf=2 --jahrgangsklasse=0 >"$tmp/verbunden"
pruefe "--opt=wert wie --opt wert" cmp "$tmp/getrennt" "$tmp/verbunden"
"$rwk" show "$demo" einzel --kampf 3 >"$tmp/anders"
pruefe "--kampf wirkt" bash -c "! cmp -s '$tmp/getrennt' '$tmp/anders'"

# -- ends the options: a file whose name starts with a dash.
cp "$demo" "$tmp/-liga.lgd"
(cd "$tmp" && "$rwk" info -- -liga.lgd) >"$tmp/aus" 2>"$tmp/err"
rc=$?; pruefe "-- vor -liga.lgd: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "-- vor -liga.lgd: info" grep -q "^Bezeichnung: Kreisliga Wiesental" "$tmp/aus"

# - is standard input, redirected or piped, for every file command.
"$rwk" info "$demo" >"$tmp/info.soll"
"$rwk" info - <"$demo" >"$tmp/aus" 2>"$tmp/err"
rc=$?; pruefe "info - < Datei: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "info - < Datei" cmp "$tmp/info.soll" "$tmp/aus"
cat "$demo" | "$rwk" info - >"$tmp/aus"
pruefe "info - aus einer Pipe" cmp "$tmp/info.soll" "$tmp/aus"
"$rwk" show "$demo" tabellen >"$tmp/show.soll"
cat "$demo" | "$rwk" show - tabellen >"$tmp/aus"
pruefe "show - tabellen" cmp "$tmp/show.soll" "$tmp/aus"
"$rwk" dump "$demo" | "$rwk" pack - "$tmp/gepackt.lgd"
pruefe "dump | pack -" test -s "$tmp/gepackt.lgd"
"$rwk" info - </dev/null >"$tmp/aus" 2>"$tmp/err"
pruefe "info einer leeren Eingabe: Exit 1" test $? -eq 1
pruefe "info einer leeren Eingabe: Grund" grep -q "^rwk: Fehler beim Einlesen der Datei: Standardeingabe: " "$tmp/err"

# - is standard output where a file is written: the same bytes as a file.
"$rwk" convert "$demo" "$tmp/datei.lgd"
"$rwk" convert "$demo" - >"$tmp/strom.lgd"
pruefe "convert IN - = convert IN DATEI" cmp "$tmp/datei.lgd" "$tmp/strom.lgd"
"$rwk" print "$demo" tabellen --pdf - >"$tmp/aus.pdf" 2>"$tmp/err"
rc=$?; pruefe "print --pdf -: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "print --pdf -: ein PDF" test "$(head -c 5 "$tmp/aus.pdf")" = "%PDF-"
pruefe "print --pdf -: lesbar" bash -c "pdftotext '$tmp/aus.pdf' - | grep -q Mannschaftstabellen"
pruefe "print --pdf -: keine Zwischendatei bleibt" test -z "$(ls "$tmp" | grep '^rwk-')"

# Without a reachable display, printing to PDF still works and says nothing.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:99 "$rwk" print "$demo" einzel --pdf "$tmp/x.pdf" 2>"$tmp/err"
pruefe "DISPLAY=:99 print --pdf: Exit 0" test $? -eq 0
pruefe "DISPLAY=:99 print --pdf: stderr leer ($(cat "$tmp/err"))" test ! -s "$tmp/err"
pruefe "DISPLAY=:99 print --pdf: Datei" test -s "$tmp/x.pdf"

# A write to standard output that fails exits 1 and says why.
for aufruf in "info $demo" "dump $demo" "show $demo tabellen" "print $demo tabellen --ops" "convert $demo -" \
  "--help"; do
  # shellcheck disable=SC2086
  "$rwk" $aufruf >/dev/full 2>"$tmp/err"
  code=$?
  pruefe "rwk $aufruf >/dev/full: Exit 1 (war $code)" test $code -eq 1
  pruefe "rwk $aufruf >/dev/full: Meldung" grep -q "^rwk: .*Ausgabe" "$tmp/err"
done

# Wrong use: exit 2 and one line that starts with "rwk:" and says why.
touch "$tmp/leer.lgd"
while IFS='|' read -r erwartet grund aufruf; do
  [ -z "$erwartet" ] && continue
  # shellcheck disable=SC2086
  "$rwk" $aufruf >"$tmp/aus" 2>"$tmp/err"
  code=$?
  pruefe "rwk $aufruf: Exit $erwartet (war $code)" test $code -eq "$erwartet"
  pruefe "rwk $aufruf: eine Zeile" test "$(wc -l <"$tmp/err")" -eq 1
  pruefe "rwk $aufruf: '$grund' ($(cat "$tmp/err"))" grep -q "^rwk: $grund" "$tmp/err"
  pruefe "rwk $aufruf: keine Ausgabe" test ! -s "$tmp/aus"
done <<FAELLE
2|Befehl fehlt|
2|Unbekannter Befehl: gibtsnicht|gibtsnicht
2|Unbekannte Option: --gibtsnicht|--gibtsnicht
2|Argument fehlt: DATEI|info
2|Überzähliges Argument: zwei|info $demo zwei
2|Unbekannte Option: --unbekannt|show $demo tabellen --unbekannt
2|Wert fehlt: --kampf|show $demo ergebnisse --kampf
2|Option doppelt angegeben: --kampf|show $demo ergebnisse --kampf 2 --kampf=3
2|Die Option --schnitt nimmt keinen Wert|show $demo ergebnisse --schnitt=1
2|Unbekannte Ansicht: gibtsnicht|show $demo gibtsnicht
2|Wert außerhalb der Liste: --kampf 11|show $demo ergebnisse --kampf=11
1|Fehler beim Einlesen der Datei: $tmp/fehlt.lgd: Datei nicht gefunden|info $tmp/fehlt.lgd
1|Fehler beim Einlesen der Datei: $tmp/leer.lgd: |show $tmp/leer.lgd tabellen
1|Fehler beim Schreiben der Datei: $tmp/fehlt/x.lgd: Ordner nicht gefunden$|convert $demo $tmp/fehlt/x.lgd
1|Fehler beim Schreiben der Datei: $tmp: ist ein Verzeichnis$|convert $demo $tmp
1|Fehler beim Schreiben der Datei: /dev/null: keine gewöhnliche Datei$|convert $demo /dev/null
1|Fehler beim Schreiben der Datei: $tmp/fehlt/x.pdf: Ordner nicht gefunden$|print $demo tabellen --pdf $tmp/fehlt/x.pdf
1|Fehler beim Schreiben der Datei: $tmp/fehlt/x.lgd: Ordner nicht gefunden$|pack $quelle/examples/demo-liga.json $tmp/fehlt/x.lgd
FAELLE

# A file size limit: the write fails with the system's reason, and the
# program is not killed by the signal the limit sends.
(ulimit -f 1 && exec "$rwk" convert "$demo" "$tmp/gross.lgd") 2>"$tmp/err"
code=$?
pruefe "convert über dem Dateigrößen-Limit: Exit 1 (war $code)" test $code -eq 1
pruefe "convert über dem Dateigrößen-Limit: Grund ($(cat "$tmp/err"))" \
  grep -qx "rwk: Fehler beim Schreiben der Datei: $tmp/gross.lgd: Datei zu groß" "$tmp/err"
pruefe "convert über dem Dateigrößen-Limit: keine Datei" test ! -e "$tmp/gross.lgd"

exit $fehler
