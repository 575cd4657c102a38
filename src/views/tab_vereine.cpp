/*
 * Builds the clubs tab from the shooters of the chosen club, with number, name, age class and one
 * cell per round. Both builders read the club number from the selected text and leave the rows to
 * vereinszeilen; one gathers that club alone, the other takes it from the index kept in the
 * Verzeichnis. Without rows they pass an empty list, so that only the remembered club results.
 */
#include "data/text_feld.h"
#include "views/auswahl_texte.h"
#include "views/disziplin.h"
#include "views/formatiert.h"
#include "views/tab_hilfen.h"
#include "views/vereinszellen.h"
#include "views/tabs.h"

using namespace tab_hilfen;

namespace {

TabInhalt vereinszeilen(const TavWinDaten& daten, const TabAuswahl& auswahl,
                        const std::vector<Verzeichnis::Vereinsschuetze>& schuetzen) {
  TabInhalt tab;
  const int d = aktuelle_disziplin(daten);
  // Set before any row is made, so a build without rows remembers it too; index 130 does not fit
  // and is kept as -1.
  if (d >= 0) tab.akt_verein = als_gemerkte_auswahl(auswahl.verein);
  int sicht = auswahl.vereins_ansicht;
  // A view outside 0 to 5, such as -1 for no selection, counts as view 0.
  if (sicht < 0 || sicht > sicht_mannschaftswechsel) sicht = 0;
  if (d < 0) return tab;

  for (const Verzeichnis::Vereinsschuetze& eintrag : schuetzen) {
    // Plain names, not a structured binding: clang 14 cannot capture one in a lambda.
    const tav_win_schuetzen_daten* const schuetze = eintrag.schuetze;
    const std::vector<const tav_win_schuetz_erg*>& ergebnisse = eintrag.ergebnisse;
    const int32_t nr = schuetze->schuetzen_nr;  // packed fields are copied, never bound
    const auto kopf = [&] {
      return std::vector<std::string>{std::to_string(nr), feld_utf8(schuetze->name),
                                      jahrgangsklasse_text(daten.kopfdaten, schuetze->jahrgangsklasse)};
    };
    if (sicht != sicht_mannschaftswechsel) {
      std::vector<std::string> zeile = kopf();
      // Only the first result record is shown here; without one the row ends after its three
      // leading cells.
      if (!ergebnisse.empty()) {
        zeile.reserve(3 + anzahl_kaempfe);
        for (int runde = 0; runde < anzahl_kaempfe; ++runde)
          zeile.push_back(vereinszelle(*ergebnisse.front(), d, runde, sicht).value_or(""));
      }
      tab.zeilen.push_back({std::move(zeile), zeile_normal});
    } else {
      // Each record with a team change gets its own row, so a shooter can appear several times or
      // not at all.
      for (const tav_win_schuetz_erg* erg : ergebnisse) {
        if (!mannschaftswechsel(*erg, d)) continue;
        std::vector<std::string> zeile = kopf();
        for (int runde = 0; runde < anzahl_kaempfe; ++runde)
          zeile.push_back(vereinszelle(*erg, d, runde, sicht).value_or(""));
        tab.zeilen.push_back({std::move(zeile), zeile_normal});
      }
    }
  }
  return tab;
}

}  // namespace

TabInhalt vereine_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl, Aufbau aufbau) {
  // Without rows the club's shooters are not needed: the rest follows from the selections.
  if (aufbau == Aufbau::ohne_zeilen) return vereinszeilen(daten, auswahl, {});
  const long long vereins_nr = vereins_nr_aus_eintrag(auswahl.vereins_text);
  auto verein = vereinsschuetzen_sammeln(daten, vereins_nr);
  // The subscript adds an empty list for a club without shooters, which then gives no rows.
  return vereinszeilen(daten, auswahl, verein[vereins_nr]);
}

TabInhalt vereine_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, Aufbau aufbau) {
  if (aufbau == Aufbau::ohne_zeilen) return vereinszeilen(verzeichnis.daten(), auswahl, {});
  return vereinszeilen(verzeichnis.daten(), auswahl,
                       verzeichnis.vereinsschuetzen(vereins_nr_aus_eintrag(auswahl.vereins_text)));
}
