// rwk info FILE: kind and version of a file and what it holds.
#include <iostream>

#include "cli/befehl.h"
#include "cli/befehl_laden.h"
#include "cli/info_ausgabe.h"

namespace {

Ausfuehrung info_einrichten(CLI::App& befehl) {
  auto datei = std::make_shared<std::string>();
  eingabe_argument(befehl, *datei);
  return [datei] {
    Ladeergebnis geladen;
    if (!befehl_datei_laden(*datei, geladen)) return rwk_datei_fehler;
    info_ausgeben(std::cout, geladen.art, tav_win_daten);
    return rwk_ok;
  };
}

const BefehlRegistrierung registrierung{"info", {"Art, Version und Umfang einer Datei", info_einrichten}};

}  // namespace
