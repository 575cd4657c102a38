/*
 * Cuts names out of addresses through views and copies only the result, so nothing returned
 * depends on the argument's buffer.
 */
#include "net/dokument_name.h"

std::string dokument_name(std::string_view adresse) {
  const auto schema = adresse.find("://");
  std::string_view rest = schema == std::string_view::npos ? adresse : adresse.substr(schema + 3);
  const auto pfad_anfang = rest.find('/');
  std::string_view pfad = pfad_anfang == std::string_view::npos ? std::string_view{} : rest.substr(pfad_anfang);
  if (pfad.empty() || pfad == "/") return "document.htm";
  if (pfad.back() == '/') pfad.remove_suffix(1);
  pfad = pfad.substr(pfad.rfind('/') + 1);
  return std::string(pfad.substr(0, pfad.find('?')));
}

std::string letzter_teil(std::string_view adresse) {
  const auto schraegstrich = adresse.rfind('/');
  if (schraegstrich == std::string_view::npos) return std::string(adresse);
  return std::string(adresse.substr(schraegstrich + 1));
}
