#pragma once
// Loading any file of ours for the `rwk` commands: a results file of either
// version or a state file, recognised by its magic, into a store that starts
// as on a first start in an empty directory (empty, default settings).
//
// The full refresh of the views is not part of loading: a caller that shows
// or saves what the views derive runs `ansicht_aktualisieren` afterwards.

#include <string>

#include "data/tav_win_daten.h"

enum class Dateiart {
  unbekannt,
  ergebnisdatei_v1100,
  ergebnisdatei_v0401,
  interndaten,
};

// The kind of a file by its first bytes; `unbekannt` also when it cannot be read.
Dateiart dateiart_erkennen(const std::string& pfad);

// "Ergebnisdatei V1100", "Ergebnisdatei V0401", "Interndaten V1003", "unbekannt".
std::string dateiart_text(Dateiart art);

struct Ladeergebnis {
  bool geladen = false;
  Dateiart art = Dateiart::unbekannt;
  std::string meldung;  // German, empty when loaded
  // Why, in German: "Datei nicht gefunden", "Datei endet vorzeitig bei Eintrag 13", ...
  // Also set for a damaged state file that was loaded as far as it was complete.
  std::string grund;
};

// Empties `ziel`, applies the default settings and loads the file. On failure
// `ziel` holds the empty store with its defaults and `grund` says why. The
// file's permissions are left as they are.
Ladeergebnis datei_laden(const std::string& pfad, TavWinDaten& ziel);

inline constexpr const char* meldung_einlesefehler = "Fehler beim Einlesen der Datei";
inline constexpr const char* meldung_schreibfehler = "Fehler beim Schreiben der Datei";
