#pragma once
// termine.ics: every round's date of a league as an all-day event with each
// class's pairings, for a calendar to subscribe to. The dates are free text
// in the league file; what cannot be read as a day is left out and counted.

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Kalendertag {
  int jahr = 0, monat = 0, tag = 0;
};

// "12.10.2026", "12.10.26", "2.3.2027", "12/10/2026", "2026-10-12", also
// behind a weekday ("Sa, 12.10.2026", "Samstag 12.10.2026"); nothing for
// anything else or a day that does not exist.
std::optional<Kalendertag> kalendertag_lesen(std::string_view text);

struct Kalendertermin {
  std::string uid;           // stable across exports
  std::string titel;         // UTF-8
  std::string beschreibung;  // UTF-8, lines separated by '\n'
  Kalendertag tag;
};

inline constexpr const char* kalender_datei = "termine.ics";

std::string icalendar(const std::vector<Kalendertermin>& termine, std::time_t jetzt);
