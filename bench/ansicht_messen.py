#!/usr/bin/python3
"""The browser viewer with the largest league, in Debian's headless Chromium.

    ansicht_messen.py BIN_DIR WEB_BUILD_DIR [--runden N]

- first table: from the navigation to viewer.html?datei=liga.lgd to the first
  table shown (the page's mark "erste-tabelle"), against the CPU and wall time
  of `rwk show liga.lgd tabellen` natively, and against a page that only
  fetches the file (the browser's floor); medians of N runs each;
- scrolling the individual list by ring average (32,000 rows): the renderer's
  main-thread tasks and the intervals between drawn frames, from Chromium's
  performance trace while the list scrolls for three seconds;
- the module's size, raw and gzip-compressed.
The page is served by a server this script starts on 127.0.0.1 and ends by its PID."""
import argparse
import gzip
import os
import resource
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "gemeinsam"))
import cdp  # noqa: E402


def nativ(rwk, liga, runden):
    wand, cpu = [], []
    for _ in range(runden):
        vorher = resource.getrusage(resource.RUSAGE_CHILDREN)
        t = time.perf_counter()
        subprocess.run([rwk, "show", liga, "tabellen"], check=True, stdout=subprocess.DEVNULL)
        wand.append(time.perf_counter() - t)
        nachher = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu.append(nachher.ru_utime + nachher.ru_stime - vorher.ru_utime - vorher.ru_stime)
    return statistics.median(wand), statistics.median(cpu)


def erste_tabelle(b, basis, runden):
    zeiten = []
    for _ in range(runden):
        b.oeffnen("about:blank")
        b.oeffnen(basis + "?datei=liga.lgd&ansicht=tabellen")
        b.warten_bis("document.documentElement.dataset.bereit === '1'")
        zeiten.append(b.auswerten("performance.getEntriesByName('erste-tabelle')[0].startTime") / 1000)
    return statistics.median(zeiten)


# The floor of any viewer in this browser: a page that only fetches the file
# whole, with no module and no table, marked as the viewer marks its table.
BODEN_SEITE = """<!doctype html><html lang="de"><meta charset="utf-8"><title>Boden</title><script>
fetch("liga.lgd").then(a => a.arrayBuffer()).then(b => { document.title = String(b.byteLength);
  performance.mark("erste-tabelle"); document.documentElement.dataset.bereit = "1"; });
</script></html>"""


def rollen(b, basis):
    b.oeffnen(basis + "?datei=liga.lgd&ansicht=einzel&schnitt")
    b.warten_bis("document.documentElement.dataset.bereit === '1'")
    zeilen = b.auswerten("document.getElementById('tabelle').getAttribute('aria-rowcount') - 1")
    b.senden("Tracing.start", categories="toplevel,devtools.timeline,disabled-by-default-devtools.timeline.frame",
             transferMode="ReportEvents")
    # About a screen and a half per frame for three seconds, as a flick on a phone does.
    b.auswerten("""new Promise(fertig => { const l = document.getElementById('liste'); const ende = performance.now() + 3000;
      const schritt = () => { l.scrollTop += 1.5 * l.clientHeight; if (performance.now() < ende) requestAnimationFrame(schritt); else fertig(); };
      requestAnimationFrame(schritt); })""")
    b.senden("Tracing.end")
    b.warten_auf("Tracing.tracingComplete", zeitlimit=120)
    ereignisse = []
    for e in b.ereignisse:
        if e.get("method") == "Tracing.dataCollected":
            ereignisse += e["params"]["value"]
    # The renderer's main thread by the name the trace gives it; a task's event is
    # "RunTask" in older Chromium, "ThreadControllerImpl::RunTask" in newer.
    haupt = {(e["pid"], e["tid"]) for e in ereignisse
             if e.get("name") == "thread_name" and e.get("args", {}).get("name") == "CrRendererMain"}
    aufgaben = [e["dur"] / 1000 for e in ereignisse
                if e.get("name") in ("RunTask", "ThreadControllerImpl::RunTask") and e.get("ph") == "X"
                and (e["pid"], e["tid"]) in haupt]
    bilder = sorted(e["ts"] for e in ereignisse if e.get("name") == "DrawFrame")
    abstaende = [(b2 - b1) / 1000 for b1, b2 in zip(bilder, bilder[1:])]
    return zeilen, aufgaben, abstaende


def quantil(werte, q):
    if not werte:
        return float("nan")
    werte = sorted(werte)
    return werte[min(len(werte) - 1, int(q * len(werte)))]


def main():
    a = argparse.ArgumentParser()
    a.add_argument("bin")
    a.add_argument("web")
    a.add_argument("--runden", type=int, default=5)
    a = a.parse_args()
    rwk = os.path.join(os.path.abspath(a.bin), "rwk")
    arbeit = tempfile.mkdtemp(prefix="rwk-ansicht-messen-")
    server = None
    try:
        for name in os.listdir(os.path.join(a.web, "viewer")):
            shutil.copy(os.path.join(a.web, "viewer", name), arbeit)
        liga = os.path.join(arbeit, "liga.lgd")
        subprocess.run([os.path.join(a.bin, "rwk_bench"), "--liga-schreiben", liga], check=True,
                       stdout=subprocess.DEVNULL)
        wasm = open(os.path.join(arbeit, "rwk-modul.wasm"), "rb").read()
        js = open(os.path.join(arbeit, "rwk-modul.js"), "rb").read()
        server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1"],
                                  cwd=arbeit, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        port = server.stdout.readline().decode().split(" port ")[1].split()[0]
        basis = "http://127.0.0.1:%s/viewer.html" % port
        with open(os.path.join(arbeit, "boden.html"), "w", encoding="utf-8") as f:
            f.write(BODEN_SEITE)
        n_wand, n_cpu = nativ(rwk, liga, a.runden)
        with cdp.Browser(zeitlimit=180) as b:
            erste = erste_tabelle(b, basis, a.runden)
            boden = erste_tabelle(b, basis.replace("viewer.html", "boden.html"), a.runden)
            zeilen, aufgaben, abstaende = rollen(b, basis)
        print("Größte Liga: %.1f MB, %d Zeilen Einzelergebnisse" % (os.path.getsize(liga) / 1e6, zeilen))
        print("rwk show tabellen nativ: %.3f s Wand, %.3f s CPU (Mediane aus %d)" % (n_wand, n_cpu, a.runden))
        print("Ansicht bis zur ersten Tabelle: %.3f s = %.1f x nativ (Wand; Ziel <= 3 x)" % (erste, erste / n_wand))
        print("Boden: Seite, die nur die Datei holt: %.3f s = %.1f x nativ; Ansicht = %.1f x Boden" %
              (boden, boden / n_wand, erste / boden))
        print("Rollen: %d Aufgaben im Hauptfaden, Median %.1f ms, 95 %% %.1f ms, längste %.1f ms (Ziel < 16 ms)" %
              (len(aufgaben), quantil(aufgaben, 0.5), quantil(aufgaben, 0.95), max(aufgaben, default=float("nan"))))
        print("Rollen: %d Bilder, Abstand Median %.1f ms, 95 %% %.1f ms" %
              (len(abstaende) + 1, quantil(abstaende, 0.5), quantil(abstaende, 0.95)))
        print("Modul: wasm %d kB (gzip %d kB), js %d kB (gzip %d kB), zusammen gzip %d kB (Ziel <= 1024 kB)" %
              (len(wasm) // 1024, len(gzip.compress(wasm, 9)) // 1024, len(js) // 1024,
               len(gzip.compress(js, 9)) // 1024, (len(gzip.compress(wasm, 9)) + len(gzip.compress(js, 9))) // 1024))
    finally:
        if server is not None:
            os.kill(server.pid, signal.SIGTERM)
            server.wait()
        shutil.rmtree(arbeit, ignore_errors=True)


if __name__ == "__main__":
    main()
