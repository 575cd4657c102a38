#pragma once
// The load step every file command starts with.

#include <string>

#include "data/datei_laden.h"

// Loads FILE into the global store as the desktop program's first start and
// "Öffnen" would; on failure says why on stderr and returns false.
bool befehl_datei_laden(const std::string& pfad, Ladeergebnis& geladen);
