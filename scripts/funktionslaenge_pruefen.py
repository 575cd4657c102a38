#!/usr/bin/env python3
"""No function of src is longer than GRENZE lines (default 80): the lines
between the one that opens its body and the one that closes it. Braces are
counted outside strings, characters and comments; a namespace or an extern
block opens no depth, a class's own functions are counted as functions.
Usage: funktionslaenge_pruefen.py SRC_DIR [GRENZE]. Exit 1 and one line per function."""
import pathlib
import re
import sys

ENTFERNEN = re.compile(r'^[ \t]*#[^\n]*|R"([^(]*)\((?:.|\n)*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*(?:.|\n)*?\*/', re.MULTILINE)
BLOCK_OHNE_TIEFE = re.compile(r'^\s*(namespace\b[^{;]*|extern\s+"C"\s*)$')
TYP = re.compile(r'^\s*(template\s*<.*>\s*)?(struct|class|enum|union)\b')


def ohne_text(quelle: str) -> str:
    # Strings and comments become blanks of the same lines, so numbers stay right.
    return ENTFERNEN.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), quelle)


def funktionen(pfad: pathlib.Path):
    text = ohne_text(pfad.read_text(encoding="utf-8", errors="replace"))
    stapel = []  # per open brace: (kind, line, header)
    kopf = ""
    zeile = 1
    for zeichen in text:
        if zeichen == "\n":
            zeile += 1
            kopf += " "
        elif zeichen == "{":
            k = kopf.strip()
            innen_funktion = any(art == "funktion" for art, _, _ in stapel)
            if innen_funktion:
                art = "block"
            elif BLOCK_OHNE_TIEFE.match(k):
                art = "namensraum"
            elif TYP.match(k) or "(" not in k or re.search(r"=\s*$", k) or k.endswith("]"):
                art = "typ"
            else:
                art = "funktion"
            stapel.append((art, zeile, " ".join(k.split())))
            kopf = ""
        elif zeichen == "}":
            if stapel:
                art, anfang, k = stapel.pop()
                if art == "funktion":
                    yield anfang, zeile - anfang - 1, k
            kopf = ""
        elif zeichen == ";":
            kopf = ""
        else:
            kopf += zeichen


def main() -> int:
    src = pathlib.Path(sys.argv[1])
    grenze = int(sys.argv[2]) if len(sys.argv) > 2 else 80
    fehler = 0
    for pfad in sorted(list(src.rglob("*.cpp")) + list(src.rglob("*.h"))):
        for anfang, laenge, kopf in funktionen(pfad):
            if laenge > grenze:
                print(f"{pfad}:{anfang}: {laenge} Zeilen: {kopf[:100]}")
                fehler = 1
    return fehler


if __name__ == "__main__":
    sys.exit(main())
