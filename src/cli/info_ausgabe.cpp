/*
 * Prints a loaded store's header fields and list sizes as labelled lines, with the discipline
 * names and counts in between.
 */
#include "cli/info_ausgabe.h"

#include "data/text_feld.h"

void info_ausgeben(std::ostream& aus, Dateiart art, const TavWinDaten& store) {
  const auto& kopf = store.kopfdaten;
  aus << "Datei: " << dateiart_text(art) << "\n";
  aus << "Bezeichnung: " << feld_utf8(kopf.bezeichnung) << "\n";
  // The cast makes the stream print a number even if the field is a character type.
  aus << "Disziplinen: " << static_cast<int>(kopf.anz_disziplinen) << "\n";
  // Runs over the fixed number of slots, not the count printed above.
  for (int d = 0; d < anzahl_disziplinen; ++d) {
    aus << "Disziplin " << d << ": \"" << feld_utf8(kopf.disziplin_name[d]) << "\", Klassen "
        << store.msch_klassen_liste[d].size() << ", Mannschaften " << store.mannschafts_erg_liste[d].size()
        << ", Begegnungen " << store.gegner_liste[d].size() << "\n";
  }
  aus << "Vereine: " << store.vereins_liste.size() << "\n";
  aus << "Schützen: " << store.schuetzen_liste.size() << "\n";
  aus << "Schützenergebnisse: " << store.schuetz_erg_liste.size() << "\n";
}
