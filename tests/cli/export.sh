#!/usr/bin/env bash
# rwk export: the demo league's site with CSV, XLSX and JSON. Every page's
# tables are the TSV rows of `rwk show` for the same selections, as a web
# page shows them (separators and empty columns left out, places, decimal
# commas; the individuals with every round, a club's filters in one table); the workbook
# equals the CSV files, the JSON file holds their numbers; tidy finds no error; Chromium loads
# every page at 375 and 1280 pixels without a missing resource or sideways
# scrolling. Then the safe write: what an existing folder holds decides.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
# Debian's Python, which python3-openpyxl extends.
py=/usr/bin/python3
formate=$quelle/tests/cli/gemeinsam/formate.py
demo=$quelle/examples/demo-liga.lgd
site=$tmp/site

"$rwk" export "$demo" "$site" --csv --xlsx --json >"$tmp/aus" 2>"$tmp/err"
rc=$?; pruefe "export: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "export: keine Meldung" test ! -s "$tmp/err"

for d in luftgewehr luftpistole; do
  for s in ergebnisse_tabelle ergebnisse_begegnungen ergebnisse_mannschaften_schnitt \
    ergebnisse_einzelergebnisse_kampf ergebnisse_einzelergebnisse_schnitt aufstellungen \
    vereine/101 vereine/102 vereine/103 vereine/104 vereine/105 vereine/106; do
    pruefe "$d/$s.html vorhanden" test -s "$site/$d/$s.html"
  done
  pruefe "$d: keine Kopie der Ergebnisdatei im Ordner" test ! -e "$site/$d/tav_d1.lgd"
done
pruefe "tav_d1.lgd ist die Ergebnisdatei, einmal" cmp -s "$demo" "$site/tav_d1.lgd"
for f in index.html stil.css liga.xlsx liga.json .rwk-export; do pruefe "$f vorhanden" test -s "$site/$f"; done
pruefe "kein Ordner für die Disziplin ohne Namen" test "$(find "$site" -mindepth 1 -maxdepth 1 -type d | wc -l)" -eq 2
pruefe "keine Reste neben dem Ordner" test "$(find "$tmp" -maxdepth 1 -name '.site.*' | wc -l)" -eq 0

# Each page's tables against `rwk show` with the same selections, in order.
tsv() {  # the view's options; prints the TSV file's name (called in subshells: a fresh name each)
  local datei
  datei=$(mktemp -p "$tmp" show-XXXXXX.tsv)
  "$rwk" show "$demo" "$@" >"$datei"
  echo "$datei"
}
declare -A slot=([luftgewehr]=0 [luftpistole]=2) klassen=([luftgewehr]="1 2" [luftpistole]="1")
# Line-ups: the rounds shot newest first, then the rounds paired but not yet shot.
aufstellungsrunden="4 3 2 1 5 6"
for d in luftgewehr luftpistole; do
  o="--disziplin ${slot[$d]}"
  # shellcheck disable=SC2086
  {
    echo "$site/$d/ergebnisse_tabelle.html $(tsv tabellen $o)"
    echo "$site/$d/ergebnisse_begegnungen.html $(for k in 4 3 2 1; do tsv ergebnisse $o --kampf $k; done | tr '\n' ' ')"
    echo "$site/$d/ergebnisse_mannschaften_schnitt.html $(tsv ergebnisse $o --schnitt)"
    echo "$site/$d/ergebnisse_einzelergebnisse_kampf.html $(tsv einzel $o --kampf 4)"
    echo "$site/$d/aufstellungen.html $(for k in $aufstellungsrunden; do for c in ${klassen[$d]}; do
      tsv aufstellungen $o --kampf $k --klasse $c; done; done | tr '\n' ' ')"
  } >>"$tmp/seiten"
done
pruefe "Seiten tragen die Zeilen von rwk show" "$py" "$formate" seiten "$tmp/seiten"
"$rwk" dump "$demo" >"$tmp/dump.json"
for d in luftgewehr luftpistole; do
  o="--disziplin ${slot[$d]}"
  # shellcheck disable=SC2086
  pruefe "$d: Einzel nach Schnitt mit jedem Kampf" "$py" "$formate" einzelseite \
    "$site/$d/ergebnisse_einzelergebnisse_schnitt.html" "$(tsv einzel $o --schnitt --jahrgangsklasse 0 --mindest 1)" \
    "$tmp/dump.json" "${slot[$d]}" 4
  for v in 101 102 103 104 105 106; do
    # shellcheck disable=SC2086
    pruefe "$d: Verein $v in einer Tabelle" "$py" "$formate" vereinsseite "$site/$d/vereine/$v.html" \
      "$(tsv vereine $o --verein $v --filter 0)" "$(tsv vereine $o --verein $v --filter 2)" \
      "$(tsv vereine $o --verein $v --filter 3)"
  done
done
pruefe "gewertet ab 1 Ergebnissen" grep -q "<p>gewertet ab 1 Ergebnissen</p>" \
  "$site/luftgewehr/ergebnisse_einzelergebnisse_schnitt.html"

# The workbook carries the cells of the CSV files; the JSON file their numbers
# as data; both those of the league's records (ligadaten.py).
pruefe "XLSX gleich den CSV-Dateien" "$py" "$formate" daten "$site/liga.xlsx" "$site" luftgewehr luftpistole
pruefe "JSON nach Schema, CSV-Dateien mit den Zahlen der Liga" "$py" "$quelle/tests/cli/gemeinsam/ligadaten.py" \
  "$site/liga.json" "$quelle/docs/liga.schema.json" "$site" "$tmp/dump.json"
# The start page links each discipline's CSV files (the link check below finds them).
for d in luftgewehr luftpistole; do
  for f in tabellen begegnungen schuetzen aufstellungen; do
    pruefe "Startseite verweist auf $d/csv/$f.csv" grep -q "href=\"$d/csv/$f.csv\"" "$site/index.html"
  done
done
pruefe "Blätter der Daten" "$py" -c 'import openpyxl, sys
namen = openpyxl.load_workbook(sys.argv[1], read_only=True).sheetnames
sys.exit(0 if namen == sys.argv[2:] else 1)' "$site/liga.xlsx" \
  "Luftgewehr Tabellen" "Luftgewehr Begegnungen" "Luftgewehr Schützen" "Luftgewehr Aufstellungen" \
  "Luftpistole Tabellen" "Luftpistole Begegnungen" "Luftpistole Schützen" "Luftpistole Aufstellungen"
# The course of every team: a chart on its club's page, which team names
# link to; its places after each round those of the printout of `rwk verlauf`.
for d in luftgewehr luftpistole; do
  anzahl=0
  while IFS= read -r nr; do
    anzahl=$((anzahl + 1))
    verein="vereine/$((nr / 10)).html"
    pruefe "$d: Mannschaft $nr verlinkt" grep -q "<a href=\"$verein#m$nr\">" "$site/$d/ergebnisse_tabelle.html"
    "$rwk" verlauf "$demo" --disziplin "${slot[$d]}" --mannschaft "$nr" --ops >"$tmp/verlauf.ops"
    pruefe "$d: Verlauf $nr auf der Vereinsseite wie gedruckt" "$py" "$formate" verlauf "$tmp/verlauf.ops" \
      "$site/$d/$verein" "m$nr"
  done < <("$py" -c 'import json, sys
d = json.load(open(sys.argv[1], encoding="utf-8"))
print("\n".join(sorted({str(m["mannschaft_nr"]) for m in d["mannschafts_erg_liste"][int(sys.argv[2])]
                         if m["mannschaft_nr"] > 10}, key=int)))' "$tmp/dump.json" "${slot[$d]}")
  pruefe "$d: Verläufe aller Mannschaften" test "$anzahl" -gt 3 -a \
    "$(cat "$site/$d"/vereine/*.html | grep -c '<svg class="verlauf"')" -eq "$anzahl"
  pruefe "$d: keine Verlaufsseiten mehr" test ! -e "$site/$d/verlauf"
done

# tidy: no error on any page (exit 2; 1 stands for warnings such as an empty <tbody>).
while IFS= read -r seite; do
  tidy -errors -q "$seite" >/dev/null 2>"$tmp/tidy"
  rc=$?; pruefe "tidy ${seite#"$site"/}: $(cat "$tmp/tidy")" test $rc -lt 2 -a "$(grep -c Error: "$tmp/tidy")" -eq 0
done < <(find "$site" -name '*.html' | sort)

# Chromium: the names of teams and shooters on their pages.
{
  for d in luftgewehr luftpistole; do
    "$rwk" show "$demo" tabellen --disziplin "${slot[$d]}" | awk -F'\t' -v s="$d/ergebnisse_tabelle.html" \
      'NR > 1 && $3 != "" { sub(/ +$/, "", $3); print s "\t" $3 }'
    "$rwk" show "$demo" einzel --disziplin "${slot[$d]}" --schnitt | awk -F'\t' \
      -v s="$d/ergebnisse_einzelergebnisse_schnitt.html" 'NR > 1 { print s "\t" $4 }'
  done
  printf 'index.html\tLuftgewehr\nindex.html\tLuftpistole\nindex.html\tKreisliga Wiesental\n'
  printf 'luftgewehr/vereine/101.html\tSV Tell Altenbach I\n'
} >"$tmp/erwartet"
pruefe "Namen erwartet" test "$(wc -l <"$tmp/erwartet")" -gt 30
pruefe "Chromium: jede Seite bei 375 und 1280 px" "$py" "$quelle/tests/cli/gemeinsam/browser_pruefen.py" \
  "$site" "$tmp/erwartet" 375 1280

# A generated league (999 clubs, 200 shooters, four rounds shot): every link
# and #id of its 3,000 pages; its discipline pages and a few clubs in Chromium.
"$bin/rwk_bench" --liga-schreiben "$tmp/generiert.lgd" 200 4 || pruefe "Liga erzeugt" false
"$rwk" export "$tmp/generiert.lgd" "$tmp/generiert" >"$tmp/aus" 2>&1
rc=$?; pruefe "generierte Liga: Export ($(cat "$tmp/aus"))" test $rc -eq 0
for seite in "$tmp"/generiert/luftgewehr/*.html "$tmp"/generiert/luftgewehr/vereine/10[0-3].html; do
  tidy -errors -q "$seite" >/dev/null 2>"$tmp/tidy"
  rc=$?; pruefe "tidy generiert ${seite#"$tmp"/}: $(cat "$tmp/tidy")" test $rc -lt 2
done
: >"$tmp/nichts"
pruefe "Chromium: generierte Liga bei 375 und 1280 px" "$py" "$quelle/tests/cli/gemeinsam/browser_pruefen.py" \
  "$tmp/generiert" "$tmp/nichts" --muster '^(index|[a-z-]+/[a-z_0-9]+|[a-z-]+/vereine/10[0-3])\.html$' 375 1280

# A previous export is replaced as a whole.
touch "$site/alt.txt"
"$rwk" export "$demo" "$site" >"$tmp/aus" 2>&1
pruefe "erneuter Export: Exit 0" test $? -eq 0
pruefe "erneuter Export: alte Dateien weg" test ! -e "$site/alt.txt" -a ! -e "$site/liga.xlsx"
pruefe "erneuter Export: Seiten da" test -s "$site/luftgewehr/ergebnisse_tabelle.html"
pruefe "erneuter Export: keine Reste" test "$(find "$tmp" -maxdepth 1 -name '.site.*' | wc -l)" -eq 0

# A folder of other files, or a file, is never replaced: exit 2, untouched.
mkdir "$tmp/fremd" && echo wichtig >"$tmp/fremd/brief.txt"
echo wichtig >"$tmp/datei.txt"
for ziel in "$tmp/fremd" "$tmp/datei.txt"; do
  "$rwk" export "$demo" "$ziel" >"$tmp/aus" 2>"$tmp/err"
  pruefe "fremdes Ziel ${ziel##*/}: Exit 2" test $? -eq 2
  pruefe "fremdes Ziel ${ziel##*/}: Meldung" grep -q "keinen früheren Export" "$tmp/err"
done
pruefe "fremder Ordner unberührt" test "$(ls "$tmp/fremd")" = "brief.txt" -a "$(cat "$tmp/fremd/brief.txt")" = wichtig
pruefe "Datei unberührt" test "$(cat "$tmp/datei.txt")" = wichtig

# A file that cannot be read, or a folder that cannot be made: exit 1, nothing written.
while read -r erwartet argumente; do
  # shellcheck disable=SC2086
  "$rwk" export $argumente >"$tmp/aus" 2>"$tmp/err"
  code=$?
  pruefe "export $argumente: Exit $erwartet (war $code)" test $code -eq "$erwartet"
  pruefe "export $argumente: Meldung" test -s "$tmp/err"
done <<FAELLE
1 $tmp/fehlt.lgd $tmp/neu1
1 $tmp/datei.txt $tmp/neu2
1 $demo $tmp/gibtsnicht/unter/neu3
2 $demo
2 $demo $tmp/neu4 --pdf
FAELLE
pruefe "nichts angelegt" test ! -e "$tmp/neu1" -a ! -e "$tmp/neu2" -a ! -e "$tmp/gibtsnicht" -a ! -e "$tmp/neu4"

exit $fehler
