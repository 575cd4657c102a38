/*
 * Holds the global store and compares two stores block by block and list by list, cheap fixed
 * blocks first.
 */
#include "data/tav_win_daten.h"

TavWinDaten tav_win_daten;

namespace {
template <typename T>
bool bytes_gleich(const T& a, const T& b) {
  // The packed records have no padding, so memcmp sees fields only; bytes behind a text's
  // terminator count as well.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

bool operator==(const TavWinDaten& a, const TavWinDaten& b) {
  if (!bytes_gleich(a.kopfdaten, b.kopfdaten) || !bytes_gleich(a.termine, b.termine) ||
      !bytes_gleich(a.einstellungen, b.einstellungen))
    return false;
  if (!(a.vereins_liste == b.vereins_liste) || !(a.schuetzen_liste == b.schuetzen_liste) ||
      !(a.schuetz_erg_liste == b.schuetz_erg_liste))
    return false;
  for (int d = 0; d < anzahl_disziplinen; ++d) {
    if (!(a.msch_klassen_liste[d] == b.msch_klassen_liste[d]) ||
        !(a.mannschafts_erg_liste[d] == b.mannschafts_erg_liste[d]) ||
        !(a.gegner_liste[d] == b.gegner_liste[d]))
      return false;
  }
  return true;
}
