#pragma once
// printf formatting into std::string. The views format cp1252 bytes (a width
// counts bytes, and one byte is one character there) and convert to UTF-8
// only at the controls.

#include <charconv>
#include <cstddef>
#include <string>

std::string formatiert(const char* format, ...) __attribute__((format(printf, 1, 2)));

// An average with two decimals right-aligned in `breite` characters, into
// `ziel`: the text of printf's "%N.2f" of the float's exact value, made
// without printf (a list of 32,000 averages spent most of its time there).
void zwei_stellen_rechts(std::string& ziel, float wert, std::size_t breite);
// The same with one decimal: printf's "%N.1f".
void eine_stelle_rechts(std::string& ziel, float wert, std::size_t breite);
// A whole number right-aligned in `breite` characters: printf's "%Nd". Inline:
// a list of 32,000 rows writes three per row.
inline void zahl_rechts(std::string& ziel, long long zahl, std::size_t breite) {
  char puffer[24];
  const char* ende = std::to_chars(puffer, puffer + sizeof puffer, zahl).ptr;
  const auto laenge = static_cast<std::size_t>(ende - puffer);
  ziel.assign(laenge < breite ? breite - laenge : 0, ' ');
  ziel.append(puffer, laenge);
}
