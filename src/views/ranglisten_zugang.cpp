/*
 * Gives callers outside the views the league rankings as plain ids, names and places. Each
 * function that takes the league and a discipline checks the discipline first, builds a
 * Verzeichnis for it where lookups are needed, and leaves the ordering to the functions of
 * rangliste.h. The individual ranking instead works on compact rows: ergebnis_zeilen copies them
 * once, and einzel_nach_schnitt orders them and adds the places.
 */
#include "views/ranglisten_zugang.h"

#include <cstring>

#include "views/rangliste.h"
#include "views/verzeichnis.h"

namespace ranglisten_zugang {

std::vector<int32_t> klassentabelle(const TavWinDaten& daten, int d, long long klassen_nr) {
  if (d < 0 || d >= anzahl_disziplinen) return {};
  return klassentabelle_ordnen(klassen_nr, Verzeichnis(daten, d));
}

std::vector<std::vector<int32_t>> klassentabellen(const TavWinDaten& daten, int d) {
  std::vector<std::vector<int32_t>> tabellen;
  if (d < 0 || d >= anzahl_disziplinen) return tabellen;
  const Verzeichnis verzeichnis(daten, d);
  for (const auto& klasse : daten.msch_klassen_liste[d])
    tabellen.push_back(klassentabelle_ordnen(klasse.klassen_nr, verzeichnis));
  return tabellen;
}

std::vector<std::vector<int32_t>> klassentabellen(const TavWinDaten& daten, int d,
                                                  const std::vector<long long>& klassen_nrs) {
  std::vector<std::vector<int32_t>> tabellen;
  // One empty table per requested class, so that result i still belongs to klassen_nrs[i]; the
  // overload above returns no tables at all here.
  if (d < 0 || d >= anzahl_disziplinen) return std::vector<std::vector<int32_t>>(klassen_nrs.size());
  const Verzeichnis verzeichnis(daten, d);
  tabellen.reserve(klassen_nrs.size());
  for (const long long nr : klassen_nrs) tabellen.push_back(klassentabelle_ordnen(nr, verzeichnis));
  return tabellen;
}

std::vector<std::string> mannschaftsnamen(const TavWinDaten& daten, int d, const std::vector<int32_t>& ids) {
  std::vector<std::string> namen;
  if (d < 0 || d >= anzahl_disziplinen) return std::vector<std::string>(ids.size());
  const Verzeichnis verzeichnis(daten, d);
  namen.reserve(ids.size());
  for (const int32_t nr : ids) namen.push_back(mannschaftsname(nr, verzeichnis));
  return namen;
}

std::vector<Platz> einzel_nach_schnitt(const TavWinDaten& daten, int d) {
  if (d < 0 || d >= anzahl_disziplinen) return {};
  return einzel_nach_schnitt(ergebnis_zeilen(daten), d);
}

std::vector<ErgebnisZeile> ergebnis_zeilen(const TavWinDaten& daten) {
  const auto& ergebnisse = daten.schuetz_erg_liste;
  std::vector<ErgebnisZeile> zeilen(ergebnisse.size());
  for (std::size_t p = 0; p < ergebnisse.size(); ++p) {
    zeilen[p].schuetzen_nr = ergebnisse[p].schuetzen_nr;
    // Copies the rounds of all disciplines in one block, which needs the same element type and
    // array dimensions in ErgebnisZeile and in the league record.
    std::memcpy(zeilen[p].ringe, ergebnisse[p].ringe, sizeof zeilen[p].ringe);
  }
  return zeilen;
}

std::vector<Platz> einzel_nach_schnitt(const std::vector<ErgebnisZeile>& zeilen, int d) {
  std::vector<Platz> plaetze;
  if (d < 0 || d >= anzahl_disziplinen) return plaetze;
  std::vector<float> schnitt;
  // schnitt is indexed by position in zeilen, not by place, hence the lookups through p below.
  const std::vector<int32_t> reihenfolge = einzel_nach_schnitt_ordnen(zeilen, d, &schnitt);
  plaetze.reserve(reihenfolge.size());
  // Averages 95.0, 95.0 and 94.0 give the places 1, 1 and 3: a tie keeps the place above, and the
  // next different average takes its row number.
  float vorher = 0.0f;
  int platz = 0;
  for (std::size_t i = 0; i < reihenfolge.size(); ++i) {
    const auto p = static_cast<std::size_t>(reihenfolge[i]);
    // The tab prints a rank only where the average differs from the row above.
    if (i == 0 || schnitt[p] != vorher) platz = static_cast<int>(i) + 1;
    vorher = schnitt[p];
    plaetze.push_back({zeilen[p].schuetzen_nr, platz, reihenfolge[i]});
  }
  return plaetze;
}

}  // namespace ranglisten_zugang
