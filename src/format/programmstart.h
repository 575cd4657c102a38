#pragma once
// The file side of start-up and shutdown: the start directory, the state file
// read at start and written back at close. The desktop program calls these
// from its entry point and from the main window's close handler.

#include <string>

#include "format/lesedatei.h"
#include "data/tav_win_daten.h"

// The directory that was current at start-up, as the system reports it, of
// any length. All files of the program's own making live here.
extern std::string startverzeichnis;

// Whether the state file was read at start-up; not changed later.
extern bool interndaten_geladen;

// How reading the state file went at start-up.
extern Leseergebnis interndaten_leseergebnis;

// True when another instance of the program holds the start directory: this
// one runs, but does not write the state file at close.
extern bool interndaten_gesperrt;

// Start-up: records the current directory, locks it for this instance, reads
// "Tavint.rid" by its bare name (a damaged file as far as it is complete), and
// applies the default settings when nothing could be read. Sets the globals.
void programmstart(TavWinDaten& ziel);

// For commands that only look, as `rwk download`: records the current
// directory and reads the state file as start-up does, but takes no lock,
// keeps no backup and leaves the file's permissions alone.
void zustand_nur_lesen(TavWinDaten& ziel);

// Close: writes the state file into the start directory, even when the
// current directory has changed since. A file that was damaged, foreign or
// unreadable at start is first kept as "Tavint.rid.bak" (one generation); if
// that fails, nothing is written. True when the file is in place.
bool programmende(const TavWinDaten& quelle);

// The state file's path in the start directory, and its backup's.
std::string interndaten_pfad();
std::string interndaten_sicherungspfad();

// The note for the status bar at start when the state file was damaged,
// foreign, unreadable or no regular file; empty otherwise.
std::string interndaten_hinweis();
