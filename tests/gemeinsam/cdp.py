"""A small client of Chromium's DevTools protocol for the browser tests.

Starts Debian's headless Chromium on 127.0.0.1 with a port the system picks,
opens one page target and talks to it over its WebSocket (python3-websocket):
navigate and wait for the load event, evaluate JavaScript, set the viewport,
take screenshots, trace. Every exception, console error and failed request of
the page is collected, so a test can fail on them. The browser is ended by its
PID when the `with` block ends, also after a failure.

    with cdp.Browser(breite=375) as b:
        b.oeffnen("http://127.0.0.1:8000/index.html")
        zeilen = b.auswerten("document.querySelectorAll('tr').length")

Run with Debian's /usr/bin/python3, which python3-websocket extends."""
import base64
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import urllib.request

import websocket

CHROMIUM = os.environ.get("RWK_CHROMIUM", "/usr/bin/chromium")


class CdpFehler(Exception):
    pass


class Browser:
    def __init__(self, breite=1280, hoehe=800, zeitlimit=60.0):
        self.zeitlimit = zeitlimit
        self.profil = tempfile.mkdtemp(prefix="rwk-chromium-")
        self.prozess = subprocess.Popen(
            [CHROMIUM, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--no-default-browser-check", "--disable-extensions", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--mute-audio", "--hide-scrollbars",
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             "--user-data-dir=" + self.profil, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
            start_new_session=True)
        self.ws = None
        self.naechste_id = 0
        self.ereignisse = []
        self.fehler = []
        try:
            port = self._port_lesen()
            seite = self._seite_finden(port)
            self.ws = websocket.create_connection(seite["webSocketDebuggerUrl"], timeout=zeitlimit,
                                                  suppress_origin=True)
            for bereich in ("Page", "Runtime", "Network", "Log"):
                self.senden(bereich + ".enable")
            self.groesse(breite, hoehe)
        except BaseException:
            self.schliessen()
            raise

    def _port_lesen(self):
        ende = time.monotonic() + self.zeitlimit
        gelesen = ""
        while time.monotonic() < ende:
            zeile = self.prozess.stderr.readline().decode("utf-8", "replace")
            if not zeile:
                break
            gelesen += zeile
            treffer = re.search(r"DevTools listening on ws://127\.0\.0\.1:(\d+)/", zeile)
            if treffer:
                return int(treffer.group(1))
        raise CdpFehler("Chromium meldet keinen DevTools-Port:\n" + gelesen[-2000:])

    def _seite_finden(self, port):
        ende = time.monotonic() + self.zeitlimit
        while time.monotonic() < ende:
            with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port, timeout=10) as antwort:
                ziele = json.load(antwort)
            seiten = [z for z in ziele if z.get("type") == "page"]
            if seiten:
                return seiten[0]
            time.sleep(0.05)
        raise CdpFehler("Chromium hat keine Seite geöffnet")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.schliessen()

    def schliessen(self):
        if self.ws is not None:
            try:
                self.ws.close()
            except Exception:
                pass
            self.ws = None
        if self.prozess.poll() is None:
            try:
                os.killpg(self.prozess.pid, signal.SIGTERM)
                self.prozess.wait(timeout=10)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    os.killpg(self.prozess.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                self.prozess.wait()
        if self.prozess.stderr:
            self.prozess.stderr.close()
        shutil.rmtree(self.profil, ignore_errors=True)

    def _ereignis_merken(self, nachricht):
        self.ereignisse.append(nachricht)
        methode, p = nachricht.get("method"), nachricht.get("params", {})
        if methode == "Runtime.exceptionThrown":
            d = p.get("exceptionDetails", {})
            self.fehler.append("Ausnahme: " + d.get("exception", {}).get("description", d.get("text", "")))
        elif methode == "Runtime.consoleAPICalled" and p.get("type") == "error":
            self.fehler.append("console.error: " + " ".join(str(a.get("value", a.get("description", "")))
                                                         for a in p.get("args", [])))
        elif methode == "Log.entryAdded" and p.get("entry", {}).get("level") == "error":
            e = p["entry"]
            # The browser asks for a favicon by itself; a site need not have one.
            if e.get("url", "").endswith("/favicon.ico"):
                return
            self.fehler.append("Log: %s %s" % (e.get("text", ""), e.get("url", "")))
        elif methode == "Network.loadingFailed" and not p.get("canceled"):
            self.fehler.append("Anfrage gescheitert: %s (%s)" % (p.get("requestId"), p.get("errorText")))

    def _lesen(self):
        try:
            return json.loads(self.ws.recv())
        except websocket.WebSocketTimeoutException:
            raise CdpFehler("Chromium antwortet nicht in %.0f s" % self.zeitlimit)

    def senden(self, methode, **parameter):
        """Sends one command and returns its result; events that arrive meanwhile are kept."""
        self.naechste_id += 1
        nummer = self.naechste_id
        self.ws.send(json.dumps({"id": nummer, "method": methode, "params": parameter}))
        while True:
            nachricht = self._lesen()
            if nachricht.get("id") == nummer:
                if "error" in nachricht:
                    raise CdpFehler("%s: %s" % (methode, nachricht["error"].get("message")))
                return nachricht.get("result", {})
            if "method" in nachricht:
                self._ereignis_merken(nachricht)

    def warten_auf(self, methode, bedingung=lambda p: True, zeitlimit=None):
        """Waits for an event (also one that came before this call and was not yet taken)."""
        for i, e in enumerate(self.ereignisse):
            if e.get("method") == methode and bedingung(e.get("params", {})):
                del self.ereignisse[i]
                return e.get("params", {})
        ende = time.monotonic() + (zeitlimit or self.zeitlimit)
        while time.monotonic() < ende:
            nachricht = self._lesen()
            if "method" in nachricht:
                self._ereignis_merken(nachricht)
                if nachricht["method"] == methode and bedingung(nachricht.get("params", {})):
                    self.ereignisse.remove(nachricht)
                    return nachricht.get("params", {})
        raise CdpFehler("kein Ereignis %s" % methode)

    def groesse(self, breite, hoehe=800, faktor=1, mobil=None):
        self.senden("Emulation.setDeviceMetricsOverride", width=breite, height=hoehe,
                    deviceScaleFactor=faktor, mobile=(breite < 600) if mobil is None else mobil)

    def oeffnen(self, adresse):
        """Navigates and waits until the page and everything it loads are there."""
        self.ereignisse = [e for e in self.ereignisse if e.get("method") != "Page.loadEventFired"]
        ergebnis = self.senden("Page.navigate", url=adresse)
        if ergebnis.get("errorText"):
            raise CdpFehler("%s: %s" % (adresse, ergebnis["errorText"]))
        self.warten_auf("Page.loadEventFired")

    def auswerten(self, ausdruck, warten=True):
        """Evaluates JavaScript in the page and returns its value (a promise is awaited)."""
        ergebnis = self.senden("Runtime.evaluate", expression=ausdruck, returnByValue=True,
                               awaitPromise=warten)
        if "exceptionDetails" in ergebnis:
            d = ergebnis["exceptionDetails"]
            raise CdpFehler("JavaScript: " + d.get("exception", {}).get("description", d.get("text", "")))
        return ergebnis.get("result", {}).get("value")

    def warten_bis(self, ausdruck, zeitlimit=None):
        """Polls a JavaScript condition until it holds; its value is returned."""
        ende = time.monotonic() + (zeitlimit or self.zeitlimit)
        while time.monotonic() < ende:
            wert = self.auswerten(ausdruck)
            if wert:
                return wert
            time.sleep(0.05)
        raise CdpFehler("Bedingung nie erfüllt: " + ausdruck)

    def screenshot(self, datei, ganze_seite=False):
        parameter = {"format": "png"}
        if ganze_seite:
            parameter["captureBeyondViewport"] = True
            masse = self.senden("Page.getLayoutMetrics")["cssContentSize"]
            parameter["clip"] = {"x": 0, "y": 0, "width": masse["width"], "height": masse["height"],
                                 "scale": 1}
        daten = self.senden("Page.captureScreenshot", **parameter)["data"]
        with open(datei, "wb") as f:
            f.write(base64.b64decode(daten))
