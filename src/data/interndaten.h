#pragma once
// The internal state file Tavint.rid: a raw image of the whole store.
//
// Reading goes into a scratch store that replaces the target only when the
// whole file was there; writing is a safe save (temporary file, rename).

#include <string>

#include "data/byte_leser.h"
#include "data/byte_schreiber.h"
#include "data/tav_win_daten.h"

// 30 bytes: the 26 characters, then zero bytes.
inline constexpr char interndaten_magic[30] = "LTAVDATEN V1003Interndaten";
inline constexpr const char* interndaten_dateiname = "Tavint.rid";

// True when the file was opened, carried the magic and was read completely;
// the store then holds the file's contents, settings included. Otherwise the
// store is unchanged.
bool interndaten_lesen(const std::string& pfad, TavWinDaten& ziel = tav_win_daten);
bool interndaten_einlesen(ByteLeser& leser, TavWinDaten& ziel = tav_win_daten);

// Writes the whole store; true when the file is completely in place. A failed
// write leaves an existing file as it was.
bool interndaten_schreiben(const std::string& pfad, const TavWinDaten& quelle = tav_win_daten);
bool interndaten_ausgeben(Ausgabe& ausgabe, const TavWinDaten& quelle = tav_win_daten);

// Whether the first bytes of a file are the state file's magic: the text up to
// the first zero byte of the 30 must be the magic text exactly.
bool ist_interndaten_magic(const char (&kopf)[30]);
