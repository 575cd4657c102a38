// Fuzzes the state file reader. What it loads must write back and load to
// the very same store.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "format/byte_leser.h"
#include "format/byte_schreiber.h"
#include "format/interndaten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  auto s = std::make_unique<TavWinDaten>();
  ByteLeser leser(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  if (!interndaten_einlesen(leser, *s)) return 0;
  SpeicherAusgabe aus;
  if (!interndaten_ausgeben(aus, *s)) __builtin_trap();
  auto wieder = std::make_unique<TavWinDaten>();
  ByteLeser zurueck(aus.inhalt);
  if (!interndaten_einlesen(zurueck, *wieder) || !(*wieder == *s)) __builtin_trap();
  return 0;
}
