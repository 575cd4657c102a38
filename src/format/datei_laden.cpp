/*
 * Recognises a file by its first 30 bytes and sends it to the matching parser. datei_laden resets
 * the store, opens the file, reads the head, rewinds and lets the parser read through a ByteLeser;
 * the parser's Leseergebnis then becomes the Ladeergebnis for the caller. dateiart_erkennen uses
 * the same recognition but stops there.
 */
#include "format/datei_laden.h"

#include <cstdio>
#include <cstring>

#include "format/byte_leser.h"
#include "data/einstellungen.h"
#include "format/ergebnisdatei.h"
#include "format/interndaten.h"
#include "format/lesedatei.h"

namespace {

Dateiart art_nach_kopf(const char (&kopf)[30]) {
  char magic[16];
  // The results-file check gets only the first 16 bytes, the state-file check the whole head.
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

}  // namespace

Dateiart dateiart_erkennen(const std::string& pfad) {
  LeseDatei datei(pfad);
  if (!datei.offen()) return Dateiart::unbekannt;
  char kopf[30] = {};  // a short file leaves zeros, which match no magic
  (void)std::fread(kopf, 1, sizeof kopf, datei.datei());
  return art_nach_kopf(kopf);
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
  ziel = TavWinDaten{};
  // Done before opening, so even a missing file leaves the defaults in place.
  einstellungen_vorbelegen(ziel);
  Ladeergebnis ergebnis;
  // One open for recognising and reading, so both see the same file. Looking
  // at a file leaves its permissions alone.
  LeseDatei datei(pfad);
  // If opening failed, this result stands and supplies the reason below.
  Leseergebnis gelesen = datei.ergebnis();
  if (datei.offen()) {
    char kopf[30] = {};
    (void)std::fread(kopf, 1, sizeof kopf, datei.datei());
    ergebnis.art = art_nach_kopf(kopf);
    // The head has been consumed, and the parser must start again at byte 0.
    std::rewind(datei.datei());
    ByteLeser leser(datei.datei());
    switch (ergebnis.art) {
      case Dateiart::ergebnisdatei_v1100:
      case Dateiart::ergebnisdatei_v0401:
        gelesen = ergebnisdatei_auswerten(leser, ziel);
        break;
      case Dateiart::interndaten:
        gelesen = interndaten_auswerten(leser, ziel);
        break;
      case Dateiart::unbekannt:
        gelesen.fehler = std::ferror(datei.datei()) ? Lesefehler::lesefehler : Lesefehler::fremde_datei;
        break;
    }
  }
  // A partly read file counts as loaded: grund is still filled in, but meldung stays empty.
  ergebnis.geladen = gelesen.ok() || gelesen.teilweise_gelesen;
  ergebnis.grund = gelesen.grund();
  if (!ergebnis.geladen) ergebnis.meldung = meldung_einlesefehler;
  return ergebnis;
}
