#pragma once
// The browser viewer in an export: its files (built by `make web`) are put
// beside each discipline's results file, so that the league's site shows
// every view and selection from the file the leader uploads each week.

#include <string>

#include "export/export_ordner.h"

inline constexpr const char* ansicht_seite = "viewer.html";
// Its files; no page or results file of a discipline may take these names.
inline constexpr const char* ansicht_dateien[] = {"viewer.html", "viewer.css", "viewer.js", "rwk-modul.js",
                                                  "rwk-modul.wasm"};

// The folder holding the viewer's files: `vorgabe` if given, else `viewer`
// beside the program (the build tree) or share/rwk-ergebnisse/viewer of its
// prefix (installed). Empty when none holds viewer.html.
std::string ansicht_ordner_finden(const std::string& vorgabe);

// Copies the viewer from `quelle` into the folder `ziel` of the export (ends
// in "/" or is empty); its page opens `datendatei` when the address names none.
bool ansicht_beilegen(ExportOrdner& ordner, const std::string& quelle, const std::string& ziel,
                      const std::string& datendatei);
