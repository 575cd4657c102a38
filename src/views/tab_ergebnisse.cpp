/*
 * Builds the team results tab in one of two forms, chosen by the round selection: the ranking of
 * teams by average, or the pairings of one round class by class. ergebnisse_aufbauen sets the
 * remembered round and the column captions first, then lets nach_schnitt or runde_zeigen append
 * the rows. Both take their discipline from the lookup and add nothing when it has none.
 */
#include "data/text_feld.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/tab_hilfen.h"
#include "views/tabs.h"

using namespace tab_hilfen;

namespace {

void nach_schnitt(TabInhalt& tab, const Verzeichnis& verzeichnis) {
  const int d = verzeichnis.disziplin();
  if (d < 0) return;

  const std::vector<int32_t> reihenfolge = mannschaften_nach_schnitt_ordnen(verzeichnis);
  const auto& mannschaften = verzeichnis.daten().mannschafts_erg_liste[d];
  float vorher = 0.0f;
  for (std::size_t platz = 0; platz < reihenfolge.size(); ++platz) {
    const tav_win_mannschafts_erg& mannschaft = mannschaften[static_cast<std::size_t>(reihenfolge[platz])];
    const MannschaftSummen s = mannschaft_summen(mannschaft);
    // Needs no check for zero rounds, because the ranking only holds teams with a round shot.
    const float schnitt = static_cast<float>(s.ringe) / static_cast<float>(s.kaempfe);
    const tav_win_msch_klassen_daten* klasse = verzeichnis.klasse(mannschaft.klassen_nr);
    // Averages 300.0, 300.0 and 298.5 print the places 1, blank and 3. The unrounded averages are
    // compared, so two teams may show the same two decimals and still each have a number.
    tab.zeilen.push_back({{schnitt == vorher ? std::string() : std::to_string(platz + 1),
                           nach_utf8(mannschaftsname(mannschaft.mannschaft_nr, verzeichnis)),
                           klasse != nullptr ? feld_utf8(klasse->klassen_name) : std::string(),
                           formatiert("%8.2f", static_cast<double>(schnitt)), std::to_string(s.kaempfe),
                           std::to_string(s.ringe)},
                          zeile_normal});
    vorher = schnitt;
  }
}

// An unknown team gives an empty cell, a known team without rings in that round a 0.
std::string ringe_text(const tav_win_mannschafts_erg* mannschaft, int runde) {
  return mannschaft != nullptr ? std::to_string(mannschaft->ringe[runde]) : std::string();
}

// runde counts from 0, one less than the selection in the list.
void runde_zeigen(TabInhalt& tab, int runde, const Verzeichnis& verzeichnis) {
  const int d = verzeichnis.disziplin();
  if (d < 0 || runde >= anzahl_kaempfe) return;

  const auto& klassen = verzeichnis.daten().msch_klassen_liste[d];
  const auto& gegner = verzeichnis.daten().gegner_liste[d];
  // Class list and pairing records are matched by index, and the pairing list may be the shorter
  // one.
  for (std::size_t klasse = 0; klasse < klassen.size(); ++klasse) {
    for (int paar = 0; paar < begegnungen_je_kampf; ++paar) {
      // A class without a pairing record shows three pairings without teams.
      const tav_win_begegnung paarung =
          klasse < gegner.size() ? gegner[klasse].begegnung[runde][paar] : tav_win_begegnung{0, 0};
      // The class name stands only in the first row of its block.
      tab.zeilen.push_back({{paar == 0 ? feld_utf8(klassen[klasse].klassen_name) : std::string(),
                             nach_utf8(mannschaftsname(paarung.heim_nr, verzeichnis)),
                             ringe_text(verzeichnis.mannschaft(paarung.heim_nr), runde), "-----",
                             nach_utf8(mannschaftsname(paarung.gast_nr, verzeichnis)),
                             ringe_text(verzeichnis.mannschaft(paarung.gast_nr), runde)},
                            zeile_normal});
    }
    // A marked empty row closes each class, the last one included.
    tab.zeilen.push_back({{""}, zeile_markiert});
  }
}

}  // namespace

TabInhalt ergebnisse_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl, Aufbau aufbau) {
  return ergebnisse_aufbauen(Verzeichnis(daten, aktuelle_disziplin(daten)), auswahl, aufbau);
}

TabInhalt ergebnisse_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, Aufbau aufbau) {
  TabInhalt tab;
  const int s = auswahl.ergebnisse_kampf;
  const int d = verzeichnis.disziplin();
  // Choosing the ranking by average (or nothing) remembers round index 0.
  if (d >= 0) tab.akt_kampf = als_gemerkte_auswahl(s - 1 < 0 ? 0 : s - 1);
  // The captions are set before the return for a build without rows, so they follow the selection
  // even then. Selections 0 and -1 both lead to the ranking; selection 4 shows round index 3.
  if (s - 1 < 0)
    tab.spalten = {{0, "Rang", 40},     {1, "Mannschaft", 200}, {2, "Klasse", 80},
                   {3, "  Schnitt", 80}, {4, "Kämpfe", 80},      {5, "Ringe", 90}};
  else
    tab.spalten = {{0, "Klasse", 80},         {1, "Heimmannschaft", 160}, {2, "Ringe", 50},
                   {3, "-----", 30},          {4, "Gastmannschaft", 160}, {5, "Ringe", 90}};
  if (aufbau == Aufbau::ohne_zeilen) return tab;

  if (s - 1 < 0)
    nach_schnitt(tab, verzeichnis);
  else
    runde_zeigen(tab, s - 1, verzeichnis);
  return tab;
}
