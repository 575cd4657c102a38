/*
 * Serves reads from memory or an open file through one window of unread bytes, from pos_ up to
 * ende_. When the window is too short, nachladen refills it from the file; memory input has
 * nothing more to give. A failure clears ok_, which is never set again, so later reads fail too.
 */
#include "format/byte_leser.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
constexpr std::size_t puffer_groesse = 1 << 16;
}

ByteLeser::ByteLeser(std::string_view speicher)
    : pos_(reinterpret_cast<const unsigned char*>(speicher.data())), ende_(pos_ + speicher.size()) {}

ByteLeser::ByteLeser(std::FILE* datei) : datei_(datei), puffer_(puffer_groesse) {
  pos_ = ende_ = puffer_.data();
}

bool ByteLeser::nachladen(std::size_t n) {
  if (!ok_) return false;
  if (static_cast<std::size_t>(ende_ - pos_) >= n) return true;
  if (datei_ == nullptr) return fehlschlag();
  // Move the unread rest to the front and refill behind it.
  const std::size_t rest = static_cast<std::size_t>(ende_ - pos_);
  std::memmove(puffer_.data(), pos_, rest);
  std::size_t gefuellt = rest;
  errno = 0;
  // n must not exceed the buffer size: with the buffer full, fread returns 0, which would count as
  // the end of input.
  while (gefuellt < n) {
    const std::size_t gelesen = std::fread(puffer_.data() + gefuellt, 1, puffer_.size() - gefuellt, datei_);
    gefuellt += gelesen;
    if (gelesen == 0) break;
  }
  pos_ = puffer_.data();
  ende_ = pos_ + gefuellt;
  // fread need not set errno, so it was zeroed above and EIO stands in.
  if (std::ferror(datei_)) systemfehler_ = errno != 0 ? errno : EIO;
  if (gefuellt < n || std::ferror(datei_)) return fehlschlag();
  return true;
}

bool ByteLeser::bytes(void* ziel, std::size_t n) {
  auto* z = static_cast<unsigned char*>(ziel);
  while (n > 0) {
    // From a file, 150000 bytes go in pieces of 65536, 65536 and 18928; from memory, in one.
    const std::size_t stueck = std::min(n, datei_ ? puffer_.size() : n);
    if (!bereitstellen(stueck)) return false;
    std::memcpy(z, pos_, stueck);
    pos_ += stueck;
    z += stueck;
    n -= stueck;
  }
  return ok_;
}

bool ByteLeser::ueberspringen(std::size_t n) {
  while (n > 0) {
    const std::size_t stueck = std::min(n, datei_ ? puffer_.size() : n);
    if (!bereitstellen(stueck)) return false;
    pos_ += stueck;
    n -= stueck;
  }
  return ok_;
}

std::size_t ByteLeser::bis_zu(void* ziel, std::size_t n) {
  if (!ok_) return 0;
  auto* z = static_cast<unsigned char*>(ziel);
  std::size_t geholt = 0;
  while (geholt < n) {
    if (pos_ == ende_) {
      if (datei_ == nullptr) break;
      errno = 0;
      // A long rest goes straight into the target, only the tail through the buffer.
      if (n - geholt >= puffer_.size()) {
        // The window is empty here, so bypassing the buffer keeps the bytes in order.
        const std::size_t gelesen = std::fread(z + geholt, 1, n - geholt, datei_);
        geholt += gelesen;
        if (std::ferror(datei_)) {
          systemfehler_ = errno != 0 ? errno : EIO;
          ok_ = false;
          break;
        }
        if (gelesen == 0) break;
        continue;
      }
      const std::size_t gelesen = std::fread(puffer_.data(), 1, puffer_.size(), datei_);
      pos_ = puffer_.data();
      ende_ = pos_ + gelesen;
      if (std::ferror(datei_)) {
        systemfehler_ = errno != 0 ? errno : EIO;
        ok_ = false;
        break;
      }
      if (gelesen == 0) break;
    }
    const std::size_t stueck = std::min(n - geholt, static_cast<std::size_t>(ende_ - pos_));
    std::memcpy(z + geholt, pos_, stueck);
    pos_ += stueck;
    geholt += stueck;
  }
  return geholt;
}

bool ByteLeser::text(char* feld, std::size_t breite) {
  uint8_t laenge = 0;
  if (!u8(laenge)) return false;
  // Checked before the field is cleared, so a failed read leaves it as it was.
  if (!bereitstellen(laenge)) return false;
  std::memset(feld, 0, breite);
  // With length 12 and width 8, 8 bytes are copied but the cursor moves 12. A text that fills the
  // field leaves no closing zero.
  std::memcpy(feld, pos_, std::min<std::size_t>(laenge, breite));
  pos_ += laenge;
  return true;
}
