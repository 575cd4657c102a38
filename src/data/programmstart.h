#pragma once
// The file side of start-up and shutdown: the start directory, the state file
// read at start and written back at close. The desktop program calls these
// from its entry point and from the main window's close handler.

#include <string>

#include "data/tav_win_daten.h"

// The directory that was current at start-up, as the system reports it, of
// any length. All files of the program's own making live here.
extern std::string startverzeichnis;

// Whether the state file was read at start-up; not changed later.
extern bool interndaten_geladen;

// Start-up: records the current directory, reads "Tavint.rid" by its bare
// name, and applies the default settings when that failed. Sets both globals.
void programmstart(TavWinDaten& ziel = tav_win_daten);

// Close: writes the state file into the start directory, even when the
// current directory has changed since. True when the file is in place.
bool programmende(const TavWinDaten& quelle = tav_win_daten);

// The state file's path in the start directory.
std::string interndaten_pfad();
