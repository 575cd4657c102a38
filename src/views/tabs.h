#pragma once
// The builders of the five tabs. Each takes the league and the selections it
// reads, and returns the tab's columns, rows and remembered selections.

#include "data/tav_win_daten.h"
#include "views/tab.h"
#include "views/tab_inhalt.h"
#include "views/verzeichnis.h"

TabInhalt tabellen_aufbauen(const TavWinDaten& daten);                                // "Mannschaftstabellen"
TabInhalt ergebnisse_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl);        // "Mannschaftsergebnisse"
TabInhalt aufstellungen_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl);     // "Mannschaftsaufstellungen"
TabInhalt einzelergebnisse_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl);  // "Einzelergebnisse"
TabInhalt vereine_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl);           // "Vereine"

// The same builders over lookups of the shown discipline that the caller keeps
// across many builds (publishing builds every round, class and club).
TabInhalt aufstellungen_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl);
TabInhalt einzelergebnisse_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl);
TabInhalt vereine_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl);

// The builder of the tab.
TabInhalt tab_aufbauen(Tab tab, const TavWinDaten& daten, const TabAuswahl& auswahl);
