/*
 * Builds the line-up tab: for one round and one team class, a block of rows per pairing with the
 * home shooters on the left and the guests on the right. The overload taking the league makes the
 * lookup and passes it on. The main builder checks the selections, finds the class's pairing
 * record and calls begegnung_block for each complete pairing, which fills both halves of a row
 * through schuetze_zellen.
 */
#include <utility>

#include "data/text_feld.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/rangliste.h"
#include "views/tab_hilfen.h"
#include "views/tabs.h"

using namespace tab_hilfen;

namespace {

// Id, name and rings of a line-up slot, or three empty cells.
void schuetze_zellen(std::vector<std::string>& zeile, int32_t nr, int runde, const Verzeichnis& verzeichnis) {
  // The last three digits number the shooter within the club: 12034 is shown, while 12000 and 0
  // leave the slot empty. Three cells are added even then, so that the guest's cells stay in their
  // columns.
  if (nr % 1000 < 1) {
    zeile.insert(zeile.end(), 3, std::string());
    return;
  }
  const tav_win_schuetzen_daten* schuetze = verzeichnis.schuetze(nr);
  const tav_win_schuetz_erg* ergebnis = verzeichnis.schuetz_erg(nr);
  zeile.push_back(formatiert("%5d", nr));
  zeile.push_back(schuetze != nullptr ? feld_utf8(schuetze->name) : std::string());
  zeile.push_back(ergebnis != nullptr ? formatiert("%5d", ergebnis->ringe[verzeichnis.disziplin()][runde])
                                      : std::string());
}

// Appends a marked row with the team names, the line-up positions with the team totals after the
// fourth, and an empty row that separates the pairings. Names sit in cells 1 and 5, above the
// shooters' names.
void begegnung_block(TabInhalt& tab, int16_t heim, int16_t gast, int runde, const Verzeichnis& verzeichnis) {
  tab.zeilen.push_back({{"", nach_utf8(mannschaftsname(heim, verzeichnis)), "", "", "",
                         nach_utf8(mannschaftsname(gast, verzeichnis))},
                        zeile_markiert});
  const tav_win_mannschafts_erg* heim_satz = verzeichnis.mannschaft(heim);
  const tav_win_mannschafts_erg* gast_satz = verzeichnis.mannschaft(gast);
  // The totals are the rings stored with the team for this round, not a sum of the shooters
  // listed; a team without a record shows 0.
  const int heim_summe = heim_satz != nullptr ? heim_satz->ringe[runde] : 0;
  const int gast_summe = gast_satz != nullptr ? gast_satz->ringe[runde] : 0;

  for (int platz = 0; platz < aufstellungsplaetze; ++platz) {
    const int32_t heim_nr = heim_satz != nullptr ? heim_satz->schuetzen_nr[runde][platz] : 0;
    const int32_t gast_nr = gast_satz != nullptr ? gast_satz->schuetzen_nr[runde][platz] : 0;
    // Only the home line-up decides whether a position has a row.
    if (heim_satz != nullptr && (heim_nr % 1000 >= 1 || verzeichnis.schuetze(heim_nr) != nullptr)) {
      std::vector<std::string> zeile;
      schuetze_zellen(zeile, heim_nr, runde, verzeichnis);
      // Empty cell 3 parts home (cells 0 to 2) from guest (cells 4 to 6); the totals rely on this
      // layout to stand under the rings in cells 2 and 6.
      zeile.emplace_back();
      schuetze_zellen(zeile, gast_nr, runde, verzeichnis);
      tab.zeilen.push_back({std::move(zeile), zeile_normal});
    }
    // Outside the row condition, so the totals appear even if the fourth position has no row of
    // its own.
    if (platz == 3) {
      tab.zeilen.push_back({{"", "", "---------", "", "", "", "---------"}, zeile_normal});
      tab.zeilen.push_back(
          {{"", "", formatiert("%4d", heim_summe), "", "", "", formatiert("%4d", gast_summe)}, zeile_normal});
    }
  }
  tab.zeilen.push_back({{""}, zeile_normal});
}

}  // namespace

TabInhalt aufstellungen_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl, Aufbau aufbau) {
  return aufstellungen_aufbauen(Verzeichnis(daten, aktuelle_disziplin(daten)), auswahl, aufbau);
}

TabInhalt aufstellungen_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, Aufbau aufbau) {
  const TavWinDaten& daten = verzeichnis.daten();
  TabInhalt tab;
  const int runde = auswahl.aufstellung_kampf;
  const int klasse = auswahl.mannschaftsklasse;
  const int d = aktuelle_disziplin(daten);
  if (d >= 0) {
    // Set before the range checks, so the selections are passed on even when the tab gets no rows.
    tab.akt_kampf = als_gemerkte_auswahl(runde);
    tab.akt_klasse = als_gemerkte_auswahl(klasse);
  }
  if (d < 0 || runde < 0 || runde >= anzahl_kaempfe || klasse < 0 || aufbau == Aufbau::ohne_zeilen) return tab;

  // Class numbers count from 1 in list order: the class and its pairing
  // record are both the one chosen in the list.
  const auto& gegner = daten.gegner_liste[d];
  if (verzeichnis.klasse(static_cast<long long>(klasse) + 1) == nullptr ||
      static_cast<std::size_t>(klasse) >= gegner.size())
    return tab;

  for (const tav_win_begegnung& paarung : gegner[static_cast<std::size_t>(klasse)].begegnung[runde]) {
    // Ids of 10 or less have no display name, so a pairing lacking either team is left out.
    if (paarung.heim_nr <= 10 || paarung.gast_nr <= 10) continue;
    begegnung_block(tab, paarung.heim_nr, paarung.gast_nr, runde, verzeichnis);
  }
  return tab;
}
