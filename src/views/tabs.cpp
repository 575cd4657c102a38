#include "views/tabs.h"

TabInhalt tab_aufbauen(Tab tab, const TavWinDaten& daten, const TabAuswahl& auswahl) {
  switch (tab) {
    case Tab::mannschaftstabellen: return tabellen_aufbauen(daten);
    case Tab::mannschaftsergebnisse: return ergebnisse_aufbauen(daten, auswahl);
    case Tab::mannschaftsaufstellungen: return aufstellungen_aufbauen(daten, auswahl);
    case Tab::einzelergebnisse: return einzelergebnisse_aufbauen(daten, auswahl);
    case Tab::vereine: return vereine_aufbauen(daten, auswahl);
  }
  return {};
}
