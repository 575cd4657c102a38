#pragma once
// Team display names, season totals and the three rankings of a league. Each
// ranking returns its order; a tab and its printout rank with the same
// function and the same selections, so the printout shows the tab's order.
// Everything reads the discipline of the lookup it is given and changes
// nothing in the league.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tav_win_daten.h"
#include "views/verzeichnis.h"

// Team numeral suffixes by the last digit of the team id, five characters each.
extern const char* const nummern_zusatz[10];

struct MannschaftSummen {
  int32_t ringe = 0;        // sum of the ten rounds as stored
  int32_t kaempfe = 0;      // rounds with more than 0 rings
  int32_t pluspunkte = 0;
  int32_t minuspunkte = 0;
  float schnitt = 0.0f;     // ringe / kaempfe; 0.0 when ringe is 0
};

struct SchuetzeSummen {
  int32_t ringe = 0;
  int32_t kaempfe = 0;
  float schnitt = 0.0f;
};

// The team's display name in cp1252: club name without trailing blanks plus
// the numeral suffix; empty for ids of 10 or less and for unknown clubs.
std::string mannschaftsname(long long mannschaft_nr, const Verzeichnis& verzeichnis);

MannschaftSummen mannschaft_summen(const tav_win_mannschafts_erg& mannschaft);
// Totals of discipline d; all zero when d is none (-1).
SchuetzeSummen schuetze_summen(const tav_win_schuetz_erg& ergebnis, int d);

// The average in hundredths, truncated, computed in 80-bit extended precision
// (quotient first, then times 100): 21 / 5 gives 419. kaempfe must be positive.
int64_t schnitt_schluessel(int64_t ringe, int32_t kaempfe);

struct RangEintrag {
  int32_t position;
  int64_t schluessel;
};

// Orders the entries by descending key exactly as this exchange does:
//   for i in 0..m-1: for j in 0..i: if key(e[i]) > key(e[j]) swap(e[i], e[j])
// including its order among equal keys, but in O(m log m).
void austauschordnung(std::vector<RangEintrag>& eintraege);

// Standings of one team class: team ids, best first; 0 to 6 of them.
std::vector<int32_t> klassentabelle_ordnen(long long klassen_nr, const Verzeichnis& verzeichnis);

// All teams of the discipline with a round shot, best average first: their
// positions in mannschafts_erg_liste.
std::vector<int32_t> mannschaften_nach_schnitt_ordnen(const Verzeichnis& verzeichnis);

// Whether a result (its ten rounds at `ringe`) takes part in the ranking by
// average with more than `mindest_auswahl` rounds shot, and its key there.
// Club totals (ids ending in 000), results without rings and a minimum of -1
// take no part.
inline bool schnitt_rang(int32_t schuetzen_nr, const int16_t* ringe, int mindest_auswahl, int64_t& schluessel,
                         float* schnitt = nullptr) {
  if (schuetzen_nr % 1000 == 0) return false;
  int32_t summe = 0, kaempfe = 0;
  for (int r = 0; r < anzahl_kaempfe; ++r) {
    summe += ringe[r];
    if (ringe[r] > 0) ++kaempfe;
  }
  if (summe == 0 || mindest_auswahl < 0 || kaempfe <= mindest_auswahl) return false;
  schluessel = schnitt_schluessel(summe, kaempfe);
  // The season average as schuetze_summen gives it.
  if (schnitt != nullptr) *schnitt = static_cast<float>(summe) / static_cast<float>(kaempfe);
  return true;
}

// What the rankings by average read of a shooter result, one cache line.
struct ErgebnisZeile {
  int32_t schuetzen_nr;
  int16_t ringe[anzahl_disziplinen][anzahl_kaempfe];
};

// The ranking by average of discipline d over all age classes with at least
// one round: einzelrangliste_ordnen(0, 0, 0, ...) over rows taken from
// schuetz_erg_liste in list order, without reading the large records again.
// `schnitte`, when given, gets the season average of every ranked row.
std::vector<int32_t> einzel_nach_schnitt_ordnen(const std::vector<ErgebnisZeile>& zeilen, int d,
                                                std::vector<float>* schnitte = nullptr);

// Shooter results, best first: their positions in schuetz_erg_liste.
// The inputs are the item indexes of ComboBoxKampNrE (0 by average, 1 to 10
// that round), ComboBoxJKL (0 all, k the age class k - 1) and ComboBoxAnzErg
// (m: at least m + 1 rounds shot, for the ranking by average). Nobody is
// ranked without a round selection or with one outside 0 to 10, without an
// age-class selection (-1), or by average without a minimum selection (-1).
std::vector<int32_t> einzelrangliste_ordnen(int runde_auswahl, int jahrgang_auswahl, int mindest_auswahl,
                                           const Verzeichnis& verzeichnis);
// The entries that ranking orders, in list order and not yet ordered: their
// positions in schuetz_erg_liste and their keys, for austauschordnung.
std::vector<RangEintrag> einzelrangliste_sammeln(int runde_auswahl, int jahrgang_auswahl, int mindest_auswahl,
                                                 const Verzeichnis& verzeichnis);
