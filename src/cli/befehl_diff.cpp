// rwk diff OLD NEW [--json]: what changed between two states of a league.
#include <iostream>
#include <memory>
#include <optional>

#include "cli/befehl.h"
#include "cli/standard_datei.h"
#include "format/datei_laden.h"
#include "vergleich/liga_stand.h"
#include "vergleich/liga_vergleich.h"
#include "vergleich/nebenher.h"
#include "vergleich/vergleich_ausgabe.h"

namespace {

// diff answers 0 equal, 1 different, 2 wrong use or a file refused.
constexpr int diff_gleich = 0;
constexpr int diff_verschieden = 1;
constexpr int diff_fehler = 2;

struct Argumente {
  std::string dateien[2];
  bool json = false;
};

struct Stand {
  Ladeergebnis geladen;
  LigaStand stand;
};

// Each file in a store of its own, loaded as "Öffnen" would; the store is
// dropped once its state is taken.
Stand stand_laden(const std::string& datei) {
  Stand s;
  auto daten = std::make_unique<TavWinDaten>();
  s.geladen = datei_laden(datei, *daten);
  if (s.geladen.geladen) s.stand = liga_stand_erfassen(*daten);
  return s;
}

int diff(const Argumente& a) {
  // "-" is standard input, for one of the two files; it is read whole first.
  std::string pfade[2] = {a.dateien[0], a.dateien[1]};
  std::string namen[2] = {a.dateien[0], a.dateien[1]};
  std::optional<Zwischendatei> eingabe;
  for (int i = 0; i < 2; ++i) {
    if (pfade[i] != "-") continue;
    if (eingabe) {
      fehler_melden("Nur eine der beiden Dateien kann die Standardeingabe sein");
      return diff_fehler;
    }
    eingabe.emplace();
    std::string fehler = eingabe->fehler;
    if (eingabe->pfad().empty() || !standardeingabe_kopieren(eingabe->pfad(), fehler)) {
      fehler_melden(std::string(meldung_einlesefehler) + ": " + fehler);
      return diff_fehler;
    }
    pfade[i] = eingabe->pfad();
    namen[i] = "Standardeingabe";
  }
  // The two files share nothing until they are compared: the new one is
  // read beside the old one.
  Stand staende[2];
  nebenher([&] { staende[1] = stand_laden(pfade[1]); }, [&] { staende[0] = stand_laden(pfade[0]); });
  for (int i = 0; i < 2; ++i) {
    const Ladeergebnis& geladen = staende[i].geladen;
    if (!geladen.geladen) {
      fehler_melden(geladen.meldung + ": " + namen[i] + ": " + geladen.grund);
      return diff_fehler;
    }
  }
  // A damaged state file is compared as far as it was read, and said so.
  for (int i = 0; i < 2; ++i)
    if (!staende[i].geladen.grund.empty())
      fehler_melden("Hinweis: " + namen[i] + ": " + staende[i].geladen.grund + "; gelesen, was vollständig war");
  const LigaVergleich vergleich = ligen_vergleichen(staende[0].stand, staende[1].stand);
  if (a.json)
    vergleich_json_schreiben(vergleich, std::cout);
  else
    vergleich_text_schreiben(vergleich, std::cout);
  return vergleich.gleich() ? diff_gleich : diff_verschieden;
}

Ausfuehrung diff_einrichten(CLI::App& befehl) {
  auto a = std::make_shared<Argumente>();
  befehl.add_option("ALT", a->dateien[0], "der alte Stand (Ergebnisdatei oder Tavint.rid; - liest die Standardeingabe)")->required()->type_name("");
  befehl.add_option("NEU", a->dateien[1], "der neue Stand")->required()->type_name("");
  befehl.add_flag("--json", a->json, "als ein JSON-Objekt");
  return [a] { return diff(*a); };
}

const BefehlRegistrierung registrierung{
    "diff", {"was sich zwischen zwei Ständen einer Liga geändert hat (Exit 0 gleich, 1 verschieden)", diff_einrichten}};

}  // namespace
