#pragma once
// The store as readable JSON: `rwk dump` writes it, `rwk pack` and the test
// fixtures read it. Texts are UTF-8 in JSON and cp1252 in the store.

#include <iosfwd>
#include <string>
#include <string_view>

#include "data/tav_win_daten.h"

// Every field of every block and record, arrays at full length, list order kept.
std::string store_als_json(const TavWinDaten& store);
// The same text written to a stream as it is made, in pieces of about 64 KB,
// so that memory does not grow with the output; false when the stream failed.
bool store_als_json_schreiben(const TavWinDaten& store, std::ostream& ziel);

// Builds a store from JSON. Missing keys leave zero or empty, shorter arrays
// leave the rest zero. Unknown keys, wrong types, too long arrays or texts and
// numbers outside their field are refused with a German message; `ziel` is then
// unchanged.
bool store_aus_json(std::string_view json, TavWinDaten& ziel, std::string& fehler);
bool store_aus_json_datei(const std::string& pfad, TavWinDaten& ziel, std::string& fehler);
