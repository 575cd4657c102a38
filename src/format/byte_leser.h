#pragma once
// Little-endian reads over a byte cursor that notices running out of bytes.
// The cursor reads either from memory or streams from an open file through a
// small buffer, so a large file never has to fit in memory at once. Once a
// read has run out of bytes (or the file reported an error) every further read
// fails as well; parsers check `ok()` where it matters and at the end.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

class ByteLeser {
 public:
  explicit ByteLeser(std::string_view speicher);
  // Streams from `datei`, which stays open and owned by the caller.
  explicit ByteLeser(std::FILE* datei);

  ByteLeser(const ByteLeser&) = delete;
  ByteLeser& operator=(const ByteLeser&) = delete;

  bool ok() const { return ok_; }
  // The errno of a failed read from the file, 0 when the input merely ended.
  int systemfehler() const { return systemfehler_; }

  // The small reads are inline: a results file is read a field at a time.
  bool u8(uint8_t& wert) {
    if (!bereitstellen(1)) return false;
    wert = *pos_++;
    return true;
  }
  bool i8(int8_t& wert) {
    uint8_t b = 0;
    if (!u8(b)) return false;
    wert = static_cast<int8_t>(b);
    return true;
  }
  bool u16(uint16_t& wert) {
    if (!bereitstellen(2)) return false;
    wert = static_cast<uint16_t>(pos_[0] | (pos_[1] << 8));
    pos_ += 2;
    return true;
  }
  bool i16(int16_t& wert) {
    uint16_t u = 0;
    if (!u16(u)) return false;
    wert = static_cast<int16_t>(u);
    return true;
  }
  bool i32(int32_t& wert) {
    if (!bereitstellen(4)) return false;
    const uint32_t u = static_cast<uint32_t>(pos_[0]) | (static_cast<uint32_t>(pos_[1]) << 8) |
                       (static_cast<uint32_t>(pos_[2]) << 16) | (static_cast<uint32_t>(pos_[3]) << 24);
    wert = static_cast<int32_t>(u);
    pos_ += 4;
    return true;
  }
  // Exactly n bytes, or a failure.
  bool bytes(void* ziel, std::size_t n);
  bool ueberspringen(std::size_t n);
  // Up to n bytes; returns how many there were. Running short here is no failure.
  std::size_t bis_zu(void* ziel, std::size_t n);

  // A text of the files: a length byte L, then L bytes. The field of width W is
  // cleared and gets the first min(L, W) bytes; the rest is read and dropped.
  bool text(char* feld, std::size_t breite);
  template <std::size_t W>
  bool text(char (&feld)[W]) {
    return text(feld, W);
  }

 private:
  // Makes at least n bytes (n <= buffer size) available at pos_; false if the
  // input ends first.
  bool bereitstellen(std::size_t n) { return (ok_ && static_cast<std::size_t>(ende_ - pos_) >= n) || nachladen(n); }
  bool nachladen(std::size_t n);
  bool fehlschlag() {
    ok_ = false;
    return false;
  }

  const unsigned char* pos_ = nullptr;
  const unsigned char* ende_ = nullptr;
  std::FILE* datei_ = nullptr;
  std::vector<unsigned char> puffer_;
  bool ok_ = true;
  int systemfehler_ = 0;
};
