#!/usr/bin/env python3
"""Checks the liga.json of an export against its schema, against the tidy CSV
files of the same export (when there are any) and against the league's own
records:

  ligadaten.py JSON SCHEMA ORDNER DUMP

- it is valid under the schema (draft 2020-12), and every reference names an
  entry of its discipline, each entry listed once;
- its shooters are those with rings in the discipline in `rwk dump` of the
  league (DUMP), with those rings; csv/schuetzen.csv holds the same rows with
  club and age class named on each, their rounds, sum and average;
- every pairing of csv/begegnungen.csv is in it (class, teams, rings, points),
  rounds without results have no rings;
- every row of csv/tabellen.csv likewise (class, place, team, club, points in
  two columns, rings, rounds, average), the places those the page
  ergebnisse_tabelle.html shows;
- csv/aufstellungen.csv is every line-up of the dump, a shooter a row with its
  round, class and team;
- every CSV file has unique captions and no cell a spreadsheet would run;
- names, dates and points are those of the dump, so a hostile text survives
  as data.
Exit 1 with a message per difference."""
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
    for b in d["begegnungen"]:
        verweis(b["klasse"], "klassen", "Begegnung", False)
        verweis(b["heim"], "mannschaften", "Begegnung")
        verweis(b["gast"], "mannschaften", "Begegnung")
        if b["heim"] is None and b["gast"] is None:
            melden(f"{name}: Begegnung ohne Mannschaft")
    for t in d["tabellen"]:
        verweis(t["klasse"], "klassen", "Tabellenzeile", False)
        verweis(t["mannschaft"], "mannschaften", "Tabellenzeile", False)
    for s in d["schuetzen"]:
        if not any(s["ringe"]):
            melden(f"{name}: Schütze {s['nr']} ohne Ergebnis")


def csv_tabelle(csv_ordner, name):
    """The rows of a tidy CSV file as dicts by caption; its captions unique and
    no cell one a spreadsheet would take for a formula."""
    pfad = os.path.join(csv_ordner, name + ".csv")
    zeilen = csv_text_lesen(open(pfad, "rb").read(), pfad)
    kopf = zeilen[0]
    if len(set(kopf)) != len(kopf) or "" in kopf:
        melden(f"{name}.csv: Spaltennamen nicht eindeutig: {kopf}")
    for z in zeilen[1:]:
        if len(z) != len(kopf):
            melden(f"{name}.csv: Zeile mit {len(z)} statt {len(kopf)} Feldern: {z}")
        for zelle in z:
            if zelle[:1] in ("=", "+", "-", "@", "\t", "\r") and not formate.ist_zahl(zelle.replace(",", ".")):
                melden(f"{name}.csv: Zelle ohne Schutz vor Formeln: {zelle!r}")
    return [dict(zip(kopf, z)) for z in zeilen[1:]]


def als_csv(text):
    """A text as the CSV form writes it: a leading formula character guarded."""
    return "'" + text if text[:1] in ("=", "+", "-", "@", "\t", "\r") and not formate.ist_zahl(text) else text


def zahl_oder_leer(wert):
    return "" if wert is None else str(wert)


def schuetzen_pruefen(d, csv_ordner, dump):
    slot = d["slot"]
    ergebnisse = erste(dump["schuetz_erg_liste"], "schuetzen_nr")
    personen = erste(dump["schuetzen_liste"], "schuetzen_nr")
    erwartet = []
    for nr in dict.fromkeys(p["schuetzen_nr"] for p in dump["schuetzen_liste"]):
        ringe = (ergebnisse.get(nr, {}).get("ringe", []) + [[]] * 3)[slot]
        if nr % 1000 and any(r > 0 for r in ringe):
            erwartet.append((nr, [r if r > 0 else None for r in (ringe + [0] * 10)[:10]]))
    if [(s["nr"], s["ringe"]) for s in d["schuetzen"]] != erwartet:
        melden(f"{d['name']}: Schützen oder Ringe weichen vom Dump ab\n  JSON {[(s['nr'], s['ringe']) for s in d['schuetzen']][:3]}\n  Dump {erwartet[:3]}")
    if not os.path.isdir(csv_ordner):
        return
    vereine = erste(d["vereine"], "nr")
    zeilen = csv_tabelle(csv_ordner, "schuetzen")
    if len(zeilen) != len(d["schuetzen"]):
        melden(f"{d['name']}: {len(zeilen)} Zeilen in schuetzen.csv, {len(d['schuetzen'])} Schützen")
    for z, s in zip(zeilen, d["schuetzen"]):
        geschossen = [r for r in s["ringe"] if r is not None]
        soll = {"Schützen-Nr.": str(s["nr"]), "Name": als_csv(s["name"]), "Vereins-Nr.": str(s["nr"] // 1000),
                "Verein": als_csv(vereine[s["verein"]]["name"]) if s["verein"] is not None else "",
                "Jahrgangsklasse": als_csv(s["jahrgangsklasse"]), "Kämpfe": str(len(geschossen)),
                "Ringe": str(sum(geschossen))}
        soll.update({f"E{r + 1}": zahl_oder_leer(s["ringe"][r]) for r in range(10)})
        ist = {k: v for k, v in z.items() if k in soll}
        if ist != soll or abs(float(z["Schnitt"].replace(",", ".")) - sum(geschossen) / len(geschossen)) > 0.0051:
            melden(f"{d['name']}: schuetzen.csv {z} statt {soll}")


def begegnungen_pruefen(d, csv_ordner):
    klassen = erste(d["klassen"], "nr")
    mannschaften = erste(d["mannschaften"], "nr")
    if not os.path.isdir(csv_ordner):
        return
    zeilen = csv_tabelle(csv_ordner, "begegnungen")
    runden = {int(z["Kampf"]) for z in zeilen}
    aus_csv = [tuple(z.values()) for z in zeilen]

    def seite(b, wer):
        nr = b[wer]
        return ("",) * 4 if nr is None else (str(nr), als_csv(mannschaften[nr]["name"]), str(b[wer + "_ringe"]),
                                              str(b[wer + "_punkte"]))
    aus_json = [(str(b["kampf"]), str(b["klasse"]), als_csv(klassen[b["klasse"]]["name"])) + seite(b, "heim") +
                seite(b, "gast") for b in d["begegnungen"] if b["kampf"] in runden]
    if aus_csv != aus_json:
        melden(f"{d['name']}: Begegnungen weichen ab\n  CSV  {aus_csv[:3]}\n  JSON {aus_json[:3]}")
    for b in d["begegnungen"]:
        if b["kampf"] not in runden and (b["heim_ringe"] or b["gast_ringe"]):
            melden(f"{d['name']} Kampf {b['kampf']}: Ringe ohne Mannschaftsergebnisse der Runde")


def tabellen_pruefen(d, csv_ordner, seite_pfad):
    klassen = erste(d["klassen"], "nr")
    mannschaften = erste(d["mannschaften"], "nr")
    vereine = erste(d["vereine"], "nr")
    if os.path.isdir(csv_ordner):
        aus_csv = [tuple(z.values()) for z in csv_tabelle(csv_ordner, "tabellen")]
        aus_json = []
        for t in d["tabellen"]:
            m = mannschaften[t["mannschaft"]]
            aus_json.append((str(t["klasse"]), als_csv(klassen[t["klasse"]]["name"]), str(t["platz"]),
                             str(t["mannschaft"]), als_csv(m["name"]), str(t["mannschaft"] // 10),
                             als_csv(vereine[m["verein"]]["name"]) if m["verein"] is not None else "",
                             str(t["pluspunkte"]), str(t["minuspunkte"]), str(t["ringe"]), str(t["kaempfe"]),
                             "" if t["schnitt"] is None else dezimalkomma(f"{t['schnitt']:.1f}")))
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


def aufstellungen_pruefen(d, csv_ordner, dump):
    """Every line-up of the dump: pairings of two teams, round by round and
    class by class, each side's filled slots."""
    if not os.path.isdir(csv_ordner):
        return
    slot = d["slot"]
    teams = erste(dump["mannschafts_erg_liste"][slot], "mannschaft_nr")
    personen = erste(dump["schuetzen_liste"], "schuetzen_nr")
    ergebnisse = erste(dump["schuetz_erg_liste"], "schuetzen_nr")
    mannschaften = erste(d["mannschaften"], "nr")
    erwartet = []
    for kampf in range(10):
        for klasse, gegner in zip(dump["msch_klassen_liste"][slot], dump["gegner_liste"][slot]):
            for heim, gast in gegner["begegnung"][kampf]:
                if heim <= 10 or gast <= 10:
                    continue
                for team in (heim, gast):
                    if team not in teams:
                        continue
                    for position, nr in enumerate(teams[team]["schuetzen_nr"][kampf]):
                        if nr % 1000 < 1:
                            continue
                        erg = ergebnisse.get(nr)
                        ringe = erg["ringe"][slot][kampf] if erg else 0
                        erwartet.append((str(kampf + 1), str(klasse["klassen_nr"]),
                                         als_csv(klasse["klassen_name"].strip(" ")), str(team),
                                         als_csv(mannschaften[team]["name"]) if team in mannschaften else "",
                                         str(position + 1), str(nr),
                                         als_csv(personen[nr]["name"].strip(" ")) if nr in personen else "",
                                         str(ringe) if ringe > 0 else "",
                                         "ja" if erg and erg["reserve"][slot][kampf] else ""))
    aus_csv = [tuple(z.values()) for z in csv_tabelle(csv_ordner, "aufstellungen")]
    if aus_csv != erwartet:
        erste_abweichung = next((i for i, (a, b) in enumerate(zip(aus_csv, erwartet)) if a != b), None)
        melden(f"{d['name']}: aufstellungen.csv weicht vom Dump ab ({len(aus_csv)} statt {len(erwartet)} Zeilen, "
               f"Zeile {erste_abweichung}: {aus_csv[erste_abweichung:][:1]} statt {erwartet[erste_abweichung:][:1]})")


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
    dump = json.load(open(dump_pfad, encoding="utf-8"))
    schema_pruefen(liga, schema_pfad)
    if not formate.fehler:
        for d in liga["disziplinen"]:
            csv_ordner = os.path.join(ordner, d["ordner"], "csv")
            vorher = len(formate.fehler)
            verweise_pruefen(d)
            if len(formate.fehler) > vorher:
                continue
            schuetzen_pruefen(d, csv_ordner, dump)
            begegnungen_pruefen(d, csv_ordner)
            tabellen_pruefen(d, csv_ordner, os.path.join(ordner, d["ordner"], "ergebnisse_tabelle.html"))
            aufstellungen_pruefen(d, csv_ordner, dump)
        dump_pruefen(liga, dump)
    sys.exit(1 if formate.fehler else 0)
