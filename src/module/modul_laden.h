#pragma once
// Finds an entry point of one of the programs' Qt modules (see modul.h). A
// module lies beside the executable (the build tree) or in the installed
// module folder relative to it; it is opened once and stays loaded.

#include <string>

// The entry point `symbol` of module `modul` (a name without ".so"), or
// nullptr with a German reason in `fehler`.
void* modul_eintrag(const char* modul, const char* symbol, std::string& fehler);

template <typename Funktion>
Funktion modul_funktion(const char* modul, const char* symbol, std::string& fehler) {
  return reinterpret_cast<Funktion>(modul_eintrag(modul, symbol, fehler));
}
