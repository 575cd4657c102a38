// rwk dump FILE: the whole store as JSON, as the file loaded it.
#include <iostream>

#include "cli/befehl.h"
#include "cli/befehl_laden.h"
#include "data/store_json.h"

namespace {

int dump(const std::vector<std::string>& argumente) {
  if (argumente.size() != 1) {
    std::cerr << "Aufruf: rwk dump DATEI\n";
    return rwk_falscher_aufruf;
  }
  Ladeergebnis geladen;
  if (!befehl_datei_laden(argumente[0], geladen)) return rwk_datei_fehler;
  std::cout << store_als_json(tav_win_daten);
  std::cout.flush();
  return std::cout ? rwk_ok : rwk_datei_fehler;
}

const BefehlRegistrierung registrierung{"dump", {"dump DATEI      der ganze Datenbestand als JSON", dump}};

}  // namespace
