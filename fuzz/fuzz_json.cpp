// Fuzzes the JSON reader. A store it accepts dumps to JSON that reads back
// to the same store.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "format/store_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  auto s = std::make_unique<TavWinDaten>();
  std::string fehler;
  if (!store_aus_json(std::string_view(reinterpret_cast<const char*>(daten), groesse), *s, fehler)) {
    if (fehler.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const std::string json = store_als_json(*s);
  auto wieder = std::make_unique<TavWinDaten>();
  if (!store_aus_json(json, *wieder, fehler) || !(*wieder == *s)) __builtin_trap();
  return 0;
}
