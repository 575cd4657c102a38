/*
 * Reads dates from free text and writes events as iCalendar text. kalendertag_lesen takes the text
 * apart with zahl and returns a day only if gibt_es confirms it. icalendar sends each line through
 * zeile, which folds it and adds the line end, so texts from outside must pass ical_text first to
 * keep their own line breaks out of the structure.
 */
#include "export/termine_kalender.h"

#include <cctype>
#include <cstdio>

namespace {

bool gibt_es(const Kalendertag& t) {
  static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it serves as an index below. 2000 is a leap year by the rule of
  // 400, 2100 is not.
  if (t.jahr < 1900 || t.jahr > 2999 || t.monat < 1 || t.monat > 12 || t.tag < 1) return false;
  const bool schaltjahr = (t.jahr % 4 == 0 && t.jahr % 100 != 0) || t.jahr % 400 == 0;
  return t.tag <= tage[t.monat - 1] + (t.monat == 2 && schaltjahr ? 1 : 0);
}

// Digits at `pos`: their value and count.
int zahl(std::string_view s, std::size_t& pos, int& stellen) {
  int wert = 0;
  stellen = 0;
  // Stopping at five digits keeps the value within int and still lets the caller see that a number
  // is too long for a year.
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && stellen < 5) {
    wert = wert * 10 + (s[pos] - '0');
    ++pos;
    ++stellen;
  }
  return wert;
}

// Text as an iCalendar TEXT value.
std::string ical_text(std::string_view text) {
  std::string aus;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') aus += '\\';
    if (c == '\n') {
      aus += "\\n";
      continue;
    }
    // Other control characters, a CR among them, are dropped; only the tab stays.
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') continue;
    aus += c;
  }
  return aus;
}

// Lines of at most 75 octets, continued with a blank, never inside a UTF-8 character.
void zeile(std::string& aus, const std::string& inhalt) {
  std::size_t laenge = 0;
  for (std::size_t i = 0; i < inhalt.size(); ++i) {
    const bool folgebyte = (static_cast<unsigned char>(inhalt[i]) & 0xC0) == 0x80;
    if (laenge >= 74 && !folgebyte) {
      aus += "\r\n ";
      // The blank that opens a continued line counts as its first octet.
      laenge = 1;
    }
    aus += inhalt[i];
    ++laenge;
  }
  aus += "\r\n";
}

std::string datum_wert(const Kalendertag& t) {
  char text[48];
  std::snprintf(text, sizeof text, "%04d%02d%02d", t.jahr, t.monat, t.tag);
  return text;
}

Kalendertag folgetag(Kalendertag t) {
  ++t.tag;
  // The day after is tried first and rolled over only if it does not exist: 28.2.2028 becomes
  // 29.2.2028, 31.12.2026 becomes 1.1.2027.
  if (!gibt_es(t)) {
    t.tag = 1;
    if (++t.monat > 12) {
      t.monat = 1;
      ++t.jahr;
    }
  }
  return t;
}

}  // namespace

std::optional<Kalendertag> kalendertag_lesen(std::string_view text) {
  std::size_t pos = 0;
  // A weekday in front, written out or short, with a comma or a dot.
  while (pos < text.size() && !std::isdigit(static_cast<unsigned char>(text[pos]))) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if (!std::isalpha(c) && c != ' ' && c != ',' && c != '.') return std::nullopt;
    ++pos;
  }
  // Twelve characters are just enough for "Donnerstag, " before the first digit.
  if (pos > 12) return std::nullopt;
  int stellen[3] = {};
  int werte[3] = {};
  char trenner = 0;
  for (int i = 0; i < 3; ++i) {
    werte[i] = zahl(text, pos, stellen[i]);
    if (stellen[i] == 0) return std::nullopt;
    if (i == 2) break;
    if (pos >= text.size() || (text[pos] != '.' && text[pos] != '/' && text[pos] != '-')) return std::nullopt;
    // Both separators must be the same, so "12.10/2026" is refused.
    if (trenner != 0 && text[pos] != trenner) return std::nullopt;
    trenner = text[pos++];
  }
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '.')) ++pos;
  if (pos != text.size()) return std::nullopt;
  Kalendertag t;
  // Only hyphens allow the year in front; "2026/10/12" goes to the other branch and fails there on
  // its four leading digits.
  if (stellen[0] == 4 && trenner == '-') {
    t = {werte[0], werte[1], werte[2]};
  } else {
    if (stellen[0] > 2 || stellen[1] > 2 || (stellen[2] != 2 && stellen[2] != 4)) return std::nullopt;
    // Two-digit years belong to this century: 26 is 2026 and 99 is 2099.
    t = {stellen[2] == 2 ? 2000 + werte[2] : werte[2], werte[1], werte[0]};
  }
  if (!gibt_es(t)) return std::nullopt;
  return t;
}

std::string icalendar(const std::vector<Kalendertermin>& termine, std::time_t jetzt) {
  std::tm utc{};
  // The stamp ends in Z and must therefore be UTC, not local time; all events share it.
  gmtime_r(&jetzt, &utc);
  char stempel[32];
  std::strftime(stempel, sizeof stempel, "%Y%m%dT%H%M%SZ", &utc);
  std::string aus;
  zeile(aus, "BEGIN:VCALENDAR");
  zeile(aus, "VERSION:2.0");
  zeile(aus, "PRODID:-//rwk-ergebnisse//Termine//DE");
  zeile(aus, "CALSCALE:GREGORIAN");
  for (const auto& t : termine) {
    zeile(aus, "BEGIN:VEVENT");
    zeile(aus, "UID:" + ical_text(t.uid));
    zeile(aus, std::string("DTSTAMP:") + stempel);
    zeile(aus, "DTSTART;VALUE=DATE:" + datum_wert(t.tag));
    // The end date of an iCalendar event is exclusive, so a single day ends on the following one.
    zeile(aus, "DTEND;VALUE=DATE:" + datum_wert(folgetag(t.tag)));
    zeile(aus, "SUMMARY:" + ical_text(t.titel));
    if (!t.beschreibung.empty()) zeile(aus, "DESCRIPTION:" + ical_text(t.beschreibung));
    zeile(aus, "TRANSP:TRANSPARENT");
    zeile(aus, "END:VEVENT");
  }
  zeile(aus, "END:VCALENDAR");
  return aus;
}
