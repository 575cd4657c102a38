/*
 * Builds the league tables: for each team class of the discipline, the team numbers ordered by
 * klassentabelle_ordnen are looked up in the Verzeichnis and turned into rows. The overload taking
 * the league makes a Verzeichnis for one call and passes it on.
 */
#include <utility>

#include "data/text_feld.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/tabs.h"

namespace {

// The points as "%3d : %3d" would write them.
std::string punkte_text(int32_t plus, int32_t minus) {
  // Each side is padded to three places on its own: 12 and 4 give " 12 :   4".
  std::string text, rechts;
  zahl_rechts(text, plus, 3);
  zahl_rechts(rechts, minus, 3);
  return text.append(" : ").append(rechts);
}

}  // namespace

TabInhalt tabellen_aufbauen(const TavWinDaten& daten, Aufbau aufbau) {
  return tabellen_aufbauen(Verzeichnis(daten, aktuelle_disziplin(daten)), aufbau);
}

TabInhalt tabellen_aufbauen(const Verzeichnis& verzeichnis, Aufbau aufbau) {
  TabInhalt tab;
  const TavWinDaten& daten = verzeichnis.daten();
  const int d = verzeichnis.disziplin();
  if (d < 0 || aufbau == Aufbau::ohne_zeilen) return tab;

  for (const auto& klasse : daten.msch_klassen_liste[d]) {
    const std::vector<int32_t> reihenfolge = klassentabelle_ordnen(klasse.klassen_nr, verzeichnis);
    const std::string klassen_name = feld_utf8(klasse.klassen_name);
    for (std::size_t platz = 0; platz < reihenfolge.size(); ++platz) {
      // The class name stands only in the first row of its class.
      std::vector<std::string> zeile{platz == 0 ? klassen_name : std::string()};
      const tav_win_mannschafts_erg* mannschaft = verzeichnis.mannschaft(reihenfolge[platz]);
      // A number without a record, or a record numbered 10 or less, still gives a row, but with
      // the first cell alone.
      if (mannschaft != nullptr && mannschaft->mannschaft_nr > 10) {
        const MannschaftSummen s = mannschaft_summen(*mannschaft);
        zeile.push_back(nach_utf8(mannschaftsname(mannschaft->mannschaft_nr, verzeichnis)));
        zeile.push_back(punkte_text(s.pluspunkte, s.minuspunkte));
        zeile.push_back(std::to_string(s.ringe));
        zeile.push_back(std::to_string(s.kaempfe));
        std::string schnitt;
        eine_stelle_rechts(schnitt, s.schnitt, 8);
        zeile.push_back(std::move(schnitt));
      }
      tab.zeilen.push_back({std::move(zeile), zeile_normal});
    }
    // A marked row with one empty cell closes every class, even one without teams.
    tab.zeilen.push_back({{""}, zeile_markiert});
  }
  return tab;
}
