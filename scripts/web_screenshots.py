#!/usr/bin/python3
"""Screenshots of the browser viewer for the README: the demo league on a
phone (375 pixels) and on a wide screen, in Debian's headless Chromium.

Usage: web_screenshots.py WEB_BUILD_DIR SOURCE_DIR OUT_DIR"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "gemeinsam"))
import cdp  # noqa: E402

web, quelle, aus = (os.path.abspath(p) for p in sys.argv[1:4])
arbeit = tempfile.mkdtemp(prefix="rwk-web-bilder-")
server = None
try:
    for name in os.listdir(os.path.join(web, "viewer")):
        shutil.copy(os.path.join(web, "viewer", name), arbeit)
    shutil.copy(os.path.join(quelle, "examples", "demo-liga.lgd"), arbeit)
    server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "0", "--bind", "127.0.0.1"],
                              cwd=arbeit, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    port = server.stdout.readline().decode().split(" port ")[1].split()[0]
    seite = "http://127.0.0.1:%s/viewer.html?datei=demo-liga.lgd&ansicht=einzel&schnitt" % port
    os.makedirs(aus, exist_ok=True)
    for name, breite, hoehe in (("viewer-telefon.png", 375, 740), ("viewer-breit.png", 1100, 700)):
        with cdp.Browser(breite=breite, hoehe=hoehe) as b:
            b.oeffnen(seite)
            b.warten_bis("document.documentElement.dataset.bereit === '1'")
            b.screenshot(os.path.join(aus, name))
finally:
    if server is not None:
        os.kill(server.pid, signal.SIGTERM)
        server.wait()
    shutil.rmtree(arbeit, ignore_errors=True)
