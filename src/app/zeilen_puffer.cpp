/*
 * Packs rows of text into one growing buffer, each cell as its length followed by its bytes.
 * anhaengen reserves the most a row can need, writes it and then sets groesse_ to the true end;
 * readers walk a row from its start, cell by cell. A view returned by zelle points into the
 * buffer, so it must not be used after the next anhaengen, which may move the block, or after
 * leeren.
 */
#include "app/zeilen_puffer.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// A cell's length in 7-bit groups, lowest first; the last group has the top bit clear.
char* laenge_schreiben(char* ziel, std::size_t laenge) {
  // 300 becomes the bytes 0xAC 0x02: the low seven bits, 44, with the top bit set, then 300 >> 7 =
  // 2.
  while (laenge >= 0x80) {
    *ziel++ = static_cast<char>((laenge & 0x7f) | 0x80);
    laenge >>= 7;
  }
  *ziel++ = static_cast<char>(laenge);
  return ziel;
}

const char* laenge_lesen(const char* p, std::size_t& laenge) {
  laenge = 0;
  for (int verschiebung = 0;; verschiebung += 7) {
    const auto byte = static_cast<unsigned char>(*p++);
    // Reverses the example: 44, then 2 << 7 = 256, together 300.
    laenge |= static_cast<std::size_t>(byte & 0x7f) << verschiebung;
    if (byte < 0x80) return p;
  }
}

// Rounded up: a 64-bit length needs (64 + 6) / 7 = 10 bytes.
constexpr std::size_t laengen_bytes_hoechstens = (std::numeric_limits<std::size_t>::digits + 6) / 7;

}  // namespace

ZeilenPuffer::~ZeilenPuffer() { std::free(daten_); }

void ZeilenPuffer::platz_fuer(std::size_t bytes) {
  // Row starts are 32 bits: far beyond any league's lists, refused like any allocation too large.
  if (bytes > std::numeric_limits<uint32_t>::max() - groesse_) throw std::length_error("Zeilenpuffer zu groß");
  if (groesse_ + bytes <= kapazitaet_) return;
  // At least doubling keeps reallocations rare: 4000 bytes used of 4096 and 200 more wanted give
  // 8192.
  const std::size_t neu = std::max({groesse_ + bytes, 2 * kapazitaet_, std::size_t{4096}});
  void* block = std::realloc(daten_, neu);
  // daten_ is still unchanged here, and a failed realloc keeps the old block, so the rows stay
  // readable.
  if (block == nullptr) throw std::bad_alloc();
  daten_ = static_cast<char*>(block);
  kapazitaet_ = neu;
}

void ZeilenPuffer::anhaengen(const std::vector<std::string>& zellen) {
  std::size_t bytes = 0;
  for (const std::string& zelle : zellen) bytes += laengen_bytes_hoechstens + zelle.size();
  platz_fuer(bytes);
  // A row without cells gets a start too and counts as a row.
  zeilen_anfang_.push_back(static_cast<uint32_t>(groesse_));
  char* ziel = daten_ + groesse_;
  for (const std::string& zelle : zellen) {
    ziel = laenge_schreiben(ziel, zelle.size());
    zelle.copy(ziel, zelle.size());
    ziel += zelle.size();
  }
  groesse_ = static_cast<std::size_t>(ziel - daten_);
}

void ZeilenPuffer::leeren() {
  groesse_ = 0;
  zeilen_anfang_.clear();
}

const char* ZeilenPuffer::zeilen_ende(std::size_t zeile) const {
  return daten_ + (zeile + 1 < zeilen_anfang_.size() ? zeilen_anfang_[zeile + 1] : groesse_);
}

std::size_t ZeilenPuffer::zellen_anzahl(std::size_t zeile) const {
  if (zeile >= zeilen()) return 0;
  std::size_t anzahl = 0;
  for (const char *p = daten_ + zeilen_anfang_[zeile], *ende = zeilen_ende(zeile); p < ende; ++anzahl) {
    std::size_t laenge = 0;
    p = laenge_lesen(p, laenge) + laenge;
  }
  return anzahl;
}

std::string_view ZeilenPuffer::zelle(std::size_t zeile, std::size_t spalte) const {
  if (zeile >= zeilen()) return {};
  const char* p = daten_ + zeilen_anfang_[zeile];
  const char* ende = zeilen_ende(zeile);
  for (std::size_t s = 0; p < ende; ++s) {
    std::size_t laenge = 0;
    p = laenge_lesen(p, laenge);
    // An empty cell looks like a missing one; zellen_anzahl tells them apart.
    if (s == spalte) return {p, laenge};
    p += laenge;
  }
  return {};
}
