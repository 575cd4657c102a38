#pragma once
// Positions by 32-bit number in one flat open-addressed table: a lookup is a
// multiplication and mostly one probe into a single array, where a node-based
// map costs a cache miss per step on 32,000 shooters. The first position per
// number wins, as with a scan in list order.

#include <cstddef>
#include <cstdint>
#include <vector>

class NummernIndex {
 public:
  // nummer_an(p): the number of the record at position p, for p < anzahl.
  template <typename NummerAn>
  void bauen(std::size_t anzahl, const NummerAn& nummer_an) {
    std::size_t groesse = 16;
    while (groesse < 2 * anzahl) groesse *= 2;
    maske_ = groesse - 1;
    plaetze_.assign(groesse, Platz{0, -1});
    for (std::size_t p = 0; p < anzahl; ++p) {
      const int32_t nr = nummer_an(p);
      std::size_t i = streuung(nr);
      while (plaetze_[i].position >= 0 && plaetze_[i].nummer != nr) i = (i + 1) & maske_;
      if (plaetze_[i].position < 0) plaetze_[i] = Platz{nr, static_cast<int32_t>(p)};
    }
    gebaut_ = true;
  }

  bool gebaut() const { return gebaut_; }

  // The first position of `nr`, -1 for none.
  int32_t suchen(int32_t nr) const {
    if (plaetze_.empty()) return -1;
    for (std::size_t i = streuung(nr);; i = (i + 1) & maske_) {
      if (plaetze_[i].position < 0) return -1;
      if (plaetze_[i].nummer == nr) return plaetze_[i].position;
    }
  }

 private:
  struct Platz {
    int32_t nummer;
    int32_t position;
  };
  // Fibonacci hashing: shooter numbers are club * 1000 + n, dense in runs.
  std::size_t streuung(int32_t nr) const {
    return static_cast<std::size_t>((static_cast<uint32_t>(nr) * 0x9E3779B1u) >> 7) & maske_;
  }
  std::vector<Platz> plaetze_;
  std::size_t maske_ = 0;
  bool gebaut_ = false;
};
