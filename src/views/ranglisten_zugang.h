#pragma once
// The one place where the comparison and the course reach the rankings of the
// views, for any discipline of a league: the places are exactly those the
// tabs show. The league is only read.

#include <cstdint>
#include <string>
#include <vector>

#include "data/tav_win_daten.h"
#include "views/rangliste.h"

namespace ranglisten_zugang {

// The standings of one team class of discipline d: team ids, best first.
std::vector<int32_t> klassentabelle(const TavWinDaten& daten, int d, long long klassen_nr);
// The standings of every class of discipline d, in the order of its class list.
std::vector<std::vector<int32_t>> klassentabellen(const TavWinDaten& daten, int d);

// The standings of the given classes of discipline d, in the order given.
std::vector<std::vector<int32_t>> klassentabellen(const TavWinDaten& daten, int d,
                                                  const std::vector<long long>& klassen_nrs);

// The display names (cp1252) of the teams of discipline d, in the order given.
std::vector<std::string> mannschaftsnamen(const TavWinDaten& daten, int d, const std::vector<int32_t>& ids);

struct Platz {
  int32_t schuetzen_nr = 0;
  int platz = 0;  // the rank the individual tab shows, blanks filled with the rank above
  int32_t position = 0;  // of the result record in schuetz_erg_liste
};

// The individual ranking by average of discipline d over all age classes with
// at least one round shot, in its order.
std::vector<Platz> einzel_nach_schnitt(const TavWinDaten& daten, int d);

// What that ranking reads of each shooter result, in list order: taken once,
// it serves the rankings of all three disciplines.
std::vector<ErgebnisZeile> ergebnis_zeilen(const TavWinDaten& daten);
std::vector<Platz> einzel_nach_schnitt(const std::vector<ErgebnisZeile>& zeilen, int d);

}  // namespace ranglisten_zugang
