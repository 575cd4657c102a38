/*
 * Builds the web tables by joining rows of several sources on the shooter's number. Columns are
 * found by their captions, and a column or cell that is missing reads as empty text. Both public
 * functions keep the row order and marks of their first table and leave their inputs unchanged.
 * The lookup maps only point into those inputs, so they are good just for the length of a call.
 */
#include "export/web_ansichten.h"

#include <map>
#include <unordered_map>

#include "views/rangliste.h"

namespace {

// Without a match the result is the number of columns, an index that zelle answers with empty text
// for rows no longer than the captions. The leftmost matching column wins, whatever the order of
// the titles.
std::size_t spalte_mit_titel(const Tabelle& t, std::initializer_list<std::string_view> titel) {
  for (std::size_t s = 0; s < t.spalten.size(); ++s)
    for (const auto& gesucht : titel)
      if (getrimmt(t.spalten[s]) == gesucht) return s;
  return t.spalten.size();
}

std::string_view zelle(const Tabelle::Zeile& zeile, std::size_t s) {
  return s < zeile.zellen.size() ? getrimmt(zeile.zellen[s]) : std::string_view{};
}

// The rows of a filter's view by shooter number.
std::unordered_map<std::string, const Tabelle::Zeile*> nach_nummer(const Tabelle& t) {
  // The keys are copies but the rows are pointers, so `t` must outlive the map. If a number occurs
  // twice, emplace keeps its first row.
  std::unordered_map<std::string, const Tabelle::Zeile*> aus;
  const std::size_t nr = spalte_mit_titel(t, {"Sch-Nr.", "SNr", "SNr."});
  for (const auto& zeile : t.zeilen)
    if (!zelle(zeile, nr).empty()) aus.emplace(std::string(zelle(zeile, nr)), &zeile);
  return aus;
}

}  // namespace

Tabelle einzel_mit_runden(const Tabelle& schnitt, const TavWinDaten& daten, int d, int runden) {
  Tabelle t;
  t.spalten = schnitt.spalten;
  for (int r = 1; r <= runden; ++r) t.spalten.push_back("E" + std::to_string(r));
  const std::size_t nr_spalte = spalte_mit_titel(schnitt, {"SNr", "SNr.", "Sch-Nr."});
  std::unordered_map<long long, const tav_win_schuetz_erg*> ergebnisse;
  // The packed record's number is copied: no reference may bind to it.
  for (const auto& e : daten.schuetz_erg_liste) ergebnisse.emplace(static_cast<long long>(e.schuetzen_nr), &e);
  t.zeilen.reserve(schnitt.zeilen.size());
  for (const auto& zeile : schnitt.zeilen) {
    Tabelle::Zeile z = zeile;
    // Brings each row to the width of the captions, so that the rings added next stand under E1
    // and following.
    z.zellen.resize(schnitt.spalten.size());
    const std::string nr(zelle(zeile, nr_spalte));
    // A row without a number, or with one that has no results, keeps its place and gets empty
    // round cells.
    const auto e = nr.empty() ? ergebnisse.end() : ergebnisse.find(std::stoll(nr));
    for (int r = 0; r < runden; ++r) {
      // Rounds count from 0 here, so column E1 shows ringe[d][0]; `d` and `runden` must stay
      // within the bounds of that array.
      const int ringe = e != ergebnisse.end() ? e->second->ringe[d][r] : 0;
      z.zellen.push_back(ringe > 0 ? std::to_string(ringe) : std::string());
    }
    t.zeilen.push_back(std::move(z));
  }
  return t;
}

Tabelle verein_in_einer_tabelle(const Tabelle& alle, const Tabelle& reserve, const Tabelle& nummern) {
  // The columns before the first round, then the two new ones, then the rounds.
  std::size_t erste_runde = spalte_mit_titel(alle, {"E1"});
  Tabelle t;
  // Without an "E1" caption the split lies behind the last column, so the two new columns come at
  // the end and no rounds follow.
  t.spalten.assign(alle.spalten.begin(), alle.spalten.begin() + static_cast<long>(erste_runde));
  t.spalten.push_back("Mannschaften");
  t.spalten.push_back("als Reserve");
  t.spalten.insert(t.spalten.end(), alle.spalten.begin() + static_cast<long>(erste_runde), alle.spalten.end());
  const auto reserve_von = nach_nummer(reserve);
  const auto nummern_von = nach_nummer(nummern);
  const std::size_t nr_spalte = spalte_mit_titel(alle, {"Sch-Nr.", "SNr", "SNr."});
  for (const auto& zeile : alle.zeilen) {
    const std::string nr(zelle(zeile, nr_spalte));
    std::string mannschaften, als_reserve;
    if (const auto n = nummern_von.find(nr); n != nummern_von.end()) {
      // The map serves as a sorted set: cells 2, 1, 2 list team 1 and then team 2, each once.
      std::map<int, bool> gesehen;
      for (std::size_t s = erste_runde; s < alle.spalten.size(); ++s) {
        // The position comes from `alle`, so the three views must have their rounds in the same
        // columns. Only a single digit from 1 to 9 counts as a team.
        const std::string_view c = zelle(*n->second, s);
        if (c.size() == 1 && c[0] >= '1' && c[0] <= '9' && !gesehen[c[0] - '0']) gesehen[c[0] - '0'] = true;
      }
      for (const auto& [m, _] : gesehen) {
        std::string_view roemisch = getrimmt(nummern_zusatz[m]);
        mannschaften += (mannschaften.empty() ? "" : ", ") + std::string(roemisch);
      }
    }
    // Collects the captions of the filled rounds: cells under E2 and E5 give "E2, E5".
    if (const auto r = reserve_von.find(nr); r != reserve_von.end())
      for (std::size_t s = erste_runde; s < alle.spalten.size(); ++s)
        if (!zelle(*r->second, s).empty())
          als_reserve += (als_reserve.empty() ? "" : ", ") + std::string(getrimmt(alle.spalten[s]));
    Tabelle::Zeile z{.marke = zeile.marke};
    z.zellen.assign(zeile.zellen.begin(), zeile.zellen.begin() + static_cast<long>(std::min(erste_runde, zeile.zellen.size())));
    // Pads a short row, as the two new cells would otherwise slide left under the wrong captions.
    z.zellen.resize(erste_runde);
    z.zellen.push_back(mannschaften);
    z.zellen.push_back(als_reserve);
    for (std::size_t s = erste_runde; s < alle.spalten.size(); ++s) z.zellen.emplace_back(zelle(zeile, s));
    t.zeilen.push_back(std::move(z));
  }
  return t;
}
