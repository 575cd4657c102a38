/*
 * Chooses the transport for a target and returns either it or a reason for refusing; a folder
 * needs neither ~/.netrc nor the module.
 */
#include "curl/uebertragung_oeffnen.h"

#include <cstdlib>

#include "curl/curl_modul.h"
#include "module/modul_laden.h"
#include "net/netrc.h"
#include "net/ordner_uebertragung.h"
#include "net/veroeffentlichungsziel.h"

Uebertragungswahl uebertragung_oeffnen(const Veroeffentlichungsziel& ziel, const std::string& known_hosts,
                                       const std::string& cacert, const std::string& passwort) {
  Uebertragungswahl wahl;
  if (ziel.art == Zielart::ordner) {
    wahl.uebertragung = std::make_unique<OrdnerUebertragung>(ordner_pfad(ziel));
    return wahl;
  }
  const char* home = std::getenv("HOME");
  // Checked before the module is requested, so a refused file ends the call without loading
  // libcurl.
  const NetrcPruefung netrc = netrc_pruefen(home);
  if (!netrc.meldung.empty()) {
    wahl.grund = netrc.meldung;
    wahl.falscher_aufruf = true;
    return wahl;
  }
  // wahl.grund goes along to receive the reason, since on failure the transport just stays null.
  const auto erzeugen = modul_funktion<CurlUebertragungErzeugen>(curl_modul, curl_uebertragung_erzeugen_name, wahl.grund);
  if (erzeugen == nullptr) return wahl;
  const CurlEinstellungen einstellungen{known_hosts.empty() ? standard_known_hosts(home) : known_hosts, cacert,
                                        netrc.pfad, passwort};
  wahl.uebertragung.reset(erzeugen(ziel, einstellungen));
  return wahl;
}
