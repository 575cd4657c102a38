#pragma once
// Names inside an exported site: a discipline's folder and the page names
// that come from the settings block, which a file may fill with anything.

#include <set>
#include <string>
#include <string_view>

// A discipline's folder: its name in lower case ASCII, umlauts spelled out,
// every other run of characters a single '-'; "disziplin-<slot+1>" when
// nothing is left.
std::string ordnername(std::string_view disziplin_utf8, int slot);

// Whether a name from the file may be written as it is: one plain file name
// (no folder, no "..", no leading dot, no control character), at most 255 bytes.
bool ist_einfacher_dateiname(std::string_view name);

// `name`, or when it is among `vergeben` the first free one of "name-2",
// "name-3", ... (before the extension: "seite-2.html"). The result is added
// to `vergeben`, so no fallback can ever give a name twice.
std::string eindeutiger_name(const std::string& name, std::set<std::string>& vergeben);
