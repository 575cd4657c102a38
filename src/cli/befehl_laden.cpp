#include "cli/befehl_laden.h"

#include <iostream>

bool befehl_datei_laden(const std::string& pfad, Ladeergebnis& geladen) {
  geladen = datei_laden(pfad, tav_win_daten);
  if (!geladen.geladen) std::cerr << geladen.meldung << ": " << pfad << "\n";
  return geladen.geladen;
}
