#!/usr/bin/env bash
# rwk print: golden --ops outputs of whole pages, the PDF of every view read
# back, the range options, and the exit codes of wrong use.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
fix=$quelle/tests/fixtures/druck
gold=$fix/print
"$rwk" pack "$fix/liga.json" "$tmp/liga.lgd" || { echo "FEHLER: pack" >&2; exit 1; }

# Golden outputs: a whole page each.
while read -r golden optionen; do
  [ -z "$golden" ] && continue
  # shellcheck disable=SC2086
  "$rwk" print "$tmp/liga.lgd" $optionen --ops --datum 07.03.2004 >"$tmp/aus" 2>"$tmp/err"
  rc=$?; pruefe "print $optionen: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
  pruefe "print $optionen = $golden" diff -u "$gold/$golden" "$tmp/aus"
done <<'FAELLE'
tabellen.ops tabellen
ergebnisse_schnitt.ops ergebnisse --schnitt
ergebnisse_kampf3.ops ergebnisse --kampf 3
aufstellungen_kampf3.ops aufstellungen --kampf 3 --klasse 1
einzel_schnitt.ops einzel --schnitt --jahrgangsklasse 0 --mindest 1
einzel_kampf3_jugend.ops einzel --kampf 3 --jahrgangsklasse 2 --von 2 --bis 9999
vereine_wechsel.ops vereine --verein 12 --filter 5
FAELLE

# --seite: u and v follow the page (4700 x 6500: u 47, v 100, title at 150).
"$rwk" print "$tmp/liga.lgd" tabellen --ops --seite 4700x6500 >"$tmp/aus"
pruefe "--seite: Titel bei 8u, 1.5v" grep -qP '^text\t376\t150\t13\t0\tRundenwettkampf-Ergebnisse' "$tmp/aus"
# Without --datum the footer carries today's date.
"$rwk" print "$tmp/liga.lgd" tabellen --ops >"$tmp/aus"
pruefe "heutiges Datum" grep -qP "^text\t4272\t6317\t10\t0\t$(date +%d/%m/%Y)\$" "$tmp/aus"

# The range fields as the dialog corrects them: 0 becomes 1, an end before
# the start is raised to it; a range past the total prints nothing at all.
"$rwk" print "$tmp/liga.lgd" einzel --kampf 1 --von 0 --bis 1 --ops >"$tmp/aus"
pruefe "--von 0: Rang 1" test "$(grep -cP '^text\t768\t\d+\t10\t0\t +\d+$' "$tmp/aus")" -eq 1
"$rwk" print "$tmp/liga.lgd" einzel --kampf 1 --von 3 --bis 1 --ops >"$tmp/aus"
pruefe "--bis unter --von: nur Rang 3" grep -qP '^text\t768\t675\t10\t0\t     3$' "$tmp/aus"
"$rwk" print "$tmp/liga.lgd" einzel --kampf 10 --ops >"$tmp/aus" 2>"$tmp/err"
pruefe "leere Rangliste: Exit 0" test $? -eq 0
pruefe "leere Rangliste: keine Zeile" test ! -s "$tmp/aus"
"$rwk" print "$tmp/liga.lgd" einzel --kampf 10 --pdf "$tmp/leer.pdf" 2>"$tmp/err"
pruefe "leere Rangliste als PDF: Exit 0" test $? -eq 0
pruefe "leere Rangliste als PDF: keine Datei" test ! -e "$tmp/leer.pdf"

# Every view as PDF, read back.
while read -r ansicht erwartet; do
  [ -z "$ansicht" ] && continue
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY "$rwk" print "$tmp/liga.lgd" $ansicht --pdf "$tmp/aus.pdf" --datum 05.06.2003 \
    2>"$tmp/err"
  rc=$?; pruefe "pdf $ansicht: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
  pdftotext "$tmp/aus.pdf" "$tmp/aus.txt"
  pruefe "pdf $ansicht: $erwartet" grep -qF "$erwartet" "$tmp/aus.txt"
  pruefe "pdf $ansicht: Datum" grep -qF "05/06/2003" "$tmp/aus.txt"
  rm -f "$tmp/aus.pdf"
done <<'FAELLE'
tabellen Mannschaftstabellen Luftgewehr
ergebnisse Mannschaftsergebnisse Luftgewehr vom Wettkampf Nr. 3 am 29.10.2026
aufstellungen Mannschaftsaufstellungen vom Wettkampf Nr. 3 am 29.10.2026
einzel Einzelergebnisse Luftgewehr vom Wettkampf Nr. 3 am 29.10.2026
vereine Alle Ring-Ergebnisse
FAELLE
"$rwk" print "$tmp/liga.lgd" tabellen --pdf "$tmp/fehlt/aus.pdf" 2>"$tmp/err"
pruefe "pdf in fehlendem Ordner: Exit 1" test $? -eq 1
pruefe "pdf in fehlendem Ordner: Meldung" grep -qF "Fehler beim Schreiben der Datei" "$tmp/err"

# Wrong use: exit 2, a message and no output; an unreadable file: exit 1.
while read -r erwartet rest; do
  [ -z "$erwartet" ] && continue
  # shellcheck disable=SC2086
  "$rwk" print $rest >"$tmp/aus" 2>"$tmp/err"
  code=$?
  pruefe "print $rest: Exit $erwartet (war $code)" test $code -eq "$erwartet"
  pruefe "print $rest: Meldung" test -s "$tmp/err"
  pruefe "print $rest: keine Ausgabe" test ! -s "$tmp/aus"
done <<FAELLE
2 $tmp/liga.lgd tabellen
2 $tmp/liga.lgd tabellen --ops --pdf $tmp/x.pdf
2 $tmp/liga.lgd tabellen --ops --von 1
2 $tmp/liga.lgd einzel --ops --von x
2 $tmp/liga.lgd einzel --ops --von 1 --bis 2a
2 $tmp/liga.lgd einzel --ops --von
2 $tmp/liga.lgd tabellen --ops --datum 31.02.2026
2 $tmp/liga.lgd tabellen --ops --seite 4800
2 $tmp/liga.lgd tabellen --ops --seite 0x6600
2 $tmp/liga.lgd tabellen --pdf $tmp/x.pdf --seite 4800x6600
2 $tmp/liga.lgd tabellen --ops --filter 1
2 $tmp/liga.lgd druck --ops
1 $tmp/fehlt.lgd tabellen --ops
FAELLE
pruefe "keine PDF bei falschem Aufruf" test ! -e "$tmp/x.pdf"
exit $fehler
