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
#include "views/verzeichnis.h"

struct DatenTabelle {
  std::string datei;  // the CSV file's name without ".csv"
  std::string blatt;  // the end of its sheet's name, after the discipline
  Tabelle tabelle;
};

// A shooter with a result in the lookup's discipline, under its first
// records; club totals (numbers ending in 000) are none. In list order.
struct SchuetzeMitErgebnis {
  const tav_win_schuetzen_daten* schuetze;
  const tav_win_schuetz_erg* ergebnis;
};
std::vector<SchuetzeMitErgebnis> schuetzen_mit_ergebnis(const Verzeichnis& v);

// The four tables of discipline `slot`: "tabellen" (team tables), "begegnungen"
// (the pairings of the rounds in `mannschaftsrunden`), "schuetzen" (every
// shooter with a result and the rings of each round) and "aufstellungen"
// (every shooter of every line-up of every round). `tabellen_ansicht` is the
// team tables' view (Zeilenquelle::tabellen), whose page places are taken.
std::vector<DatenTabelle> daten_tabellen(const TavWinDaten& liga, int slot, const Tabelle& tabellen_ansicht,
                                         const std::vector<int>& mannschaftsrunden);
