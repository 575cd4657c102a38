// Fuzzes the download address: its encoding for the state file at every
// limit, and the document names the header check compares.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/download_adresse.h"
#include "data/text_feld.h"
#include "net/dokument_name.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  for (std::size_t grenze : {std::size_t{0}, std::size_t{1}, std::size_t{7}, groesse / 2, std::size_t{1023},
                             std::string::npos}) {
    const DownloadAdresse a = download_adresse_kodieren(text, grenze);
    if (grenze != std::string::npos && a.bytes.size() > grenze) __builtin_trap();
    // What the settings keep comes back as UTF-8 and encodes to itself.
    const std::string zurueck = nach_utf8(a.bytes);
    const DownloadAdresse wieder = download_adresse_kodieren(zurueck, std::string::npos);
    if (wieder.bytes != a.bytes) __builtin_trap();
  }
  const std::string name = dokument_name(text);
  if (name.find('/') != std::string::npos || name.find('?') != std::string::npos) __builtin_trap();
  (void)letzter_teil(text);
  return 0;
}
