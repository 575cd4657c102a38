#pragma once
// The rows of a result list in one buffer, as the builders made them: per
// cell its length (one byte below 128) and its UTF-8 bytes, per row where it
// starts. That is about a byte over the text per cell, where a std::string or
// a QString per cell takes tens of bytes and an allocation of its own.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ZeilenPuffer {
 public:
  ZeilenPuffer() = default;
  ~ZeilenPuffer();
  ZeilenPuffer(const ZeilenPuffer&) = delete;
  ZeilenPuffer& operator=(const ZeilenPuffer&) = delete;

  std::size_t zeilen() const { return zeilen_anfang_.size(); }
  void anhaengen(const std::vector<std::string>& zellen);
  // Keeps the memory: a tab is rebuilt about as large as it was.
  void leeren();

  std::size_t zellen_anzahl(std::size_t zeile) const;
  // Empty for a cell the row does not have.
  std::string_view zelle(std::size_t zeile, std::size_t spalte) const;

 private:
  void platz_fuer(std::size_t bytes);
  const char* zeilen_ende(std::size_t zeile) const;

  // Grown with realloc, which moves a large buffer by remapping its pages
  // instead of copying them and touching fresh ones.
  char* daten_ = nullptr;
  std::size_t groesse_ = 0;
  std::size_t kapazitaet_ = 0;
  std::vector<uint32_t> zeilen_anfang_;
};
