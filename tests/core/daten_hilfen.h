#pragma once
// Helpers for the tests of the store's files: stores from JSON, byte streams
// built from a readable description, temporary directories, failing outputs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "format/byte_schreiber.h"
#include "format/store_json.h"
#include "data/tav_win_daten.h"

namespace daten_test {

inline TavWinDaten aus_json(std::string_view json) {
  TavWinDaten s;
  std::string fehler;
  EXPECT_TRUE(store_aus_json(json, s, fehler)) << fehler << "\n" << json;
  return s;
}

inline TavWinDaten aus_fixture(const std::string& name) {
  TavWinDaten s;
  std::string fehler;
  EXPECT_TRUE(store_aus_json_datei(std::string(RWK_FIXTURES) + "/" + name, s, fehler)) << fehler;
  return s;
}

// A byte stream of the files, item by item: Bytes().magic("LTAV-DatenV1100").text("Liga").u8(0)...
struct Bytes {
  std::string b;
  // The 15 characters of a magic and its zero byte.
  Bytes& magic(std::string_view m) {
    b.append(m);
    b.push_back('\0');
    return *this;
  }
  Bytes& u8(int v) {
    b.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  Bytes& i16(int v) { return u8(v).u8(v >> 8); }
  Bytes& i32(int64_t v) { return i16(static_cast<int>(v & 0xFFFF)).i16(static_cast<int>((v >> 16) & 0xFFFF)); }
  // A text: its length byte, then its bytes (cp1252).
  Bytes& text(std::string_view s) {
    u8(static_cast<int>(s.size()));
    b.append(s);
    return *this;
  }
  Bytes& texte(int n, std::string_view s) {
    for (int i = 0; i < n; ++i) text(s);
    return *this;
  }
  Bytes& roh(std::string_view s) {
    b.append(s);
    return *this;
  }
  Bytes& nullen(std::size_t n) {
    b.append(n, '\0');
    return *this;
  }
};

// A fresh directory that is removed with everything in it.
class TempVerzeichnis {
 public:
  TempVerzeichnis() {
    std::string vorlage = (std::filesystem::temp_directory_path() / "rwk-test-XXXXXX").string();
    pfad_ = ::mkdtemp(vorlage.data());
  }
  ~TempVerzeichnis() {
    std::error_code ec;
    std::filesystem::remove_all(pfad_, ec);
  }
  std::string datei(const std::string& name) const { return pfad_ + "/" + name; }
  const std::string& pfad() const { return pfad_; }
  // Names in the directory, to see that no temporary file was left behind.
  std::size_t anzahl_dateien() const {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(pfad_)) ++n;
    return n;
  }

 private:
  std::string pfad_;
};

inline std::string datei_lesen(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << ein.rdbuf();
  return inhalt.str();
}

inline void datei_schreiben(const std::string& pfad, std::string_view inhalt) {
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

// An output that takes the first `grenze` bytes and then fails.
class FehlAusgabe : public Ausgabe {
 public:
  explicit FehlAusgabe(std::size_t grenze) : grenze_(grenze) {}
  bool schreiben(const char* daten, std::size_t n) override {
    if (geschrieben_ + n > grenze_) {
      geschrieben_ = grenze_;
      ++fehler;
      return false;
    }
    geschrieben_ += n;
    inhalt.append(daten, n);
    return true;
  }
  std::string inhalt;
  int fehler = 0;

 private:
  std::size_t grenze_;
  std::size_t geschrieben_ = 0;
};

}  // namespace daten_test
