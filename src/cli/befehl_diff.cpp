// rwk diff OLD NEW [--json]: what changed between two states of a league.
#include <iostream>
#include <memory>

#include "cli/befehl.h"
#include "data/datei_laden.h"
#include "verlauf/liga_stand.h"
#include "verlauf/liga_vergleich.h"
#include "verlauf/vergleich_ausgabe.h"

namespace {

// diff answers 0 equal, 1 different, 2 wrong use or a file refused.
constexpr int diff_gleich = 0;
constexpr int diff_verschieden = 1;
constexpr int diff_fehler = 2;

int diff(const std::vector<std::string>& argumente) {
  std::vector<std::string> dateien;
  bool json = false;
  for (const std::string& a : argumente) {
    if (a == "--json")
      json = true;
    else if (a.size() > 1 && a[0] == '-') {
      std::cerr << "Unbekannte Option: " << a << "\n";
      dateien.clear();
      break;
    } else
      dateien.push_back(a);
  }
  if (dateien.size() != 2) {
    std::cerr << "Aufruf: rwk diff ALT NEU [--json]\n";
    return diff_fehler;
  }

  LigaStand staende[2];
  for (int i = 0; i < 2; ++i) {
    // Each file in a store of its own, loaded as "Öffnen" would.
    auto daten = std::make_unique<TavWinDaten>();
    const Ladeergebnis geladen = datei_laden(dateien[static_cast<std::size_t>(i)], *daten);
    if (!geladen.geladen) {
      std::cerr << dateien[static_cast<std::size_t>(i)] << ": " << geladen.meldung << "\n";
      return diff_fehler;
    }
    staende[i] = liga_stand_erfassen(*daten);
  }
  const LigaVergleich vergleich = ligen_vergleichen(staende[0], staende[1]);
  std::cout << (json ? vergleich_json(vergleich) : vergleich_text(vergleich));
  return vergleich.gleich() ? diff_gleich : diff_verschieden;
}

const BefehlRegistrierung registrierung{"diff", {"diff ALT NEU [--json]  was sich zwischen zwei Ständen einer Liga geändert hat", diff}};

}  // namespace
