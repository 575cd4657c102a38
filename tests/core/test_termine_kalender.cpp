/*
 * Checks that free date texts become a calendar day or are refused, and that an appointment
 * becomes iCalendar text with escaped, folded lines ending in CRLF.
 */
#include <gtest/gtest.h>

#include "export/termine_kalender.h"

namespace {

struct Fall {
  const char* text;
  int jahr, monat, tag;  // 0: not a day
};

TEST(TermineKalender, FreieDatumstexte) {
  // A leading weekday and a trailing blank are accepted, the year 26 means 2026, and mixed
  // separators are refused.
  const Fall faelle[] = {
      {"12.10.2026", 2026, 10, 12}, {"2.3.2027", 2027, 3, 2},     {"12.10.26", 2026, 10, 12},
      {"12/10/2026", 2026, 10, 12}, {"2026-10-12", 2026, 10, 12}, {"Sa, 12.10.2026", 2026, 10, 12},
      {"Samstag 12.10.2026", 2026, 10, 12}, {"12.10.2026 ", 2026, 10, 12}, {"29.02.2028", 2028, 2, 29},
      {"29.02.2027", 0, 0, 0},      {"31.04.2026", 0, 0, 0},     {"12.10.", 0, 0, 0},
      {"nach Absprache", 0, 0, 0},  {"12.10.2026 19 Uhr", 0, 0, 0}, {"12.10/2026", 0, 0, 0},
      {"", 0, 0, 0},                {"123.10.2026", 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    const auto tag = kalendertag_lesen(f.text);
    if (f.jahr == 0) {
      EXPECT_FALSE(tag) << f.text;
      continue;
    }
    ASSERT_TRUE(tag) << f.text;
    EXPECT_EQ(tag->jahr, f.jahr) << f.text;
    EXPECT_EQ(tag->monat, f.monat) << f.text;
    EXPECT_EQ(tag->tag, f.tag) << f.text;
  }
}

TEST(TermineKalender, ZeilenGefaltetUndTextMaskiert) {
  const std::string ics = icalendar(
      {{"u1@x", "Liga; A, B", std::string(100, 'x') + "ü\nzweite", {2026, 12, 31}}}, 0);
  EXPECT_NE(ics.find("DTSTART;VALUE=DATE:20261231\r\n"), std::string::npos);
  // DTEND names the first day after the event, so 31 December must roll over into the next year.
  EXPECT_NE(ics.find("DTEND;VALUE=DATE:20270101\r\n"), std::string::npos);
  EXPECT_NE(ics.find("SUMMARY:Liga\\; A\\, B\r\n"), std::string::npos);
  std::size_t anfang = 0;
  while (anfang < ics.size()) {
    const std::size_t ende = ics.find("\r\n", anfang);
    // Without this stop a missing CRLF would make anfang npos + 2, which wraps to 1, and the loop
    // would never end.
    ASSERT_NE(ende, std::string::npos);
    EXPECT_LE(ende - anfang, 75u);
    anfang = ende + 2;
  }
  EXPECT_NE(ics.find("\\nzweite"), std::string::npos);
}

}  // namespace
