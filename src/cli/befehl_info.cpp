// rwk info FILE: kind and version of a file and what it holds.
#include <cstdio>
#include <iostream>

#include "cli/befehl.h"
#include "cli/info_ausgabe.h"
#include "cli/befehl_laden.h"

namespace {

int info(const std::vector<std::string>& argumente) {
  if (argumente.size() != 1) {
    std::cerr << "Aufruf: rwk info DATEI\n";
    return rwk_falscher_aufruf;
  }
  Ladeergebnis geladen;
  if (!befehl_datei_laden(argumente[0], geladen)) return rwk_datei_fehler;
  info_ausgeben(std::cout, geladen.art, tav_win_daten);
  return rwk_ok;
}

const BefehlRegistrierung registrierung{"info", {"info DATEI      Art, Version und Umfang einer Datei", info}};

}  // namespace
