#pragma once
// Small helpers the five tab builders share.

#include <cstdint>
#include <string>
#include <vector>

#include "bedienung/bedienelemente.h"

namespace tab_hilfen {

// The list to fill; a control the caller left out takes rows into nothing.
Liste& liste_oder_leer(Liste* liste);

// The item index of a selection list, -1 when none is selected or it is missing.
inline int index_von(const Auswahlliste* liste) { return liste != nullptr ? liste->item_index() : -1; }

// A list index as the header block remembers it (int8); an index that does
// not fit is remembered as no selection rather than as a different entry.
inline int8_t als_gemerkte_auswahl(int index) {
  return index >= INT8_MIN && index <= INT8_MAX ? static_cast<int8_t>(index) : static_cast<int8_t>(-1);
}

// Paint lock, delete all rows; the guard unlocks when the builder is done.
class Neuaufbau {
 public:
  explicit Neuaufbau(Liste& liste) : liste_(liste) {
    liste_.zeichnen_sperren();
    liste_.alle_loeschen();
  }
  ~Neuaufbau() { liste_.zeichnen_freigeben(); }
  Neuaufbau(const Neuaufbau&) = delete;
  Neuaufbau& operator=(const Neuaufbau&) = delete;

 private:
  Liste& liste_;
};

}  // namespace tab_hilfen
