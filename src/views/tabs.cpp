#include "views/tabs.h"

#include "views/disziplin.h"

TabInhalt tab_aufbauen(Tab tab, const TavWinDaten& daten, const TabAuswahl& auswahl, Aufbau aufbau) {
  switch (tab) {
    case Tab::mannschaftstabellen: return tabellen_aufbauen(daten, aufbau);
    case Tab::mannschaftsergebnisse: return ergebnisse_aufbauen(daten, auswahl, aufbau);
    case Tab::mannschaftsaufstellungen: return aufstellungen_aufbauen(daten, auswahl, aufbau);
    case Tab::einzelergebnisse: return einzelergebnisse_aufbauen(daten, auswahl, aufbau);
    case Tab::vereine: return vereine_aufbauen(daten, auswahl, aufbau);
  }
  return {};
}

TabInhalt tab_ausgeben(Tab tab, const TavWinDaten& daten, const TabAuswahl& auswahl, const ZeilenZiel& ziel) {
  if (tab == Tab::einzelergebnisse)
    return einzelergebnisse_ausgeben(Verzeichnis(daten, aktuelle_disziplin(daten)), auswahl, ziel);
  // The other tabs have a few hundred rows at most.
  TabInhalt inhalt = tab_aufbauen(tab, daten, auswahl);
  for (TabZeile& zeile : inhalt.zeilen) ziel(zeile);
  inhalt.zeilen.clear();
  return inhalt;
}
