#pragma once
// Small helpers the five tab builders share.

#include <cstdint>

namespace tab_hilfen {

// A list index as the header block remembers it (int8); an index that does
// not fit is remembered as no selection rather than as a different entry.
inline int8_t als_gemerkte_auswahl(int index) {
  return index >= INT8_MIN && index <= INT8_MAX ? static_cast<int8_t>(index) : static_cast<int8_t>(-1);
}

}  // namespace tab_hilfen
