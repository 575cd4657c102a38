/*
 * Writes the feed as text and cuts the entries of an earlier feed out of such text again.
 * feed_eintraege_lesen returns them with their ids, and atom_feed puts those in Feed::fruehere
 * behind the new ones. The id decides what counts as the same entry: the first one written wins,
 * so a new entry displaces its earlier version.
 */
#include "export/atom_feed.h"

#include <cstdint>
#include <cstdio>
#include <set>

#include "export/tabellen_formate.h"

namespace {

// HTML escaping suffices for XML text and attributes; control characters
// other than tab and line breaks are not allowed in XML at all.
std::string xml_text(std::string_view text) {
  std::string sauber;
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') sauber += c;
  return html_maskiert(sauber);
}

std::uint64_t fnv1a(std::string_view text, std::uint64_t wert) {
  for (const char c : text) {
    // Without the cast, bytes above 0x7f could be sign-extended and change the upper bits of the
    // hash.
    wert ^= static_cast<unsigned char>(c);
    wert *= 0x100000001b3ULL;
  }
  return wert;
}

}  // namespace

// The second hash starts from the first one's result, so the two halves differ for the same key.
// Any change to the constants or the layout gives known rounds new ids, and feed readers would
// show them again.
std::string stabile_id(std::string_view schluessel) {
  const std::uint64_t a = fnv1a(schluessel, 0xcbf29ce484222325ULL);
  const std::uint64_t b = fnv1a(schluessel, a ^ 0x9e3779b97f4a7c15ULL);
  char text[64];
  // Shaped as a version 8 (custom) UUID with the RFC 4122 variant.
  std::snprintf(text, sizeof text, "urn:uuid:%08x-%04x-8%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xfff),
                static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3fff)),
                static_cast<unsigned long long>(b & 0xffffffffffffULL));
  return text;
}

std::string rfc3339(std::time_t zeit) {
  std::tm utc{};
  // The text ends in a fixed Z, so the time has to be UTC; 0 gives 1970-01-01T00:00:00Z.
  gmtime_r(&zeit, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::string atom_feed(const Feed& feed) {
  std::string aus =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\">\n"
      "<title>" + xml_text(feed.titel) + "</title>\n<id>" + feed.id + "</id>\n<updated>" + feed.aktualisiert +
      "</updated>\n<author><name>" + xml_text(feed.titel) + "</name></author>\n"
      "<link rel=\"self\" href=\"" + std::string(feed_datei) + "\"/>\n<link rel=\"alternate\" href=\"index.html\"/>\n";
  std::set<std::string> ids;
  for (const auto& e : feed.eintraege) {
    if (!ids.insert(e.id).second) continue;
    aus += "<entry>\n<title>" + xml_text(e.titel) + "</title>\n<id>" + e.id + "</id>\n<updated>" + e.aktualisiert +
           "</updated>\n<link rel=\"alternate\" href=\"" + xml_text(e.verweis) + "\"/>\n<summary type=\"text\">" +
           xml_text(e.text) + "</summary>\n</entry>\n";
  }
  // The limit holds back earlier entries only; new ones are all written. With 12 new and 45
  // earlier entries, all ids different, the first 38 earlier ones stay. They are already escaped
  // and must not pass through xml_text again.
  for (const auto& [id, eintrag] : feed.fruehere) {
    if (ids.size() >= feed_hoechstens) break;
    if (ids.insert(id).second) aus += eintrag + "\n";
  }
  aus += "</feed>\n";
  return aus;
}

std::vector<std::pair<std::string, std::string>> feed_eintraege_lesen(std::string_view xml) {
  std::vector<std::pair<std::string, std::string>> eintraege;
  std::size_t pos = 0;
  while (true) {
    const std::size_t anfang = xml.find("<entry>", pos);
    if (anfang == std::string_view::npos) break;
    const std::size_t ende = xml.find("</entry>", anfang);
    if (ende == std::string_view::npos) break;
    const std::string_view eintrag = xml.substr(anfang, ende + 8 - anfang);
    // Moved on before the checks, so an entry skipped below is not found again.
    pos = ende + 8;
    const std::size_t id_anfang = eintrag.find("<id>");
    const std::size_t id_ende = eintrag.find("</id>");
    if (id_anfang == std::string_view::npos || id_ende == std::string_view::npos || id_ende < id_anfang) continue;
    const std::string_view id = eintrag.substr(id_anfang + 4, id_ende - id_anfang - 4);
    // Only what this program writes there is taken over as it is.
    if (!id.starts_with("urn:uuid:") || id.find_first_of("<>&\"") != std::string_view::npos) continue;
    eintraege.emplace_back(std::string(id), std::string(eintrag));
  }
  return eintraege;
}
