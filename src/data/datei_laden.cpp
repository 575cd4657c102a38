/*
 * Recognises a data file by its first bytes, not by its name, and loads it with the reader for
 * that kind. datei_laden runs dateiart_erkennen first, which closes the file again before a reader
 * gets the path.
 */
#include "data/datei_laden.h"

#include <cstdio>
#include <cstring>

#include "data/einstellungen.h"
#include "data/ergebnisdatei.h"
#include "data/interndaten.h"

// A file that cannot be opened is also unbekannt, so datei_laden reports both cases with the same
// message.
Dateiart dateiart_erkennen(const std::string& pfad) {
  char kopf[30] = {};
  std::FILE* datei = std::fopen(pfad.c_str(), "rb");
  if (datei == nullptr) return Dateiart::unbekannt;
  const std::size_t gelesen = std::fread(kopf, 1, sizeof kopf, datei);
  std::fclose(datei);
  (void)gelesen;  // a short file leaves zeros, which match no magic

  char magic[16];
  std::memcpy(magic, kopf, sizeof magic);
  switch (ergebnisdatei_version(magic)) {
    case ergebnisdatei_version_v1100:
      return Dateiart::ergebnisdatei_v1100;
    case ergebnisdatei_version_v0401:
      return Dateiart::ergebnisdatei_v0401;
    default:
      break;
  }
  return ist_interndaten_magic(kopf) ? Dateiart::interndaten : Dateiart::unbekannt;
}

std::string dateiart_text(Dateiart art) {
  switch (art) {
    case Dateiart::ergebnisdatei_v1100:
      return "Ergebnisdatei V1100";
    case Dateiart::ergebnisdatei_v0401:
      return "Ergebnisdatei V0401";
    case Dateiart::interndaten:
      return "Interndaten V1003";
    case Dateiart::unbekannt:
      break;
  }
  return "unbekannt";
}

Ladeergebnis datei_laden(const std::string& pfad, TavWinDaten& ziel) {
  // Cleared before the file is looked at, so nothing of earlier data mixes in; a failed load
  // therefore does not give the old contents back.
  ziel = TavWinDaten{};
  einstellungen_vorbelegen(ziel);
  Ladeergebnis ergebnis;
  ergebnis.art = dateiart_erkennen(pfad);
  switch (ergebnis.art) {
    case Dateiart::ergebnisdatei_v1100:
    case Dateiart::ergebnisdatei_v0401:
      // Only the result 1 counts as loaded.
      ergebnis.geladen = ergebnisdatei_oeffnen(pfad, ziel) == 1;
      break;
    case Dateiart::interndaten:
      ergebnis.geladen = interndaten_lesen(pfad, ziel);
      break;
    case Dateiart::unbekannt:
      break;
  }
  if (!ergebnis.geladen) ergebnis.meldung = meldung_einlesefehler;
  return ergebnis;
}
