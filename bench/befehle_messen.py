#!/usr/bin/env python3
"""Times whole commands in pairs against their floor and prints the ratios.

Each measurement starts a fresh process and takes its CPU time (user + system,
all threads) and its peak resident memory from wait4(). A desktop program is
measured until it goes idle: once its threads have used no CPU for a while it
is killed, so nothing of its shutdown counts. Subject and floor run in turns,
several times; the tables show medians, the ratio being the median of the
ratios of each pair, so that load from other work on the machine hits both
sides of a pair alike.

    befehle_messen.py BIN_DIR [--runden N] [--nur start,show,info]
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# The main window's size with menu and status bar, for the empty floor window.
FENSTER_BREITE, FENSTER_HOEHE = 629, 493
# A desktop program counts as idle after this long without CPU use.
RUHE_SEKUNDEN = 0.4
STARTGRENZE_SEKUNDEN = 30.0


def cpu_ns_der_threads(pid):
    """CPU time of the live threads in ns (only to notice idleness)."""
    summe = 0
    try:
        for tid in os.listdir(f"/proc/{pid}/task"):
            try:
                with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                    summe += int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass
    except OSError:
        pass
    return summe


def spitzenspeicher(pid):
    """Peak resident memory of a live process in bytes (VmHWM), None if gone."""
    try:
        with open(f"/proc/{pid}/status") as f:
            for zeile in f:
                if zeile.startswith("VmHWM:"):
                    return int(zeile.split()[1]) * 1024
    except (OSError, ValueError, IndexError):
        pass
    return None


def starten(befehl, verzeichnis, umgebung):
    return subprocess.Popen(befehl, cwd=verzeichnis, env=umgebung,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)


def abschliessen(prozess):
    _, status, nutzung = os.wait4(prozess.pid, 0)
    prozess.returncode = status
    fehler = prozess.stderr.read().decode(errors="replace")
    prozess.stderr.close()
    return nutzung, status, fehler


def messen(befehl, verzeichnis, umgebung, bis_ruhe):
    """(CPU seconds, peak RSS in bytes) of one run."""
    prozess = starten(befehl, verzeichnis, umgebung)
    spitze = None
    if bis_ruhe:
        beginn = time.monotonic()
        letzte, seit = -1, time.monotonic()
        while True:
            time.sleep(0.02)
            # WNOWAIT leaves an early exit unreaped, so wait4 still gets its usage.
            if os.waitid(os.P_PID, prozess.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is not None:
                break
            jetzt = cpu_ns_der_threads(prozess.pid)
            if jetzt != letzte:
                letzte, seit = jetzt, time.monotonic()
            elif time.monotonic() - seit >= RUHE_SEKUNDEN:
                break
            if time.monotonic() - beginn > STARTGRENZE_SEKUNDEN:
                break
        # Read from the idle process itself: the ru_maxrss of wait4() also
        # counts the peak of this script, whose memory the child was forked from.
        spitze = spitzenspeicher(prozess.pid)
        try:
            os.kill(prozess.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    nutzung, status, fehler = abschliessen(prozess)
    if bis_ruhe and not (os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGKILL):
        sys.exit(f"{befehl[0]} endete vorzeitig ({status}): {fehler.strip()}")
    if not bis_ruhe and status != 0:
        sys.exit(f"{' '.join(befehl)} scheiterte ({status}): {fehler.strip()}")
    return nutzung.ru_utime + nutzung.ru_stime, spitze if spitze is not None else nutzung.ru_maxrss * 1024


def vergleich(b, p, b_rss, p_rss):
    """Medians and the ratios of the pairs of one round each."""
    verhaeltnisse = [zp / zb for zb, zp in zip(b, p)]
    return {
        "boden": statistics.median(b), "probe": statistics.median(p),
        "verhaeltnis": statistics.median(verhaeltnisse),
        "min": min(verhaeltnisse), "max": max(verhaeltnisse),
        "boden_rss": statistics.median(b_rss), "probe_rss": statistics.median(p_rss),
    }


def reihum(boden, proben, runden):
    """Runs the floor and each subject in turns, a round at a time; returns the
    CPU times and peak memory of each, floor first."""
    zeiten = [[] for _ in range(len(proben) + 1)]
    speicher = [[] for _ in range(len(proben) + 1)]
    for _ in range(runden):
        for i, lauf in enumerate([boden, *proben]):
            z, r = lauf()
            zeiten[i].append(z)
            speicher[i].append(r)
    return zeiten, speicher


def paarweise(boden, probe, runden):
    """Runs floor and subject in turns; returns medians and the pair ratios."""
    zeiten, speicher = reihum(boden, [probe], runden)
    return vergleich(zeiten[0], zeiten[1], speicher[0], speicher[1])


def ms(sekunden):
    return f"{sekunden * 1000:.1f} ms"


def mb(bytes_):
    return f"{bytes_ / 1e6:.1f} MB"


def main():
    argumente = argparse.ArgumentParser()
    argumente.add_argument("bin")
    argumente.add_argument("--runden", type=int, default=7)
    argumente.add_argument("--nur", default="", help="start,show,info (Komma-getrennt)")
    a = argumente.parse_args()
    bin_ = os.path.abspath(a.bin)
    nur = set(filter(None, a.nur.split(",")))

    def rwk(*args):
        return [os.path.join(bin_, "rwk"), *args]

    arbeit = tempfile.mkdtemp(prefix="rwk-messen-")
    try:
        leer = os.path.join(arbeit, "leer")
        mit_liga = os.path.join(arbeit, "liga")
        os.mkdir(leer)
        os.mkdir(mit_liga)
        liga = os.path.join(arbeit, "liga.lgd")
        subprocess.run([os.path.join(bin_, "rwk_bench"), "--liga-schreiben", liga], check=True)
        subprocess.run([os.path.join(bin_, "rwk_bench"), "--interndaten-schreiben",
                        os.path.join(mit_liga, "Tavint.rid")], check=True)
        dateigroesse = os.path.getsize(liga)

        umgebung = dict(os.environ)
        umgebung.setdefault("QT_QPA_PLATFORM", "offscreen")

        # Each floor and subject reads its files once first, so the page cache
        # serves every measured run alike.
        for datei in (liga, os.path.join(mit_liga, "Tavint.rid")):
            with open(datei, "rb") as f:
                f.read()

        def fenster_boden():
            return messen([os.path.join(bin_, "rwk_boden_fenster"), str(FENSTER_BREITE),
                           str(FENSTER_HOEHE)], leer, umgebung, True)

        # The least a window with text costs: the same window with one line in
        # a label, which sets up the fonts and draws that line's glyphs.
        def text_boden():
            return messen([os.path.join(bin_, "rwk_boden_fenster"), str(FENSTER_BREITE),
                           str(FENSTER_HOEHE), "Rundenwettkampf-Ergebnisse"], leer, umgebung, True)

        def programm(verzeichnis):
            return lambda: messen([os.path.join(bin_, "rwk-ergebnisse")], verzeichnis, umgebung, True)

        def befehl(*args):
            return lambda: messen(rwk(*args), arbeit, umgebung, False)

        def lesen_boden():
            return messen([os.path.join(bin_, "rwk_boden_lesen"), liga], arbeit, umgebung, False)

        zeilen = []
        last = os.getloadavg()[0]

        if not nur or "start" in nur:
            z, m = reihum(fenster_boden, [programm(leer), text_boden], a.runden)
            r = vergleich(z[0], z[1], m[0], m[1])
            zeilen.append(("Start von `rwk-ergebnisse` in leerem Ordner / leeres Qt-Hauptfenster",
                           ms(r["probe"]), ms(r["boden"]), r, 1.3))
            r = vergleich(z[0], z[2], m[0], m[2])
            zeilen.append(("Auskunft: leeres Fenster mit einer Textzeile / leeres Qt-Hauptfenster",
                           ms(r["probe"]), ms(r["boden"]), r, None))
            r = vergleich(z[2], z[1], m[2], m[1])
            zeilen.append(("Auskunft: Start in leerem Ordner / Fenster mit einer Textzeile",
                           ms(r["probe"]), ms(r["boden"]), r, None))
            r = paarweise(fenster_boden, programm(mit_liga), a.runden)
            zeilen.append(("Start mit der größten Liga in `Tavint.rid` / leeres Qt-Hauptfenster",
                           ms(r["probe"]), ms(r["boden"]), r, 2.0))
            speicher = r
        if not nur or "show" in nur:
            ansichten = [
                ("tabellen",),
                ("ergebnisse", "--kampf", "1"),
                ("ergebnisse", "--schnitt"),
                ("aufstellungen", "--kampf", "1"),
                ("einzel", "--kampf", "1"),
                ("einzel", "--schnitt", "--mindest", "1"),
                ("vereine",),
            ]
            for ansicht in ansichten:
                r = paarweise(befehl("info", liga), befehl("show", liga, *ansicht), a.runden)
                zeilen.append((f"`rwk show {' '.join(ansicht)}` / `rwk info`",
                               ms(r["probe"]), ms(r["boden"]), r, 1.3))
        if not nur or "info" in nur:
            r = paarweise(lesen_boden, befehl("info", liga), a.runden)
            zeilen.append(("`rwk info` / read() in neuen Puffer", ms(r["probe"]), ms(r["boden"]), r, 1.2))

        print(f"Größte Liga: {dateigroesse / 1e6:.1f} MB Ergebnisdatei, Median aus {a.runden} Paaren, "
              f"Last beim Beginn {last:.1f} auf {os.cpu_count()} Kernen")
        print()
        print("| Messung | Probe (CPU) | Boden (CPU) | Verhältnis (min-max) | Ziel | |")
        print("|---|---|---|---|---|---|")
        alle_ok = True
        for zeile in zeilen:
            was, probe, boden, r, ziel = zeile
            verhaeltnis = f"{r['verhaeltnis']:.2f}× ({r['min']:.2f}-{r['max']:.2f})"
            if ziel is None:  # shown for what it tells, with no goal of its own
                print(f"| {was} | {probe} | {boden} | {verhaeltnis} | – | |")
                continue
            ok = r["verhaeltnis"] <= ziel
            alle_ok &= ok
            print(f"| {was} | {probe} | {boden} | {verhaeltnis} | ≤ {ziel}× | {'ok' if ok else 'VERFEHLT'} |")
        if not nur or "start" in nur:
            # Peak memory: the window with the league against the empty window,
            # the difference in units of the results file's size.
            ueber = (speicher["probe_rss"] - speicher["boden_rss"]) / dateigroesse
            ok = ueber <= 3.0
            alle_ok &= ok
            print(f"| Spitzenspeicher mit der größten Liga / leeres Fenster | "
                  f"{mb(speicher['probe_rss'])} | {mb(speicher['boden_rss'])} | "
                  f"+{ueber:.2f} × Dateigröße | ≤ +3 × | {'ok' if ok else 'VERFEHLT'} |")
        return 0 if alle_ok else 1
    finally:
        shutil.rmtree(arbeit, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
