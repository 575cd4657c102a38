#pragma once
// The discipline all views show. A file may carry any value in akt_disziplin;
// outside 0 to 2 there is no discipline, and every per-discipline view is empty.

#include "data/tav_win_daten.h"

// akt_disziplin when it names a slot (0 to 2), else -1.
inline int aktuelle_disziplin(const TavWinDaten& daten) {
  const int d = daten.kopfdaten.akt_disziplin;
  return d >= 0 && d < anzahl_disziplinen ? d : -1;
}
