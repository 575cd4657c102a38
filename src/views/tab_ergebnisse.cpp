#include "data/text_feld.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/tab_hilfen.h"
#include "views/tabs.h"
#include "views/zeilenmarke.h"

using namespace tab_hilfen;

namespace {

void nach_schnitt(Liste& liste, int d, const Verzeichnis& verzeichnis) {
  liste.spalte_setzen(0, "Rang", 40);
  liste.spalte_setzen(1, "Mannschaft", 200);
  liste.spalte_setzen(2, "Klasse", 80);
  liste.spalte_setzen(3, "  Schnitt", 80);
  liste.spalte_setzen(4, "Kämpfe", 80);
  liste.spalte_setzen(5, "Ringe", 90);
  if (d < 0) return;

  const int m = mannschaften_nach_schnitt_ordnen();
  const auto& mannschaften = tav_win_daten.mannschafts_erg_liste[d];
  float vorher = 0.0f;
  for (int i = 0; i < m; ++i) {
    const tav_win_mannschafts_erg& mannschaft = mannschaften[static_cast<std::size_t>(rangfolge[static_cast<std::size_t>(i)])];
    const MannschaftSummen s = mannschaft_summen(mannschaft);
    const float schnitt = static_cast<float>(s.ringe) / static_cast<float>(s.kaempfe);
    const tav_win_msch_klassen_daten* klasse = verzeichnis.klasse(mannschaft.klassen_nr);
    liste.zeile_anhaengen({schnitt == vorher ? std::string() : std::to_string(i + 1),
                           nach_utf8(mannschaftsname(mannschaft.mannschaft_nr, verzeichnis)),
                           klasse != nullptr ? feld_utf8(klasse->klassen_name) : std::string(),
                           formatiert("%8.2f", static_cast<double>(schnitt)), std::to_string(s.kaempfe),
                           std::to_string(s.ringe)},
                          zeile_normal);
    vorher = schnitt;
  }
}

std::string ringe_text(const tav_win_mannschafts_erg* mannschaft, int r) {
  return mannschaft != nullptr ? std::to_string(mannschaft->ringe[r]) : std::string();
}

void runde(Liste& liste, int d, int r, const Verzeichnis& verzeichnis) {
  liste.spalte_setzen(0, "Klasse", 80);
  liste.spalte_setzen(1, "Heimmannschaft", 160);
  liste.spalte_setzen(2, "Ringe", 50);
  liste.spalte_setzen(3, "-----", 30);
  liste.spalte_setzen(4, "Gastmannschaft", 160);
  liste.spalte_setzen(5, "Ringe", 90);
  if (d < 0 || r > 9) return;

  const auto& klassen = tav_win_daten.msch_klassen_liste[d];
  const auto& gegner = tav_win_daten.gegner_liste[d];
  for (std::size_t k = 0; k < klassen.size(); ++k) {
    for (int p = 0; p < 3; ++p) {
      // A class without a pairing record shows three pairings without teams.
      const tav_win_begegnung paarung = k < gegner.size() ? gegner[k].begegnung[r][p] : tav_win_begegnung{0, 0};
      liste.zeile_anhaengen({p == 0 ? feld_utf8(klassen[k].klassen_name) : std::string(),
                             nach_utf8(mannschaftsname(paarung.heim_nr, verzeichnis)),
                             ringe_text(verzeichnis.mannschaft(paarung.heim_nr), r), "-----",
                             nach_utf8(mannschaftsname(paarung.gast_nr, verzeichnis)),
                             ringe_text(verzeichnis.mannschaft(paarung.gast_nr), r)},
                            zeile_normal);
    }
    liste.zeile_anhaengen({""}, zeile_markiert);
  }
}

}  // namespace

void ergebnisse_aufbauen(Bedienelemente& b) {
  const int s = index_von(b.ComboBoxKampNrM);
  const int d = aktuelle_disziplin();
  // Choosing the ranking by average (or nothing) remembers round index 0.
  if (d >= 0) tav_win_daten.kopfdaten.akt_kampf[d] = als_gemerkte_auswahl(s - 1 < 0 ? 0 : s - 1);

  Liste& liste = liste_oder_leer(b.ListView2);
  Neuaufbau neu(liste);
  const Verzeichnis verzeichnis(d);
  if (s - 1 < 0)
    nach_schnitt(liste, d, verzeichnis);
  else
    runde(liste, d, s - 1, verzeichnis);
}
