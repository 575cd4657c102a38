// Fuzzes the reader of Tavint.neu, the marks of what is new. What it accepts
// must write back and read again to the very same marks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vergleich/neu_marken.h"

namespace {

bool gleich(const NeuMarken& a, const NeuMarken& b) {
  if (a.liga != b.liga || a.seit != b.seit || a.geladen != b.geladen || a.bericht != b.bericht ||
      a.statuszeile != b.statuszeile || a.mannschaften.size() != b.mannschaften.size() ||
      a.einzel.size() != b.einzel.size())
    return false;
  for (std::size_t i = 0; i < a.mannschaften.size(); ++i) {
    const auto &x = a.mannschaften[i], &y = b.mannschaften[i];
    if (x.slot != y.slot || x.kampf != y.kampf || x.nr != y.nr || x.name != y.name) return false;
  }
  for (std::size_t i = 0; i < a.einzel.size(); ++i) {
    const auto &x = a.einzel[i], &y = b.einzel[i];
    if (x.slot != y.slot || x.kampf != y.kampf || x.nr != y.nr) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  NeuMarken m;
  if (!neu_marken_auswerten(std::string_view(reinterpret_cast<const char*>(daten), groesse), m)) {
    if (!m.leer()) __builtin_trap();
    return 0;
  }
  // Every row lookup must cope with whatever the file held.
  for (int slot = 0; slot < anzahl_disziplinen; ++slot)
    (void)zeile_neu(m, slot, Tab::einzelergebnisse, 0, 0, {"  101001", "x"});
  (void)neu_hinweis(m);
  NeuMarken wieder;
  if (!neu_marken_auswerten(neu_marken_text(m), wieder) || !gleich(m, wieder)) __builtin_trap();
  return 0;
}
