// rwk convert IN OUT: opens a file, runs the full refresh as after "Öffnen",
// and saves the store as "Speichern unter.." does, with the selections the
// tab builders wrote back.
#include "cli/befehl.h"
#include "cli/befehl_laden.h"
#include "cli/standard_datei.h"
#include "format/ergebnisdatei_schreiben.h"
#include "views/ansicht.h"
#include "bedienung/speicher_elemente.h"

namespace {

struct Argumente {
  std::string eingabe, ausgabe;
};

Ausfuehrung convert_einrichten(CLI::App& befehl) {
  auto a = std::make_shared<Argumente>();
  eingabe_argument(befehl, a->eingabe, "EINGABE");
  befehl.add_option("AUSGABE", a->ausgabe, "Ergebnisdatei, die geschrieben wird; - schreibt auf die Standardausgabe")
      ->required()
      ->type_name("");
  return [a] {
    Ladeergebnis geladen;
    if (!befehl_datei_laden(a->eingabe, geladen)) return rwk_datei_fehler;
    SpeicherElemente fenster;
    spalten_einrichten(fenster.elemente());
    ansicht_aktualisieren(fenster.elemente(), tav_win_daten);
    std::string fehler, grund;
    const auto schreiben = [&grund](const std::string& pfad) {
      return ergebnisdatei_schreiben(pfad, tav_win_daten, &grund) == 1;
    };
    if (!ausgabe_schreiben(a->ausgabe, schreiben, fehler)) {
      fehler_melden(fehler.empty() ? schreibfehler_meldung(a->ausgabe, grund) : fehler);
      return rwk_datei_fehler;
    }
    return rwk_ok;
  };
}

const BefehlRegistrierung registrierung{"convert", {"als Ergebnisdatei V0401 speichern", convert_einrichten}};

}  // namespace
