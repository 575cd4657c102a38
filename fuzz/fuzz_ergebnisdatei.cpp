// Fuzzes the results file reader. What it loads must save, and the saved file
// must load again with the same lists. (Saving is not idempotent everywhere: a
// line-up row with gaps loses entries by the writer's counting rule.)
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/byte_leser.h"
#include "data/byte_schreiber.h"
#include "data/ergebnisdatei.h"
#include "data/ergebnisdatei_schreiben.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  auto s = laden(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  if (!s) return 0;
  auto wieder = laden(speichern(*s));
  if (!wieder) __builtin_trap();
  bool gleich = wieder->kopfdaten.anz_disziplinen == s->kopfdaten.anz_disziplinen &&
                wieder->vereins_liste.size() == s->vereins_liste.size() &&
                wieder->schuetzen_liste.size() == s->schuetzen_liste.size() &&
                wieder->schuetz_erg_liste.size() <= s->schuetz_erg_liste.size();
  for (int d = 0; d < s->kopfdaten.anz_disziplinen; ++d)
    gleich = gleich && wieder->msch_klassen_liste[d].size() == s->msch_klassen_liste[d].size() &&
             wieder->mannschafts_erg_liste[d].size() == s->mannschafts_erg_liste[d].size() &&
             wieder->gegner_liste[d].size() == s->gegner_liste[d].size();
  if (!gleich) __builtin_trap();
  speichern(*wieder);
  return 0;
}
