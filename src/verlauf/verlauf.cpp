/*
 * Works out where a shooter or team stood after each round, starting from the complete league. One
 * copy of the league is ranked with the latest round in place, then that round is zeroed and the
 * ranking is asked again, back to the first round. Round figures are read from the original, team
 * names and places from the copy, the names before anything is taken away. Where an id repeats,
 * the lookups here take its first record. A discipline index out of range gives an empty result,
 * not an error.
 */
#include "verlauf/verlauf.h"

#include <unordered_map>
#include <unordered_set>

#include "data/text_feld.h"
#include "views/ranglisten_zugang.h"

namespace {

// The padding is cut first and the rest converted; a text of nothing but blanks comes out empty.
std::string ohne_blanks_utf8(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return nach_utf8(text);
}

template <std::size_t W>
std::string text_utf8(const char (&feld)[W]) {
  return ohne_blanks_utf8(feld_text(feld));
}

bool gueltig(int d) { return d >= 0 && d < anzahl_disziplinen; }

const tav_win_schuetz_erg* erstes_ergebnis(const TavWinDaten& daten, int32_t nr) {
  for (const auto& erg : daten.schuetz_erg_liste)
    if (erg.schuetzen_nr == nr) return &erg;
  return nullptr;
}

const tav_win_mannschafts_erg* erste_mannschaft(const TavWinDaten& daten, int d, int32_t nr) {
  for (const auto& m : daten.mannschafts_erg_liste[d])
    if (m.mannschaft_nr == nr) return &m;
  return nullptr;
}

std::string vereinsname(const TavWinDaten& daten, long long vereins_nr) {
  for (const auto& v : daten.vereins_liste)
    if (v.vereins_nr == vereins_nr) return text_utf8(v.vereins_name);
  return {};
}

}  // namespace

// The inner loops start at the highest round found so far, so a record can only raise the result.
// A round nobody shot still counts when a later one has rings: rings in rounds 1 and 4 alone give
// 4.
int letzte_runde(const TavWinDaten& daten, int d) {
  if (!gueltig(d)) return 0;
  int letzte = 0;
  for (const auto& m : daten.mannschafts_erg_liste[d])
    for (int r = letzte; r < anzahl_kaempfe; ++r)
      if (m.ringe[r] > 0) letzte = r + 1;
  for (const auto& erg : daten.schuetz_erg_liste)
    for (int r = letzte; r < anzahl_kaempfe; ++r)
      if (erg.ringe[d][r] > 0) letzte = r + 1;
  return letzte;
}

SchuetzenVerlauf schuetzen_verlauf(const TavWinDaten& daten, int d, int32_t schuetzen_nr) {
  SchuetzenVerlauf verlauf;
  verlauf.schuetzen_nr = schuetzen_nr;
  if (!gueltig(d)) return verlauf;
  verlauf.disziplin = text_utf8(daten.kopfdaten.disziplin_name[d]);
  for (const auto& s : daten.schuetzen_liste) {
    if (s.schuetzen_nr != schuetzen_nr) continue;
    verlauf.name = text_utf8(s.name);
    verlauf.gefunden = true;
    break;
  }
  // The shooter number carries the club number in front of its last three digits: 12034 belongs to
  // club 12.
  verlauf.verein = vereinsname(daten, schuetzen_nr / 1000);
  const tav_win_schuetz_erg* erg = erstes_ergebnis(daten, schuetzen_nr);
  // A listed shooter without a result record stays found but gets no rounds. The reverse also
  // counts as found: a record without a list entry, then with an empty name.
  if (erg == nullptr) return verlauf;
  verlauf.gefunden = true;

  const int n = letzte_runde(daten, d);
  int summe = 0;
  std::vector<int32_t> mannschaften(static_cast<std::size_t>(n), 0);  // team ids shot for, 0 for none
  for (int r = 0; r < n; ++r) {
    SchuetzenRunde runde;
    runde.kampf = r + 1;
    runde.ringe = erg->ringe[d][r];
    summe += erg->ringe[d][r];
    // A round without rings carries the count on and so keeps the average: rings 95, 0, 97 give
    // counts 1, 1, 2 and averages 95, 95, 96.
    runde.kaempfe = (r > 0 ? verlauf.runden.back().kaempfe : 0) + (runde.ringe > 0 ? 1 : 0);
    // The same single-precision quotient as the season totals.
    if (runde.kaempfe > 0) runde.schnitt = static_cast<float>(summe) / static_cast<float>(runde.kaempfe);
    if (runde.ringe > 0) {
      // Only the last digit of the stored team is used; the club part is rebuilt from the shooter
      // number. Shooter 12034 with digit 3 shot for team 12 * 10 + 3 = 123. Digit 0 leaves the id
      // at 0, and the round then gets no team name.
      const int t = erg->mannschaft[d][r] % 10;
      const long long mannschaft_nr = static_cast<long long>(schuetzen_nr / 1000) * 10 + t;
      if (t >= 1) mannschaften[static_cast<std::size_t>(r)] = static_cast<int32_t>(mannschaft_nr);
      runde.klasse = text_utf8(erg->klassen_name[d][r]);
      runde.reserve = erg->reserve[d][r] != 0;
    }
    verlauf.runden.push_back(runde);
  }

  // The league as it stood after each round: later rounds' rings taken away,
  // from the last round backwards, on one copy.
  TavWinDaten stand = daten;
  // One call names the teams of all rounds while the copy is still complete; namen[i] belongs to
  // round i + 1.
  const std::vector<std::string> namen = ranglisten_zugang::mannschaftsnamen(stand, d, mannschaften);
  for (std::size_t i = 0; i < namen.size(); ++i)
    if (mannschaften[i] != 0) verlauf.runden[i].mannschaft = ohne_blanks_utf8(namen[i]);
  // Rank first, then take the round away: pass r sees rounds 1 to r + 1. The rings go for every
  // shooter, because a place depends on the others' averages too. A shooter missing from the
  // ranking keeps an empty place.
  for (int r = n - 1; r >= 0; --r) {
    for (const auto& p : ranglisten_zugang::einzel_nach_schnitt(stand, d))
      if (p.schuetzen_nr == schuetzen_nr) {
        verlauf.runden[static_cast<std::size_t>(r)].platz = p.platz;
        break;
      }
    for (auto& e : stand.schuetz_erg_liste) e.ringe[d][r] = 0;
  }
  return verlauf;
}

MannschaftsVerlauf mannschafts_verlauf(const TavWinDaten& daten, int d, int32_t mannschaft_nr) {
  MannschaftsVerlauf verlauf;
  verlauf.mannschaft_nr = mannschaft_nr;
  if (!gueltig(d)) return verlauf;
  verlauf.disziplin = text_utf8(daten.kopfdaten.disziplin_name[d]);
  const tav_win_mannschafts_erg* m = erste_mannschaft(daten, d, mannschaft_nr);
  if (m == nullptr) return verlauf;
  verlauf.gefunden = true;

  TavWinDaten stand = daten;
  verlauf.name = ohne_blanks_utf8(ranglisten_zugang::mannschaftsnamen(stand, d, {mannschaft_nr}).front());
  const int klassen_nr = m->klassen_nr;
  for (const auto& k : daten.msch_klassen_liste[d])
    if (k.klassen_nr == klassen_nr) {
      verlauf.klasse = text_utf8(k.klassen_name);
      break;
    }

  const int n = letzte_runde(daten, d);
  for (int r = 0; r < n; ++r)
    verlauf.runden.push_back({r + 1, m->ringe[r], m->pluspunkte[r], m->minuspunkte[r], std::nullopt});
  // Counted before the loop takes rounds away, so this is the size of the table with all rounds in
  // it.
  verlauf.mannschaften_in_klasse = static_cast<int>(ranglisten_zugang::klassentabelle(stand, d, klassen_nr).size());
  for (int r = n - 1; r >= 0; --r) {
    const std::vector<int32_t> tabelle = ranglisten_zugang::klassentabelle(stand, d, klassen_nr);
    // The place is the position in the table, so teams that are level still get different numbers;
    // index 2 becomes place 3.
    for (std::size_t i = 0; i < tabelle.size(); ++i)
      if (tabelle[i] == mannschaft_nr) {
        verlauf.runden[static_cast<std::size_t>(r)].platz = static_cast<int>(i) + 1;
        break;
      }
    for (auto& t : stand.mannschafts_erg_liste[d]) {
      t.ringe[r] = 0;
      t.pluspunkte[r] = 0;
      t.minuspunkte[r] = 0;
    }
  }
  return verlauf;
}

// Asks for the tables of all classes once per round instead of once per team and round.
// mannschaften, ids, klasse_von, namen and verlaeufe run parallel: index i is the same team in
// each, so none may skip an entry.
std::vector<MannschaftsVerlauf> mannschafts_verlaeufe(const TavWinDaten& daten, int d) {
  std::vector<MannschaftsVerlauf> verlaeufe;
  if (!gueltig(d)) return verlaeufe;
  const std::string disziplin = text_utf8(daten.kopfdaten.disziplin_name[d]);
  std::vector<const tav_win_mannschafts_erg*> mannschaften;
  std::unordered_set<int32_t> gesehen;
  for (const auto& m : daten.mannschafts_erg_liste[d]) {
    const int32_t nr = m.mannschaft_nr;
    // insert reports false for an id seen before, so the first record wins, as in
    // erste_mannschaft.
    if (nr > 10 && gesehen.insert(nr).second) mannschaften.push_back(&m);
  }
  std::vector<int32_t> ids;
  std::vector<long long> klassen;  // each class once, and where each team's is in it
  std::unordered_map<long long, std::size_t> klasse_an;
  std::vector<std::size_t> klasse_von;
  for (const auto* m : mannschaften) {
    ids.push_back(m->mannschaft_nr);
    const long long k = m->klassen_nr;
    // klassen.size() is the index a new class is about to get; a known class keeps its old one.
    // Teams of classes 4, 4, 7 give klassen {4, 7} and klasse_von {0, 0, 1}.
    const auto [it, neu] = klasse_an.try_emplace(k, klassen.size());
    if (neu) klassen.push_back(k);
    klasse_von.push_back(it->second);
  }
  std::unordered_map<long long, std::string> klassennamen;
  // A repeated class number keeps its first name, like the break in mannschafts_verlauf.
  for (const auto& k : daten.msch_klassen_liste[d]) klassennamen.try_emplace(k.klassen_nr, text_utf8(k.klassen_name));

  TavWinDaten stand = daten;
  const std::vector<std::string> namen = ranglisten_zugang::mannschaftsnamen(stand, d, ids);
  const int n = letzte_runde(daten, d);
  const auto voll = ranglisten_zugang::klassentabellen(stand, d, klassen);
  for (std::size_t i = 0; i < mannschaften.size(); ++i) {
    const tav_win_mannschafts_erg& m = *mannschaften[i];
    MannschaftsVerlauf v;
    v.gefunden = true;
    v.mannschaft_nr = ids[i];
    v.disziplin = disziplin;
    v.name = ohne_blanks_utf8(namen[i]);
    const auto name = klassennamen.find(klassen[klasse_von[i]]);
    if (name != klassennamen.end()) v.klasse = name->second;
    for (int r = 0; r < n; ++r) v.runden.push_back({r + 1, m.ringe[r], m.pluspunkte[r], m.minuspunkte[r], std::nullopt});
    v.mannschaften_in_klasse = static_cast<int>(voll[klasse_von[i]].size());
    verlaeufe.push_back(std::move(v));
  }
  // The places after each round, from the last round backwards on one copy.
  for (int r = n - 1; r >= 0; --r) {
    const auto tabellen = ranglisten_zugang::klassentabellen(stand, d, klassen);
    for (std::size_t i = 0; i < verlaeufe.size(); ++i) {
      const auto& tabelle = tabellen[klasse_von[i]];
      for (std::size_t p = 0; p < tabelle.size(); ++p)
        if (tabelle[p] == ids[i]) {
          verlaeufe[i].runden[static_cast<std::size_t>(r)].platz = static_cast<int>(p) + 1;
          break;
        }
    }
    for (auto& t : stand.mannschafts_erg_liste[d]) {
      t.ringe[r] = 0;
      t.pluspunkte[r] = 0;
      t.minuspunkte[r] = 0;
    }
  }
  return verlaeufe;
}

// The match is exact and the first in list order wins. Low ids are asked for too, to keep ids and
// namen at the same index, and are skipped only when comparing, so a result of 0 cannot be a team.
int32_t mannschaft_nach_name(const TavWinDaten& daten, int d, const std::string& name) {
  if (!gueltig(d) || name.empty()) return 0;
  std::vector<int32_t> ids;
  for (const auto& m : daten.mannschafts_erg_liste[d]) ids.push_back(m.mannschaft_nr);
  TavWinDaten kopie = daten;
  const std::vector<std::string> namen = ranglisten_zugang::mannschaftsnamen(kopie, d, ids);
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] > 10 && ohne_blanks_utf8(namen[i]) == name) return ids[i];
  return 0;
}
