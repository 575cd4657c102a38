#pragma once
// SHA-256 of bytes and files: the fingerprint a conditional download keeps of
// the last body and a publication keeps of every file it sent.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class Sha256 {
 public:
  Sha256();
  void hinzufuegen(const char* daten, std::size_t anzahl);
  // The digest as 64 lower-case hex digits; the object is spent afterwards.
  std::string hex();

 private:
  void block(const unsigned char* b);
  std::array<std::uint32_t, 8> h_;
  unsigned char puffer_[64];
  std::size_t gefuellt_ = 0;
  std::uint64_t laenge_ = 0;
};

std::string sha256_hex(const std::string& daten);
// The digest of a file's bytes; nothing when it cannot be read.
std::optional<std::string> sha256_datei(const std::string& pfad);
