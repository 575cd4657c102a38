#!/usr/bin/env python3
"""Reads every published form of a view's rows and compares them with the
TSV of `rwk show` cell for cell (trimmed). Used by the command-line tests.

  formate.py vergleichen LISTE                  per line: TSV CSV JSON HTML of one view
  formate.py seiten LISTE                       per line: a page, then the TSVs of its tables
  formate.py einzelseite SEITE TSV DUMP SLOT N  the individuals by average with the rings of rounds 1 to N
  formate.py vereinsseite SEITE ALLE RESERVE NUMMERN  a club's page: its filters 0, 2 and 3 in one table
  formate.py daten XLSX ORDNER DISZIPLIN...     workbook = CSV files, the disciplines' folders in order
  formate.py gesammelt CSV VORSPALTEN LISTE     a CSV of many views: per line of LISTE (TAB-separated)
                                                the TSV of a view, then the cells leading its rows
  formate.py namen DUMP vereine|klassen [SLOT]  clubs or classes of `rwk dump`: number TAB trimmed name
  formate.py verlauf OPS SEITE ID               a team's chart on its club's page: the places of `--ops`
Exit 1 with a message per difference."""
import csv
import io
import json
import os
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
    """Every <table> of a page: captions, rows with their mark, cell texts.
    A cell or row without its end tag ends where HTML ends it: at the next
    cell or row, or at the end of its head, body or table; the line break
    that ends a row's line is no part of its last cell."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tabellen, self.zelle, self.zeile, self.marke, self.kopf = [], None, None, 0, False

    def zelle_schliessen(self, ohne_endtag):
        if self.zelle is not None:
            self.zeile.append(self.zelle.removesuffix("\n") if ohne_endtag else self.zelle)
            self.zelle = None

    def zeile_schliessen(self, ohne_endtag):
        self.zelle_schliessen(ohne_endtag)
        if self.zeile is not None:
            spalten, rows = self.tabellen[-1]
            if self.kopf:
                spalten.extend(self.zeile)
            else:
                rows.append((self.marke, self.zeile))
            self.zeile = None

    def handle_starttag(self, tag, attrs):
        if tag in ("thead", "tbody", "tr"):
            self.zeile_schliessen(True)
        if tag == "table":
            self.tabellen.append(([], []))
        elif tag == "thead":
            self.kopf = True
        elif tag == "tbody":
            self.kopf = False
        elif tag == "tr":
            klassen = (dict(attrs).get("class") or "").split()
            self.zeile, self.marke = [], 1 if "marke" in klassen else 0
        elif tag in ("td", "th"):
            self.zelle_schliessen(True)
            self.zelle = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.zelle_schliessen(False)
        elif tag in ("tr", "thead", "tbody", "table"):
            self.zeile_schliessen(tag != "tr")
            if tag == "thead":
                self.kopf = False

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


def ist_zahl(t):
    ganz = lambda x: (x[1:] if x.startswith("-") else x).isdigit() and x.isascii()
    dezimal = (t[1:] if t.startswith("-") else t).split(".")
    teile = t.split(":")
    return ganz(t) or len(dezimal) == 2 and all(x.isdigit() and x.isascii() for x in dezimal) or (
        len(teile) == 2 and all(ganz(x.strip(" ")) for x in teile))


def web_zahl(t):
    if ":" in t:
        plus, minus = (x.strip(" ") for x in t.split(":"))
        return f"{plus} : {minus}"
    return dezimalkomma(t)


def web(spalten, rows):
    """A view's rows as the site's pages show them: separator rows and columns
    and columns empty on the whole table left out, the rank captioned "Platz"
    with ties filled in, numbers with a decimal comma."""
    trenner = lambda c: c == "" or set(c) == {"-"}
    rows = [(m, r) for m, r in rows if not all(trenner(c) for c in r)]
    behalten = []
    for i, titel in enumerate(spalten):
        zellen = [r[i] if i < len(r) else "" for _, r in rows]
        if titel and set(titel) == {"-"} or rows and all(trenner(c) for c in zellen):
            continue
        behalten.append((i, all(ist_zahl(c) for c in zellen if not trenner(c)) and bool(rows)))
    platz_spalte = lambda i: i == 0 and spalten[0] == "" or spalten[i] in ("Rang", "Platz")
    neu_spalten = ["Platz" if platz_spalte(i) else spalten[i] for i, _ in behalten]
    neu_rows, platz = [], ""
    for m, r in rows:
        zeile = []
        for i, zahl in behalten:
            c = r[i] if i < len(r) else ""
            if platz_spalte(i):
                if c:
                    platz = c
                elif m == 0:
                    c = platz
            elif zahl and not trenner(c):
                c = web_zahl(c)
            zeile.append(c)
        neu_rows.append((m, zeile))
    # A class table gets places in each class; equal numbers share one.
    if neu_spalten[:1] == ["Klasse"] and "Punkte" in neu_spalten and "Platz" not in neu_spalten:
        zahlen_an = [j for j, (_, zahl) in enumerate(behalten) if zahl]
        neu_spalten.insert(1, "Platz")
        n, platz, vorher = 0, 0, None
        for _, zeile in neu_rows:
            if zeile[0]:
                n, vorher = 0, None
            n += 1
            zahlen = [zeile[j] for j in zahlen_an]
            if zahlen != vorher:
                platz = n
            vorher = zahlen
            zeile.insert(1, str(platz))
    return neu_spalten, neu_rows


def seite(seite_pfad, tsvs, erwartet=None):
    tabellen = html_tabellen(open(seite_pfad, encoding="utf-8").read())
    if erwartet is None:
        erwartet = [web(*tsv_lesen(t)) for t in tsvs]
    if len(tabellen) != len(erwartet):
        melden(f"{seite_pfad}: {len(tabellen)} Tabellen statt {len(erwartet)}")
    for i, (t, e) in enumerate(zip(tabellen, erwartet)):
        if t != e:
            melden(f"{seite_pfad}: Tabelle {i + 1} weicht ab von {tsvs[i]}\n  erwartet {e[1][:3]}\n  gelesen  {t[1][:3]}")


def einzelseite(seite_pfad, tsv, dump, slot, runden):
    spalten, rows = tsv_lesen(tsv)
    ringe = {e["schuetzen_nr"]: e.get("ringe", []) for e in json.load(open(dump, encoding="utf-8"))["schuetz_erg_liste"]}
    d, n, nr = int(slot), int(runden), spalten.index("SNr")

    def runde(nummer, r):
        je_disziplin = ringe.get(int(nummer), []) if nummer else []
        werte = je_disziplin[d] if d < len(je_disziplin) else []
        return str(werte[r]) if r < len(werte) and werte[r] > 0 else ""
    erweitert = (spalten + [f"E{r + 1}" for r in range(n)],
                 [(m, z + [runde(z[nr], r) for r in range(n)]) for m, z in rows])
    seite(seite_pfad, [tsv], [web(*erweitert)])


def vereinsseite(seite_pfad, alle, reserve, nummern):
    spalten, rows = tsv_lesen(alle)
    erste = spalten.index("E1")
    res = {z[0]: z for _, z in tsv_lesen(reserve)[1]}
    num = {z[0]: z for _, z in tsv_lesen(nummern)[1]}
    roemisch = ["", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"]
    neu = []
    for m, z in rows:
        teams = sorted({int(c) for c in num.get(z[0], [])[erste:] if c.isdigit() and 1 <= int(c) <= 9})
        als_reserve = [spalten[i] for i in range(erste, len(spalten)) if z[0] in res and res[z[0]][i]]
        neu.append((m, z[:erste] + [", ".join(roemisch[t] for t in teams), ", ".join(als_reserve)] + z[erste:]))
    seite(seite_pfad, [alle], [web(spalten[:erste] + ["Mannschaften", "als Reserve"] + spalten[erste:], neu)])


def csv_in_blattfolge(ordner, disziplinen):
    """The CSV files of the export in the order of the workbook's sheets, each
    with the end of its sheet's name: per discipline the team tables, the
    pairings, the shooters and the line-ups."""
    for d in disziplinen:
        for datei, blatt in (("tabellen", "Tabellen"), ("begegnungen", "Begegnungen"), ("schuetzen", "Schützen"),
                             ("aufstellungen", "Aufstellungen")):
            yield f"{d}/csv/{datei}.csv", blatt


def daten(xlsx_pfad, ordner, *disziplinen):
    import openpyxl
    mappe = openpyxl.load_workbook(xlsx_pfad)
    blaetter = mappe.worksheets
    ansichten = list(csv_in_blattfolge(ordner, disziplinen))
    if len(blaetter) != len(ansichten):
        melden(f"{len(blaetter)} Blätter, {len(ansichten)} CSV-Dateien")
    for blatt, (name, ende) in zip(blaetter, ansichten):
        if not blatt.title.endswith(" " + ende):
            melden(f"Blatt {blatt.title} statt … {ende} ({name})")
        zeilen = csv_text_lesen(open(f"{ordner}/{name}", "rb").read(), name)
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


def verlauf(ops_pfad, seite_pfad, abschnitt):
    """A team's chart on its club's page names, in its title, the places
    after each round that the printout's table of `--ops` lists."""
    import re
    texte = [z.rstrip("\n").split("\t")[5] for z in open(ops_pfad, encoding="utf-8") if z.startswith("text\t")]
    tabelle = texte[texte.index("Ringe") + 1:]
    gedruckt = []
    while len(tabelle) >= 4 and tabelle[0].isdigit() and tabelle[1].endswith("."):
        gedruckt.append((int(tabelle[0]), int(tabelle[1][:-1])))
        tabelle = tabelle[4:]
    html = open(seite_pfad, encoding="utf-8").read()
    treffer = re.search(r'<section id="%s">.*?<svg class="verlauf"[^>]*><title>([^<]*)</title>' % abschnitt, html, re.S)
    if not treffer:
        melden(f"{seite_pfad}: kein Verlauf #{abschnitt}")
        return
    gezeigt = [(int(k), int(p)) for k, p in re.findall(r"(\d+)\. Kampf Platz (\d+)", treffer.group(1))]
    if not gedruckt or gezeigt != gedruckt:
        melden(f"{seite_pfad}#{abschnitt}: Plätze {gezeigt} statt {gedruckt}")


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
    elif befehl == "einzelseite":
        einzelseite(*sys.argv[2:7])
    elif befehl == "vereinsseite":
        vereinsseite(*sys.argv[2:6])
    elif befehl == "daten":
        daten(*sys.argv[2:])
    elif befehl == "verlauf":
        verlauf(*sys.argv[2:5])
    sys.exit(1 if fehler else 0)
