#!/usr/bin/env bash
# liga.json of `rwk export --json` for a generated league and for one of
# hostile names: valid under docs/liga.schema.json, its numbers those of the
# CSV files and pages of the same export (tests/cli/gemeinsam/ligadaten.py),
# the same without the CSV files, and quotes, backslashes, control characters
# and "</script>" come back as the very texts of the league.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"
py=/usr/bin/python3
pruefer=$quelle/tests/cli/gemeinsam/ligadaten.py
schema=$quelle/docs/liga.schema.json

# 4,000 shooters: four to each of the 999 clubs, enough for a team each.
"$bin/rwk_bench" --liga-schreiben "$tmp/generiert.lgd" 4000 4 || pruefe "Liga erzeugt" false
"$py" - "$quelle/tests/fixtures/export/sonderzeichen.json" "$tmp/feindlich.json" <<'PY' || pruefe "feindliche Liga" false
import json, sys
liga = json.load(open(sys.argv[1], encoding="utf-8"))
liga["kopfdaten"]["bezeichnung"] = 'A"\\</script>\x01'
liga["kopfdaten"]["disziplin_name"][0] = 'Luft"ge\\wehr'
liga["vereins_liste"][0]["vereins_name"] = '"Tell"\\ </script>\x1f\tX'
liga["msch_klassen_liste"][0][0]["klassen_name"] = '<"\\\x02>'
liga["schuetzen_liste"][0]["name"] = 'O\'Brien\n"\\</script>'
# Texts a spreadsheet would run as formulas; the CSV files must guard them.
liga["schuetzen_liste"][1]["name"] = '=HYPERLINK("http://x";"y")'
liga["vereins_liste"][1]["vereins_name"] = "@SUMME(1;2)"
liga["schuetzen_liste"][2]["name"] = "+Lange, Petra"
# Two teams equal in points, rings and rounds share a place.
liga["mannschafts_erg_liste"][0][1]["ringe"] = [290, 300]
json.dump(liga, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False)
PY
"$rwk" pack "$tmp/feindlich.json" "$tmp/feindlich.lgd" || pruefe "feindliche Liga gepackt" false

while read -r liga; do
  name=$(basename "$liga" .lgd)
  "$rwk" export "$liga" "$tmp/$name" --json --csv >"$tmp/aus" 2>&1
  pruefe "$name: Export ($(cat "$tmp/aus"))" test $? -eq 0
  "$rwk" dump "$liga" >"$tmp/$name.dump.json"
  pruefe "$name: JSON nach Schema, mit den Zahlen der CSV-Dateien" "$py" "$pruefer" \
    "$tmp/$name/liga.json" "$schema" "$tmp/$name" "$tmp/$name.dump.json"
  "$rwk" export "$liga" "$tmp/$name-allein" --json >"$tmp/aus" 2>&1
  pruefe "$name: --json allein ($(cat "$tmp/aus"))" cmp "$tmp/$name/liga.json" "$tmp/$name-allein/liga.json"
done <<LIGEN
$quelle/examples/demo-liga.lgd
$tmp/generiert.lgd
$tmp/feindlich.lgd
LIGEN

# The checks above compared something: the demo league and the generated one
# fill every list of every discipline and have line-ups, the latter with
# results in rounds 1 to 4.
for name in demo-liga generiert; do
  pruefe "$name: jede Art von Eintrag" "$py" -c 'import json, sys
for d in json.load(open(sys.argv[1], encoding="utf-8"))["disziplinen"]:
    if not all(d[k] for k in ("termine", "vereine", "klassen", "mannschaften", "schuetzen", "begegnungen",
                              "tabellen")):
        sys.exit(1)
    runden = {r + 1 for s in d["schuetzen"] for r, ringe in enumerate(s["ringe"]) if ringe}
    if sys.argv[2] == "generiert" and runden != {1, 2, 3, 4}:
        sys.exit(1)
    aufstellungen = open(sys.argv[3] + "/" + d["ordner"] + "/csv/aufstellungen.csv", encoding="utf-8-sig").read()
    if len(aufstellungen.splitlines()) < 2:
        sys.exit(1)' "$tmp/$name/liga.json" "$name" "$tmp/$name"
done

# Each hostile text as the league has it, and as raw bytes nowhere: no
# control character and no unescaped quote inside a string; the tied teams
# share the first place.
pruefe "feindlich: Texte als Daten, gleiche Plätze" "$py" -c 'import json, sys
roh = open(sys.argv[1], "rb").read()
d = json.loads(roh)
z = d["disziplinen"][0]
erwartet = [(d["bezeichnung"], "A\"\\</script>\x01"), (z["name"], "Luft\"ge\\wehr"),
            (z["vereine"][0]["name"], "\"Tell\"\\ </script>\x1f\tX"), (z["klassen"][0]["name"], "<\"\\\x02>"),
            ([s["name"] for s in z["schuetzen"] if s["nr"] == 7001], ["O\x27Brien\n\"\\</script>"]),
            ([t["platz"] for t in z["tabellen"]], [1, 1])]
falsch = [(ist, soll) for ist, soll in erwartet if ist != soll]
roh_fehler = [b for b in (b"\x01", b"\x02", b"\x1f", b"\t", b"\n\"") if b in roh]
if falsch or roh_fehler:
    print(falsch, roh_fehler, file=sys.stderr)
    sys.exit(1)' "$tmp/feindlich/liga.json"

exit $fehler
