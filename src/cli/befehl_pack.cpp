// rwk pack [--interndaten] JSON OUT: builds the store from JSON and saves it
// as a results file, as "Speichern unter.." does, or as the state file.
#include <iostream>

#include "cli/befehl.h"
#include "data/datei_laden.h"
#include "data/ergebnisdatei_schreiben.h"
#include "data/interndaten.h"
#include "data/store_json.h"

namespace {

int pack(const std::vector<std::string>& argumente) {
  std::vector<std::string> dateien;
  bool interndaten = false;
  for (const auto& a : argumente) {
    if (a == "--interndaten") {
      interndaten = true;
    } else if (a.size() > 1 && a.rfind("--", 0) == 0) {
      std::cerr << "Unbekannte Option: " << a << "\n";
      return rwk_falscher_aufruf;
    } else {
      dateien.push_back(a);
    }
  }
  if (dateien.size() != 2) {
    std::cerr << "Aufruf: rwk pack [--interndaten] JSON AUSGABE\n";
    return rwk_falscher_aufruf;
  }
  TavWinDaten* store = &tav_win_daten;
  std::string fehler;
  if (!store_aus_json_datei(dateien[0], *store, fehler)) {
    std::cerr << meldung_einlesefehler << ": " << dateien[0] << ": " << fehler << "\n";
    return rwk_datei_fehler;
  }
  const bool gespeichert =
      interndaten ? interndaten_schreiben(dateien[1], *store) : ergebnisdatei_schreiben(dateien[1], *store) == 1;
  if (!gespeichert) {
    std::cerr << meldung_schreibfehler << ": " << dateien[1] << "\n";
    return rwk_datei_fehler;
  }
  return rwk_ok;
}

const BefehlRegistrierung registrierung{
    "pack", {"pack [--interndaten] JSON AUSGABE   JSON als Ergebnisdatei (oder Tavint.rid) speichern", pack}};

}  // namespace
