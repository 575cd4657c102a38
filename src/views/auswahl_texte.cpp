#include "views/auswahl_texte.h"

#include <cctype>
#include <charconv>
#include <iterator>

#include "data/text_feld.h"
#include "views/formatiert.h"

std::string kampf_eintrag(const tav_win_termine& termine, int d, int runde) {
  const bool gueltig = d >= 0 && d < anzahl_disziplinen && runde >= 0 && runde < anzahl_kaempfe;
  const std::string datum = gueltig ? feld_text(termine.kampf_datum[d][runde]) : std::string();
  return nach_utf8(formatiert("Kampf Nr. %d am %s", runde + 1, datum.c_str()));
}

// As "%5d   %s" writes it; without a format per club, which the start of a
// league of a thousand clubs would notice.
std::string vereins_eintrag(const tav_win_vereins_daten& verein) {
  char zahl[8];
  const auto laenge = static_cast<std::size_t>(std::to_chars(zahl, zahl + sizeof zahl, verein.vereins_nr).ptr - zahl);
  std::string eintrag(laenge < 5 ? 5 - laenge : 0, ' ');
  eintrag.append(zahl, laenge).append("   ");
  nach_utf8_anhaengen(eintrag, feld_text(verein.vereins_name));
  return eintrag;
}

long long vereins_nr_aus_eintrag(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
  long long nr = 0;
  // Club numbers are 16-bit; longer digit runs cannot name a club.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && nr < 1000000; ++i)
    nr = nr * 10 + (text[i] - '0');
  return negativ ? -nr : nr;
}

std::string jahrgangsklasse_text(const tav_win_kopfdaten& kopf, int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kopf.jahrgangsklasse_name))) return {};
  return feld_utf8(kopf.jahrgangsklasse_name[index]);
}
