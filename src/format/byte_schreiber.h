#pragma once
// Little-endian writes into an output that may fail (a full disk, a broken
// pipe, a test sink that fails on purpose). The writer buffers, and once a
// write has failed it drops everything after it; `abschliessen()` flushes and
// tells whether every byte arrived.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where written bytes go.
class Ausgabe {
 public:
  virtual ~Ausgabe() = default;
  // False when not all n bytes could be written.
  virtual bool schreiben(const char* daten, std::size_t n) = 0;
};

// An output into memory that cannot fail.
class SpeicherAusgabe : public Ausgabe {
 public:
  bool schreiben(const char* daten, std::size_t n) override {
    inhalt.append(daten, n);
    return true;
  }
  std::string inhalt;
};

class ByteSchreiber {
 public:
  explicit ByteSchreiber(Ausgabe& ausgabe);
  ByteSchreiber(const ByteSchreiber&) = delete;
  ByteSchreiber& operator=(const ByteSchreiber&) = delete;

  bool ok() const { return ok_; }

  void u8(uint8_t wert) {
    if (belegt_ == puffer_groesse) leeren();
    puffer_[belegt_++] = static_cast<char>(wert);
  }
  void i16(int16_t wert);
  void i32(int32_t wert);
  void bytes(const void* daten, std::size_t n);
  void nullen(std::size_t n);
  // A text of the files: its length as one byte, then its bytes. Callers
  // pass field contents, which are never longer than 255 bytes.
  void text(std::string_view inhalt);

  // Flushes the buffer; true when every byte so far was written.
  bool abschliessen();

 private:
  static constexpr std::size_t puffer_groesse = 1 << 16;
  void leeren();

  Ausgabe& ausgabe_;
  std::vector<char> puffer_;
  std::size_t belegt_ = 0;
  bool ok_ = true;
};
