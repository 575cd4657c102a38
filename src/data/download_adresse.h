#pragma once
// The download address as the state file keeps it: cp1252 bytes. A typed
// character that cp1252 cannot hold is kept the way a browser sends it, as
// its UTF-8 bytes percent-encoded ("ł" -> "%C5%82"), not replaced by '?',
// which would turn the rest of the address into a query.

#include <cstddef>
#include <string>
#include <string_view>

struct DownloadAdresse {
  std::string bytes;      // cp1252, for download_url
  bool gekuerzt = false;  // whole characters were left off to stay within the limit
};

// Converts the UTF-8 text of an address; at most `hoechstens` bytes, cut
// between characters, never inside one or inside its percent-encoding.
DownloadAdresse download_adresse_kodieren(std::string_view utf8, std::size_t hoechstens);
