#!/usr/bin/env bash
# The demo league of examples/: the packed file in the tree is exactly what
# `rwk pack` makes of its JSON, and `rwk show` prints every view of it as the
# golden outputs record.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
gold=$quelle/tests/fixtures/views/show/demo

"$rwk" pack "$quelle/examples/demo-liga.json" "$tmp/demo.lgd"
pruefe "pack der Demo-Liga" test $? -eq 0
pruefe "examples/demo-liga.lgd ist aktuell" cmp -s "$tmp/demo.lgd" "$quelle/examples/demo-liga.lgd"

gesehen=""
while read -r name optionen; do
  [ -z "$name" ] && continue
  # shellcheck disable=SC2086
  "$rwk" show "$quelle/examples/demo-liga.lgd" $optionen >"$tmp/aus" 2>"$tmp/err"
  rc=$?; pruefe "show $optionen: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
  pruefe "show $optionen = $name.txt" diff -u "$gold/$name.txt" "$tmp/aus"
  pruefe "show $optionen: Zeilen" test "$(wc -l <"$tmp/aus")" -gt 1
  gesehen="$gesehen ${optionen%% *}"
done <<'FAELLE'
tabellen tabellen
tabellen_lp tabellen --disziplin 2
ergebnisse_kampf4 ergebnisse
ergebnisse_kampf6 ergebnisse --kampf 6
ergebnisse_schnitt ergebnisse --schnitt
aufstellungen_a_kampf4 aufstellungen
aufstellungen_b_kampf3 aufstellungen --klasse 2 --kampf 3
aufstellungen_lp_kampf4 aufstellungen --disziplin 2 --kampf 4
einzel_kampf4 einzel
einzel_schnitt einzel --schnitt
einzel_schnitt_damen_mindest4 einzel --schnitt --jahrgangsklasse 2 --mindest 4
einzel_lp_schnitt einzel --disziplin 2 --schnitt
vereine_101 vereine
vereine_101_reserve vereine --verein 101 --filter 2
vereine_102_nummern vereine --verein 102 --filter 3
vereine_102_wechsel vereine --verein 102 --filter 5
vereine_102_klassen vereine --verein 102 --filter 4
vereine_104_lp vereine --verein 104 --disziplin 2 --filter 1
FAELLE
for ansicht in tabellen ergebnisse aufstellungen einzel vereine; do
  pruefe "Ansicht $ansicht geprüft" grep -qw "$ansicht" <<<"$gesehen"
done

# The discipline slot without a name has no menu item.
"$rwk" show "$quelle/examples/demo-liga.lgd" tabellen --disziplin 1 >/dev/null 2>&1
pruefe "Disziplin ohne Namen: Exit 2" test $? -eq 2

exit $fehler
