#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/tav_win_daten.h"
#include "data/text_feld.h"

TEST(Datenspeicher, ListeListKeepsAppendOrderAndCopies) {
  tav_liste<tav_win_vereins_daten> liste;
  auto satz = leerer_satz<tav_win_vereins_daten>();
  for (int16_t nr : {5, 3, 5}) {
    satz.vereins_nr = nr;
    liste.anhaengen(satz);
  }
  satz.vereins_nr = 99;  // changing the source leaves the copies alone
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(liste[0].vereins_nr, 5);
  EXPECT_EQ(liste[1].vereins_nr, 3);
  EXPECT_EQ(liste[2].vereins_nr, 5);
  liste.leeren();
  EXPECT_EQ(liste.size(), 0u);
}

TEST(Datenspeicher, TextFeldFullFieldIsReadWithoutTerminator) {
  tav_win_vereins_daten verein = leerer_satz<tav_win_vereins_daten>();
  feld_setzen(verein.vereins_name, "Schuetzengilde Ober-Niedert 1888");
  verein.reserviert[0] = 'X';  // must not be read as part of the name
  EXPECT_EQ(feld_text(verein.vereins_name), "Schuetzengilde Ober-Nieder");
  EXPECT_EQ(feld_text(verein.vereins_name).size(), 26u);
}

// One string refilled from field after field, as a list row is: each time
// exactly the new field, whatever was in it before.
TEST(Datenspeicher, TextFeldIntoAReusedString) {
  tav_win_vereins_daten verein = leerer_satz<tav_win_vereins_daten>();
  std::string ziel = "Schützengilde Ober-Niedertal von 1888";
  const std::pair<const char*, const char*> faelle[] = {
      {"Ott", "Ott"},
      {"M\xFCller, J\xFCrgen", "Müller, Jürgen"},
      {"", ""},
      {"Schuetzengilde Ober-Niedert 1888", "Schuetzengilde Ober-Nieder"},  // fills the field
      {"\xC4", "Ä"},
  };
  for (const auto& [cp1252, utf8] : faelle) {
    feld_setzen(verein.vereins_name, cp1252);
    feld_utf8_setzen(ziel, verein.vereins_name);
    EXPECT_EQ(ziel, utf8) << cp1252;
    EXPECT_EQ(feld_utf8(verein.vereins_name), utf8) << cp1252;
  }
}

TEST(Datenspeicher, TextFeldAllBytesRoundTripThroughUtf8) {
  std::string alle;
  for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
  EXPECT_EQ(nach_cp1252(nach_utf8(alle)), alle);
}

TEST(Datenspeicher, TextFeldKnownCharacters) {
  struct Fall {
    std::string cp1252;
    std::string utf8;
  };
  const Fall faelle[] = {
      {"\x80", "\u20AC"},      // euro sign
      {"\xE4\xF6\xFC\xDF", "äöüß"},
      {"\xC4\xD6\xDC", "ÄÖÜ"},
      {"\x84\x93", "\u201E\u201C"},
      {"abc", "abc"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(nach_utf8(f.cp1252), f.utf8);
    EXPECT_EQ(nach_cp1252(f.utf8), f.cp1252);
  }
  EXPECT_EQ(nach_cp1252("\u4E2D"), "?");  // not in cp1252
}
