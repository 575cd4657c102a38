/*
 * Loads a command's input into the global store tav_win_daten and words the failure message;
 * standard input first goes into a temporary file, because datei_laden takes a path.
 */
#include "cli/befehl_laden.h"

#include "cli/befehl.h"
#include "cli/standard_datei.h"

namespace {

Ladeergebnis laden_mit_namen(const std::string& pfad, const std::string& name) {
  Ladeergebnis geladen = datei_laden(pfad, tav_win_daten);
  if (!geladen.geladen) geladen.meldung += ": " + name + ": " + geladen.grund;
  return geladen;
}

}  // namespace

Ladeergebnis befehl_laden(const std::string& pfad) {
  if (pfad != "-") return laden_mit_namen(pfad, pfad);
  Zwischendatei zwischen;
  std::string fehler = zwischen.fehler;
  if (zwischen.pfad().empty() || !standardeingabe_kopieren(zwischen.pfad(), fehler)) {
    Ladeergebnis nichts = datei_laden("", tav_win_daten);
    nichts.meldung = std::string(meldung_einlesefehler) + ": " + fehler;
    return nichts;
  }
  // Errors name the standard input instead of the temporary path, and zwischen lives until the
  // load has returned.
  return laden_mit_namen(zwischen.pfad(), "Standardeingabe");
}

bool befehl_datei_laden(const std::string& pfad, Ladeergebnis& geladen) {
  geladen = befehl_laden(pfad);
  // A load can succeed and still carry a grund; that is only a hint, and the result stays true.
  if (!geladen.geladen)
    fehler_melden(geladen.meldung);
  else if (!geladen.grund.empty())
    fehler_melden("Hinweis: " + (pfad == "-" ? std::string("Standardeingabe") : pfad) + ": " + geladen.grund +
                  "; gelesen, was vollständig war");
  return geladen.geladen;
}
