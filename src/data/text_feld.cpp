/*
 * Converts between cp1252 and UTF-8 by way of code points. One table serves both directions: it is
 * indexed by byte on the way to UTF-8 and searched by code point on the way back. Bytes and code
 * points outside the table's range map to themselves where cp1252 has them.
 */
#include "data/text_feld.h"

#include <array>
#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of cp1252 equals Latin-1.
constexpr std::array<char32_t, 32> obere_zeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// 0x80 gives U+20AC from the table, while 0xE4 is its own code point.
char32_t zeichen_von_byte(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return obere_zeichen[b - 0x80];
  return b;
}

// Three bytes are enough, because no cp1252 character lies above U+FFFF. U+20AC becomes E2 82 AC.
void utf8_anhaengen(std::string& aus, char32_t c) {
  if (c < 0x80) {
    aus += static_cast<char>(c);
  } else if (c < 0x800) {
    aus += static_cast<char>(0xC0 | (c >> 6));
    aus += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    aus += static_cast<char>(0xE0 | (c >> 12));
    aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Code points from 0x80 to 0x9F go through the table too, so U+0081 finds byte 0x81, but U+0080 is
// not in it and gives -1.
int byte_von_zeichen(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < obere_zeichen.size(); ++i)
    if (obere_zeichen[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

std::string nach_utf8(std::string_view cp1252) {
  std::string aus;
  nach_utf8_anhaengen(aus, cp1252);
  return aus;
}

void nach_utf8_anhaengen(std::string& ziel, std::string_view cp1252) {
  // Most names are plain ASCII, which stays as it is.
  std::size_t ascii = 0;
  while (ascii < cp1252.size() && static_cast<unsigned char>(cp1252[ascii]) < 0x80) ++ascii;
  ziel.append(cp1252.substr(0, ascii));
  if (ascii == cp1252.size()) return;
  // Two bytes per character is an estimate; three-byte characters may still make the string grow.
  ziel.reserve(ziel.size() + 2 * (cp1252.size() - ascii));
  for (unsigned char b : cp1252.substr(ascii)) utf8_anhaengen(ziel, zeichen_von_byte(b));
}

std::string nach_cp1252(std::string_view utf8) {
  std::string aus;
  aus.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    int laenge = 0;
    char32_t c = 0;
    if (b < 0x80) {
      laenge = 1;
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      laenge = 2;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      laenge = 3;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      laenge = 4;
      c = b & 0x07;
    }
    // The length is checked before the loop, so a sequence cut off at the end of the text is
    // malformed and never read past.
    bool gueltig = laenge > 0 && i + static_cast<std::size_t>(laenge) <= utf8.size();
    for (int k = 1; gueltig && k < laenge; ++k) {
      const auto f = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((f & 0xC0) != 0x80) gueltig = false;
      // Each following byte adds six bits: for C3 A4, 0x03 shifted by six and joined with 0x24
      // gives 0xE4.
      c = (c << 6) | (f & 0x3F);
    }
    if (!gueltig) {
      // Takes over just this one byte and resumes at the next, so a lone 0xFC stays 0xFC and the
      // text after it is still decoded.
      aus += static_cast<char>(b);
      ++i;
      continue;
    }
    const int byte = byte_von_zeichen(c);
    aus += byte >= 0 ? static_cast<char>(byte) : '?';
    i += static_cast<std::size_t>(laenge);
  }
  return aus;
}
