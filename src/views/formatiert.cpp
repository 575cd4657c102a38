#include "views/formatiert.h"

#include <cstdarg>
#include <cstdio>

std::string formatiert(const char* format, ...) {
  char puffer[256];
  va_list argumente;
  va_start(argumente, format);
  va_list kopie;
  va_copy(kopie, argumente);
  const int laenge = std::vsnprintf(puffer, sizeof puffer, format, argumente);
  va_end(argumente);
  std::string ergebnis;
  if (laenge < 0) {
    va_end(kopie);
    return ergebnis;
  }
  if (static_cast<std::size_t>(laenge) < sizeof puffer) {
    ergebnis.assign(puffer, static_cast<std::size_t>(laenge));
  } else {
    ergebnis.resize(static_cast<std::size_t>(laenge) + 1);
    std::vsnprintf(ergebnis.data(), ergebnis.size(), format, kopie);
    ergebnis.resize(static_cast<std::size_t>(laenge));
  }
  va_end(kopie);
  return ergebnis;
}
