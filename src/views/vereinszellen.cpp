/*
 * Reads one round of a shooter's result record and turns it into the cell text of the chosen view.
 * The reserve test is shared by the cells and the team change test.
 */
#include "views/vereinszellen.h"

#include "data/text_feld.h"
#include "views/formatiert.h"

bool als_reserve_geschossen(const tav_win_schuetz_erg& ergebnis, int d, int runde) {
  return ergebnis.reserve[d][runde] != 0;
}

// Teams 1, 1, 2 give true at the third round; 1, a reserve round, 2 give false, because the
// reserve round sets vorher back to 0.
bool mannschaftswechsel(const tav_win_schuetz_erg& ergebnis, int d) {
  int vorher = 0;
  for (int runde = 0; runde < anzahl_kaempfe; ++runde) {
    // Only the last digit counts: 1232 gives team 2, and a multiple of 10 gives 0, no team.
    const int team = ergebnis.mannschaft[d][runde] % 10;
    const bool reserve = als_reserve_geschossen(ergebnis, d, runde);
    if (vorher > 0 && team >= 1 && !reserve && team != vorher) return true;
    vorher = reserve ? 0 : team;
  }
  return false;
}

namespace {

// printf's "%Nd" without printf: a club page of every league's club makes many.
std::string rechts(long long zahl, std::size_t breite) {
  std::string text;
  zahl_rechts(text, zahl, breite);
  return text;
}

}  // namespace

std::optional<std::string> vereinszelle(const tav_win_schuetz_erg& ergebnis, int d, int runde, int sicht) {
  const int ringe = ergebnis.ringe[d][runde];
  const bool reserve = als_reserve_geschossen(ergebnis, d, runde);
  const int team = ergebnis.mannschaft[d][runde] % 10;
  switch (sicht) {
    case 1:
      if (ringe >= 1 && !reserve) return rechts(ringe, 3);
      break;
    case 2:
      if (ringe >= 1 && reserve) return rechts(ringe, 3);
      break;
    case 3:
      if (team >= 1) return rechts(team, 2);
      break;
    case 4: {
      std::string klasse = feld_utf8(ergebnis.klassen_name[d][runde]);
      // An empty name gives no value rather than an empty text, so that the caller can choose its
      // own filler.
      if (!klasse.empty()) return klasse;
      break;
    }
    case sicht_mannschaftswechsel:
      if (team >= 1 && !reserve) return rechts(team, 2);
      break;
    // View 0 shows the rings whether or not they were shot as reserve.
    default:
      if (ringe >= 1) return rechts(ringe, 3);
      break;
  }
  return std::nullopt;
}
