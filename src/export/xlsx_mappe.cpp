/*
 * Lays a table out as one worksheet: it settles the sheet's name, measures the columns, opens the
 * sheet and then hands over the header and the cells row by row through the virtual calls.
 * Measuring needs a pass of its own over all cells, because the widths must be known before the
 * first one is written. Each cell's trimmed text alone decides whether it goes out as a number or
 * as text. Only the set of names lasts from sheet to sheet.
 */
#include "export/xlsx_mappe.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "export/tabellen_formate.h"

namespace {

// Counts the bytes that do not continue a UTF-8 character, so "Kämpfe" is 6 although it has 7
// bytes.
std::size_t zeichen_zahl(std::string_view utf8) {
  std::size_t n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The first `n` characters of a UTF-8 text.
std::string zeichen_anfang(const std::string& utf8, std::size_t n) {
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // The cut falls before the first byte of character n + 1, so no character is split.
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && zeichen++ == n) return utf8.substr(0, i);
  }
  return utf8;
}

// A whole number as it would be read back: no leading zero, no "-0", fits a double exactly.
bool ist_ganzzahl(std::string_view text) {
  std::string_view ziffern = text;
  if (!ziffern.empty() && ziffern.front() == '-') ziffern.remove_prefix(1);
  // Fifteen digits stay below 2^53, up to which a double holds each whole number.
  if (ziffern.empty() || ziffern.size() > 15) return false;
  if (!std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  if (ziffern.size() > 1 && ziffern.front() == '0') return false;
  return !(text.front() == '-' && ziffern == "0");
}

// Independent of the C locale, which a desktop program may have set to German.
double zahl_aus(std::string_view text) {
  double wert = 0;
  std::from_chars(text.data(), text.data() + text.size(), wert);
  return wert;
}

}  // namespace

std::string blattname(const std::string& wunsch) {
  std::string name;
  for (const char c : wunsch) name += std::string_view("[]:*?/\\").find(c) == std::string_view::npos ? c : '_';
  while (!name.empty() && name.front() == '\'') name.erase(0, 1);
  // Cut before the end is trimmed, since the cut itself can leave a blank or an apostrophe last.
  name = zeichen_anfang(name, 31);
  while (!name.empty() && (name.back() == '\'' || name.back() == ' ')) name.pop_back();
  return name.empty() ? "Blatt" : name;
}

bool XlsxMappe::blatt(const std::string& wunsch, const Tabelle& t) {
  std::string name = blattname(wunsch);
  for (int n = 2; namen_.count(name) != 0; ++n) {
    const std::string zusatz = " (" + std::to_string(n) + ")";
    // Starts from the wish each time, so suffixes do not pile up. " (2)" takes 4 characters, which
    // leaves 27 for the wish and 31 in all.
    name = blattname(zeichen_anfang(blattname(wunsch), 31 - zusatz.size()) + zusatz);
  }
  namen_.insert(name);

  std::vector<std::size_t> zeichen(t.spalten.size(), 4);
  const auto breite_merken = [&](std::size_t s, std::string_view text) {
    // One character to spare and at least 4 in all; cells beyond the last caption have no width to
    // widen.
    if (s < zeichen.size()) zeichen[s] = std::max(zeichen[s], zeichen_zahl(text) + 1);
  };
  for (std::size_t s = 0; s < t.spalten.size(); ++s) breite_merken(s, getrimmt(t.spalten[s]));
  for (const auto& zeile : t.zeilen)
    for (std::size_t s = 0; s < zeile.zellen.size(); ++s) breite_merken(s, getrimmt(zeile.zellen[s]));
  std::vector<double> breiten;
  breiten.reserve(zeichen.size());
  for (const std::size_t z : zeichen) breiten.push_back(static_cast<double>(std::min<std::size_t>(z, 60)));
  if (!blatt_anlegen(name, breiten)) return false;

  bool gut = true;
  // The call stands left of "&& gut" so that it still runs after a failure, which gut remembers.
  for (std::size_t s = 0; s < t.spalten.size(); ++s)
    gut = text(0, static_cast<unsigned>(s), std::string(getrimmt(t.spalten[s]))) && gut;
  unsigned r = 1;
  for (const auto& zeile : t.zeilen) {
    for (std::size_t s = 0; s < zeile.zellen.size(); ++s) {
      const std::string_view zelle = getrimmt(zeile.zellen[s]);
      if (zelle.empty()) continue;
      const auto spalte = static_cast<unsigned>(s);
      if (ist_ganzzahl(zelle)) {
        gut = zahl(r, spalte, zahl_aus(zelle), 0) && gut;
      } else if (ist_dezimalzahl(zelle)) {
        // "1496.5" has 6 characters with the dot at 4: 6 - 4 - 1 = 1 decimal.
        const auto stellen = zelle.size() - zelle.find('.') - 1;
        gut = zahl(r, spalte, zahl_aus(zelle), stellen == 1 ? 1 : 2) && gut;
      } else {
        gut = text(r, spalte, std::string(zelle)) && gut;
      }
    }
    // Counts rows without any text too, so a separator row stays as a blank line.
    ++r;
  }
  return gut;
}
