#pragma once
// The entries of the selection lists as the window shows them, and what the
// tabs and printouts read back from them. Texts are UTF-8.

#include <string>

#include "data/tav_win_daten.h"

// "Kampf Nr. %d am %s" for round index `runde` of discipline d (no date
// without a discipline).
std::string kampf_eintrag(const tav_win_termine& termine, int d, int runde);

// A ComboBoxVereine entry: "%5d   %s", the club number and its stored name.
std::string vereins_eintrag(const tav_win_vereins_daten& verein);

// The club number at the start of a ComboBoxVereine entry: leading blanks
// skipped, an optional sign, then the digits; 0 when there are none. The
// entry was written from a signed number, so a club with a negative number
// reads back as itself, not as club 0.
long long vereins_nr_aus_eintrag(const std::string& text);

// The name of age class `index` (a ComboBoxJKL entry after "alle
// Jahrgangsklassen"); empty outside the 68 names.
std::string jahrgangsklasse_text(const tav_win_kopfdaten& kopf, int index);
