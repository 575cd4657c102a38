#!/usr/bin/env bash
# The export's feed and calendar, read by their own parsers (feedparser,
# python3-icalendar): a first export, then one with a round more into the same
# folder, and a round date that is no date.
set -uo pipefail
source "$(dirname "$0")/gemeinsam/pruefen.bash"

# The demo league without its fourth round, and with a date that is no date.
"$rwk" dump "$quelle/examples/demo-liga.lgd" >"$tmp/neu.json" || exit 1
/usr/bin/python3 - "$tmp/neu.json" "$tmp/alt.json" <<'PY'
import json, sys
liga = json.load(open(sys.argv[1]))
liga["termine"]["kampf_datum"][0][6] = "nach Absprache"
json.dump(liga, open(sys.argv[1], "w"))
for d in liga["mannschafts_erg_liste"]:
    for m in d:
        m["ringe"][3] = m["pluspunkte"][3] = m["minuspunkte"][3] = 0
for e in liga["schuetz_erg_liste"]:
    for ringe in e["ringe"]:
        ringe[3] = 0
json.dump(liga, open(sys.argv[2], "w"))
PY
"$rwk" pack "$tmp/alt.json" "$tmp/alt.lgd" && "$rwk" pack "$tmp/neu.json" "$tmp/neu.lgd" || exit 1

"$rwk" export "$tmp/alt.lgd" "$tmp/site" 2>"$tmp/err1"
rc=$?
pruefe "erster Export: Exit 0" test $rc -eq 0
pruefe "Zusammenfassung nennt den unlesbaren Termin ($(cat "$tmp/err1"))" \
  grep -qF "1 Termin ist kein lesbares Datum und fehlen in termine.ics" "$tmp/err1"
cp "$tmp/site/neu.xml" "$tmp/neu_1.xml"
sleep 1.1  # the second export's time differs
"$rwk" export "$tmp/neu.lgd" "$tmp/site" 2>"$tmp/err2"
rc=$?
pruefe "zweiter Export: Exit 0" test $rc -eq 0

/usr/bin/python3 - "$tmp/neu_1.xml" "$tmp/site" <<'PY' || fehler=1
import sys, feedparser, icalendar, datetime, pathlib
fehler = []
def pruefe(was, ok):
    if not ok: fehler.append(was)

erster = feedparser.parse(sys.argv[1])
site = pathlib.Path(sys.argv[2])
zweiter = feedparser.parse(str(site / "neu.xml"))
for name, f in (("erster", erster), ("zweiter", zweiter)):
    pruefe(f"{name} Feed ohne bozo: {f.get('bozo_exception')}", not f.bozo)
    pruefe(f"{name} Feed: Titel {f.feed.title}", f.feed.title == "Kreisliga Wiesental")
titel = lambda f: sorted(e.title for e in f.entries)
# First export: every round shot so far, per discipline with results (two of them, rounds 1-3).
pruefe(f"erster Feed: Einträge {titel(erster)}", len(erster.entries) == 6 and
       all("Kampf Nr. 4" not in t for t in titel(erster)))
neu = [e for e in zweiter.entries if "Kampf Nr. 4" in e.title]
pruefe(f"zweiter Feed: Kampf 4 je Disziplin neu {titel(zweiter)}", len(neu) == 2 and len(zweiter.entries) == 8)
pruefe("zweiter Feed: frühere Einträge mit gleicher id",
       {e.id for e in erster.entries} <= {e.id for e in zweiter.entries})
pruefe("ids eindeutig", len({e.id for e in zweiter.entries}) == len(zweiter.entries))
for e in neu:
    pruefe(f"Tabellenführer in {e.summary}", e.summary.startswith("Tabellenführer: A: "))
    pruefe(f"bester Schütze in {e.summary}", "Beste Einzelergebnisse: " in e.summary)
    pruefe(f"Verweis {e.link}", (site / e.link).is_file())
    pruefe("Zeit des Exports", e.updated_parsed > erster.entries[0].updated_parsed)
alt = {e.id: e.updated for e in erster.entries}
pruefe("frühere Einträge behalten ihre Zeit",
       all(e.updated == alt[e.id] for e in zweiter.entries if e.id in alt))
pruefe(f"Luftgewehr, Kampf 4: {[e.summary for e in neu]}", any(
    e.title == "Neue Ergebnisse: Kreisliga Wiesental – Luftgewehr, Kampf Nr. 4" and e.summary ==
    "Tabellenführer: A: SV Tell Altenbach I (7 : 1); B: SSV Grünwiesen I (8 : 0). "
    "Beste Einzelergebnisse: Krüger, Markus 382; Zimmermann, Theo 380; Kühn, Annika 380." for e in neu))

kal = icalendar.Calendar.from_ical((site / "termine.ics").read_bytes())
termine = [k for k in kal.walk("VEVENT")]
tage = sorted((str(k["SUMMARY"]), k.decoded("DTSTART")) for k in termine)
pruefe(f"12 Termine (einer unlesbar): {len(termine)}", len(termine) == 12)
pruefe("ganztägig", all(type(k.decoded("DTSTART")) is datetime.date for k in termine))
erster_kampf = [k for k in termine if k.decoded("DTSTART") == datetime.date(2026, 10, 2)]
pruefe(f"02.10.2026 da: {tage}", len(erster_kampf) == 1)
if erster_kampf:
    k = erster_kampf[0]
    pruefe(f"Titel {k['SUMMARY']}", str(k["SUMMARY"]).endswith(": Kampf Nr. 1"))
    pruefe(f"Paarungen {k['DESCRIPTION']}", str(k["DESCRIPTION"]).split("\n") == [
        "Klasse A: SV Tell Altenbach I – SG Mühlheim 1862 I", "Klasse A: Schützengilde Eichwald I – BSV Hohenstein I",
        "Klasse B: SV Tell Altenbach II – SSV Grünwiesen I", "Klasse B: KKS Tannenbühl I – SG Mühlheim 1862 II"])
    pruefe("Ende am Folgetag", k.decoded("DTEND") == datetime.date(2026, 10, 3))
pruefe("UIDs eindeutig", len({str(k["UID"]) for k in termine}) == len(termine))

index = (site / "index.html").read_text()
pruefe("Startseite verweist auf neu.xml", 'href="neu.xml"' in index)
pruefe("Startseite verweist auf termine.ics", 'href="termine.ics"' in index)
for seite in site.rglob("*.html"):
    if seite == site / "viewer.html":  # the browser viewer, a program of its own
        continue
    text = seite.read_text()
    tiefe = "../" * (len(seite.relative_to(site).parts) - 1)
    pruefe(f"{seite}: Feed verlinkt",
           f'<link rel="alternate" type="application/atom+xml" title="Neue Ergebnisse" href="{tiefe}neu.xml">' in text)
for f in fehler:
    print("FEHLER:", f, file=sys.stderr)
sys.exit(1 if fehler else 0)
PY
exit $fehler
