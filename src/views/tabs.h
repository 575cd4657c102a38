#pragma once
// The builders of the five tabs. Each reads the selections of its tab's
// lists, rebuilds its list from the store and writes back what the tab
// remembers (akt_kampf, akt_klasse, akt_verein).

#include <cstdint>
#include <string>

#include "bedienung/bedienelemente.h"

void tabellen_aufbauen(Bedienelemente& b);          // ListView1, "Mannschaftstabellen"
void ergebnisse_aufbauen(Bedienelemente& b);        // ListView2, "Mannschaftsergebnisse"
void aufstellungen_aufbauen(Bedienelemente& b);     // ListView5, "Mannschaftsaufstellungen"
void einzelergebnisse_aufbauen(Bedienelemente& b);  // ListView3, "Einzelergebnisse"; sets druck_zeilen_gesamt
void vereine_aufbauen(Bedienelemente& b);           // ListView4, "Vereine"

// Rows of the individual ranking last computed; the individual results view
// sets it, the print-range dialog and the individual printout bound by it.
extern int32_t druck_zeilen_gesamt;

