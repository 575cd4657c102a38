/*
 * Ties the state file to the directory the program was started in. programmstart has to run before
 * programmende, since it records the directory from which interndaten_pfad builds the target.
 */
#include "data/programmstart.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "data/einstellungen.h"
#include "data/interndaten.h"

std::string startverzeichnis;
bool interndaten_geladen = false;

namespace {

std::string aktuelles_verzeichnis() {
  std::vector<char> puffer(256);
  for (;;) {
    if (::getcwd(puffer.data(), puffer.size()) != nullptr) return std::string(puffer.data());
    // ERANGE means the buffer was too small, so it doubles; other errors give an empty path, and
    // interndaten_pfad then falls back to the bare file name.
    if (errno != ERANGE) return {};
    puffer.resize(puffer.size() * 2);
  }
}

}  // namespace

std::string interndaten_pfad() {
  if (startverzeichnis.empty()) return interndaten_dateiname;
  // Avoids a double slash when the start directory is the root.
  if (startverzeichnis.back() == '/') return startverzeichnis + interndaten_dateiname;
  return startverzeichnis + '/' + interndaten_dateiname;
}

void programmstart(TavWinDaten& ziel) {
  startverzeichnis = aktuelles_verzeichnis();
  interndaten_geladen = interndaten_lesen(interndaten_dateiname, ziel);
  if (!interndaten_geladen) einstellungen_vorbelegen(ziel);
}

bool programmende(const TavWinDaten& quelle) { return interndaten_schreiben(interndaten_pfad(), quelle); }
