#pragma once
// The internal state file Tavint.rid: a raw image of the whole store.
//
// Reading goes into a scratch store that replaces the target once the magic
// matched; a damaged file gives what was complete in it. Writing is a safe
// save (temporary file, rename).

#include <string>

#include "format/byte_leser.h"
#include "format/byte_schreiber.h"
#include "format/lesedatei.h"
#include "data/tav_win_daten.h"

// 30 bytes: the 26 characters, then zero bytes.
inline constexpr char interndaten_magic[30] = "LTAVDATEN V1003Interndaten";
inline constexpr const char* interndaten_dateiname = "Tavint.rid";

// True when the file was opened and carried the magic; the store then holds
// the file's contents, settings included. A file that ends early is read as
// far as its items, records and settings fields are complete, the rest empty
// or default; so is one with a negative list count (read up to that list) or
// with bytes left over after the settings (damaged, as read). Otherwise (missing, foreign, not a regular file) the store is
// unchanged.
bool interndaten_lesen(const std::string& pfad, TavWinDaten& ziel);
bool interndaten_einlesen(ByteLeser& leser, TavWinDaten& ziel);

// The same with the reason when the file is refused or damaged;
// `teilweise_gelesen` tells a damaged file that was read.
Leseergebnis interndaten_laden(const std::string& pfad, TavWinDaten& ziel, Schreibschutz schreibschutz);
Leseergebnis interndaten_auswerten(ByteLeser& leser, TavWinDaten& ziel);

// Writes the whole store; true when the file is completely in place. A failed
// write leaves an existing file as it was.
// On failure `grund`, when given, says why in German.
bool interndaten_schreiben(const std::string& pfad, const TavWinDaten& quelle,
                           std::string* grund = nullptr);
bool interndaten_ausgeben(Ausgabe& ausgabe, const TavWinDaten& quelle);

// Whether the first bytes of a file are the state file's magic: the text up to
// the first zero byte of the 30 must be the magic text exactly.
bool ist_interndaten_magic(const char (&kopf)[30]);
