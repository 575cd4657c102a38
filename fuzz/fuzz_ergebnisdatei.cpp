// Fuzzes the results file reader. What it loads must save, and the saved file
// must load again with the same lists. (Saving is not idempotent everywhere: a
// line-up row with gaps loses entries by the writer's counting rule.)
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "format/byte_leser.h"
#include "format/byte_schreiber.h"
#include "format/ergebnisdatei.h"
#include "format/ergebnisdatei_schreiben.h"

namespace {

std::string speichern(TavWinDaten& s) {
  SpeicherAusgabe aus;
  if (!ergebnisdatei_ausgeben(aus, s)) __builtin_trap();
  return aus.inhalt;
}

std::unique_ptr<TavWinDaten> laden(std::string_view bytes) {
  auto s = std::make_unique<TavWinDaten>();
  ByteLeser leser(bytes);
  if (ergebnisdatei_einlesen(leser, *s) != 1) return nullptr;
  return s;
}

// Shooters that come back with a results record: those whose id finds a
// record (the first of that id) with rings in some round.
std::size_t mit_ergebnissen(const TavWinDaten& s) {
  std::unordered_map<int32_t, bool> erster;
  for (const auto& e : s.schuetz_erg_liste) {
    bool ringe = false;
    for (int d = 0; d < anzahl_disziplinen; ++d)
      for (int r = 0; r < anzahl_kaempfe; ++r) ringe = ringe || e.ringe[d][r] > 0;
    erster.emplace(int32_t{e.schuetzen_nr}, ringe);
  }
  std::size_t n = 0;
  for (const auto& schuetze : s.schuetzen_liste) {
    const auto it = erster.find(int32_t{schuetze.schuetzen_nr});
    n += it != erster.end() && it->second ? 1 : 0;
  }
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  auto s = laden(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  if (!s) return 0;
  auto wieder = laden(speichern(*s));
  if (!wieder) __builtin_trap();
  bool gleich = wieder->kopfdaten.anz_disziplinen == s->kopfdaten.anz_disziplinen &&
                wieder->vereins_liste.size() == s->vereins_liste.size() &&
                wieder->schuetzen_liste.size() == s->schuetzen_liste.size() &&
                wieder->schuetz_erg_liste.size() == mit_ergebnissen(*s);
  for (int d = 0; d < s->kopfdaten.anz_disziplinen; ++d)
    gleich = gleich && wieder->msch_klassen_liste[d].size() == s->msch_klassen_liste[d].size() &&
             wieder->mannschafts_erg_liste[d].size() == s->mannschafts_erg_liste[d].size() &&
             wieder->gegner_liste[d].size() == s->gegner_liste[d].size();
  if (!gleich) __builtin_trap();
  speichern(*wieder);
  return 0;
}
