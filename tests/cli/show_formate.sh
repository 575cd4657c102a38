#!/usr/bin/env bash
# rwk show --format csv|json|html: for every view of the demo league and of a
# league full of characters that need quoting or escaping, each form carries
# the TSV rows of `rwk show` cell for cell (trimmed).
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
# Debian's Python, which python3-openpyxl extends.
py=/usr/bin/python3
formate=$quelle/tests/cli/gemeinsam/formate.py
"$rwk" pack "$quelle/tests/fixtures/export/sonderzeichen.json" "$tmp/zeichen.lgd" || exit 1

ansichten() {  # every view and selection a user can pick in a league
  local d
  for d in "$@"; do
    echo "tabellen --disziplin $d"
    echo "ergebnisse --disziplin $d --schnitt"
    echo "einzel --disziplin $d --schnitt"
    echo "einzel --disziplin $d --schnitt --mindest 3 --jahrgangsklasse 1"
    for k in 1 2 3 4 5; do
      echo "ergebnisse --disziplin $d --kampf $k"
      echo "einzel --disziplin $d --kampf $k"
      echo "aufstellungen --disziplin $d --kampf $k --klasse 1"
    done
  done
}

# Each view's four forms are kept and compared in one run of the checker.
n=0
pruefe_ansicht() {  # file, then the view's options
  local datei=$1
  shift
  n=$((n + 1))
  "$rwk" show "$datei" "$@" >"$tmp/$n.tsv" || { pruefe "show $* (tsv)" false; return; }
  for f in csv json html; do
    "$rwk" show "$datei" "$@" --format $f >"$tmp/$n.$f"
    pruefe "show $* --format $f: Exit 0" test $? -eq 0
  done
  echo "$tmp/$n.tsv $tmp/$n.csv $tmp/$n.json $tmp/$n.html" >>"$tmp/liste"
}

demo=$quelle/examples/demo-liga.lgd
anzahl=0
while read -r optionen; do
  # shellcheck disable=SC2086
  pruefe_ansicht "$demo" $optionen
  anzahl=$((anzahl + 1))
done < <(ansichten 0 2; echo "aufstellungen --kampf 3 --klasse 2"
  for v in 101 102 103 104 105 106; do for f in 0 1 2 3 4 5; do echo "vereine --verein $v --filter $f"; done; done)
pruefe "alle Ansichten der Demo-Liga geprüft ($anzahl)" test $anzahl -eq 75

while read -r optionen; do
  # shellcheck disable=SC2086
  pruefe_ansicht "$tmp/zeichen.lgd" $optionen
done < <(ansichten 0; for f in 0 1 2 3 4 5; do echo "vereine --verein 7 --filter $f"; done)
pruefe "CSV, JSON und HTML tragen die Zeilen der TSV" "$py" "$formate" vergleichen "$tmp/liste"

# The escapes are really there: quoting in CSV, entities in HTML.
"$rwk" show "$tmp/zeichen.lgd" einzel --kampf 1 --format csv >"$tmp/z.csv"
pruefe "CSV: ; und \" gequotet" grep -q '"Müller; ""Ede"""' "$tmp/z.csv"
"$rwk" show "$tmp/zeichen.lgd" einzel --schnitt --format csv >"$tmp/z2.csv"
pruefe "CSV: Dezimalkomma" grep -q ';150,00;1' "$tmp/z2.csv"
"$rwk" show "$tmp/zeichen.lgd" einzel --kampf 1 --format html >"$tmp/z.html"
pruefe "HTML: Namen maskiert" grep -q 'O&#39;Brien, &lt;Tom&gt;' "$tmp/z.html"
pruefe "HTML: kein rohes <Tom>" test "$(grep -c '<Tom>' "$tmp/z.html")" -eq 0
"$rwk" show "$demo" ergebnisse --schnitt --format csv >"$tmp/s.csv"
pruefe "CSV: Schnitt mit Komma" grep -q ';[0-9]*,[0-9][0-9];' "$tmp/s.csv"

# An unknown form is wrong use, and nothing is printed.
"$rwk" show "$demo" tabellen --format xml >"$tmp/aus" 2>"$tmp/err"
pruefe "--format xml: Exit 2" test $? -eq 2
pruefe "--format xml: Meldung" grep -q "Unbekanntes Format" "$tmp/err"
pruefe "--format xml: keine Ausgabe" test ! -s "$tmp/aus"

exit $fehler
