"""The desktop program through AT-SPI, as a screen reader finds it: every
menu item, tab, list, selection list and button has a role and a German
name, and the course and "Was ist neu?" open by keyboard alone."""
import sys
import time

import pyatspi

ENGLISCH = {"Close", "Cancel", "Open", "Save", "Yes", "No", "Apply", "Print", "File", "Help"}
fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)


def warten(finden, sekunden=20):
    ende = time.time() + sekunden
    while time.time() < ende:
        ergebnis = finden()
        if ergebnis:
            return ergebnis
        time.sleep(0.2)
    return None


def programm():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name in ("Rundenwettkampf-Ergebnisse", "rwk-ergebnisse"):
            return app
    return None


def alle(knoten, tiefe=0):
    """Every accessible below; the cells of a table are not walked."""
    yield knoten
    if tiefe > 30 or knoten.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE):
        return
    for kind in knoten:
        if kind is not None:
            yield from alle(kind, tiefe + 1)


def fenster(app, anfang):
    for f in app:
        if f is not None and f.name.startswith(anfang) and f.getState().contains(pyatspi.STATE_SHOWING):
            return f
    return None


def taste(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.3)


def alt_mit(keycode):
    alt = 64  # Alt_L in the server's keymap
    pyatspi.Registry.generateKeyboardEvent(alt, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(keycode, None, pyatspi.KEY_PRESSRELEASE)
    pyatspi.Registry.generateKeyboardEvent(alt, None, pyatspi.KEY_RELEASE)
    time.sleep(0.5)


TAB, RUNTER, HOCH, ENTER, ESCAPE = 0xFF09, 0xFF54, 0xFF52, 0xFF0D, 0xFF1B
TASTE_A = 38

# Each keyboard path starts in a program of its own: without a window
# manager nothing hands the keyboard back to the main window after a dialog.
teil = sys.argv[1] if len(sys.argv) > 1 else "neu"
app = warten(programm)
if app is None:
    print("Das Programm erscheint nicht im AT-SPI-Baum", file=sys.stderr)
    sys.exit(1)
haupt = warten(lambda: fenster(app, "Rundenwettkampf-Ergebnisse"))
pruefen(haupt is not None, "Hauptfenster fehlt")

# Roles and names of the main window's controls.
nach_rolle = {}
for k in alle(haupt):
    nach_rolle.setdefault(k.getRole(), []).append(k.name)
menues = nach_rolle.get(pyatspi.ROLE_MENU, [])
for name in ("Datei", "Disziplin", "Ansicht", "Drucken", "Einstellungen", "Info"):
    pruefen(any(m.replace("&", "") == name for m in menues + nach_rolle.get(pyatspi.ROLE_MENU_ITEM, [])),
            f"Menü {name} fehlt: {menues}")
punkte = nach_rolle.get(pyatspi.ROLE_MENU_ITEM, [])
for name in ("Öffnen", "Download", "Exportieren...", "Veröffentlichen...", "Beenden", "Verlauf des Schützen...",
             "Verlauf der Mannschaft...", "Was ist neu?"):
    pruefen(any(p.replace("&", "") == name for p in punkte), f"Menüpunkt {name} fehlt: {punkte}")
# The one item with a check mark; the bridge may give it the role of its own.
haken = punkte + nach_rolle.get(pyatspi.ROLE_CHECK_MENU_ITEM, [])
pruefen("Automatisch nach neuen Ergebnissen sehen" in haken, f"Menüpunkt zum Beobachten fehlt: {haken}")
reiter = nach_rolle.get(pyatspi.ROLE_PAGE_TAB, [])
pruefen(sorted(reiter) == sorted(["Mannschaftstabellen", "Mannschaftsergebnisse", "Mannschaftsaufstellungen",
                                  "Einzelergebnisse", "Vereine"]), f"Karteireiter: {reiter}")
listen = nach_rolle.get(pyatspi.ROLE_TABLE, [])
pruefen(len(listen) >= 1 and all(listen), f"Listen ohne Namen: {listen}")
auswahl = nach_rolle.get(pyatspi.ROLE_COMBO_BOX, [])
pruefen(len(auswahl) >= 2 and all(auswahl), f"Auswahllisten ohne Namen: {auswahl}")
for rolle in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TABLE, pyatspi.ROLE_COMBO_BOX,
              pyatspi.ROLE_PUSH_BUTTON):
    for name in nach_rolle.get(rolle, []):
        if rolle == pyatspi.ROLE_MENU_ITEM and name == "":
            continue  # separators
        pruefen(name != "" and name.replace("&", "") not in ENGLISCH, f"Name {name!r} der Rolle {rolle}")


def knoepfe_pruefen(dialog, erwartet):
    namen = [k.name.replace("&", "") for k in alle(dialog) if k.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    for name in erwartet:
        pruefen(name in namen, f"Knopf {name} fehlt in {dialog.name}: {namen}")
    for name in namen:
        pruefen(name != "" and name not in ENGLISCH, f"Knopf {name!r} in {dialog.name}")


# "Ansicht" by Alt+A, opened by Down, its last item by Up, Enter.
warten(lambda: haupt.getState().contains(pyatspi.STATE_ACTIVE), 5)
time.sleep(1)
if teil == "neu":
    alt_mit(TASTE_A)
    taste(RUNTER)
    taste(HOCH)
    taste(ENTER)
    neu = warten(lambda: fenster(app, "Was ist neu?"), 10)
    pruefen(neu is not None, "Was ist neu? per Tastatur nicht geöffnet")
if teil == "neu" and neu:
    knoepfe_pruefen(neu, ["OK"])
    namen = {k.getRole(): k.name for k in alle(neu)}
    pruefen(namen.get(pyatspi.ROLE_TEXT) == "Filter" or any(
        k.getRole() == pyatspi.ROLE_TEXT and k.name == "Filter" for k in alle(neu)), "Filterfeld ohne Namen")
    taste(ESCAPE)
    pruefen(warten(lambda: fenster(app, "Was ist neu?") is None, 5), "Was ist neu? schließt nicht mit Escape")

# Keyboard alone: to a list, down to a row that names a course, Enter.
if teil == "verlauf":
    for _ in range(20):
        fokus = [k for k in alle(haupt) if k.getRole() == pyatspi.ROLE_TABLE and k.getState().contains(pyatspi.STATE_FOCUSED)]
        if fokus:
            break
        taste(TAB)
    pruefen(bool(fokus), "keine Liste per Tab erreichbar")
    verlauf = None
    for _ in range(8):
        taste(RUNTER)
        taste(ENTER)
        verlauf = warten(lambda: fenster(app, "Verlauf"), 2)
        if verlauf:
            break
    pruefen(verlauf is not None, "Verlauf per Tastatur nicht geöffnet")
    if verlauf:
        knoepfe_pruefen(verlauf, ["Drucken", "Als PDF speichern...", "Schließen"])
        taste(ESCAPE)
        pruefen(warten(lambda: fenster(app, "Verlauf") is None, 5), "Verlauf schließt nicht mit Escape")

if fehler:
    print("\n".join(fehler), file=sys.stderr)
    sys.exit(1)
print(f"AT-SPI ({teil}): Menüs, Karteireiter, Listen, Auswahllisten und Knöpfe benannt, per Tastatur erreichbar")
