#pragma once
// neu.xml: an Atom feed of the rounds a league export brought, one entry per
// discipline and newly shot round. Entries of earlier exports are carried
// over, so a reader that looks in once a month still finds every round.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

struct FeedEintrag {
  std::string id;           // stable: the same discipline and round always get the same id
  std::string titel;        // UTF-8
  std::string verweis;      // relative address of the page with the round
  std::string text;         // UTF-8, plain text
  std::string aktualisiert;  // RFC 3339
};

struct Feed {
  std::string titel, id, aktualisiert;
  std::vector<FeedEintrag> eintraege;
  // <entry> elements of the previous feed, as they were written, with their ids.
  std::vector<std::pair<std::string, std::string>> fruehere;
};

inline constexpr const char* feed_datei = "neu.xml";
inline constexpr std::size_t feed_hoechstens = 50;

std::string atom_feed(const Feed& feed);

// The <entry> elements of a feed this program wrote, each with its <id>.
std::vector<std::pair<std::string, std::string>> feed_eintraege_lesen(std::string_view xml);

// A urn:uuid that depends only on `schluessel`.
std::string stabile_id(std::string_view schluessel);
std::string rfc3339(std::time_t zeit);
