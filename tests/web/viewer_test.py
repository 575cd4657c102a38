#!/usr/bin/python3
"""The browser viewer in Debian's headless Chromium, against `rwk show`.

Usage: viewer_test.py BIN_DIR WEB_BUILD_DIR SOURCE_DIR
       viewer_test.py --nur-export BIN_DIR SOURCE_DIR

For the demo league and a generated one, every view of a table of
selections, opened by its address, must show in the page's <table> exactly
the rows `rwk show` prints with the same options (captions, marks, cells
trimmed); a selection changed in the page must give the rows of the new
address, and "back" the previous ones. Also: the site's viewer from
http://127.0.0.1 (a server this test starts and stops by its PID), the single
file from file:// without any request, the message for a foreign and a cut
file and for a value outside its list, a phone's 375 pixels, the course as
SVG and the printout's pages."""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gemeinsam"))
import cdp  # noqa: E402

# With --nur-export BIN_DIR SOURCE_DIR only the site an installed `rwk` exports
# is checked: its own viewer against its own `rwk show`.
NUR_EXPORT = sys.argv[1:2] == ["--nur-export"]
if NUR_EXPORT:
    BIN, QUELLE = (os.path.abspath(p) for p in sys.argv[2:4])
    WEB = None
else:
    BIN, WEB, QUELLE = (os.path.abspath(p) for p in sys.argv[1:4])
fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)
        print("FEHLER: " + text, flush=True)


def rwk(*argumente, ordner):
    return subprocess.run([os.path.join(BIN, "rwk"), *argumente], cwd=ordner, capture_output=True, text=True)


def show_optionen(optionen):
    aus = []
    for name, wert in optionen.items():
        aus += ["--" + name] + ([wert] if wert != "" else [])
    return aus


def erwartet(ordner, datei, ansicht, optionen):
    """`rwk show` in its JSON form (trimmed cells), or its message on stderr."""
    lauf = rwk("show", datei, ansicht, *show_optionen(optionen), "--format", "json", ordner=ordner)
    if lauf.returncode != 0:
        return {"fehler": lauf.stderr.strip().removeprefix("rwk: ")}
    t = json.loads(lauf.stdout)
    return {"spalten": t["spalten"], "zeilen": [[z["marke"]] + z["zellen"] for z in t["zeilen"]]}


def adresse(basis, datei, ansicht, optionen):
    teile = [("datei", datei), ("ansicht", ansicht)] + list(optionen.items())
    return basis + "?" + "&".join(k if (k == "schnitt" and v == "") else k + "=" + urllib.parse.quote(v)
                                  for k, v in teile)


# The rows of the page's table by their index. A long list keeps only a
# window of rows in the document: it is scrolled to its start, quarters and
# end, and at each place the rows in sight must be there.
GEZEIGT = r"""(async () => {
  const meldung = document.getElementById("meldung");
  if (!meldung.hidden) return {fehler: meldung.textContent};
  const liste = document.getElementById("liste");
  const tabelle = document.getElementById("tabelle");
  const spalten = Array.from(tabelle.tHead.rows[0].cells).map(c => c.textContent.trim());
  const anzahl = Number(tabelle.getAttribute("aria-rowcount")) - 1;
  const zeilen = {};
  const luecken = [];
  for (const anteil of [0, 0.25, 0.5, 0.75, 1]) {
    liste.scrollTop = anteil * (liste.scrollHeight - liste.clientHeight);
    liste.dispatchEvent(new Event("scroll"));
    await new Promise(r => requestAnimationFrame(r));
    await new Promise(r => requestAnimationFrame(r));
    const kasten = liste.getBoundingClientRect();
    let gesehen = 0;
    for (const tr of tabelle.tBodies[0].rows) {
      if (!tr.dataset.zeile) continue;
      zeilen[Number(tr.getAttribute("aria-rowindex")) - 2] =
        [tr.classList.contains("marke") ? 1 : 0].concat(Array.from(tr.cells).map(c => c.textContent.trim()));
      const r = tr.getBoundingClientRect();
      if (r.bottom > kasten.top + 40 && r.top < kasten.bottom) ++gesehen;
    }
    if (anzahl > 0 && gesehen === 0) luecken.push(anteil);
  }
  liste.scrollTop = 0;
  return {spalten, anzahl, zeilen, luecken};
})()"""


def vergleichen(b, soll, was):
    ist = b.auswerten(GEZEIGT)
    if "fehler" in soll or "fehler" in ist:
        pruefen(ist.get("fehler") == soll.get("fehler"), "%s: Meldung %r statt %r" % (was, ist.get("fehler"), soll.get("fehler")))
        return
    pruefen(ist["spalten"] == soll["spalten"], "%s: Spalten %r statt %r" % (was, ist["spalten"], soll["spalten"]))
    pruefen(ist["anzahl"] == len(soll["zeilen"]), "%s: %d Zeilen statt %d" % (was, ist["anzahl"], len(soll["zeilen"])))
    pruefen(not ist["luecken"], "%s: keine Zeile in Sicht bei %r" % (was, ist["luecken"]))
    # Short lists are whole in the table; long ones at least a window at each place.
    pruefen(len(ist["zeilen"]) >= min(len(soll["zeilen"]), 100), "%s: nur %d Zeilen gezeigt" % (was, len(ist["zeilen"])))
    for nummer, zeile in sorted(ist["zeilen"].items(), key=lambda p: int(p[0])):
        i = int(nummer)
        if i >= len(soll["zeilen"]) or zeile != soll["zeilen"][i]:
            pruefen(False, "%s: Zeile %d ist %r statt %r" % (was, i + 1, zeile, soll["zeilen"][i:i + 1]))
            break


def bereit(b):
    b.warten_bis("document.documentElement.dataset.bereit === '1'")


# The views opened by their address: (file, view, options). Values outside
# their lists are among them; the page must show what `rwk show` says.
AUSWAHLEN = [
    ("tabellen", {}), ("tabellen", {"disziplin": "2"}), ("tabellen", {"disziplin": "1"}),
    ("ergebnisse", {}), ("ergebnisse", {"kampf": "2"}), ("ergebnisse", {"schnitt": ""}),
    ("ergebnisse", {"kampf": "11"}), ("ergebnisse", {"kampf": "x"}),
    ("aufstellungen", {"kampf": "1"}), ("aufstellungen", {"kampf": "2", "klasse": "2"}),
    ("aufstellungen", {"klasse": "99"}), ("aufstellungen", {"disziplin": "2", "kampf": "1"}),
    ("einzel", {}), ("einzel", {"schnitt": "", "mindest": "2"}), ("einzel", {"kampf": "3", "jahrgangsklasse": "2"}),
    ("einzel", {"jahrgangsklasse": "60"}), ("einzel", {"kampf": "1", "schnitt": ""}),
    ("vereine", {}), ("vereine", {"verein": "102", "filter": "3"}), ("vereine", {"filter": "5"}),
    ("vereine", {"verein": "999999"}), ("vereine", {"filter": "1", "disziplin": "2"}),
    ("einzel", {"verein": "1"}), ("unbekannt", {}),
]
GROSS = [("tabellen", {}), ("einzel", {"schnitt": ""}), ("vereine", {"verein": "500", "filter": "2"})]


def adressen_pruefen(b, basis, ordner, datei, auswahlen):
    for ansicht, optionen in auswahlen:
        b.oeffnen(adresse(basis, datei, ansicht, optionen))
        bereit(b)
        vergleichen(b, erwartet(ordner, datei, ansicht, optionen), "%s %s %r" % (datei, ansicht, optionen))


def wahl_aendern(b, feld, index):
    b.auswerten("(() => { const s = document.getElementById('wahl-%s'); s.value = '%d';"
                " s.dispatchEvent(new Event('change')); })()" % (feld, index))


def aendern_pruefen(b, basis, ordner, datei):
    """Selections changed in the page: the rows and the address of the change, then "back"."""
    b.oeffnen(adresse(basis, datei, "einzel", {}))
    bereit(b)
    schritte = [("kampf", 2, {"kampf": "2"}), ("jahrgangsklasse", 1, {"kampf": "2", "jahrgangsklasse": "1"}),
                ("kampf", 0, {"jahrgangsklasse": "1", "schnitt": ""}),
                ("mindest", 2, {"jahrgangsklasse": "1", "schnitt": "", "mindest": "3"})]
    for feld, index, optionen in schritte:
        wahl_aendern(b, feld, index)
        vergleichen(b, erwartet(ordner, datei, "einzel", optionen), "geändert %s %r" % (datei, optionen))
        suche = b.auswerten("location.search")
        neu = urllib.parse.parse_qs(suche[1:], keep_blank_values=True)
        pruefen({k: v[0] for k, v in neu.items() if k not in ("datei", "ansicht")} == optionen,
                "Adresse %s nach Wahl von %s" % (suche, feld))
    b.auswerten("history.back()")
    b.warten_bis("!location.search.includes('mindest')")
    vergleichen(b, erwartet(ordner, datei, "einzel", {"jahrgangsklasse": "1", "schnitt": ""}), "zurück")
    # Another tab and a club of the list, chosen in the page.
    b.auswerten("document.querySelector('[data-ansicht=vereine]').click()")
    wahl_aendern(b, "verein", 2)
    nr = urllib.parse.parse_qs(b.auswerten("location.search")[1:])["verein"][0]
    vergleichen(b, erwartet(ordner, datei, "vereine", {"verein": nr}), "Verein gewählt")
    wahl_aendern(b, "disziplin", 2)
    vergleichen(b, erwartet(ordner, datei, "vereine", {"disziplin": "2"}), "Disziplin gewählt")


def telefon_pruefen(b, basis, datei):
    """375 pixels: no sideways scroll of the page, name and result in sight."""
    b.groesse(375, 740)
    for ansicht, optionen in [("einzel", {"schnitt": ""}), ("tabellen", {}), ("ergebnisse", {"kampf": "1"}),
                              ("vereine", {})]:
        b.oeffnen(adresse(basis, datei, ansicht, optionen))
        bereit(b)
        masse = b.auswerten("""(() => {
          const tr = document.querySelector('#tabelle tbody tr[data-zeile]');
          const r = (k) => { const c = tr.querySelector('td.' + k); if (!c) return null;
                             const b = c.getBoundingClientRect(); return [b.left, b.right]; };
          return {breite: document.documentElement.scrollWidth, fenster: innerWidth,
                  name: r('name'), ergebnis: r('ergebnis')}; })()""")
        was = "375 px %s" % ansicht
        pruefen(masse["breite"] <= masse["fenster"], "%s: Seite %d px breit" % (was, masse["breite"]))
        for spalte in ("name", "ergebnis"):
            lage = masse[spalte]
            pruefen(lage is not None and lage[0] >= 0 and lage[1] <= 375, "%s: %s bei %r" % (was, spalte, lage))
    b.groesse(1280, 800)


def tastatur_pruefen(b, basis, ordner, datei):
    """Arrow keys walk the 32,000-row list past the rows drawn at first: the
    focus stays on the row it reached, and that row shows what `rwk show` says."""
    optionen = {"schnitt": ""}
    soll = erwartet(ordner, datei, "einzel", optionen)["zeilen"]
    b.oeffnen(adresse(basis, datei, "einzel", optionen))
    bereit(b)
    b.auswerten("document.querySelector('#tabelle tbody tr[data-zeile]').focus()")
    schritte = 120
    for _ in range(schritte):
        b.senden("Input.dispatchKeyEvent", type="keyDown", key="ArrowDown", code="ArrowDown",
                 windowsVirtualKeyCode=40)
        b.auswerten("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
    ist = b.auswerten("""(() => { const tr = document.activeElement;
      if (!tr || !tr.dataset || tr.dataset.zeile === undefined) return null;
      return {zeile: Number(tr.dataset.zeile), index: Number(tr.getAttribute('aria-rowindex')) - 2,
              zellen: [tr.classList.contains('marke') ? 1 : 0].concat(Array.from(tr.cells).map(c => c.textContent.trim()))}; })()""")
    pruefen(ist is not None and ist["zeile"] == schritte and ist["index"] == schritte,
            "Tastatur: nach %d Pfeilen Fokus auf %r" % (schritte, ist and (ist["zeile"], ist["index"])))
    pruefen(ist is not None and ist["zellen"] == soll[schritte],
            "Tastatur: Zeile %d zeigt %r statt %r" % (schritte + 1, ist and ist["zellen"], soll[schritte]))


def verlauf_und_druck_pruefen(b, basis, ordner, datei):
    b.oeffnen(adresse(basis, datei, "einzel", {"schnitt": ""}))
    bereit(b)
    name = b.auswerten("document.querySelector('#tabelle tbody td.name').textContent.trim()")
    b.auswerten("document.querySelector('#tabelle tbody td.name').click()")
    titel = b.auswerten("document.getElementById('verlauf').open && "
                        "document.querySelector('#verlauf-bild svg title').textContent")
    pruefen(titel == "Verlauf " + name, "Verlauf: %r" % titel)
    linien = b.auswerten("document.querySelectorAll('#verlauf-bild svg path, #verlauf-bild svg text').length")
    pruefen(linien and linien > 10, "Verlauf: %r Linien und Texte" % linien)
    b.auswerten("document.getElementById('verlauf').close()")
    # The printout's pages, one SVG each, as many as `rwk print` draws.
    b.auswerten("window.print = () => { window.gedruckt = true; }; document.getElementById('drucken').click()")
    seiten = b.auswerten("window.gedruckt && document.querySelectorAll('#druckseiten .seite > svg').length")
    ops = rwk("print", datei, "einzel", "--schnitt", "--ops", ordner=ordner).stdout
    soll = sum(1 for z in ops.splitlines() if z.startswith("page\t"))
    pruefen(soll > 0 and seiten == soll, "Druck: %r Seiten statt %d" % (seiten, soll))


def falsche_dateien_pruefen(b, basis, ordner):
    for datei in ("fremd.lgd", "abgeschnitten.lgd", "fehlt.lgd"):
        b.oeffnen(adresse(basis, datei, "tabellen", {}))
        bereit(b)
        soll = rwk("show", datei, "tabellen", ordner=ordner).stderr.strip().removeprefix("rwk: ")
        ist = b.auswerten("document.getElementById('meldung').textContent")
        pruefen(soll.startswith("Fehler beim Einlesen der Datei: " + datei + ": ") and ist == soll,
                "%s: Meldung %r statt %r" % (datei, ist, soll))


def einzeldatei_pruefen(ordner):
    """The single file from file://: the user hands over the file, no request leaves the page."""
    with cdp.Browser() as b:
        seite = "file://" + os.path.join(ordner, "rwk-ergebnisse.html")
        b.oeffnen(seite + "?ansicht=einzel&schnitt")
        bereit(b)
        dokument = b.senden("DOM.getDocument")["root"]["nodeId"]
        feld = b.senden("DOM.querySelector", nodeId=dokument, selector="#datei-wahl")["nodeId"]
        b.senden("DOM.setFileInputFiles", nodeId=feld, files=[os.path.join(ordner, "demo-liga.lgd")])
        b.warten_bis("document.querySelectorAll('#tabelle tbody tr').length > 0")
        vergleichen(b, erwartet(ordner, "demo-liga.lgd", "einzel", {"schnitt": ""}), "Einzeldatei")
        anfragen = [e["params"]["request"]["url"] for e in b.ereignisse
                    if e.get("method") == "Network.requestWillBeSent"]
        fremd = [u for u in anfragen if not u.startswith(("file:", "data:"))]
        pruefen(not fremd, "Einzeldatei fragt an: %r" % fremd)
        pruefen(b.auswerten("location.search") == "?datei=demo-liga.lgd&ansicht=einzel&schnitt",
                "Einzeldatei: Adresse " + b.auswerten("location.search"))
        # A cut file handed over gets the message too.
        b.senden("DOM.setFileInputFiles", nodeId=feld, files=[os.path.join(ordner, "abgeschnitten.lgd")])
        b.warten_bis("!document.getElementById('meldung').hidden")
        soll = rwk("show", "abgeschnitten.lgd", "tabellen", ordner=ordner).stderr.strip().removeprefix("rwk: ")
        ist = b.auswerten("document.getElementById('meldung').textContent")
        pruefen(ist == soll, "Einzeldatei, abgeschnitten: %r statt %r" % (ist, soll))
        pruefen(not b.fehler, "Einzeldatei: %r" % b.fehler)


def export_pruefen(ordner):
    """`rwk export` puts the viewer beside the site's one results file and links it from every page."""
    site = os.path.join(ordner, "site")
    subprocess.run([os.path.join(BIN, "rwk"), "export", "demo-liga.lgd", site], cwd=ordner, check=True)
    seiten = [os.path.join(w, n) for w, _, namen in os.walk(site) for n in namen
              if n.endswith(".html") and n != "viewer.html" and n != "index.html"]
    ohne = [s for s in seiten if ">Alle Ansichten</a>" not in open(s, encoding="utf-8").read()]
    pruefen(seiten and not ohne, "Seiten ohne Verweis auf alle Ansichten: %r" % ohne[:3])
    server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1"],
                              cwd=site, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        port = server.stdout.readline().decode().split(" port ")[1].split()[0]
        with cdp.Browser() as b:
            for d, slot in (("luftgewehr", "0"), ("luftpistole", "2")):
                # The link of the discipline's pages, without a file name: the site's results file.
                b.oeffnen("http://127.0.0.1:%s/viewer.html?disziplin=%s" % (port, slot))
                bereit(b)
                vergleichen(b, erwartet(ordner, "demo-liga.lgd", "tabellen", {"disziplin": slot}), "Export " + d)
            pruefen(not b.fehler, "Export: %r" % b.fehler)
    finally:
        os.kill(server.pid, signal.SIGTERM)
        server.wait()


def nur_export():
    ordner = tempfile.mkdtemp(prefix="rwk-web-")
    try:
        shutil.copy(os.path.join(QUELLE, "examples", "demo-liga.lgd"), ordner)
        export_pruefen(ordner)
    finally:
        shutil.rmtree(ordner, ignore_errors=True)


def main():
    if NUR_EXPORT:
        nur_export()
        if fehler:
            sys.exit(1)
        print("Viewer der exportierten Site: wie rwk show")
        return
    ordner = tempfile.mkdtemp(prefix="rwk-web-")
    server = None
    try:
        for name in os.listdir(os.path.join(WEB, "viewer")):
            shutil.copy(os.path.join(WEB, "viewer", name), ordner)
        shutil.copy(os.path.join(WEB, "rwk-ergebnisse.html"), ordner)
        shutil.copy(os.path.join(QUELLE, "examples", "demo-liga.lgd"), ordner)
        subprocess.run([os.path.join(BIN, "rwk"), "pack", os.path.join(QUELLE, "tests/fixtures/views/liga.json"),
                        os.path.join(ordner, "nord.lgd")], check=True)
        subprocess.run([os.path.join(BIN, "rwk_bench"), "--liga-schreiben", os.path.join(ordner, "gross.lgd")],
                       check=True, stdout=subprocess.DEVNULL)
        with open(os.path.join(ordner, "fremd.lgd"), "wb") as f:
            f.write(b"PK\x03\x04 keine Ergebnisdatei" * 20)
        with open(os.path.join(QUELLE, "examples", "demo-liga.lgd"), "rb") as f:
            demo = f.read()
        with open(os.path.join(ordner, "abgeschnitten.lgd"), "wb") as f:
            f.write(demo[: len(demo) // 2])

        server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1"],
                                  cwd=ordner, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        zeile = server.stdout.readline().decode()
        basis = "http://127.0.0.1:%s/viewer.html" % zeile.split(" port ")[1].split()[0]

        with cdp.Browser() as b:
            adressen_pruefen(b, basis, ordner, "demo-liga.lgd", AUSWAHLEN)
            adressen_pruefen(b, basis, ordner, "nord.lgd", AUSWAHLEN)
            adressen_pruefen(b, basis, ordner, "gross.lgd", GROSS)
            aendern_pruefen(b, basis, ordner, "demo-liga.lgd")
            telefon_pruefen(b, basis, "gross.lgd")
            tastatur_pruefen(b, basis, ordner, "gross.lgd")
            verlauf_und_druck_pruefen(b, basis, ordner, "demo-liga.lgd")
            falsche_dateien_pruefen(b, basis, ordner)
            # Only the file that is not there may have failed to load.
            andere = [f for f in b.fehler if "404" not in f and "fehlt.lgd" not in f]
            pruefen(not andere, "Fehler der Seite: %r" % andere)
        einzeldatei_pruefen(ordner)
        export_pruefen(ordner)
    finally:
        if server is not None:
            os.kill(server.pid, signal.SIGTERM)
            server.wait()
        shutil.rmtree(ordner, ignore_errors=True)
    if fehler:
        print("%d Fehler" % len(fehler))
        sys.exit(1)
    print("Ansicht im Browser: alles wie rwk show")


if __name__ == "__main__":
    main()
