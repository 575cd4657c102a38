/*
 * Reads the printing date and page size for the drawing commands, reporting wrong use itself so
 * that callers only need to return.
 */
#include "cli/seiten_ausgabe.h"

#include "cli/befehl.h"

bool seite_lesen(const std::string& text, int& breite, int& hoehe) {
  const auto x = text.find('x');
  // In "4800x6600" the x is at 4 with four characters after it. Each side may have one to six,
  // which keeps stoi in range; a second x fails the digit test below.
  if (x == std::string::npos || x == 0 || x + 1 >= text.size() || x > 6 || text.size() - x - 1 > 6) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != x && (text[i] < '0' || text[i] > '9')) return false;
  breite = std::stoi(text.substr(0, x));
  hoehe = std::stoi(text.substr(x + 1));
  return breite > 0 && hoehe > 0;
}

std::optional<Seitenwahl> seitenwahl_lesen(const SeitenOptionen& optionen, bool datei, const char* dateiart) {
  const std::string* datum = optionen.datum_gegeben->count() != 0 ? &optionen.datum : nullptr;
  const std::string* seite = optionen.seite_gegeben->count() != 0 ? &optionen.seite : nullptr;
  Seitenwahl wahl;
  // Today's date stands unless --datum was given and replaces it.
  wahl.datum = druckdatum_heute();
  if (datum != nullptr && !druckdatum_lesen(*datum, wahl.datum)) {
    fehler_melden("Kein Datum der Form TT.MM.JJJJ: " + *datum);
    return std::nullopt;
  }
  if (seite != nullptr) {
    // For a file, --seite is refused before its value is even read.
    if (datei) {
      fehler_melden(std::string("Die Option --seite gilt nur mit --ops; die ") + dateiart + "-Datei ist A4");
      return std::nullopt;
    }
    if (!seite_lesen(*seite, wahl.breite, wahl.hoehe)) {
      fehler_melden("Keine Seitengröße der Form BxH: " + *seite);
      return std::nullopt;
    }
  }
  return wahl;
}
