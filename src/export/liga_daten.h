#pragma once
// liga.json: the league as data for scripts. Per discipline its clubs,
// classes, teams and shooters once each under their numbers, and the results
// as numbers that refer to them: each shooter's rings per round, the pairings
// of every round, the team tables and the round dates. Orders and places are
// those of the tabs and pages; nothing is ranked here.

#include <string>
#include <string_view>

#include "data/tav_win_daten.h"
#include "export/tabelle.h"

// Raised whenever a field changes its meaning or goes; new fields keep it.
inline constexpr int liga_daten_formatversion = 3;

struct DatenDisziplin {
  int slot = 0;
  std::string name, ordner, saison;
};

// The file's head up to the opening of its list of disciplines.
std::string liga_daten_anfang(std::string_view bezeichnung, std::string_view stand);
// One discipline as a JSON object. `tabellen` are the rows of its team tables
// as the export shows them (Zeilenquelle::tabellen), whose page places it takes.
std::string disziplin_daten(const TavWinDaten& liga, const DatenDisziplin& dz, const Tabelle& tabellen);
// Closes the list of disciplines and the file.
std::string liga_daten_ende();
