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

  bool u8(uint8_t& wert);
  bool i8(int8_t& wert);
  bool u16(uint16_t& wert);
  bool i16(int16_t& wert);
  bool i32(int32_t& wert);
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
  bool bereitstellen(std::size_t n);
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
