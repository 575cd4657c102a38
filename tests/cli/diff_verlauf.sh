#!/usr/bin/env bash
# rwk diff and rwk verlauf on the demo league and the same league one round
# earlier: what is listed, the exit codes, the course's page as SVG and ops.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
demo=$quelle/examples/demo-liga.json

# The league before round 4, a corrected result, another season.
python3 - "$demo" "$tmp" <<'PY'
import json, sys
demo, tmp = sys.argv[1], sys.argv[2]
def laden():
    return json.load(open(demo, encoding='utf-8'))
def speichern(d, name):
    json.dump(d, open(f'{tmp}/{name}.json', 'w', encoding='utf-8'), ensure_ascii=False)
d = laden()
for liste in d['mannschafts_erg_liste']:
    for m in liste:
        for k in ('ringe', 'pluspunkte', 'minuspunkte'):
            if len(m.get(k, [])) > 3: m[k][3] = 0
for e in d['schuetz_erg_liste']:
    for ringe in e.get('ringe', []):
        if len(ringe) > 3: ringe[3] = 0
speichern(d, 'alt')
d = laden()
d['schuetz_erg_liste'][0]['ringe'][0][1] = 380
speichern(d, 'korrigiert')
d = laden()
d['termine']['saison'][0] = '2027/28'
speichern(d, 'andere')
PY
for f in alt korrigiert andere; do "$rwk" pack "$tmp/$f.json" "$tmp/$f.lgd" || { echo "FEHLER: pack $f" >&2; exit 1; }; done
"$rwk" pack "$demo" "$tmp/neu.lgd" || exit 1

# One round later: exactly round 4's results, new, and the moves; exit 1.
"$rwk" diff "$tmp/alt.lgd" "$tmp/neu.lgd" --json >"$tmp/diff.json"
pruefe "diff eine Runde später: Exit 1" test $? -eq 1
pruefe "diff --json: genau die Ergebnisse von Kampf 4" python3 - "$tmp/diff.json" "$demo" <<'PY'
import json, sys
v = json.load(open(sys.argv[1])); demo = json.load(open(sys.argv[2], encoding='utf-8'))
assert v['gleiche_liga'] is True
assert [d['slot'] for d in v['disziplinen']] == [0, 2], v['disziplinen']
for d in v['disziplinen']:
    s = d['slot']
    assert d['neue_kaempfe'] == [4]
    teams = {m['mannschaft_nr'] for m in demo['mannschafts_erg_liste'][s] if m['ringe'][3] > 0}
    assert {m['mannschaft_nr'] for m in d['mannschaftsergebnisse']} == teams
    assert len(d['mannschaftsergebnisse']) == len(teams)
    assert all(m['kampf'] == 4 and m['alt'] is None and m['neu']['ringe'] > 0 for m in d['mannschaftsergebnisse'])
    schuetzen = {e['schuetzen_nr']: e['ringe'][s][3] for e in demo['schuetz_erg_liste'] if e['ringe'][s][3] > 0}
    assert {e['schuetzen_nr']: e['neu'] for e in d['einzelergebnisse']} == schuetzen
    assert all(e['kampf'] == 4 and e['alt'] is None for e in d['einzelergebnisse'])
    assert d['einzel_schnitt'] and all(e['platz_alt'] != e['platz_neu'] for e in d['einzel_schnitt'])
assert v['schuetzen_neu'] == [] and v['schuetzen_weg'] == []
PY
"$rwk" diff "$tmp/alt.lgd" "$tmp/neu.lgd" >"$tmp/diff.txt"
pruefe "diff Text: neue Kämpfe" grep -q "Neu: Wettkampf Nr. 4" "$tmp/diff.txt"

# Equal: the same file, and the file saved again (another version, same league).
"$rwk" convert "$tmp/neu.lgd" "$tmp/gespeichert.lgd" >/dev/null
for b in neu gespeichert; do
  "$rwk" diff "$tmp/neu.lgd" "$tmp/$b.lgd" >"$tmp/aus"
  pruefe "diff gleich ($b): Exit 0" test $? -eq 0
  pruefe "diff gleich ($b): Keine Änderungen" test "$(cat "$tmp/aus")" = "Keine Änderungen."
done

# A corrected result: old -> new.
"$rwk" diff "$tmp/neu.lgd" "$tmp/korrigiert.lgd" >"$tmp/aus"
pruefe "diff Korrektur: Exit 1" test $? -eq 1
pruefe "diff Korrektur: alt → neu" grep -q "Kampf Nr.  2  101001 Vogel, Sabine .* 385 → 380" "$tmp/aus"

# Another season is another league, not a list of changes.
"$rwk" diff "$tmp/neu.lgd" "$tmp/andere.lgd" >"$tmp/aus"
pruefe "diff andere Liga: Exit 1" test $? -eq 1
pruefe "diff andere Liga: so benannt" test "$(cat "$tmp/aus")" = \
  "Verschiedene Ligen: „Kreisliga Wiesental Saison 2026/27“ und „Kreisliga Wiesental Saison 2027/28 Saison 2026/27“."
"$rwk" diff "$tmp/neu.lgd" "$tmp/andere.lgd" --json >"$tmp/aus"
pruefe "diff andere Liga --json" python3 -c "import json,sys; v=json.load(open(sys.argv[1])); assert v['gleiche_liga'] is False and v['disziplinen'] == []" "$tmp/aus"

# Wrong use and refused files: exit 2, a message, nothing on stdout.
printf 'kein Ergebnis' >"$tmp/kaputt.lgd"
while read -r beschreibung argumente; do
  # shellcheck disable=SC2086
  "$rwk" diff $argumente >"$tmp/aus" 2>"$tmp/err"
  pruefe "diff $beschreibung: Exit 2" test $? -eq 2
  pruefe "diff $beschreibung: Meldung" test -s "$tmp/err"
  pruefe "diff $beschreibung: keine Ausgabe" test ! -s "$tmp/aus"
done <<FAELLE
eine-Datei $tmp/neu.lgd
fehlt $tmp/neu.lgd $tmp/gibtsnicht.lgd
kaputt $tmp/kaputt.lgd $tmp/neu.lgd
Option $tmp/neu.lgd $tmp/alt.lgd --xml
FAELLE

# The course: SVG through Qt's generator, ops in the print form.
"$rwk" verlauf "$tmp/neu.lgd" --schuetze 101001 --svg "$tmp/v.svg" 2>"$tmp/err"
rc=$?; pruefe "verlauf --svg: Exit 0 ($(cat "$tmp/err"))" test $rc -eq 0
pruefe "verlauf --svg: SVG mit Titel" python3 -c "
import sys, xml.etree.ElementTree as ET
r = ET.parse(sys.argv[1]).getroot()
assert r.tag.endswith('svg'), r.tag
assert 'Verlauf Vogel, Sabine' in ET.tostring(r, encoding='unicode')" "$tmp/v.svg"
"$rwk" verlauf "$tmp/neu.lgd" --mannschaft 1011 --disziplin 2 --ops --datum 01.02.2027 >"$tmp/aus"
pruefe "verlauf --ops: Exit 0" test $? -eq 0
pruefe "verlauf --ops: eine Seite" test "$(grep -c '^page' "$tmp/aus")" -eq 1
pruefe "verlauf --ops: Mannschaft und Klasse" grep -q $'^text\t.*\tKlasse A, Luftpistole$' "$tmp/aus"
pruefe "verlauf --ops: Datum im Fuß" grep -q "01/02/2027" "$tmp/aus"
# The rings of each round are those of the individual tab of that round.
"$rwk" verlauf "$tmp/neu.lgd" --schuetze 101002 --ops >"$tmp/ops"
for n in 1 2 3 4; do
  ringe=$("$rwk" show "$tmp/neu.lgd" einzel --kampf $n | awk -F'\t' '$3 == "101002" {print $7}')
  pruefe "verlauf Kampf $n: $ringe Ringe wie im Tab" grep -q $'^text\t[0-9]*\t[0-9]*\t10\t0\t'"$ringe"'$' "$tmp/ops"
done
while read -r beschreibung argumente; do
  # shellcheck disable=SC2086
  "$rwk" verlauf "$tmp/neu.lgd" $argumente >"$tmp/aus" 2>"$tmp/err"
  pruefe "verlauf $beschreibung: Exit 2" test $? -eq 2
  pruefe "verlauf $beschreibung: Meldung" test -s "$tmp/err"
done <<'FAELLE'
ohne-Nummer --ops
beide --schuetze 101001 --mannschaft 1011 --ops
ohne-Ausgabe --schuetze 101001
zwei-Ausgaben --schuetze 101001 --ops --svg x.svg
unbekannt --schuetze 999001 --ops
keine-Zahl --schuetze abc --ops
leere-Disziplin --schuetze 101001 --disziplin 1 --ops
FAELLE
exit $fehler
