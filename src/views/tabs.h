#pragma once
// The builders of the five tabs. Each reads the selections of its tab's
// lists, rebuilds its list from the store and writes back what the tab
// remembers (akt_kampf, akt_klasse, akt_verein).

#include <string>

#include "views/oberflaeche.h"

void tabellen_aufbauen(Bedienelemente& b);          // ListView1, "Mannschaftstabellen"
void ergebnisse_aufbauen(Bedienelemente& b);        // ListView2, "Mannschaftsergebnisse"
void aufstellungen_aufbauen(Bedienelemente& b);     // ListView5, "Mannschaftsaufstellungen"
void einzelergebnisse_aufbauen(Bedienelemente& b);  // ListView3, "Einzelergebnisse"; sets druck_zeilen_gesamt
void vereine_aufbauen(Bedienelemente& b);           // ListView4, "Vereine"

// The club number at the start of a ComboBoxVereine entry ("%5d   %s"):
// leading blanks skipped, an optional sign, then the digits; 0 when none.
long long vereins_nr_aus_eintrag(const std::string& text);

// The age-class name of a shooter's index; empty outside the name array.
std::string jahrgangsklasse_text(unsigned index);
