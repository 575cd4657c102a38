#pragma once
// Tables only the web pages show, made from the views' own rows and the
// league's rings: nothing is ranked again, cells are taken as the views give
// them.

#include <string>
#include <vector>

#include "data/tav_win_daten.h"
#include "export/tabelle.h"

// The individuals by ring average as the view ranks them, each row followed
// by the shooter's rings in every round 1 to `runden` of discipline d.
Tabelle einzel_mit_runden(const Tabelle& schnitt, const TavWinDaten& daten, int d, int runden);

// One table of a club's shooters from the views of its filters "alle
// Ringergebnisse" (rows and rounds), "... als Reserveschütze ..." and
// "Mannschaftsnummern ...": per shooter the teams shot for (I, II, ...) and
// the rounds shot as reserve, then the rings of every round.
Tabelle verein_in_einer_tabelle(const Tabelle& alle, const Tabelle& reserve, const Tabelle& nummern);
