#pragma once
// The league's records as both data forms of the export list them (liga.json
// and the tidy tables of the CSV files and the workbook), taken once here so
// the two list the same shooters, team rows and pairings.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "export/tabelle.h"
#include "views/rangliste.h"
#include "views/verzeichnis.h"

// A text field as the views show it, without blanks around it.
template <std::size_t N>
std::string feld_getrimmt(const char (&feld)[N]) {
  return std::string(getrimmt(feld_utf8(feld)));
}

// A team is an entry of the discipline's result list with a number above 10,
// as the tabs take it.
bool ist_mannschaft(const Verzeichnis& v, long long nr);

// An average as the tabs write it, with `stellen` decimals (1 or 2); empty
// where that is no number.
std::string schnitt_text(float schnitt, int stellen);

// A shooter with a result in the lookup's discipline, under its first
// records; club totals (numbers ending in 000) are none. In list order.
struct SchuetzeMitErgebnis {
  const tav_win_schuetzen_daten* schuetze;
  const tav_win_schuetz_erg* ergebnis;
};
std::vector<SchuetzeMitErgebnis> schuetzen_mit_ergebnis(const Verzeichnis& v);

// A team's row of its class's table, in the tab's order, with the place the
// page shows (0: none). `ansicht` is the team tables' view (Zeilenquelle::tabellen).
struct Tabellenzeile {
  const tav_win_msch_klassen_daten* klasse;
  int32_t mannschaft;
  int platz;
  MannschaftSummen summen;
};
std::vector<Tabellenzeile> tabellenzeilen(const Verzeichnis& v, const Tabelle& ansicht);

// A pairing of a round, class by class as the tab shows a round.
struct Paarung {
  int kampf;  // 1 to 10
  const tav_win_msch_klassen_daten* klasse;
  int16_t heim, gast;
};
enum class PaarungenMit { einer_mannschaft, zwei_mannschaften };
// The pairings of the rounds given, in round order: those naming at least one
// team, or (as the line-ups tab takes them) those of two team numbers.
std::vector<Paarung> paarungen(const Verzeichnis& v, std::vector<int> runden, PaarungenMit mit);
