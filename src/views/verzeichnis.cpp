/*
 * Answers lookups by number with pointers into the league's own lists, or null when nothing
 * matches. 16-bit keys go through position tables, the shooters' 32-bit numbers through a
 * NummernIndex, and a club's shooters through a map. The first query of a kind builds its table
 * inside a const method, through mutable members, so threads may not share one Verzeichnis without
 * locking.
 */
#include "views/verzeichnis.h"

namespace {

// Moves the signed keys -32768 to 32767 onto positions 0 to 65535; key 5 sits at 32773.
constexpr int kVersatz = 32768;

template <typename Liste, typename Schluessel>
void baue_16bit(std::vector<int32_t>& tabelle, const Liste& liste, Schluessel schluessel, int versatz) {
  // The table gets its full size even for an empty list, so empty() in the lookups means not yet
  // built.
  tabelle.assign(65536, -1);
  // Runs from back to front: of several records with the same key, the first in the list writes
  // last and stays.
  for (std::size_t p = liste.size(); p-- > 0;) tabelle[schluessel(liste[p]) + versatz] = static_cast<int32_t>(p);
}

template <typename Liste>
void baue_32bit(NummernIndex& index, const Liste& liste) {
  // A copy of the number: the packed field may sit unaligned.
  index.bauen(liste.size(), [&liste](std::size_t p) { return int32_t{liste[p].schuetzen_nr}; });
}

// The range test comes before the subtraction and the cast, so that a number beyond 16 bits finds
// nothing instead of reading outside the table.
int32_t suche_16bit(const std::vector<int32_t>& tabelle, long long schluessel, long long untergrenze) {
  if (schluessel < untergrenze || schluessel > untergrenze + 65535) return -1;
  return tabelle[static_cast<std::size_t>(schluessel - untergrenze)];
}

}  // namespace

// An index outside the disciplines becomes -1, so the lookups need only test for a negative d_
// before they index the league's lists.
Verzeichnis::Verzeichnis(const TavWinDaten& daten, int d)
    : daten_(daten), d_(d >= 0 && d < anzahl_disziplinen ? d : -1) {}

const tav_win_vereins_daten* Verzeichnis::verein(long long vereins_nr) const {
  const auto& liste = daten_.vereins_liste;
  if (vereine_.empty()) baue_16bit(vereine_, liste, [](const auto& s) { return int{s.vereins_nr}; }, kVersatz);
  const int32_t p = suche_16bit(vereine_, vereins_nr, -kVersatz);
  return p < 0 ? nullptr : &liste[static_cast<std::size_t>(p)];
}

const tav_win_mannschafts_erg* Verzeichnis::mannschaft(long long mannschaft_nr) const {
  if (d_ < 0) return nullptr;
  const auto& liste = daten_.mannschafts_erg_liste[d_];
  if (mannschaften_.empty())
    baue_16bit(mannschaften_, liste, [](const auto& s) { return int{s.mannschaft_nr}; }, kVersatz);
  const int32_t p = suche_16bit(mannschaften_, mannschaft_nr, -kVersatz);
  return p < 0 ? nullptr : &liste[static_cast<std::size_t>(p)];
}

const tav_win_msch_klassen_daten* Verzeichnis::klasse(long long klassen_nr) const {
  if (d_ < 0) return nullptr;
  const auto& liste = daten_.msch_klassen_liste[d_];
  // Class numbers are stored without an offset, so a negative number finds nothing.
  if (klassen_.empty()) baue_16bit(klassen_, liste, [](const auto& s) { return int{s.klassen_nr}; }, 0);
  const int32_t p = suche_16bit(klassen_, klassen_nr, 0);
  return p < 0 ? nullptr : &liste[static_cast<std::size_t>(p)];
}

const tav_win_schuetzen_daten* Verzeichnis::schuetze(long long schuetzen_nr) const {
  const auto& liste = daten_.schuetzen_liste;
  if (!schuetzen_.gebaut()) baue_32bit(schuetzen_, liste);
  // Tested before the cast, which could otherwise turn 4294967301 into 5 and find a different
  // shooter.
  if (schuetzen_nr < INT32_MIN || schuetzen_nr > INT32_MAX) return nullptr;
  const int32_t p = schuetzen_.suchen(static_cast<int32_t>(schuetzen_nr));
  return p < 0 ? nullptr : &liste[static_cast<std::size_t>(p)];
}

const tav_win_schuetz_erg* Verzeichnis::schuetz_erg(long long schuetzen_nr) const {
  const auto& liste = daten_.schuetz_erg_liste;
  if (!schuetz_erg_.gebaut()) baue_32bit(schuetz_erg_, liste);
  if (schuetzen_nr < INT32_MIN || schuetzen_nr > INT32_MAX) return nullptr;
  const int32_t p = schuetz_erg_.suchen(static_cast<int32_t>(schuetzen_nr));
  return p < 0 ? nullptr : &liste[static_cast<std::size_t>(p)];
}

const std::vector<Verzeichnis::Vereinsschuetze>& Verzeichnis::vereinsschuetzen(long long vereins_nr) const {
  // A flag is needed because the map may be empty after gathering, and testing empty() would then
  // gather again on every call.
  if (!vereinsschuetzen_gebaut_) {
    vereinsschuetzen_ = vereinsschuetzen_sammeln(daten_, std::nullopt);
    vereinsschuetzen_gebaut_ = true;
  }
  // Returned by reference for a club without shooters, so it has to outlive the call.
  static const std::vector<Vereinsschuetze> keine;
  const auto it = vereinsschuetzen_.find(vereins_nr);
  return it == vereinsschuetzen_.end() ? keine : it->second;
}

std::unordered_map<long long, std::vector<Verzeichnis::Vereinsschuetze>> vereinsschuetzen_sammeln(
    const TavWinDaten& daten, std::optional<long long> nur_verein) {
  // The integer division gives the club: shooter 12345 belongs to club 12. Without nur_verein
  // every number passes.
  const auto gesucht = [&](int32_t nr) { return !nur_verein || nr / 1000 == *nur_verein; };
  std::unordered_map<int32_t, std::vector<const tav_win_schuetz_erg*>> ergebnisse;
  // Results are grouped by number first, so that the loop over the shooters need not scan this
  // list for each of them.
  for (const auto& erg : daten.schuetz_erg_liste) {
    const int32_t nr = erg.schuetzen_nr;  // packed fields are copied, never bound
    if (gesucht(nr)) ergebnisse[nr].push_back(&erg);
  }
  std::unordered_map<long long, std::vector<Verzeichnis::Vereinsschuetze>> vereine;
  for (const auto& schuetze : daten.schuetzen_liste) {
    const int32_t nr = schuetze.schuetzen_nr;
    if (!gesucht(nr)) continue;
    const auto gefunden = ergebnisse.find(nr);
    // A shooter without results is listed too, with an empty result list.
    vereine[nr / 1000].push_back(
        {&schuetze, gefunden != ergebnisse.end() ? gefunden->second : std::vector<const tav_win_schuetz_erg*>{}});
  }
  return vereine;
}
