// rwk pack [--interndaten] JSON OUT: builds the store from JSON and saves it
// as a results file, as "Speichern unter.." does, or as the state file.
#include "cli/befehl.h"
#include "cli/standard_datei.h"
#include "format/datei_laden.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/interndaten.h"
#include "format/store_json.h"

namespace {

struct Argumente {
  std::string json, ausgabe;
  bool interndaten = false;
};

Ausfuehrung pack_einrichten(CLI::App& befehl) {
  auto a = std::make_shared<Argumente>();
  befehl.add_flag("--interndaten", a->interndaten, "als Tavint.rid statt als Ergebnisdatei speichern");
  eingabe_argument(befehl, a->json, "JSON", "JSON wie von rwk dump; - liest die Standardeingabe");
  befehl.add_option("AUSGABE", a->ausgabe, "Datei, die geschrieben wird; - schreibt auf die Standardausgabe")
      ->required()
      ->type_name("");
  // The parser fills *a after this set-up function has returned; the captured shared_ptr keeps
  // those fields alive until the command runs.
  return [a] {
    TavWinDaten& store(tav_win_daten);
    std::string fehler;
    Zwischendatei eingabe;
    // json becomes the path that is really read, while a->json keeps "-" so that a later message
    // can say Standardeingabe.
    std::string json = a->json;
    if (json == "-") {
      // Without a temporary path the copy is never tried and fehler stays empty, so the message
      // falls back to eingabe.fehler.
      if (eingabe.pfad().empty() || !standardeingabe_kopieren(eingabe.pfad(), fehler)) {
        fehler_melden(std::string(meldung_einlesefehler) + ": " + (fehler.empty() ? eingabe.fehler : fehler));
        return rwk_datei_fehler;
      }
      json = eingabe.pfad();
    }
    if (!store_aus_json_datei(json, store, fehler)) {
      fehler_melden(std::string(meldung_einlesefehler) + ": " + (a->json == "-" ? "Standardeingabe" : a->json) +
                    ": " + fehler);
      return rwk_datei_fehler;
    }
    std::string grund;
    // Both writers are brought to one yes or no for ausgabe_schreiben, which supplies the path;
    // ergebnisdatei_schreiben counts as successful only with 1.
    const auto schreiben = [&](const std::string& pfad) {
      return a->interndaten ? interndaten_schreiben(pfad, store, &grund)
                            : ergebnisdatei_schreiben(pfad, store, &grund) == 1;
    };
    if (!ausgabe_schreiben(a->ausgabe, schreiben, fehler)) {
      // With an empty fehler the message is built from grund, which either writer was given to
      // fill.
      fehler_melden(fehler.empty() ? schreibfehler_meldung(a->ausgabe, grund) : fehler);
      return rwk_datei_fehler;
    }
    return rwk_ok;
  };
}

const BefehlRegistrierung registrierung{
    "pack", {"JSON als Ergebnisdatei (oder Tavint.rid) speichern", pack_einrichten}};

}  // namespace
