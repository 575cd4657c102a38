// Module rwk-curl: the publication's transport on libcurl.
#include "curl/curl_modul.h"

#include "curl/curl_uebertragung.h"
#include "module/modul.h"

// Hands out a raw pointer made with `new`. Nothing here keeps it, so the caller owns the object
// and must release it.
RWK_MODUL_EINTRAG Uebertragung* rwk_curl_uebertragung_erzeugen(const Veroeffentlichungsziel& ziel,
                                                               const CurlEinstellungen& einstellungen) {
  return new CurlUebertragung(ziel, einstellungen);
}
