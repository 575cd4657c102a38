#!/usr/bin/env python3
"""Reads every published form of a view's rows and compares them with the
TSV of `rwk show` cell for cell (trimmed). Used by the command-line tests.

  formate.py vergleichen LISTE                  per line: TSV CSV JSON HTML of one view
  formate.py seiten LISTE                       per line: a page, then the TSVs of its tables
  formate.py daten JSON XLSX ORDNER             liga.json = CSV files = workbook
  formate.py gesammelt CSV VORSPALTEN LISTE     a CSV of many views: per line of LISTE (TAB-separated)
                                                the TSV of a view, then the cells leading its rows
  formate.py namen DUMP vereine|klassen [SLOT]  clubs or classes of `rwk dump`: number TAB trimmed name
  formate.py svg OPS SVG                        an SVG of a printout draws what `--ops` records (600 dpi)
Exit 1 with a message per difference."""
import csv
import io
import json
import sys
from html.parser import HTMLParser

fehler = []


def melden(text):
    fehler.append(text)
    print("FEHLER: " + text, file=sys.stderr)


def tsv_lesen(pfad):
    def entmaskieren(t):
        aus, i = "", 0
        while i < len(t):
            if t[i] == "\\" and i + 1 < len(t):
                aus += {"\\": "\\", "t": "\t", "n": "\n", "r": "\r"}[t[i + 1]]
                i += 2
            else:
                aus += t[i]
                i += 1
        return aus
    zeilen = open(pfad, encoding="utf-8", newline="").read().split("\n")
    assert zeilen[-1] == "", "TSV endet nicht mit LF"
    kopf = zeilen[0].split("\t")
    assert kopf[0] == "#"
    spalten = [entmaskieren(c).strip(" ") for c in kopf[1:]]
    rows = []
    for z in zeilen[1:-1]:
        teile = z.split("\t")
        rows.append((int(teile[0]), [entmaskieren(c).strip(" ") for c in teile[1:]]))
    return spalten, rows


def csv_text_lesen(roh, name):
    if not roh.startswith(b"\xef\xbb\xbf"):
        melden(f"{name}: kein BOM")
    text = roh[3:].decode("utf-8")
    ohne_felder = text.replace('""', "")
    # Every line break outside a quoted field is CR LF.
    im_feld = False
    for i, c in enumerate(ohne_felder):
        if c == '"':
            im_feld = not im_feld
        elif c == "\n" and not im_feld and (i == 0 or ohne_felder[i - 1] != "\r"):
            melden(f"{name}: Zeilenende ohne CR")
            break
    zeilen = list(csv.reader(io.StringIO(text, newline=""), delimiter=";", quotechar='"', strict=True))
    for z in zeilen:
        for zelle in z:
            if zelle != zelle.strip(" "):
                melden(f"{name}: Zelle nicht getrimmt: {zelle!r}")
    return zeilen


def dezimalkomma(zelle):
    """A trimmed cell as the CSV writes it: a decimal comma in a decimal number,
    a leading ' before a text a spreadsheet would take for a formula."""
    ohne_minus = zelle[1:] if zelle.startswith("-") else zelle
    teile = ohne_minus.split(".")
    if len(teile) == 2 and all(t.isdigit() and t.isascii() for t in teile):
        return zelle.replace(".", ",")
    if zelle[:1] in ("=", "+", "-", "@", "\t", "\r") and not (ohne_minus.isdigit() and ohne_minus.isascii()):
        return "'" + zelle
    return zelle


def csv_pruefen(spalten, rows, zeilen, name):
    erwartet = [[dezimalkomma(c) for c in spalten]] + [[dezimalkomma(c) for c in r] for _, r in rows]
    if zeilen != erwartet:
        melden(f"{name}: CSV weicht ab\n  erwartet {erwartet[:4]}\n  gelesen  {zeilen[:4]}")


def json_pruefen(spalten, rows, daten, name):
    gelesen = (daten["spalten"], [(z["marke"], z["zellen"]) for z in daten["zeilen"]])
    if gelesen != (spalten, rows):
        melden(f"{name}: JSON weicht ab")


class Tabellenleser(HTMLParser):
    """Every <table> of a page: captions, rows with their mark, cell texts."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tabellen, self.zelle, self.zeile, self.marke, self.kopf = [], None, None, 0, False

    def handle_starttag(self, tag, attrs):
        if tag == "table":
            self.tabellen.append(([], []))
        elif tag == "thead":
            self.kopf = True
        elif tag == "tr":
            self.zeile, self.marke = [], 1 if ("class", "marke") in attrs else 0
        elif tag in ("td", "th"):
            self.zelle = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.zeile.append(self.zelle)
            self.zelle = None
        elif tag == "thead":
            self.kopf = False
        elif tag == "tr":
            spalten, rows = self.tabellen[-1]
            if self.kopf:
                spalten.extend(self.zeile)
            else:
                rows.append((self.marke, self.zeile))

    def handle_data(self, data):
        if self.zelle is not None:
            self.zelle += data


def html_tabellen(text):
    leser = Tabellenleser()
    leser.feed(text)
    return leser.tabellen


def vergleichen(tsv, csv_pfad, json_pfad, html_pfad):
    spalten, rows = tsv_lesen(tsv)
    csv_pruefen(spalten, rows, csv_text_lesen(open(csv_pfad, "rb").read(), csv_pfad), csv_pfad)
    json_pruefen(spalten, rows, json.load(open(json_pfad, encoding="utf-8")), json_pfad)
    html = open(html_pfad, encoding="utf-8").read()
    if not html.startswith("<table>") or not html.endswith("</table>\n"):
        melden(f"{html_pfad}: nicht genau ein <table>")
    tabellen = html_tabellen(html)
    if tabellen != [(spalten, rows)]:
        melden(f"{html_pfad}: HTML weicht ab\n  erwartet {(spalten, rows[:3])}\n  gelesen  {tabellen[:1]}")


def seite(seite_pfad, tsvs):
    tabellen = html_tabellen(open(seite_pfad, encoding="utf-8").read())
    erwartet = [tsv_lesen(t) for t in tsvs]
    if len(tabellen) != len(erwartet):
        melden(f"{seite_pfad}: {len(tabellen)} Tabellen statt {len(erwartet)}")
    for i, (t, e) in enumerate(zip(tabellen, erwartet)):
        if t != e:
            melden(f"{seite_pfad}: Tabelle {i + 1} weicht ab von {tsvs[i]}\n  erwartet {e[1][:3]}\n  gelesen  {t[1][:3]}")


def daten(json_pfad, xlsx_pfad, ordner):
    import openpyxl
    liga = json.load(open(json_pfad, encoding="utf-8"))
    mappe = openpyxl.load_workbook(xlsx_pfad)
    blaetter = mappe.worksheets
    ansichten = [(d, a) for d in liga["disziplinen"] for a in d["ansichten"]]
    if len(blaetter) != len(ansichten):
        melden(f"{len(blaetter)} Blätter, {len(ansichten)} Ansichten")
    for blatt, (d, a) in zip(blaetter, ansichten):
        name = f"{d['ordner']}/csv/{a['name']}.csv"
        zeilen = csv_text_lesen(open(f"{ordner}/{name}", "rb").read(), name)
        t = a["tabelle"]
        csv_pruefen(t["spalten"], [(z["marke"], z["zellen"]) for z in t["zeilen"]], zeilen, name + " (JSON)")
        if blatt.freeze_panes != "A2":
            melden(f"Blatt {blatt.title}: Kopfzeile nicht fixiert ({blatt.freeze_panes})")
        breite = max(len(z) for z in zeilen)
        for r, zeile in enumerate(zeilen, start=1):
            for c in range(breite):
                wert = blatt.cell(row=r, column=c + 1).value
                soll = zeile[c] if c < len(zeile) else ""
                if wert is None:
                    ist = ""
                elif isinstance(wert, bool):
                    ist = str(wert)
                elif isinstance(wert, (int, float)):
                    if r == 1:
                        melden(f"Blatt {blatt.title}: Kopfzeile mit Zahl")
                    if isinstance(wert, float) and not wert.is_integer() or "," in soll:
                        stellen = len(soll.split(",")[1]) if "," in soll else 0
                        ist = f"{wert:.{stellen}f}".replace(".", ",")
                    else:
                        ist = str(int(wert))
                else:
                    ist = dezimalkomma(wert) if soll.startswith("'") else wert
                    if r > 1 and (soll.lstrip("-").isdigit() and (soll == "0" or not soll.lstrip("-").startswith("0"))):
                        melden(f"Blatt {blatt.title} {r}/{c + 1}: Zahl {soll!r} als Text")
                if ist != soll:
                    melden(f"Blatt {blatt.title} Zeile {r} Spalte {c + 1}: {ist!r} statt {soll!r} ({name})")
        if blatt.max_row > len(zeilen):
            melden(f"Blatt {blatt.title}: {blatt.max_row} Zeilen statt {len(zeilen)}")


def gesammelt(csv_pfad, vorspalten, liste):
    """A view of many views: the captions of the first after the leading
    captions, then every view's rows in turn, each led by its cells."""
    erwartete_spalten, erwartete_zeilen = None, []
    for zeile in open(liste, encoding="utf-8"):
        if not zeile.strip("\n"):
            continue
        tsv, *vorne = zeile.rstrip("\n").split("\t")
        spalten, rows = tsv_lesen(tsv)
        if erwartete_spalten is None:
            erwartete_spalten = vorspalten.split(";") + spalten
        erwartete_zeilen += [(marke, vorne + r) for marke, r in rows]
    csv_pruefen(erwartete_spalten, erwartete_zeilen, csv_text_lesen(open(csv_pfad, "rb").read(), csv_pfad), csv_pfad)


def namen(dump, art, slot="0"):
    d = json.load(open(dump, encoding="utf-8"))
    if art == "vereine":
        for v in d["vereins_liste"]:
            print(f"{v['vereins_nr']}\t{v['vereins_name'].strip(' ')}")
    else:
        for k in d["msch_klassen_liste"][int(slot)]:
            print(f"{k['klassen_nr']}\t{k['klassen_name'].strip(' ')}")


def svg(ops_pfad, svg_pfad):
    """Every text and line of the recorded operations is in the SVG and
    nothing else: texts by their baseline (4/5 of the pixel size below the
    top), lines as the segments of the paths."""
    import re
    import xml.etree.ElementTree as ET
    ns = "{http://www.w3.org/2000/svg}"
    texte, linien = [], []
    for zeile in open(ops_pfad, encoding="utf-8"):
        teile = zeile.rstrip("\n").split("\t")
        if teile[0] == "text" and teile[5]:
            x, y, punkte, fett = (int(t) for t in teile[1:5])
            pixel = punkte * 600 // 72
            texte.append((x, y + pixel * 4 // 5, pixel, fett, teile[5]))
        elif teile[0] == "line":
            linien.append(tuple(int(t) for t in teile[1:5]))
    wurzel = ET.parse(svg_pfad).getroot()
    if wurzel.tag != ns + "svg" or wurzel.get("viewBox") != "0 0 4800 6600":
        melden(f"{svg_pfad}: kein SVG einer Seite")
    gelesen = [(int(t.get("x")), int(t.get("y")), int(t.get("font-size")), 1 if t.get("font-weight") == "bold" else 0,
                t.text) for t in wurzel.iter(ns + "text")]
    striche = [tuple(int(z) for z in m) for p in wurzel.iter(ns + "path")
               for m in re.findall(r"M(-?\d+) (-?\d+)L(-?\d+) (-?\d+)", p.get("d"))]
    if sorted(gelesen) != sorted(texte):
        melden(f"{svg_pfad}: Texte weichen ab\n  erwartet {sorted(set(texte) - set(gelesen))[:3]}\n"
               f"  gelesen  {sorted(set(gelesen) - set(texte))[:3]}")
    if sorted(striche) != sorted(linien):
        melden(f"{svg_pfad}: {len(striche)} Linien statt {len(linien)}")
    if len(texte) < 10 or len(linien) < 10:
        melden(f"{ops_pfad}: zu wenig aufgezeichnet")


if __name__ == "__main__":
    befehl = sys.argv[1]
    if befehl == "vergleichen":
        for zeile in open(sys.argv[2], encoding="utf-8"):
            if zeile.strip():
                vergleichen(*zeile.split())
    elif befehl == "seiten":
        for zeile in open(sys.argv[2], encoding="utf-8"):
            if zeile.strip():
                seite(zeile.split()[0], zeile.split()[1:])
    elif befehl == "daten":
        daten(*sys.argv[2:5])
    elif befehl == "gesammelt":
        gesammelt(*sys.argv[2:5])
    elif befehl == "svg":
        svg(*sys.argv[2:4])
    elif befehl == "namen":
        namen(*sys.argv[2:])
    sys.exit(1 if fehler else 0)
