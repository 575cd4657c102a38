#include "data/download_adresse.h"

#include "data/text_feld.h"

namespace {

// Length of the UTF-8 sequence a lead byte starts; 1 for a byte that starts
// none, which the conversion then keeps as it is.
std::size_t zeichenlaenge(unsigned char b) {
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

std::string prozent_kodiert(std::string_view bytes) {
  static constexpr char ziffern[] = "0123456789ABCDEF";
  std::string aus;
  for (unsigned char b : bytes) {
    aus += '%';
    aus += ziffern[b >> 4];
    aus += ziffern[b & 0x0F];
  }
  return aus;
}

}  // namespace

DownloadAdresse download_adresse_kodieren(std::string_view utf8, std::size_t hoechstens) {
  DownloadAdresse ergebnis;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t laenge = zeichenlaenge(static_cast<unsigned char>(utf8[i]));
    if (i + laenge > utf8.size()) laenge = 1;
    const std::string_view zeichen = utf8.substr(i, laenge);
    std::string bytes = nach_cp1252(zeichen);
    // nach_cp1252 gives '?' for a valid character it cannot hold.
    if (bytes == "?" && zeichen != "?") bytes = prozent_kodiert(zeichen);
    if (ergebnis.bytes.size() + bytes.size() > hoechstens) {
      ergebnis.gekuerzt = true;
      break;
    }
    ergebnis.bytes += bytes;
    i += laenge;
  }
  return ergebnis;
}
