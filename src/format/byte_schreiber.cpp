/*
 * Collects little-endian fields in one buffer and hands it to the Ausgabe when room is needed or
 * at abschliessen. Callers must finish with that call, since no destructor flushes what is still
 * buffered.
 */
#include "format/byte_schreiber.h"

#include <algorithm>
#include <cstring>

ByteSchreiber::ByteSchreiber(Ausgabe& ausgabe) : ausgabe_(ausgabe), puffer_(puffer_groesse) {}

void ByteSchreiber::leeren() {
  if (ok_ && belegt_ > 0) ok_ = ausgabe_.schreiben(puffer_.data(), belegt_);
  // Emptied even after a failure, so the writing methods always find room and never overrun the
  // buffer.
  belegt_ = 0;
}

void ByteSchreiber::i16(int16_t wert) {
  const auto u = static_cast<uint16_t>(wert);
  u8(static_cast<uint8_t>(u & 0xFF));
  u8(static_cast<uint8_t>(u >> 8));
}

void ByteSchreiber::i32(int32_t wert) {
  const auto u = static_cast<uint32_t>(wert);
  // Lowest byte first: 0x01020304 goes out as 04 03 02 01.
  for (int i = 0; i < 4; ++i) u8(static_cast<uint8_t>((u >> (8 * i)) & 0xFF));
}

void ByteSchreiber::bytes(const void* daten, std::size_t n) {
  const auto* q = static_cast<const char*>(daten);
  while (n > 0) {
    if (belegt_ == puffer_groesse) leeren();
    const std::size_t stueck = std::min(n, puffer_groesse - belegt_);
    std::memcpy(puffer_.data() + belegt_, q, stueck);
    belegt_ += stueck;
    q += stueck;
    n -= stueck;
  }
}

void ByteSchreiber::nullen(std::size_t n) {
  while (n > 0) {
    if (belegt_ == puffer_groesse) leeren();
    const std::size_t stueck = std::min(n, puffer_groesse - belegt_);
    std::memset(puffer_.data() + belegt_, 0, stueck);
    belegt_ += stueck;
    n -= stueck;
  }
}

void ByteSchreiber::text(std::string_view inhalt) {
  // 300 bytes are cut to 255, so the length byte still matches what follows.
  const std::size_t laenge = std::min<std::size_t>(inhalt.size(), 255);
  u8(static_cast<uint8_t>(laenge));
  bytes(inhalt.data(), laenge);
}

bool ByteSchreiber::abschliessen() {
  leeren();
  return ok_;
}
