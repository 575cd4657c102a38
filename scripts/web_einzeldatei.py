#!/usr/bin/env python3
"""Puts the browser viewer together from web/ and the built module.

Usage: web_einzeldatei.py WEB_DIR MODULE_DIR OUT_DIR

OUT_DIR/viewer/ gets the viewer as a site serves it (viewer.html, its style,
its script, rwk-modul.js and rwk-modul.wasm); OUT_DIR/rwk-ergebnisse.html is
the same page as one self-contained file: style and scripts inline, the
module's WebAssembly as base64, so that it opens from disk and asks nothing
of any server."""
import base64
import os
import shutil
import sys


def lesen(pfad):
    with open(pfad, encoding="utf-8") as f:
        return f.read()


def inline_skript(text):
    # A script element ends at the first "</script" whatever the quotes say.
    return "<script>\n" + text.replace("</script", "<\\/script") + "\n</script>"


def main():
    web, modul, aus = sys.argv[1:4]
    viewer = os.path.join(aus, "viewer")
    os.makedirs(viewer, exist_ok=True)
    for name in ("viewer.html", "viewer.css", "viewer.js"):
        shutil.copyfile(os.path.join(web, name), os.path.join(viewer, name))
    for name in ("rwk-modul.js", "rwk-modul.wasm"):
        shutil.copyfile(os.path.join(modul, name), os.path.join(viewer, name))

    seite = lesen(os.path.join(web, "viewer.html"))
    with open(os.path.join(modul, "rwk-modul.wasm"), "rb") as f:
        wasm = base64.b64encode(f.read()).decode("ascii")
    teile = {
        '<link rel="stylesheet" href="viewer.css">': "<style>\n" + lesen(os.path.join(web, "viewer.css")) + "</style>",
        '<script src="rwk-modul.js"></script>': "<script>window.RWK_WASM = \"" + wasm + "\";</script>\n" +
        inline_skript(lesen(os.path.join(modul, "rwk-modul.js"))),
        '<script src="viewer.js"></script>': inline_skript(lesen(os.path.join(web, "viewer.js"))),
    }
    for alt, neu in teile.items():
        if alt not in seite:
            sys.exit("web_einzeldatei.py: %s fehlt in viewer.html" % alt)
        seite = seite.replace(alt, neu)
    with open(os.path.join(aus, "rwk-ergebnisse.html"), "w", encoding="utf-8") as f:
        f.write(seite)


if __name__ == "__main__":
    main()
