#pragma once
// Fixed-width text fields in code page 1252 and their conversion to UTF-8.
// A field may be filled to its width without terminator, so every access is
// bounded by the width.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// The field's content: its bytes up to the first zero or its width.
inline std::string feld_text(const char* feld, std::size_t breite) {
  std::size_t n = 0;
  while (n < breite && feld[n] != '\0') ++n;
  return std::string(feld, n);
}
template <std::size_t W>
std::string feld_text(const char (&feld)[W]) {
  return feld_text(feld, W);
}

// Clears the field and copies at most its width of the given cp1252 bytes.
inline void feld_setzen(char* feld, std::size_t breite, std::string_view bytes) {
  std::memset(feld, 0, breite);
  std::memcpy(feld, bytes.data(), bytes.size() < breite ? bytes.size() : breite);
}
template <std::size_t W>
void feld_setzen(char (&feld)[W], std::string_view bytes) {
  feld_setzen(feld, W, bytes);
}

// cp1252 bytes to UTF-8. The five bytes cp1252 leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the code points of the same value, so that
// converting back gives the same bytes.
std::string nach_utf8(std::string_view cp1252);
// The same appended to `ziel`.
void nach_utf8_anhaengen(std::string& ziel, std::string_view cp1252);

// UTF-8 to cp1252 bytes. A character cp1252 cannot hold becomes '?';
// malformed UTF-8 bytes are taken as cp1252 bytes unchanged.
std::string nach_cp1252(std::string_view utf8);

// A field's content as UTF-8 into `ziel`, which keeps its memory: a row
// refilled for each record then allocates nothing.
template <std::size_t W>
void feld_utf8_setzen(std::string& ziel, const char (&feld)[W]) {
  std::size_t n = 0;
  while (n < W && feld[n] != '\0') ++n;
  ziel.clear();
  nach_utf8_anhaengen(ziel, std::string_view(feld, n));
}

// Shortcut: a field's content as UTF-8.
template <std::size_t W>
std::string feld_utf8(const char (&feld)[W]) {
  std::string aus;
  feld_utf8_setzen(aus, feld);
  return aus;
}
