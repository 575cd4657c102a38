/*
 * Runs the ranking code of the views, which works on global state, on any given data set. Each
 * function lends its data to the global store through a Leihe, lets the views order rangfolge, and
 * copies the result out before the Leihe ends. The globals are shared and swapped without a lock,
 * so nothing else may use them during a call.
 */
#include "verlauf/ranglisten_zugang.h"

#include <utility>

#include "views/rangliste.h"
#include "views/verzeichnis.h"

namespace ranglisten_zugang {

namespace {

// Puts `daten` in the place of the global store showing discipline d, and
// everything back when it ends.
class Leihe {
 public:
  // rangfolge is copied because the ordering functions overwrite it. The discipline is read only
  // after the swap, so it is the one of the lent data.
  Leihe(TavWinDaten& daten, int d) : daten_(daten), rangfolge_vorher_(rangfolge) {
    std::swap(tav_win_daten, daten_);
    disziplin_vorher_ = tav_win_daten.kopfdaten.akt_disziplin;
    tav_win_daten.kopfdaten.akt_disziplin = static_cast<int8_t>(d);
  }
  // Undoes the constructor in reverse: the discipline must be restored before the swap, while the
  // lent data are still in the global store.
  ~Leihe() {
    tav_win_daten.kopfdaten.akt_disziplin = disziplin_vorher_;
    std::swap(tav_win_daten, daten_);
    rangfolge = std::move(rangfolge_vorher_);
  }
  Leihe(const Leihe&) = delete;
  Leihe& operator=(const Leihe&) = delete;

 private:
  TavWinDaten& daten_;
  std::vector<int32_t> rangfolge_vorher_;
  int8_t disziplin_vorher_ = 0;
};

}  // namespace

// The returned copy is made before `leihe` is destroyed, which puts the old rangfolge back.
std::vector<int32_t> klassentabelle(TavWinDaten& daten, int d, long long klassen_nr) {
  if (d < 0 || d > 2) return {};
  const Leihe leihe(daten, d);
  const int n = klassentabelle_ordnen(klassen_nr);
  return {rangfolge.begin(), rangfolge.begin() + n};
}

std::vector<std::vector<int32_t>> klassentabellen(TavWinDaten& daten, int d) {
  std::vector<std::vector<int32_t>> tabellen;
  if (d < 0 || d > 2) return tabellen;
  const Leihe leihe(daten, d);
  // Built after the Leihe, since it is given only d and no data, and shared by all classes.
  const Verzeichnis verzeichnis(d);
  for (const auto& klasse : tav_win_daten.msch_klassen_liste[d]) {
    const int n = klassentabelle_ordnen(klasse.klassen_nr, verzeichnis);
    tabellen.emplace_back(rangfolge.begin(), rangfolge.begin() + n);
  }
  return tabellen;
}

std::vector<std::string> mannschaftsnamen(TavWinDaten& daten, int d, const std::vector<int32_t>& ids) {
  std::vector<std::string> namen;
  // Still one empty name per number, so callers can index the result like `ids`.
  if (d < 0 || d > 2) return std::vector<std::string>(ids.size());
  const Leihe leihe(daten, d);
  const Verzeichnis verzeichnis(d);
  namen.reserve(ids.size());
  for (const int32_t nr : ids) namen.push_back(mannschaftsname(nr, verzeichnis));
  return namen;
}

std::vector<Platz> einzel_nach_schnitt(TavWinDaten& daten, int d) {
  std::vector<Platz> plaetze;
  if (d < 0 || d > 2) return plaetze;
  const Leihe leihe(daten, d);
  // Item 0 of each list: by average, all age classes, at least one round.
  const int m = einzelrangliste_ordnen(0, 0, 0);
  plaetze.reserve(static_cast<std::size_t>(m));
  const auto& ergebnisse = tav_win_daten.schuetz_erg_liste;
  float vorher = 0.0f;
  int platz = 0;
  for (int i = 0; i < m; ++i) {
    // Here rangfolge holds positions in schuetz_erg_liste, not shooter numbers.
    const tav_win_schuetz_erg& erg = ergebnisse[static_cast<std::size_t>(rangfolge[static_cast<std::size_t>(i)])];
    const SchuetzeSummen summen = schuetze_summen(erg);
    // The tab prints a rank only where the average differs from the row above.
    const float schnitt = static_cast<float>(summen.ringe) / static_cast<float>(summen.kaempfe);
    // Equal averages share a rank and the next one skips: 95, 95, 90 give ranks 1, 1, 3.
    if (i == 0 || schnitt != vorher) platz = i + 1;
    vorher = schnitt;
    plaetze.push_back({erg.schuetzen_nr, platz});
  }
  return plaetze;
}

}  // namespace ranglisten_zugang
