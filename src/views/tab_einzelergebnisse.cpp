#include "data/text_feld.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/tabs.h"

TabInhalt einzelergebnisse_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl) {
  return einzelergebnisse_aufbauen(Verzeichnis(daten, aktuelle_disziplin(daten)), auswahl);
}

TabInhalt einzelergebnisse_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl) {
  const TavWinDaten& daten = verzeichnis.daten();
  TabInhalt tab;
  const int s = auswahl.kampf_nr_e;
  const int d = aktuelle_disziplin(daten);
  const std::vector<int32_t> reihenfolge = einzelrangliste_ordnen(s, auswahl.jkl, auswahl.anz_erg, verzeichnis);
  tab.druck_zeilen_gesamt = static_cast<int32_t>(reihenfolge.size());

  const bool nach_schnitt = s == 0;
  if (nach_schnitt)
    tab.spalten = {{5, "  Schnitt", 70}, {6, " Kämpfe", 60}};
  else
    tab.spalten = {{5, "Ringe", 40}, {6, "", 90}};
  tab.mindestanzahl_sichtbar = nach_schnitt;

  int ringe_vorher = 0;
  float schnitt_vorher = 0.0f;
  const auto& ergebnisse = daten.schuetz_erg_liste;
  for (std::size_t platz = 0; platz < reihenfolge.size(); ++platz) {
    const tav_win_schuetz_erg& erg = ergebnisse[static_cast<std::size_t>(reihenfolge[platz])];
    const tav_win_schuetzen_daten* schuetze = verzeichnis.schuetze(erg.schuetzen_nr);
    if (schuetze == nullptr) {
      tab.zeilen.push_back({{""}, zeile_normal});
      continue;
    }
    const tav_win_vereins_daten* verein = verzeichnis.verein(erg.schuetzen_nr / 1000);
    std::vector<std::string> zeile;
    zeile.reserve(7);
    zeile = {"", formatiert("%ld", static_cast<long>(erg.schuetzen_nr)), feld_utf8(schuetze->name),
                                   verein != nullptr ? feld_utf8(verein->vereins_name) : std::string(),
                                   jahrgangsklasse_text(daten.kopfdaten, schuetze->jahrgangsklasse)};
    if (nach_schnitt) {
      const SchuetzeSummen summen = schuetze_summen(erg, d);
      const float schnitt = static_cast<float>(summen.ringe) / static_cast<float>(summen.kaempfe);
      if (schnitt != schnitt_vorher) zeile[0] = std::to_string(platz + 1);
      zeile.push_back(formatiert("%8.2f", static_cast<double>(schnitt)));
      zeile.push_back(formatiert("%8d", summen.kaempfe));
      schnitt_vorher = schnitt;
    } else {
      const int ringe = erg.ringe[d][s - 1];
      if (ringe != ringe_vorher) zeile[0] = std::to_string(platz + 1);
      zeile.push_back(formatiert("%5d", ringe));
      ringe_vorher = ringe;
    }
    tab.zeilen.push_back({zeile, zeile_normal});
  }
  return tab;
}
