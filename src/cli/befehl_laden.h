#pragma once
// The load step every file command starts with.

#include <string>

#include "format/datei_laden.h"

// Loads FILE ("-" for standard input) into the global store as the desktop
// program's first start and "Öffnen" would. On failure the result's message
// says why and names the file.
Ladeergebnis befehl_laden(const std::string& pfad);

// The same, with the message on stderr; false when nothing was loaded.
bool befehl_datei_laden(const std::string& pfad, Ladeergebnis& geladen);
