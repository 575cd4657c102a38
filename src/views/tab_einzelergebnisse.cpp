#include "data/text_feld.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/tab_hilfen.h"
#include "views/tabs.h"
#include "views/zeilenmarke.h"

using namespace tab_hilfen;

int32_t druck_zeilen_gesamt = 0;

void einzelergebnisse_aufbauen(Bedienelemente& b) {
  const int s = index_von(b.ComboBoxKampNrE);
  const int d = aktuelle_disziplin();
  const Verzeichnis verzeichnis(d);
  const int m = einzelrangliste_ordnen(s, index_von(b.ComboBoxJKL), index_von(b.ComboBoxAnzErg), verzeichnis);
  druck_zeilen_gesamt = m;

  Liste& liste = liste_oder_leer(b.ListView3);
  Neuaufbau neu(liste);
  const bool nach_schnitt = s == 0;
  if (nach_schnitt) {
    liste.spalte_setzen(5, "  Schnitt", 70);
    liste.spalte_setzen(6, " Kämpfe", 60);
  } else {
    liste.spalte_setzen(5, "Ringe", 40);
    liste.spalte_setzen(6, "", 90);
  }
  if (b.StaticText1 != nullptr) b.StaticText1->sichtbar_setzen(nach_schnitt);
  if (b.ComboBoxAnzErg != nullptr) b.ComboBoxAnzErg->sichtbar_setzen(nach_schnitt);

  int ringe_vorher = 0;
  float schnitt_vorher = 0.0f;
  const auto& ergebnisse = tav_win_daten.schuetz_erg_liste;
  for (int i = 0; i < m; ++i) {
    const tav_win_schuetz_erg& erg = ergebnisse[static_cast<std::size_t>(rangfolge[static_cast<std::size_t>(i)])];
    const tav_win_schuetzen_daten* schuetze = verzeichnis.schuetze(erg.schuetzen_nr);
    if (schuetze == nullptr) {
      liste.zeile_anhaengen({""}, zeile_normal);
      continue;
    }
    const tav_win_vereins_daten* verein = verzeichnis.verein(erg.schuetzen_nr / 1000);
    std::vector<std::string> zeile{"", formatiert("%ld", static_cast<long>(erg.schuetzen_nr)), feld_utf8(schuetze->name),
                                   verein != nullptr ? feld_utf8(verein->vereins_name) : std::string(),
                                   jahrgangsklasse_text(tav_win_daten.kopfdaten, schuetze->jahrgangsklasse)};
    if (nach_schnitt) {
      const SchuetzeSummen summen = schuetze_summen(erg);
      const float schnitt = static_cast<float>(summen.ringe) / static_cast<float>(summen.kaempfe);
      if (schnitt != schnitt_vorher) zeile[0] = std::to_string(i + 1);
      zeile.push_back(formatiert("%8.2f", static_cast<double>(schnitt)));
      zeile.push_back(formatiert("%8d", summen.kaempfe));
      schnitt_vorher = schnitt;
    } else {
      const int v = erg.ringe[d][s - 1];
      if (v != ringe_vorher) zeile[0] = std::to_string(i + 1);
      zeile.push_back(formatiert("%5d", v));
      ringe_vorher = v;
    }
    liste.zeile_anhaengen(zeile, zeile_normal);
  }
}
