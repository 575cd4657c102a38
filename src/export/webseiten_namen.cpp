/*
 * Three independent helpers for names that come from free text: one spells a new folder name, one
 * only accepts or refuses a name as it stands, and one numbers a name until the caller's set does
 * not hold it.
 */
#include "export/webseiten_namen.h"

#include <string>

std::string ordnername(std::string_view disziplin_utf8, int slot) {
  static const struct {
    std::string_view utf8, ascii;
  } umlaute[] = {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "ae"}, {"Ö", "oe"}, {"Ü", "ue"}, {"ß", "ss"}};
  std::string aus;
  // A dropped character only notes that a dash is due; it is written before the next kept one, so
  // none leads, trails or doubles: "Luft  10m!" gives "luft-10m".
  bool strich = false;
  for (std::size_t i = 0; i < disziplin_utf8.size();) {
    std::string_view teil;
    std::size_t laenge = 1;
    for (const auto& u : umlaute)
      if (disziplin_utf8.substr(i).starts_with(u.utf8)) {
        teil = u.ascii;
        laenge = u.utf8.size();
      }
    const char c = disziplin_utf8[i];
    std::string zeichen;
    if (!teil.empty())
      zeichen = teil;
    else if (c >= 'A' && c <= 'Z')
      zeichen = static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      zeichen = c;
    i += laenge;
    if (zeichen.empty()) {
      strich = !aus.empty();
      continue;
    }
    if (strich) aus += '-';
    strich = false;
    aus += zeichen;
  }
  return aus.empty() ? "disziplin-" + std::to_string(slot + 1) : aus;
}

bool ist_einfacher_dateiname(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '.') return false;
  // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed, and every
  // umlaut would be refused.
  for (const char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ':') return false;
  return true;
}

std::string eindeutiger_name(const std::string& name, std::set<std::string>& vergeben) {
  const auto punkt = name.rfind('.');
  // A dot at the very front starts no extension: ".abc" becomes ".abc-2", not "-2.abc".
  const bool endung = punkt != std::string::npos && punkt > 0;
  const std::string stamm = endung ? name.substr(0, punkt) : name;
  const std::string rest = endung ? name.substr(punkt) : std::string();
  std::string kandidat = name;
  for (int n = 2; vergeben.count(kandidat) != 0; ++n) kandidat = stamm + "-" + std::to_string(n) + rest;
  vergeben.insert(kandidat);
  return kandidat;
}
