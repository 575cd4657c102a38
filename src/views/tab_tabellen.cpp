#include "data/text_feld.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/tab_hilfen.h"
#include "views/tabs.h"
#include "views/zeilenmarke.h"

using namespace tab_hilfen;

void tabellen_aufbauen(Bedienelemente& b) {
  Liste& liste = liste_oder_leer(b.ListView1);
  Neuaufbau neu(liste);
  const int d = aktuelle_disziplin();
  if (d < 0) return;

  const Verzeichnis verzeichnis(d);
  for (const auto& klasse : tav_win_daten.msch_klassen_liste[d]) {
    const int n = klassentabelle_ordnen(klasse.klassen_nr, verzeichnis);
    const std::string klassen_name = feld_utf8(klasse.klassen_name);
    for (int j = 0; j < n; ++j) {
      std::vector<std::string> zeile{j == 0 ? klassen_name : std::string()};
      const tav_win_mannschafts_erg* mannschaft = verzeichnis.mannschaft(rangfolge[static_cast<std::size_t>(j)]);
      if (mannschaft != nullptr && mannschaft->mannschaft_nr > 10) {
        const MannschaftSummen s = mannschaft_summen(*mannschaft);
        zeile.push_back(nach_utf8(mannschaftsname(mannschaft->mannschaft_nr, verzeichnis)));
        zeile.push_back(formatiert("%3d : %3d", s.pluspunkte, s.minuspunkte));
        zeile.push_back(std::to_string(s.ringe));
        zeile.push_back(std::to_string(s.kaempfe));
        zeile.push_back(formatiert("%8.1f", static_cast<double>(s.schnitt)));
      }
      liste.zeile_anhaengen(zeile, zeile_normal);
    }
    liste.zeile_anhaengen({""}, zeile_markiert);
  }
}
