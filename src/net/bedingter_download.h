#pragma once
// `rwk download --if-changed`: what is kept of the last download beside the
// saved file, the conditions of the next request built from it, and the
// check whether an arrived body brings anything new.

#include <ctime>
#include <optional>
#include <string>

#include "net/http_client.h"

// Kept beside the saved file as FILE.herkunft: the server's entity tag of the
// body last saved there, and that body's SHA-256. The saved file itself is
// written afresh by the results file writer, so its bytes may differ from the
// body that brought it.
struct DownloadHerkunft {
  std::string etag;
  std::string sha256;
};

std::string herkunft_pfad(const std::string& datei);
// Empty fields when there is no such file or it cannot be read.
DownloadHerkunft herkunft_lesen(const std::string& datei);
// Saved safely; false with a German reason in `grund`.
bool herkunft_schreiben(const std::string& datei, const DownloadHerkunft& herkunft, std::string* grund);

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::string http_datum(std::time_t zeit);
// Reads the three date forms HTTP allows; nothing for anything else.
std::optional<std::time_t> http_datum_lesen(const std::string& text);

// The conditions for a download to `datei`: its modification time and the kept
// entity tag. None when the file is not there: then everything is new.
HttpBedingung bedingung_fuer(const std::string& datei);

// Whether the body in `empfangen` brings nothing new for `datei`: equal to the
// file byte for byte, or to the body that was last saved there.
bool nichts_neues(const std::string& empfangen, const std::string& datei);

// Gives the file the server's Last-Modified as its modification time; false
// when the text is no date or the time cannot be set.
bool aenderungszeit_setzen(const std::string& datei, const std::string& zuletzt_geaendert);
