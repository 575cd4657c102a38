#include <unordered_map>

#include "data/text_feld.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/tab_hilfen.h"
#include "views/tabs.h"
#include "views/zeilenmarke.h"

using namespace tab_hilfen;

namespace {

constexpr int kSichtMannschaftswechsel = 5;

// The text of round k's cell in view f.
std::string rundenzelle(const tav_win_schuetz_erg& erg, int d, int k, int f) {
  const int v = erg.ringe[d][k];
  const int x = erg.reserve[d][k];
  const int t = erg.mannschaft[d][k] % 10;
  switch (f) {
    case 1:
      return v >= 1 && x != 1 ? formatiert("%3d", v) : std::string();
    case 2:
      return v >= 1 && x != 0 ? formatiert("%3d", v) : std::string();
    case 3:
      return t >= 1 ? formatiert("%2d", t) : std::string();
    case 4:
      return feld_utf8(erg.klassen_name[d][k]);
    case kSichtMannschaftswechsel:
      return t >= 1 && x == 0 ? formatiert("%2d", t) : std::string();
    default:
      return v >= 1 ? formatiert("%3d", v) : std::string();
  }
}

// Whether a team shooter moved to another team between two consecutive
// rounds; a reserve round or a round without a team breaks the chain.
bool mannschaftswechsel(const tav_win_schuetz_erg& erg, int d) {
  int vorher = 0;
  for (int k = 0; k < 10; ++k) {
    const int t = erg.mannschaft[d][k] % 10;
    const int x = erg.reserve[d][k];
    if (vorher > 0 && t >= 1 && x == 0 && t != vorher) return true;
    vorher = x == 0 ? t : 0;
  }
  return false;
}

}  // namespace

void vereine_aufbauen(Bedienelemente& b) {
  const int d = aktuelle_disziplin();
  if (d >= 0) tav_win_daten.kopfdaten.akt_verein[d] = als_gemerkte_auswahl(index_von(b.ComboBoxVereine));
  const long long c = vereins_nr_aus_eintrag(b.ComboBoxVereine != nullptr ? b.ComboBoxVereine->text() : std::string());
  int f = index_von(b.ComboBoxVrEa);
  if (f < 0 || f > kSichtMannschaftswechsel) f = 0;

  Liste& liste = liste_oder_leer(b.ListView4);
  Neuaufbau neu(liste);
  if (d < 0) return;

  // The result records of the club's shooters, in list order per shooter.
  std::unordered_map<int32_t, std::vector<const tav_win_schuetz_erg*>> ergebnisse;
  for (const auto& erg : tav_win_daten.schuetz_erg_liste) {
    const int32_t nr = erg.schuetzen_nr;  // packed fields are copied, never bound
    if (nr / 1000 == c) ergebnisse[nr].push_back(&erg);
  }

  for (const auto& schuetze : tav_win_daten.schuetzen_liste) {
    const int32_t nr = schuetze.schuetzen_nr;
    if (nr / 1000 != c) continue;
    const auto gefunden = ergebnisse.find(nr);
    const auto kopf = [&] {
      return std::vector<std::string>{formatiert("%ld", static_cast<long>(nr)),
                                      feld_utf8(schuetze.name), jahrgangsklasse_text(tav_win_daten.kopfdaten, schuetze.jahrgangsklasse)};
    };
    if (f != kSichtMannschaftswechsel) {
      std::vector<std::string> zeile = kopf();
      if (gefunden != ergebnisse.end())
        for (int k = 0; k < 10; ++k) zeile.push_back(rundenzelle(*gefunden->second.front(), d, k, f));
      liste.zeile_anhaengen(zeile, zeile_normal);
    } else if (gefunden != ergebnisse.end()) {
      for (const tav_win_schuetz_erg* erg : gefunden->second) {
        if (!mannschaftswechsel(*erg, d)) continue;
        std::vector<std::string> zeile = kopf();
        for (int k = 0; k < 10; ++k) zeile.push_back(rundenzelle(*erg, d, k, f));
        liste.zeile_anhaengen(zeile, zeile_normal);
      }
    }
  }
}
