/*
 * Reads texts of the league record for printouts and parses whole numbers from text. The three
 * readers first ask for the discipline shown and give an empty string when its index is negative,
 * so no array is indexed with it.
 */
#include "print/druck_texte.h"

#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "views/disziplin.h"

std::string druck_disziplin_name(const TavWinDaten& daten) {
  const int d = aktuelle_disziplin(daten);
  return d >= 0 ? feld_utf8(daten.kopfdaten.disziplin_name[d]) : std::string();
}

std::string druck_saison(const TavWinDaten& daten) {
  const int d = aktuelle_disziplin(daten);
  return d >= 0 ? feld_utf8(daten.termine.saison[d]) : std::string();
}

std::string druck_kampf_datum(const TavWinDaten& daten, int runde_index) {
  const int d = aktuelle_disziplin(daten);
  if (d < 0 || runde_index < 0 || runde_index >= anzahl_kaempfe) return {};
  return feld_utf8(daten.termine.kampf_datum[d][runde_index]);
}

bool ganze_zahl_lesen(const std::string& text, int32_t& zahl) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
  const std::size_t ziffern_anfang = i;
  long long wert = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    wert = wert * 10 + (text[i] - '0');
    // Checked after each digit, so a long row of digits cannot overflow wert. 2147483648 itself
    // passes here because -2147483648 fits in 32 bits; without a minus sign the later check
    // rejects it.
    if (wert > 2147483648LL) return false;
  }
  if (i == ziffern_anfang) return false;
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return false;
  if (negativ) wert = -wert;
  if (wert > 2147483647LL) return false;
  zahl = static_cast<int32_t>(wert);
  return true;
}

std::string keine_ganze_zahl(const std::string& text) {
  return "'" + text + "' ist keine gültige ganze Zahl.";
}
