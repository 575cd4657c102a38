#pragma once
// The builders of the five tabs. Each takes the league and the selections it
// reads, and returns the tab's columns, rows and remembered selections; built
// without rows it returns the rest alone, which follows from the selections.

#include <memory>

#include "bedienung/bedienelemente.h"
#include "data/tav_win_daten.h"
#include "views/tab.h"
#include "views/tab_inhalt.h"
#include "views/verzeichnis.h"

// "Mannschaftstabellen"
TabInhalt tabellen_aufbauen(const TavWinDaten& daten, Aufbau aufbau = Aufbau::mit_zeilen);
// "Mannschaftsergebnisse"
TabInhalt ergebnisse_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl, Aufbau aufbau = Aufbau::mit_zeilen);
// "Mannschaftsaufstellungen"
TabInhalt aufstellungen_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl,
                                 Aufbau aufbau = Aufbau::mit_zeilen);
// "Einzelergebnisse"
TabInhalt einzelergebnisse_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl,
                                    Aufbau aufbau = Aufbau::mit_zeilen);
// "Vereine"
TabInhalt vereine_aufbauen(const TavWinDaten& daten, const TabAuswahl& auswahl, Aufbau aufbau = Aufbau::mit_zeilen);


// The same builders over lookups of the shown discipline that the caller keeps
// across many builds (publishing builds every round, class and club; a
// refresh builds the five tabs).
TabInhalt tabellen_aufbauen(const Verzeichnis& verzeichnis, Aufbau aufbau = Aufbau::mit_zeilen);
TabInhalt ergebnisse_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl,
                              Aufbau aufbau = Aufbau::mit_zeilen);
TabInhalt aufstellungen_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl,
                                 Aufbau aufbau = Aufbau::mit_zeilen);
TabInhalt einzelergebnisse_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl,
                                    Aufbau aufbau = Aufbau::mit_zeilen);
TabInhalt vereine_aufbauen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl,
                           Aufbau aufbau = Aufbau::mit_zeilen);

// The individual results with each row handed to `ziel` as it is made and
// none kept: their up to 32,000 rows go straight to the output.
TabInhalt einzelergebnisse_ausgeben(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, const ZeilenZiel& ziel);
// The same rows, each made when a list asks for it (into `zeilen`); the
// returned content holds no rows.
TabInhalt einzelergebnisse_abrufen(const Verzeichnis& verzeichnis, const TabAuswahl& auswahl,
                                   std::shared_ptr<const Zeilenabruf>& zeilen);

// The builder of the tab.
TabInhalt tab_aufbauen(Tab tab, const TavWinDaten& daten, const TabAuswahl& auswahl,
                       Aufbau aufbau = Aufbau::mit_zeilen);

// The tab built with each row handed to `ziel` in list order; the returned
// content holds no rows.
TabInhalt tab_ausgeben(Tab tab, const TavWinDaten& daten, const TabAuswahl& auswahl, const ZeilenZiel& ziel);

// Both over lookups the caller keeps. The clubs tab gathers only the chosen
// club's shooters here, as one build needs no more.
TabInhalt tab_aufbauen(Tab tab, const Verzeichnis& verzeichnis, const TabAuswahl& auswahl,
                       Aufbau aufbau = Aufbau::mit_zeilen);
TabInhalt tab_ausgeben(Tab tab, const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, const ZeilenZiel& ziel);
