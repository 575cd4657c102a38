#pragma once
// The export's CSV files and workbook sheets as tidy tables for spreadsheets:
// one row per record, its class, team and club named on every row (no blank
// "same as above" cells), unique captions, numbers as numbers, points in two
// columns. Built from the league's records as liga.json is; the team places
// are those of the team tables' page. A view as the tabs show it stays at
// `rwk show --format csv`.

#include <string>
#include <vector>

#include "data/tav_win_daten.h"
#include "export/tabelle.h"

// The four tables by their file name (without ".csv") and the end of their
// sheet's name, in the order they are written.
struct DatenTabellenName {
  const char* datei;
  const char* blatt;
};
inline constexpr DatenTabellenName daten_tabellen_namen[] = {
    {"tabellen", "Tabellen"}, {"begegnungen", "Begegnungen"}, {"schuetzen", "Schützen"}, {"aufstellungen", "Aufstellungen"}};

struct DatenTabelle {
  std::string datei;  // the CSV file's name without ".csv"
  std::string blatt;  // the end of its sheet's name, after the discipline
  Tabelle tabelle;
};

// The four tables of discipline `slot`: "tabellen" (team tables), "begegnungen"
// (the pairings of the rounds in `mannschaftsrunden`), "schuetzen" (every
// shooter with a result and the rings of each round) and "aufstellungen"
// (every shooter of every line-up of every round). `tabellen_ansicht` is the
// team tables' view (Zeilenquelle::tabellen), whose page places are taken.
std::vector<DatenTabelle> daten_tabellen(const TavWinDaten& liga, int slot, const Tabelle& tabellen_ansicht,
                                         const std::vector<int>& mannschaftsrunden);
