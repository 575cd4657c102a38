#!/usr/bin/env python3
"""Checks the liga.json of an export against its schema and against the other
files of the same export:

  ligadaten.py JSON SCHEMA ORDNER DUMP

- it is valid under the schema (draft 2020-12), and every reference names an
  entry of its discipline, each entry listed once;
- every individual result of csv/einzel_kampf_N.csv is in it with the same
  shooter, name and rings, in the same order, and it holds no other;
- every pairing of csv/ergebnisse_kampf_N.csv likewise (class, teams, rings);
  rounds without such a file have no rings;
- every row of csv/tabellen.csv likewise (class, team, points, rings, rounds,
  average), with the place the page ergebnisse_tabelle.html shows;
- names, dates and points are those of `rwk dump` of the league (DUMP), so a
  hostile text survives as data.
Exit 1 with a message per difference."""
import glob
import json
import os
import re
import sys

import jsonschema

import formate
from formate import csv_text_lesen, dezimalkomma, html_tabellen, melden


def erste(liste, schluessel):
    """The first entry of each number, as the program looks numbers up."""
    aus = {}
    for e in liste:
        aus.setdefault(e[schluessel], e)
    return aus


def schema_pruefen(liga, schema_pfad):
    schema = json.load(open(schema_pfad, encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    for f in sorted(jsonschema.Draft202012Validator(schema).iter_errors(liga), key=lambda f: list(f.absolute_path)):
        melden(f"Schema: {'/'.join(map(str, f.absolute_path))}: {f.message}")


def verweise_pruefen(d):
    name = d["name"]
    nummern = {}
    for liste in ("vereine", "klassen", "mannschaften", "schuetzen"):
        nrs = [e["nr"] for e in d[liste]]
        if len(nrs) != len(set(nrs)):
            melden(f"{name}: {liste} mit doppelter Nummer")
        nummern[liste] = set(nrs)

    def verweis(wert, liste, wo, darf_fehlen=True):
        if (wert is None and not darf_fehlen) or (wert is not None and wert not in nummern[liste]):
            melden(f"{name}: {wo} verweist ins Leere ({wert})")

    for m in d["mannschaften"]:
        verweis(m["verein"], "vereine", f"Mannschaft {m['nr']}")
        verweis(m["klasse"], "klassen", f"Mannschaft {m['nr']}")
    for s in d["schuetzen"]:
        verweis(s["verein"], "vereine", f"Schütze {s['nr']}")
    for e in d["einzelergebnisse"]:
        verweis(e["schuetze"], "schuetzen", "Einzelergebnis", False)
    for b in d["begegnungen"]:
        verweis(b["klasse"], "klassen", "Begegnung", False)
        verweis(b["heim"], "mannschaften", "Begegnung")
        verweis(b["gast"], "mannschaften", "Begegnung")
        if b["heim"] is None and b["gast"] is None:
            melden(f"{name}: Begegnung ohne Mannschaft")
    for t in d["tabellen"]:
        verweis(t["klasse"], "klassen", "Tabellenzeile", False)
        verweis(t["mannschaft"], "mannschaften", "Tabellenzeile", False)
    if {e["schuetze"] for e in d["einzelergebnisse"]} != nummern["schuetzen"]:
        melden(f"{name}: Schützen ohne Ergebnis oder Ergebnisse ohne Schützen")


def csv_dateien(ordner, muster):
    """Round number -> rows of the CSV files of a pattern such as einzel_kampf_N."""
    aus = {}
    for pfad in glob.glob(os.path.join(ordner, muster.replace("N", "*") + ".csv")):
        treffer = re.fullmatch(muster.replace("N", r"(\d+)") + r"\.csv", os.path.basename(pfad))
        if treffer:
            aus[int(treffer.group(1))] = csv_text_lesen(open(pfad, "rb").read(), pfad)
    return aus


def einzel_pruefen(d, csv_ordner):
    schuetzen = {s["nr"]: s for s in d["schuetzen"]}
    dateien = csv_dateien(csv_ordner, "einzel_kampf_N")
    runden = {e["kampf"] for e in d["einzelergebnisse"]}
    if runden != set(dateien):
        melden(f"{d['name']}: Einzelergebnisse der Kämpfe {sorted(runden)}, CSV der Kämpfe {sorted(dateien)}")
    for kampf, zeilen in dateien.items():
        kopf = zeilen[0]
        nr, name, ringe = kopf.index("SNr"), kopf.index("Name"), kopf.index("Ringe")
        aus_csv = [(z[nr], z[name], z[ringe]) for z in zeilen[1:] if len(z) > ringe and z[nr]]
        aus_json = [(str(e["schuetze"]), dezimalkomma(schuetzen.get(e["schuetze"], {}).get("name", "?")),
                     str(e["ringe"])) for e in d["einzelergebnisse"] if e["kampf"] == kampf]
        if aus_csv != aus_json:
            melden(f"{d['name']} Kampf {kampf}: Einzel weichen ab\n  CSV  {aus_csv[:3]}\n  JSON {aus_json[:3]}")


def mit_klasse(zeilen):
    """CSV rows below the caption with the class carried down from the first row of its group."""
    klasse = ""
    for z in zeilen[1:]:
        if z and z[0]:
            klasse = z[0]
        yield klasse, z


def begegnungen_pruefen(d, csv_ordner):
    klassen = erste(d["klassen"], "nr")
    mannschaften = erste(d["mannschaften"], "nr")

    def seite(b, wer):
        nr = b[wer]
        return ("", "") if nr is None else (dezimalkomma(mannschaften[nr]["name"]), str(b[wer + "_ringe"]))

    dateien = csv_dateien(csv_ordner, "ergebnisse_kampf_N")
    for kampf, zeilen in dateien.items():
        aus_csv = [(k, z[1], z[2], z[4], z[5]) for k, z in mit_klasse(zeilen)
                   if len(z) == 6 and any(z[i] for i in (1, 2, 4, 5))]
        aus_json = [(dezimalkomma(klassen[b["klasse"]]["name"]),) + seite(b, "heim") + seite(b, "gast")
                    for b in d["begegnungen"] if b["kampf"] == kampf]
        if aus_csv != aus_json:
            melden(f"{d['name']} Kampf {kampf}: Begegnungen weichen ab\n  CSV  {aus_csv[:3]}\n  JSON {aus_json[:3]}")
    for b in d["begegnungen"]:
        if b["kampf"] not in dateien and (b["heim_ringe"] or b["gast_ringe"]):
            melden(f"{d['name']} Kampf {b['kampf']}: Ringe ohne Mannschaftsergebnisse der Runde")


def tabellen_pruefen(d, csv_ordner, seite_pfad):
    klassen = erste(d["klassen"], "nr")
    mannschaften = erste(d["mannschaften"], "nr")
    zeilen = csv_text_lesen(open(os.path.join(csv_ordner, "tabellen.csv"), "rb").read(), "tabellen.csv")
    aus_csv = []
    for k, z in mit_klasse(zeilen):
        if len(z) == 6 and any(z[1:]):
            plus, minus = (int(p) for p in z[2].split(":"))
            aus_csv.append((k, z[1], plus, minus, int(z[3]), int(z[4]), float(z[5].replace(",", "."))))
    aus_json = [(dezimalkomma(klassen[t["klasse"]]["name"]), dezimalkomma(mannschaften[t["mannschaft"]]["name"]),
                 t["pluspunkte"], t["minuspunkte"], t["ringe"], t["kaempfe"], t["schnitt"]) for t in d["tabellen"]]
    if aus_csv != aus_json:
        melden(f"{d['name']}: Tabellen weichen ab\n  CSV  {aus_csv[:3]}\n  JSON {aus_json[:3]}")
    spalten, rows = html_tabellen(open(seite_pfad, encoding="utf-8").read())[0]
    platz, name = spalten.index("Platz"), spalten.index("Mannschaft")
    auf_seite = [(int(z[platz]), z[name]) for _, z in rows if z[name]]
    # A page has no room for control characters; it leaves them out.
    aus_json = [(t["platz"], re.sub("[\x00-\x08\x0b\x0c\x0e-\x1f]", "", mannschaften[t["mannschaft"]]["name"]))
                for t in d["tabellen"]]
    if auf_seite != aus_json:
        melden(f"{d['name']}: Plätze weichen von der Seite ab\n  Seite {auf_seite}\n  JSON  {aus_json}")


def dump_pruefen(liga, dump):
    if liga["bezeichnung"] != dump["kopfdaten"]["bezeichnung"].strip(" "):
        melden(f"Bezeichnung {liga['bezeichnung']!r} statt {dump['kopfdaten']['bezeichnung']!r}")
    vereine = erste(dump["vereins_liste"], "vereins_nr")
    personen = erste(dump["schuetzen_liste"], "schuetzen_nr")
    for d in liga["disziplinen"]:
        slot = d["slot"]
        if d["name"] != dump["kopfdaten"]["disziplin_name"][slot].strip(" "):
            melden(f"Disziplin {d['name']!r}")
        daten = [(k + 1, t.strip(" ")) for k, t in enumerate(dump["termine"]["kampf_datum"][slot]) if t.strip(" ")]
        if daten != [(t["kampf"], t["datum"]) for t in d["termine"]]:
            melden(f"{d['name']}: Termine weichen ab")
        texte = [(v["name"], vereine[v["nr"]]["vereins_name"]) for v in d["vereine"]]
        texte += [(k["name"], k2["klassen_name"]) for k in d["klassen"]
                  for k2 in [erste(dump["msch_klassen_liste"][slot], "klassen_nr")[k["nr"]]]]
        texte += [(s["name"], personen[s["nr"]]["name"]) for s in d["schuetzen"]]
        for json_text, dump_text in texte:
            if json_text != dump_text.strip(" "):
                melden(f"{d['name']}: Text {json_text!r} statt {dump_text!r}")
        teams = erste(dump["mannschafts_erg_liste"][slot], "mannschaft_nr")
        for b in d["begegnungen"]:
            for wer in ("heim", "gast"):
                if b[wer] is not None:
                    punkte = (teams[b[wer]].get("pluspunkte", []) + [0] * 10)[b["kampf"] - 1]
                    if b[wer + "_punkte"] != punkte:
                        melden(f"{d['name']} Kampf {b['kampf']}: {wer} {b[wer]} mit {b[wer + '_punkte']} statt {punkte} Punkten")


if __name__ == "__main__":
    json_pfad, schema_pfad, ordner, dump_pfad = sys.argv[1:5]
    liga = json.load(open(json_pfad, encoding="utf-8"))
    schema_pruefen(liga, schema_pfad)
    if not formate.fehler:
        for d in liga["disziplinen"]:
            csv_ordner = os.path.join(ordner, d["ordner"], "csv")
            vorher = len(formate.fehler)
            verweise_pruefen(d)
            if len(formate.fehler) > vorher:
                continue
            einzel_pruefen(d, csv_ordner)
            begegnungen_pruefen(d, csv_ordner)
            tabellen_pruefen(d, csv_ordner, os.path.join(ordner, d["ordner"], "ergebnisse_tabelle.html"))
        dump_pruefen(liga, json.load(open(dump_pfad, encoding="utf-8")))
    sys.exit(1 if formate.fehler else 0)
