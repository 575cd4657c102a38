#include "views/formatiert.h"

#include <charconv>
#include <cmath>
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

namespace {

void rechts_einsetzen(std::string& ziel, const char* text, std::size_t laenge, std::size_t breite) {
  ziel.assign(laenge < breite ? breite - laenge : 0, ' ');
  ziel.append(text, laenge);
}

// `wert` with one or two decimals, as printf's "%N.1f" and "%N.2f".
void stellen_rechts(std::string& ziel, float wert, int stellen, std::size_t breite) {
  // A float's value times 100 needs at most 31 significant bits, so it is
  // exact in a double, and rounding that to a whole number ties to even as
  // printf does. Infinities, NaN and huge values go through printf itself.
  const unsigned teiler = stellen == 1 ? 10 : 100;
  const double skaliert = std::fabs(static_cast<double>(wert)) * teiler;
  if (!(skaliert < 1e18)) {
    ziel = formatiert("%*.*f", static_cast<int>(breite), stellen, static_cast<double>(wert));
    return;
  }
  const auto ganz = static_cast<unsigned long long>(std::nearbyint(skaliert));
  char puffer[32];
  char* ende = puffer;
  if (std::signbit(wert)) *ende++ = '-';
  ende = std::to_chars(ende, puffer + sizeof puffer, ganz / teiler).ptr;
  *ende++ = '.';
  if (stellen == 2) *ende++ = static_cast<char>('0' + ganz % 100 / 10);
  *ende++ = static_cast<char>('0' + ganz % 10);
  rechts_einsetzen(ziel, puffer, static_cast<std::size_t>(ende - puffer), breite);
}

}  // namespace

void zwei_stellen_rechts(std::string& ziel, float wert, std::size_t breite) { stellen_rechts(ziel, wert, 2, breite); }

void eine_stelle_rechts(std::string& ziel, float wert, std::size_t breite) { stellen_rechts(ziel, wert, 1, breite); }
