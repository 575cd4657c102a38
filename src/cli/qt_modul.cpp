/*
 * Opens entry points of Qt modules, applying the remembered --verbose choice to a module before
 * its entry is handed out.
 */
#include "cli/qt_modul.h"

#include "cli/befehl.h"
#include "module/modul.h"

namespace {
bool meldungen_zeigen = false;
}  // namespace

void qt_meldungen_zeigen(bool zeigen) { meldungen_zeigen = zeigen; }

void* qt_modul_eintrag(const char* modul, const char* symbol) {
  std::string fehler;
  // Without this function the wanted entry is not even looked up, and `fehler` keeps the first
  // reason.
  const auto lenken = modul_funktion<QtMeldungenLenken>(modul, qt_meldungen_lenken_name, fehler);
  void* eintrag = lenken != nullptr ? modul_eintrag(modul, symbol, fehler) : nullptr;
  if (eintrag == nullptr) {
    fehler_melden(fehler);
    return nullptr;
  }
  lenken(meldungen_zeigen);
  return eintrag;
}
