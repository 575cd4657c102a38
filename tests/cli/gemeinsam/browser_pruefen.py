#!/usr/bin/env python3
"""Loads every page of an exported site in headless Chromium, served from
127.0.0.1, at the given widths: each page must load with its style sheet,
request nothing that is missing, carry lang="de", show the expected texts
and, at 375 pixels, not scroll sideways. Also checks that every link and
style sheet address of every page names a file of the site.

  browser_pruefen.py SITE ERWARTET BREITE...
ERWARTET: lines "PAGE<TAB>TEXT" (a text the page must show).
Exit 1 with a message per fault."""
import html
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
from html.parser import HTMLParser
from urllib.parse import unquote, urljoin

site = os.path.abspath(sys.argv[1])
erwartet = {}
for zeile in open(sys.argv[2], encoding="utf-8"):
    if zeile.strip():
        seite, text = zeile.rstrip("\n").split("\t", 1)
        erwartet.setdefault(seite, []).append(text)
breiten = [int(b) for b in sys.argv[3:]]
fehler = []


def melden(text):
    fehler.append(text)
    print("FEHLER: " + text, file=sys.stderr)


seiten = sorted(os.path.relpath(os.path.join(w, d), site)
                for w, _, dateien in os.walk(site) for d in dateien if d.endswith(".html"))


class Verweise(HTMLParser):
    def __init__(self):
        super().__init__()
        self.ziele = []

    def handle_starttag(self, tag, attrs):
        for name, wert in attrs:
            if name in ("href", "src"):
                self.ziele.append(wert)


for seite in seiten:
    leser = Verweise()
    leser.feed(open(os.path.join(site, seite), encoding="utf-8").read())
    for ziel in leser.ziele:
        if re.match(r"^[a-z]+:", ziel) or ziel.startswith("//"):
            melden(f"{seite}: Verweis nach außen: {ziel}")
            continue
        pfad = os.path.normpath(os.path.join(site, os.path.dirname(seite), unquote(ziel)))
        if not pfad.startswith(site + os.sep) or not os.path.isfile(pfad):
            melden(f"{seite}: Verweis ohne Ziel: {ziel}")

# The site and a small page that loads each page in a frame of the given width.
wurzel = tempfile.mkdtemp()
os.symlink(site, os.path.join(wurzel, "site"))
with open(os.path.join(wurzel, "pruefen.html"), "w", encoding="utf-8") as f:
    f.write("""<!DOCTYPE html><html><body><script>
const seiten = %s;
const breite = Number(location.hash.slice(1));
function laden(seite) {
  return new Promise(fertig => {
    const rahmen = document.createElement('iframe');
    rahmen.style.cssText = 'width:' + breite + 'px;height:800px;border:0';
    rahmen.onload = () => {
      const d = rahmen.contentDocument, e = d.documentElement;
      fertig({seite, scroll: e.scrollWidth, breite: e.clientWidth, text: d.body ? d.body.innerText : '',
              regeln: d.styleSheets.length ? d.styleSheets[0].cssRules.length : 0,
              schrift: d.body ? getComputedStyle(d.body).fontFamily : '', lang: e.lang});
      rahmen.remove();
    };
    rahmen.src = 'site/' + seite;
    document.body.appendChild(rahmen);
  });
}
(async () => {
  const aus = [];
  for (const s of seiten) aus.push(await laden(s));
  const pre = document.createElement('pre');
  pre.id = 'ergebnis';
  pre.textContent = JSON.stringify(aus);
  document.body.appendChild(pre);
})();
</script></body></html>""" % json.dumps(seiten))

server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "--bind", "127.0.0.1", "0"], cwd=wurzel,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
port = re.search(r"port (\d+)", server.stdout.readline()).group(1)
protokoll = []
threading.Thread(target=lambda: protokoll.extend(server.stderr), daemon=True).start()
try:
    for breite in breiten:
        profil = tempfile.mkdtemp()
        dom = subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                              f"--user-data-dir={profil}", f"--window-size={breite + 40},900",
                              "--virtual-time-budget=60000", "--dump-dom",
                              f"http://127.0.0.1:{port}/pruefen.html#{breite}"],
                             capture_output=True, text=True, timeout=300).stdout
        treffer = re.search(r'<pre id="ergebnis">(.*?)</pre>', dom, re.S)
        if not treffer:
            melden(f"{breite} px: Chromium lieferte kein Ergebnis")
            continue
        ergebnisse = json.loads(html.unescape(treffer.group(1)))
        if [e["seite"] for e in ergebnisse] != seiten:
            melden(f"{breite} px: nicht jede Seite geladen")
        for e in ergebnisse:
            wo = f"{e['seite']} bei {breite} px"
            if e["regeln"] < 10 or "Liberation Sans" not in e["schrift"]:
                melden(f"{wo}: Stilvorlage nicht angewandt")
            if e["lang"] != "de":
                melden(f"{wo}: lang={e['lang']!r}")
            if breite <= 375 and e["scroll"] > e["breite"]:
                melden(f"{wo}: seitlicher Bildlauf ({e['scroll']} > {e['breite']})")
            for text in erwartet.get(e["seite"], []):
                if text not in e["text"]:
                    melden(f"{wo}: {text!r} fehlt")
        print(f"{breite} px: {len(ergebnisse)} Seiten geprüft")
finally:
    server.terminate()
    server.wait()
for zeile in protokoll:
    if "/site/" in zeile and re.search(r'" [45]\d\d ', zeile):
        melden("Anfrage gescheitert: " + zeile.strip())
angefragt = {m.group(1) for z in protokoll for m in [re.search(r'"GET /site/(\S+)', z)] if m}
if "stil.css" not in angefragt:
    melden("stil.css nie angefragt")
sys.exit(1 if fehler else 0)
