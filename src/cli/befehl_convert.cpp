// rwk convert IN OUT: opens a file, runs the full refresh as after "Öffnen",
// and saves the store as "Speichern unter.." does, with the selections the
// tab builders wrote back.
#include <iostream>

#include "cli/befehl.h"
#include "cli/befehl_laden.h"
#include "data/ergebnisdatei_schreiben.h"
#include "views/ansicht.h"
#include "bedienung/speicher_elemente.h"

namespace {

int convert(const std::vector<std::string>& argumente) {
  if (argumente.size() != 2) {
    std::cerr << "Aufruf: rwk convert EINGABE AUSGABE\n";
    return rwk_falscher_aufruf;
  }
  Ladeergebnis geladen;
  if (!befehl_datei_laden(argumente[0], geladen)) return rwk_datei_fehler;
  SpeicherElemente fenster;
  spalten_einrichten(fenster.elemente());
  ansicht_aktualisieren(fenster.elemente(), tav_win_daten);
  if (ergebnisdatei_schreiben(argumente[1], tav_win_daten) != 1) {
    std::cerr << meldung_schreibfehler << ": " << argumente[1] << "\n";
    return rwk_datei_fehler;
  }
  return rwk_ok;
}

const BefehlRegistrierung registrierung{
    "convert", {"convert EINGABE AUSGABE   als Ergebnisdatei V0401 speichern", convert}};

}  // namespace
