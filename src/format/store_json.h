#pragma once
// The store as readable JSON: `rwk dump` writes it, `rwk pack` and the test
// fixtures read it. Texts are UTF-8 in JSON and cp1252 in the store.

#include <iosfwd>
#include <string>
#include <string_view>

#include "format/ergebnisdatei.h"
#include "data/tav_win_daten.h"

// No input of ours is larger: the largest results file, written as JSON. The
// JSON carries every field of the store, so it is larger than the compact
// results file: 15 times for the demo league, less for fuller ones. Standard
// input and JSON files beyond it are refused instead of filling the disk.
inline constexpr std::int64_t groesste_eingabe = groesste_ergebnisdatei() * 16;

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
// Refuses pipes, devices and files beyond `groesste_eingabe` with a reason.
bool store_aus_json_datei(const std::string& pfad, TavWinDaten& ziel, std::string& fehler);
