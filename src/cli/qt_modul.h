#pragma once
// `rwk` links no Qt: the commands that draw PDF or SVG files or download
// open a Qt module (src/module) when they get there.

#include <string>

#include "module/modul_laden.h"

// --verbose: Qt's warnings of the modules opened later reach stderr.
void qt_meldungen_zeigen(bool zeigen);

// The entry point `symbol` of module `modul`, its Qt warnings directed as
// --verbose says; nullptr after the reason went to stderr.
void* qt_modul_eintrag(const char* modul, const char* symbol);

template <typename Funktion>
Funktion qt_modul_funktion(const char* modul, const char* symbol) {
  return reinterpret_cast<Funktion>(qt_modul_eintrag(modul, symbol));
}
