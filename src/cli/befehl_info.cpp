// rwk info FILE: kind and version of a file and what it holds.
#include <cstdio>
#include <iostream>

#include "cli/befehl.h"
#include "data/datei_laden.h"
#include "data/text_feld.h"

namespace {

int info(const std::vector<std::string>& argumente) {
  if (argumente.size() != 1) {
    std::cerr << "Aufruf: rwk info DATEI\n";
    return rwk_falscher_aufruf;
  }
  TavWinDaten* store = &tav_win_daten;
  const Ladeergebnis geladen = datei_laden(argumente[0], *store);
  if (!geladen.geladen) {
    std::cerr << geladen.meldung << ": " << argumente[0] << "\n";
    return rwk_datei_fehler;
  }
  const auto& kopf = store->kopfdaten;
  std::cout << "Datei: " << dateiart_text(geladen.art) << "\n";
  std::cout << "Bezeichnung: " << feld_utf8(kopf.bezeichnung) << "\n";
  std::cout << "Disziplinen: " << static_cast<int>(kopf.anz_disziplinen) << "\n";
  for (int d = 0; d < 3; ++d) {
    std::cout << "Disziplin " << d << ": \"" << feld_utf8(kopf.disziplin_name[d]) << "\", Klassen "
              << store->msch_klassen_liste[d].size() << ", Mannschaften " << store->mannschafts_erg_liste[d].size()
              << ", Begegnungen " << store->gegner_liste[d].size() << "\n";
  }
  std::cout << "Vereine: " << store->vereins_liste.size() << "\n";
  std::cout << "Schützen: " << store->schuetzen_liste.size() << "\n";
  std::cout << "Schützenergebnisse: " << store->schuetz_erg_liste.size() << "\n";
  return rwk_ok;
}

const BefehlRegistrierung registrierung{"info", {"info DATEI      Art, Version und Umfang einer Datei", info}};

}  // namespace
