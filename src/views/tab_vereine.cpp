#include "data/text_feld.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/tab_hilfen.h"
#include "views/tabs.h"

using namespace tab_hilfen;

namespace {

constexpr int kSichtMannschaftswechsel = 5;

// The text of a round's cell in one of the six views (v rings, x reserve, t team).
std::string rundenzelle(const tav_win_schuetz_erg& erg, int d, int runde, int sicht) {
  const int v = erg.ringe[d][runde];
  const int x = erg.reserve[d][runde];
  const int t = erg.mannschaft[d][runde] % 10;
  switch (sicht) {
    case 1:
      return v >= 1 && x != 1 ? formatiert("%3d", v) : std::string();
    case 2:
      return v >= 1 && x != 0 ? formatiert("%3d", v) : std::string();
    case 3:
      return t >= 1 ? formatiert("%2d", t) : std::string();
    case 4:
      return feld_utf8(erg.klassen_name[d][runde]);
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
  for (int runde = 0; runde < 10; ++runde) {
    const int t = erg.mannschaft[d][runde] % 10;
    const int x = erg.reserve[d][runde];
    if (vorher > 0 && t >= 1 && x == 0 && t != vorher) return true;
    vorher = x == 0 ? t : 0;
  }
  return false;
}

}  // namespace

namespace {

TabInhalt vereinszeilen(const TavWinDaten& daten, const TabAuswahl& auswahl,
                        const std::vector<Verzeichnis::Vereinsschuetze>& schuetzen) {
  TabInhalt tab;
  const int d = aktuelle_disziplin(daten);
  if (d >= 0) tab.akt_verein = als_gemerkte_auswahl(auswahl.vereine);
  int sicht = auswahl.vr_ea;
  if (sicht < 0 || sicht > kSichtMannschaftswechsel) sicht = 0;
  if (d < 0) return tab;

  for (const auto& [schuetze, ergebnisse] : schuetzen) {
    const int32_t nr = schuetze->schuetzen_nr;  // packed fields are copied, never bound
    const auto kopf = [&] {
      return std::vector<std::string>{formatiert("%ld", static_cast<long>(nr)), feld_utf8(schuetze->name),
                                      jahrgangsklasse_text(daten.kopfdaten, schuetze->jahrgangsklasse)};
    };
    if (sicht != kSichtMannschaftswechsel) {
      std::vector<std::string> zeile = kopf();
      if (!ergebnisse.empty()) {
        zeile.reserve(13);
        for (int runde = 0; runde < 10; ++runde) zeile.push_back(rundenzelle(*ergebnisse.front(), d, runde, sicht));
      }
      tab.zeilen.push_back({std::move(zeile), zeile_normal});
    } else {
      for (const tav_win_schuetz_erg* erg : ergebnisse) {
        if (!mannschaftswechsel(*erg, d)) continue;
        std::vector<std::string> zeile = kopf();
        for (int runde = 0; runde < 10; ++runde) zeile.push_back(rundenzelle(*erg, d, runde, sicht));
        tab.zeilen.push_back({std::move(zeile), zeile_normal});
      }
    }
  }
  return tab;
}

}  // namespace

TabInhalt vereine_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl) {
  const long long vereins_nr = vereins_nr_aus_eintrag(auswahl.vereins_text);
  auto verein = vereinsschuetzen_sammeln(daten, vereins_nr);
  return vereinszeilen(daten, auswahl, verein[vereins_nr]);
}

TabInhalt vereine_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl) {
  return vereinszeilen(verzeichnis.daten(), auswahl,
                       verzeichnis.vereinsschuetzen(vereins_nr_aus_eintrag(auswahl.vereins_text)));
}
