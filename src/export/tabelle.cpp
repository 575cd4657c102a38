/*
 * Trims only spaces, not tabs, and returns a view into the caller's text.
 */
#include "export/tabelle.h"

std::string_view getrimmt(std::string_view zelle) {
  const auto anfang = zelle.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return {};
  const auto ende = zelle.find_last_not_of(' ');
  return zelle.substr(anfang, ende - anfang + 1);
}
