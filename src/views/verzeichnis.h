#pragma once
// First-match lookups into a league by id, built once and reused inside a
// loop, so that a view does not rescan a list for every row. Each table is
// built on first use; the first record in list order wins, as with a scan.
// Valid only while the store is unchanged.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data/tav_win_daten.h"
#include "views/nummern_index.h"

class Verzeichnis {
 public:
  // d: the discipline whose team and class lists are looked up (-1: none).
  Verzeichnis(const TavWinDaten& daten, int d);

  const TavWinDaten& daten() const { return daten_; }
  int disziplin() const { return d_; }

  const tav_win_vereins_daten* verein(long long vereins_nr) const;
  const tav_win_mannschafts_erg* mannschaft(long long mannschaft_nr) const;
  const tav_win_msch_klassen_daten* klasse(long long klassen_nr) const;
  const tav_win_schuetzen_daten* schuetze(long long schuetzen_nr) const;
  const tav_win_schuetz_erg* schuetz_erg(long long schuetzen_nr) const;

  // The shooters of a club (number / 1000 is the club) in list order, each
  // with every result record of its number in list order.
  struct Vereinsschuetze {
    const tav_win_schuetzen_daten* schuetze;
    std::vector<const tav_win_schuetz_erg*> ergebnisse;
  };
  const std::vector<Vereinsschuetze>& vereinsschuetzen(long long vereins_nr) const;

 private:
  const TavWinDaten& daten_;
  int d_;
  // Positions by 16-bit key (offset by 32768 for signed keys), -1 for none.
  mutable std::vector<int32_t> vereine_, mannschaften_, klassen_;
  mutable NummernIndex schuetzen_, schuetz_erg_;
  mutable std::unordered_map<long long, std::vector<Vereinsschuetze>> vereinsschuetzen_;
  mutable bool vereinsschuetzen_gebaut_ = false;
};

// The club index of Verzeichnis::vereinsschuetzen by club number: of every
// club, or of one only (a single build of the clubs tab needs no more).
std::unordered_map<long long, std::vector<Verzeichnis::Vereinsschuetze>> vereinsschuetzen_sammeln(
    const TavWinDaten& daten, std::optional<long long> nur_verein);
