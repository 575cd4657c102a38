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

struct Argumente {
  std::string dateien[2];
  bool json = false;
};

int diff(const Argumente& a) {
  LigaStand staende[2];
  for (int i = 0; i < 2; ++i) {
    // Each file in a store of its own, loaded as "Öffnen" would.
    auto daten = std::make_unique<TavWinDaten>();
    const std::string& datei = a.dateien[i];
    const Ladeergebnis geladen = datei_laden(datei, *daten);
    if (!geladen.geladen) {
      fehler_melden(geladen.meldung + ": " + datei + ": " + geladen.grund);
      return diff_fehler;
    }
    staende[i] = liga_stand_erfassen(*daten);
  }
  const LigaVergleich vergleich = ligen_vergleichen(staende[0], staende[1]);
  std::cout << (a.json ? vergleich_json(vergleich) : vergleich_text(vergleich));
  return vergleich.gleich() ? diff_gleich : diff_verschieden;
}

Ausfuehrung diff_einrichten(CLI::App& befehl) {
  auto a = std::make_shared<Argumente>();
  befehl.add_option("ALT", a->dateien[0], "der alte Stand (Ergebnisdatei oder Tavint.rid)")->required()->type_name("");
  befehl.add_option("NEU", a->dateien[1], "der neue Stand")->required()->type_name("");
  befehl.add_flag("--json", a->json, "als ein JSON-Objekt");
  return [a] { return diff(*a); };
}

const BefehlRegistrierung registrierung{
    "diff", {"was sich zwischen zwei Ständen einer Liga geändert hat (Exit 0 gleich, 1 verschieden)", diff_einrichten}};

}  // namespace
