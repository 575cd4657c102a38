// The download address as stored: cp1252 where it can, percent-encoded UTF-8 where not.
#include <gtest/gtest.h>

#include <string>

#include "data/download_adresse.h"

TEST(DownloadAdresse, KeepsWhatCp1252HoldsAndEncodesTheRest) {
  struct Fall {
    std::string eingabe;  // UTF-8, as typed
    std::string gespeichert;  // cp1252 bytes
  };
  const Fall faelle[] = {
      {"rwk.example.org/download/tav_d1.lgd", "rwk.example.org/download/tav_d1.lgd"},
      {"http://x.de/Fürth/€.lgd", "http://x.de/F\xFCrth/\x80.lgd"},  // cp1252 bytes, unchanged
      {"x.de/wyniki_ł.lgd", "x.de/wyniki_%C5%82.lgd"},
      {"x.de/Łódź", "x.de/%C5%81\xF3" "d%C5%BA"},
      {"x.de/\xE2\x84\xA2\xE2\x82\xAC", "x.de/\x99\x80"},  // ™ and € are cp1252 bytes too
      {"x.de/\xE4\xB8\xAD", "x.de/%E4%B8%AD"},                // three bytes
      {"x.de/\xF0\x9F\x98\x80", "x.de/%F0%9F%98%80"},        // four bytes
      {"x.de/a?b=%41 c", "x.de/a?b=%41 c"},                   // typed '?', '%' and blanks stay
      {"", ""},
  };
  for (const Fall& f : faelle) {
    const DownloadAdresse a = download_adresse_kodieren(f.eingabe, 1023);
    EXPECT_EQ(a.bytes, f.gespeichert) << f.eingabe;
    EXPECT_FALSE(a.gekuerzt) << f.eingabe;
  }
}

TEST(DownloadAdresse, CutsBetweenWholeCharacters) {
  struct Fall {
    std::size_t hoechstens;
    std::string gespeichert;
    bool gekuerzt;
  };
  // "ab" + "ł" (6 bytes encoded) + "c"
  const Fall faelle[] = {
      {9, "ab%C5%82c", false}, {8, "ab%C5%82", true}, {7, "ab", true}, {3, "ab", true}, {0, "", true},
  };
  for (const Fall& f : faelle) {
    const DownloadAdresse a = download_adresse_kodieren("abłc", f.hoechstens);
    EXPECT_EQ(a.bytes, f.gespeichert) << f.hoechstens;
    EXPECT_EQ(a.gekuerzt, f.gekuerzt) << f.hoechstens;
  }
}

TEST(DownloadAdresse, MalformedBytesStayAsTheyWere) {
  // A Latin-1 "ü" and a cut sequence at the end: kept byte for byte, as the
  // plain conversion keeps them.
  EXPECT_EQ(download_adresse_kodieren("F\xFCrth\xC5", 1023).bytes, "F\xFCrth\xC5");
}
