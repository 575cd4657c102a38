#!/usr/bin/env bash
# rwk show: golden outputs of whole views, options acting like the user,
# escaping, and the exit codes of wrong use and unreadable files.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
fix=$quelle/tests/fixtures/views
gold=$fix/show
packen() { "$rwk" pack "$fix/$1.json" "$tmp/$1.lgd" || { echo "FEHLER: pack $1" >&2; exit 1; }; }
for f in liga einzel aufstellungen vereine zeichen ausserhalb; do packen $f; done

# Golden outputs: file, then view and options.
while read -r golden datei optionen; do
  [ -z "$golden" ] && continue
  # shellcheck disable=SC2086
  "$rwk" show "$tmp/$datei.lgd" $optionen >"$tmp/aus" 2>"$tmp/err"
  rc=$?; pruefe "show $datei $optionen: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
  pruefe "show $datei $optionen = $golden" diff -u "$gold/$golden" "$tmp/aus"
done <<'FAELLE'
liga_tabellen.txt liga tabellen
liga_ergebnisse_kampf4.txt liga ergebnisse
liga_ergebnisse_schnitt.txt liga ergebnisse --schnitt
liga_tabellen_disziplin2.txt liga tabellen --disziplin 2
aufstellungen_kampf2.txt aufstellungen aufstellungen --kampf 2 --klasse 1
vereine_wechsel.txt vereine vereine --verein 12 --filter 5
vereine_hundert.txt vereine vereine --verein 112
zeichen_tabellen.txt zeichen tabellen
FAELLE

# Every row has as many cells as the list has columns.
"$rwk" show "$tmp/aufstellungen.lgd" aufstellungen >"$tmp/aus"
pruefe "gleich viele Zellen je Zeile" test "$(awk -F'\t' '{print NF}' "$tmp/aus" | sort -u)" = "8"

# Remembered selections and indexes outside their lists (discipline 5, round
# 20, an age class beyond the names) reach the views: empty lists, no crash.
for ansicht in tabellen ergebnisse aufstellungen einzel vereine; do
  "$rwk" show "$tmp/ausserhalb.lgd" $ansicht >"$tmp/aus" 2>"$tmp/err"
  pruefe "ausserhalb $ansicht: Exit 0" test $? -eq 0
  pruefe "ausserhalb $ansicht: nur die Kopfzeile" test "$(wc -l <"$tmp/aus")" -eq 1
done
"$rwk" show "$tmp/ausserhalb.lgd" einzel --disziplin 0 --kampf 1 >"$tmp/aus"
pruefe "ausserhalb einzel: Altersklasse 90 leer" \
  test "$(tail -n 1 "$tmp/aus")" = "$(printf '0\t1\t1001\tAdam, Jörg\tSV Adler\t\t  350\t')"

# Wrong use: exit 2 and a message; unreadable file: exit 1.
while read -r erwartet datei rest; do
  [ -z "$erwartet" ] && continue
  # shellcheck disable=SC2086
  "$rwk" show $datei $rest >"$tmp/aus" 2>"$tmp/err"
  code=$?
  pruefe "show $datei $rest: Exit $erwartet (war $code)" test $code -eq "$erwartet"
  pruefe "show $datei $rest: Meldung" test -s "$tmp/err"
  pruefe "show $datei $rest: keine Ausgabe" test ! -s "$tmp/aus"
done <<FAELLE
2 $tmp/liga.lgd
2 $tmp/liga.lgd gibtsnicht
2 $tmp/liga.lgd tabellen --kampf 2
2 $tmp/liga.lgd tabellen --unbekannt
2 $tmp/liga.lgd tabellen --disziplin 1
2 $tmp/liga.lgd tabellen --disziplin 3
2 $tmp/liga.lgd ergebnisse --kampf 11
2 $tmp/liga.lgd ergebnisse --kampf 0
2 $tmp/liga.lgd ergebnisse --kampf zwei
2 $tmp/liga.lgd ergebnisse --kampf
2 $tmp/liga.lgd ergebnisse --kampf 2 --schnitt
2 $tmp/liga.lgd ergebnisse --kampf 2 --kampf 3
2 $tmp/liga.lgd ergebnisse --klasse 1
2 $tmp/liga.lgd aufstellungen --klasse 4
2 $tmp/liga.lgd aufstellungen --klasse 0
2 $tmp/liga.lgd aufstellungen --schnitt
2 $tmp/einzel.lgd einzel --jahrgangsklasse 3
2 $tmp/einzel.lgd einzel --mindest 11
2 $tmp/einzel.lgd einzel --verein 12
2 $tmp/vereine.lgd vereine --verein 99
2 $tmp/vereine.lgd vereine --filter 6
2 $tmp/vereine.lgd vereine --filter -1
1 $tmp/fehlt.lgd tabellen
1 $fix/liga.json tabellen
FAELLE

exit $fehler
