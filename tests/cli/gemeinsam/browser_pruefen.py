#!/usr/bin/env python3
"""Loads every page of an exported site in headless Chromium (over its
DevTools protocol, tests/gemeinsam/cdp.py), served from 127.0.0.1, at the
given widths: each page must load with its style sheet and without an error
or a failed request, carry lang="de", show the expected texts and not scroll
sideways; at 375 pixels every table's place, name and result columns must be
shown inside the window. Every link and style sheet address of every page
must name a file of the site, and every #fragment an id of that file.

  browser_pruefen.py SITE ERWARTET [--muster REGEX] BREITE...
ERWARTET: lines "PAGE<TAB>TEXT" (a text the page must show), may be empty.
--muster: only the pages whose path matches go to Chromium (the links of all are checked).
Exit 1 with a message per fault."""
import os
import re
import subprocess
import sys
from html.parser import HTMLParser
from urllib.parse import unquote

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "gemeinsam"))
import cdp  # noqa: E402

site = os.path.abspath(sys.argv[1])
erwartet = {}
for zeile in open(sys.argv[2], encoding="utf-8"):
    if zeile.strip():
        seite, text = zeile.rstrip("\n").split("\t", 1)
        erwartet.setdefault(seite, []).append(text)
argumente = sys.argv[3:]
muster = None
if argumente[:1] == ["--muster"]:
    muster, argumente = re.compile(argumente[1]), argumente[2:]
breiten = [int(b) for b in argumente]
fehler = []


def melden(text):
    fehler.append(text)
    print("FEHLER: " + text, file=sys.stderr)


# The browser viewer's page, which the export puts beside the results file
# where the viewer is built, is a program of its own: tests/web checks it.
seiten = sorted(os.path.relpath(os.path.join(w, d), site)
                for w, _, dateien in os.walk(site) for d in dateien
                if d.endswith(".html") and os.path.join(w, d) != os.path.join(site, "viewer.html"))


class Verweise(HTMLParser):
    def __init__(self):
        super().__init__()
        self.ziele, self.ids = [], set()

    def handle_starttag(self, tag, attrs):
        for name, wert in attrs:
            if name in ("href", "src"):
                self.ziele.append(wert)
            elif name == "id":
                self.ids.add(wert)


gelesen = {}


def lesen(pfad):
    if pfad not in gelesen:
        leser = Verweise()
        leser.feed(open(pfad, encoding="utf-8").read())
        gelesen[pfad] = leser
    return gelesen[pfad]


verweise = 0
for seite in seiten:
    for ziel in lesen(os.path.join(site, seite)).ziele:
        verweise += 1
        if ziel.startswith(("mailto:", "tel:")):
            continue
        if re.match(r"^[a-z]+:", ziel) or ziel.startswith("//"):
            melden(f"{seite}: Verweis nach außen: {ziel}")
            continue
        # A link with a query (the viewer's selections) names the file before it.
        datei, _, anker = ziel.partition("#")
        datei = datei.split("?")[0]
        pfad = os.path.normpath(os.path.join(site, os.path.dirname(seite), unquote(datei))) if datei else \
            os.path.join(site, seite)
        if not pfad.startswith(site + os.sep) or not os.path.isfile(pfad):
            melden(f"{seite}: Verweis ohne Ziel: {ziel}")
        elif anker and pfad.endswith(".html") and unquote(anker) not in lesen(pfad).ids:
            melden(f"{seite}: Verweis auf fehlende id: {ziel}")
print(f"{verweise} Verweise in {len(seiten)} Seiten geprüft")
if muster:
    seiten = [s for s in seiten if muster.search(s)]

# Per page: what the window shows. The important columns of a table are its
# place, its names and its results; each must be shown and end inside the window.
MESSEN = r"""(() => {
  const e = document.documentElement, w = window.innerWidth;
  const wichtig = /^(Platz|Name|Mannschaft|Heimmannschaft|Gastmannschaft|Ringe|Schnitt|Ringschnitt|Punkte)$/;
  const ausserhalb = [];
  document.querySelectorAll('table').forEach((t, i) => {
    t.querySelectorAll('thead th').forEach(th => {
      const titel = th.textContent.trim();
      if (!wichtig.test(titel)) return;
      const r = th.getBoundingClientRect();
      if (th.offsetParent === null || r.width === 0 || r.right > w + 0.5 || r.left < -0.5)
        ausserhalb.push('Tabelle ' + (i + 1) + ' ' + titel + ' (' + Math.round(r.left) + '-' + Math.round(r.right) + ')');
    });
  });
  // A table wider than its box must say so under it.
  document.querySelectorAll('div.tabelle').forEach((box, i) => {
    const hinweis = box.nextElementSibling;
    if (box.scrollWidth > box.clientWidth + 1 &&
        !(hinweis && hinweis.classList.contains('hinweis') && hinweis.offsetParent !== null))
      ausserhalb.push('Tabelle ' + (i + 1) + ' scrollt ohne Hinweis');
  });
  return {scroll: e.scrollWidth, breite: e.clientWidth, text: document.body ? document.body.innerText : '',
          regeln: document.styleSheets.length ? document.styleSheets[0].cssRules.length : 0,
          schrift: document.body ? getComputedStyle(document.body).fontFamily : '', lang: e.lang,
          skripte: document.scripts.length, ausserhalb};
})()"""

server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "--bind", "127.0.0.1", "0"], cwd=site,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
try:
    port = re.search(r"port (\d+)", server.stdout.readline()).group(1)
    for breite in breiten:
        with cdp.Browser(breite=breite, hoehe=800) as b:
            for seite in seiten:
                wo = f"{seite} bei {breite} px"
                b.fehler.clear()
                b.oeffnen(f"http://127.0.0.1:{port}/{seite}")
                e = b.auswerten(MESSEN)
                for f in b.fehler:
                    melden(f"{wo}: {f}")
                if e["regeln"] < 10 or "Liberation Sans" not in e["schrift"]:
                    melden(f"{wo}: Stilvorlage nicht angewandt")
                if e["lang"] != "de":
                    melden(f"{wo}: lang={e['lang']!r}")
                if e["skripte"]:
                    melden(f"{wo}: Skript auf der Seite")
                if e["scroll"] > e["breite"]:
                    melden(f"{wo}: seitlicher Bildlauf ({e['scroll']} > {e['breite']})")
                if breite <= 375:
                    for spalte in e["ausserhalb"]:
                        melden(f"{wo}: nicht im Fenster: {spalte}")
                for text in erwartet.get(seite, []):
                    if text not in e["text"]:
                        melden(f"{wo}: {text!r} fehlt")
        print(f"{breite} px: {len(seiten)} Seiten geprüft")
finally:
    server.terminate()
    server.wait()
sys.exit(1 if fehler else 0)
