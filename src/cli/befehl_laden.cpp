#include "cli/befehl_laden.h"

#include <iostream>

bool befehl_datei_laden(const std::string& pfad, Ladeergebnis& geladen) {
  geladen = datei_laden(pfad, tav_win_daten);
  if (!geladen.geladen) std::cerr << geladen.meldung << ": " << pfad << ": " << geladen.grund << "\n";
  else if (!geladen.grund.empty())
    std::cerr << "Hinweis: " << pfad << ": " << geladen.grund << "; gelesen, was vollständig war\n";
  return geladen.geladen;
}
