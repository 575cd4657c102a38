#include "views/vereinszellen.h"

#include "data/text_feld.h"
#include "views/formatiert.h"

bool als_reserve_geschossen(const tav_win_schuetz_erg& ergebnis, int d, int runde) {
  return ergebnis.reserve[d][runde] != 0;
}

bool mannschaftswechsel(const tav_win_schuetz_erg& ergebnis, int d) {
  int vorher = 0;
  for (int runde = 0; runde < anzahl_kaempfe; ++runde) {
    const int team = ergebnis.mannschaft[d][runde] % 10;
    const bool reserve = als_reserve_geschossen(ergebnis, d, runde);
    if (vorher > 0 && team >= 1 && !reserve && team != vorher) return true;
    vorher = reserve ? 0 : team;
  }
  return false;
}

std::optional<std::string> vereinszelle(const tav_win_schuetz_erg& ergebnis, int d, int runde, int sicht) {
  const int ringe = ergebnis.ringe[d][runde];
  const bool reserve = als_reserve_geschossen(ergebnis, d, runde);
  const int team = ergebnis.mannschaft[d][runde] % 10;
  switch (sicht) {
    case 1:
      if (ringe >= 1 && !reserve) return formatiert("%3d", ringe);
      break;
    case 2:
      if (ringe >= 1 && reserve) return formatiert("%3d", ringe);
      break;
    case 3:
      if (team >= 1) return formatiert("%2d", team);
      break;
    case 4: {
      std::string klasse = feld_utf8(ergebnis.klassen_name[d][runde]);
      if (!klasse.empty()) return klasse;
      break;
    }
    case sicht_mannschaftswechsel:
      if (team >= 1 && !reserve) return formatiert("%2d", team);
      break;
    default:
      if (ringe >= 1) return formatiert("%3d", ringe);
      break;
  }
  return std::nullopt;
}
