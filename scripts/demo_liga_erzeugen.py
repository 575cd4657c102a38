#!/usr/bin/env python3
"""Writes examples/demo-liga.json: an invented league for demonstrations and
screenshots. Every club, person and result is made up. Deterministic: running
it again gives the same file. Pack it with
    build/bin/rwk pack examples/demo-liga.json examples/demo-liga.lgd
"""
import json
import random
import sys

zufall = random.Random(2026)

LG, LP = 0, 2  # discipline slots; slot 1 stays without a name
RUNDEN_GEPLANT = 6
RUNDEN_GESCHOSSEN = 4

vereine = [
    (101, "SV Tell Altenbach"),
    (102, "SG Mühlheim 1862"),
    (103, "Schützengilde Eichwald"),
    (104, "BSV Hohenstein"),
    (105, "SSV Grünwiesen"),
    (106, "KKS Tannenbühl"),
]

jahrgangsklassen = ["Schützenklasse", "Damenklasse", "Jugendklasse", "Juniorenklasse", "Altersklasse",
                    "Seniorenklasse"]

# Shooters per club: name, age class, skill (expected rings in air rifle and air pistol, None: not in it).
schuetzen = {
    101: [("Vogel, Sabine", 1, 378, None), ("Krüger, Markus", 0, 381, 362), ("Özdemir, Leyla", 3, 374, None),
          ("Böhm, Friedrich", 4, 369, 355), ("Brenner, Lukas", 2, 352, None), ("Schäfer, Jana", 1, 349, None),
          ("Lorenz, Dieter", 5, 347, 349), ("Hübner, Timo", 0, 344, None), ("Wolf, Tobias", 0, 340, None),
          ("Jäger, Ulrike", 1, None, 351)],
    102: [("Seidel, Paul", 0, 372, None), ("Fröhlich, Marie", 1, 376, 358), ("Weiß, Konstantin", 3, 370, None),
          ("Albrecht, Heike", 4, 366, 346), ("Hartmann, Jonas", 2, 361, None), ("Günther, Erwin", 5, 348, 344),
          ("Pohl, Svenja", 1, 350, None), ("Ludwig, Max", 0, 345, None), ("Krämer, Nina", 3, 343, None),
          ("Sauer, Bärbel", 5, None, 339)],
    103: [("Zimmermann, Theo", 0, 380, None), ("Kühn, Annika", 1, 377, None), ("Roth, Matthias", 4, 371, None),
          ("Schröder, Lea", 2, 368, None), ("Neumann, Emil", 3, None, None)],
    104: [("Lange, Petra", 1, 375, 360), ("Haas, Volker", 4, 372, 357), ("Möller, Finn", 2, 369, 340),
          ("Engel, Doris", 5, 364, None), ("Busch, Kerstin", 1, None, 352)],
    105: [("Graf, Sebastian", 0, 366, None), ("Reuter, Anja", 1, 362, None), ("Ströbel, Kai", 3, 358, None),
          ("Franke, Ingrid", 5, 355, None)],
    106: [("Kaiser, Hannes", 0, 363, 354), ("Berger, Luisa", 2, 360, None), ("Dörfler, Rainer", 4, 359, 348),
          ("Wendt, Melanie", 1, 354, None), ("Baumann, Gisela", 5, None, 341)],
}


def snr(verein, lauf):
    return verein * 1000 + lauf


# Teams: (discipline, team id, class name, the regular line-up by running number).
mannschaften = {
    LG: {
        "A": [(1011, [1, 2, 3, 4]), (1021, [1, 2, 3, 4]), (1031, [1, 2, 3, 4]), (1041, [1, 2, 3, 4])],
        "B": [(1012, [5, 6, 7, 8]), (1051, [1, 2, 3, 4]), (1061, [1, 2, 3, 4]), (1022, [5, 6, 7, 8])],
    },
    LP: {
        "A": [(1011, [2, 4, 10]), (1021, [2, 4, 10]), (1041, [1, 2, 5]), (1061, [1, 3, 5])],
    },
}

# Changes of the line-up: (discipline, team id, round index) -> line-up, with reserves marked by 'R'.
# Round 3: Sabine Vogel is away; Lukas Brenner of the second team stands in as reserve,
# and Tobias Wolf, the club's reserve, fills the second team.
# From round 3 Jonas Hartmann moves up into the first team of Mühlheim for Paul
# Seidel (a change of team between two rounds), and Nina Krämer joins the second.
# In the last round shot Finn Möller stands in for Kerstin Busch in air pistol.
aenderungen = {
    (LG, 1011, 2): [(5, "R"), 2, 3, 4],
    (LG, 1012, 2): [(9, "R"), 6, 7, 8],
    (LG, 1021, 2): [5, 2, 3, 4],
    (LG, 1021, 3): [5, 2, 3, 4],
    (LG, 1022, 2): [9, 6, 7, 8],
    (LG, 1022, 3): [9, 6, 7, 8],
    (LP, 1041, 3): [1, 2, (3, "R")],
}

# Four teams, double round robin: pairings by team position per round.
spielplan = [[(0, 1), (2, 3)], [(2, 0), (3, 1)], [(0, 3), (1, 2)], [(1, 0), (3, 2)], [(0, 2), (1, 3)],
             [(3, 0), (2, 1)]]

daten = {
    LG: ["02.10.2026", "16.10.2026", "06.11.2026", "20.11.2026", "15.01.2027", "29.01.2027"],
    LP: ["09.10.2026", "23.10.2026", "13.11.2026", "27.11.2026", "22.01.2027", "05.02.2027"],
}


def leer3(wert):
    return [wert() for _ in range(3)]


schuetz_erg = {}  # shooter id -> record


def ergebnis_satz(nr):
    if nr not in schuetz_erg:
        schuetz_erg[nr] = {"schuetzen_nr": nr, "ringe": leer3(lambda: [0] * 10),
                           "klassen_name": leer3(lambda: [""] * 10), "mannschaft": leer3(lambda: [0] * 10),
                           "reserve": leer3(lambda: [0] * 10)}
    return schuetz_erg[nr]


def koennen(nr, d):
    verein, lauf = divmod(nr, 1000)
    eintrag = schuetzen[verein][lauf - 1]
    return eintrag[2] if d == LG else eintrag[3]


msch_klassen = [[], [], []]
mannschafts_erg = [[], [], []]
gegner = [[], [], []]
for d in (LG, LP):
    for k, (klasse, teams) in enumerate(mannschaften[d].items()):
        msch_klassen[d].append({"klassen_nr": k + 1, "klassen_name": klasse,
                                "mannschaft_nr": [t for t, _ in teams] + [0] * (6 - len(teams))})
        saetze = {t: {"mannschaft_nr": t, "klassen_nr": k + 1, "ringe": [0] * 10, "pluspunkte": [0] * 10,
                      "minuspunkte": [0] * 10, "schuetzen_nr": [[0] * 10 for _ in range(10)]} for t, _ in teams}
        begegnungen = []
        for r, runde in enumerate(spielplan):
            paare = [[teams[h][0], teams[g][0]] for h, g in runde]
            begegnungen.append(paare + [[0, 0]] * (3 - len(paare)))
            if r >= RUNDEN_GESCHOSSEN:
                continue
            for t, stamm in teams:
                verein, nummer = divmod(t, 10)
                aufstellung = aenderungen.get((d, t, r), stamm)
                summe = 0
                for platz, eintrag in enumerate(aufstellung):
                    lauf, reserve = (eintrag[0], 1) if isinstance(eintrag, tuple) else (eintrag, 0)
                    nr = snr(verein, lauf)
                    ringe = max(300, min(400 if d == LG else 390, round(zufall.gauss(koennen(nr, d), 5))))
                    summe += ringe
                    saetze[t]["schuetzen_nr"][r][platz] = nr
                    erg = ergebnis_satz(nr)
                    erg["ringe"][d][r] = ringe
                    erg["klassen_name"][d][r] = klasse
                    erg["mannschaft"][d][r] = nummer
                    erg["reserve"][d][r] = reserve
                saetze[t]["ringe"][r] = summe
            for h, g in runde:
                th, tg = teams[h][0], teams[g][0]
                rh, rg = saetze[th]["ringe"][r], saetze[tg]["ringe"][r]
                ph = 2 if rh > rg else 1 if rh == rg else 0
                saetze[th]["pluspunkte"][r], saetze[th]["minuspunkte"][r] = ph, 2 - ph
                saetze[tg]["pluspunkte"][r], saetze[tg]["minuspunkte"][r] = 2 - ph, ph
        gegner[d].append({"begegnung": begegnungen + [[[0, 0]] * 3] * (10 - len(begegnungen))})
        mannschafts_erg[d].extend(saetze[t] for t, _ in teams)

schuetzen_liste = []
for verein, _ in vereine:
    for lauf, (name, klasse, _, _) in enumerate(schuetzen[verein], start=1):
        schuetzen_liste.append({"schuetzen_nr": snr(verein, lauf), "name": name, "jahrgangsklasse": klasse})

liga = {
    "kopfdaten": {
        "bezeichnung": "Kreisliga Wiesental",
        "disziplin_name": ["Luftgewehr", "", "Luftpistole"],
        "akt_disziplin": 0, "anz_disziplinen": 3,
        "akt_kampf": [RUNDEN_GESCHOSSEN - 1, 0, RUNDEN_GESCHOSSEN - 1],
        "akt_klasse": [0, 0, 0], "akt_jahrgangsklasse": [0, 0, 0], "akt_verein": [0, 0, 0],
        "anz_ergebnisse": [1, 1, 1],
        "anz_jahrgangsklassen": len(jahrgangsklassen),
        "jahrgangsklasse_name": jahrgangsklassen,
        "wettkampfleiter": [
            {"name": "Gerda Lindemann", "fax": "07621 98 76 54", "mail": "rwk-lg@kreis-wiesental.example"},
            {},
            {"name": "Bernd Köhler", "mail": "rwk-lp@kreis-wiesental.example"},
        ],
    },
    "termine": {"saison": ["2026/27", "", "2026/27"], "kampf_datum": [daten[LG], [], daten[LP]]},
    "vereins_liste": [{"vereins_nr": nr, "vereins_name": name} for nr, name in vereine],
    "msch_klassen_liste": msch_klassen,
    "mannschafts_erg_liste": mannschafts_erg,
    "gegner_liste": gegner,
    "schuetzen_liste": schuetzen_liste,
    "schuetz_erg_liste": [schuetz_erg[s["schuetzen_nr"]] for s in schuetzen_liste if s["schuetzen_nr"] in schuetz_erg],
}

json.dump(liga, sys.stdout, ensure_ascii=False, indent=1)
sys.stdout.write("\n")
