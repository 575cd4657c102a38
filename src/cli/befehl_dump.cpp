// rwk dump FILE: the whole store as JSON, as the file loaded it.
#include <iostream>

#include "cli/befehl.h"
#include "cli/befehl_laden.h"
#include "format/store_json.h"

namespace {

Ausfuehrung dump_einrichten(CLI::App& befehl) {
  auto datei = std::make_shared<std::string>();
  eingabe_argument(befehl, *datei);
  return [datei] {
    Ladeergebnis geladen;
    if (!befehl_datei_laden(*datei, geladen)) return rwk_datei_fehler;
    // A failed write is reported when the program ends, as for every command.
    store_als_json_schreiben(tav_win_daten, std::cout);
    return rwk_ok;
  };
}

const BefehlRegistrierung registrierung{"dump", {"der ganze Datenbestand als JSON", dump_einrichten}};

}  // namespace
