#pragma once
// What a tab builder returns: the column captions it sets, its rows with their
// marks, and what the tab remembers in the header block. Builders read the
// league they are given and change nothing; the views' frame (ansicht.h)
// shows the result and stores the remembered selections.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "views/zeilenmarke.h"

struct TabSpalte {
  int spalte = 0;
  std::string titel;
  int breite = 0;
};

struct TabZeile {
  std::vector<std::string> texte;  // UTF-8, first column first
  int zeilenmarke = zeile_normal;
};

// The selections the builders read: item indexes of the selection lists
// (-1: none selected) and the club list's shown text.
struct TabAuswahl {
  int ergebnisse_kampf = -1;   // ComboBoxKampNrM: 0 by average, k round k
  int aufstellung_kampf = -1;  // ComboBoxKnrMa: round index
  int mannschaftsklasse = -1;  // ComboBoxMkl: class index
  int einzel_kampf = -1;       // ComboBoxKampNrE: 0 by average, k round k
  int jahrgangsklasse = -1;    // ComboBoxJKL: 0 all, k age class k - 1
  int mindestzahl = -1;        // ComboBoxAnzErg: at least m + 1 rounds
  int verein = -1;             // ComboBoxVereine
  std::string vereins_text;    // ComboBoxVereine's text, which leads with the club number
  int vereins_ansicht = -1;    // ComboBoxVrEa: view of the club's rounds
};

// Whether a build makes the rows, or only what the tab sets and remembers
// besides them (captions, remembered selections, the minimum list's
// visibility): `rwk show` and `rwk print` apply every option that way and
// build the one tab they need at the end.
enum class Aufbau { mit_zeilen, ohne_zeilen };

// Takes each row as it is built, for a caller that writes rows out instead of
// keeping them. The row is the builder's and valid only during the call; a
// caller that keeps rows may move its texts out.
using ZeilenZiel = std::function<void(TabZeile&)>;

struct TabInhalt {
  std::vector<TabSpalte> spalten;  // captions this build sets; others stay as laid out
  std::vector<TabZeile> zeilen;

  // Selections the tab remembers for the discipline shown; none without one.
  std::optional<int8_t> akt_kampf, akt_klasse, akt_verein;

  // Individual results: the rows ranked (the print range's bound; 0 when
  // built without rows), and whether the minimum list and its label show
  // (ranking by average).
  int32_t druck_zeilen_gesamt = 0;
  std::optional<bool> mindestanzahl_sichtbar;
};
