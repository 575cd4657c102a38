/*
 * Sends each tab to its builder. The overloads taking the league make a Verzeichnis of the current
 * discipline for one call, the others use the caller's. When rows are handed out, the individual
 * results go to their own function, while the other tabs are built in full first.
 */
#include "views/tabs.h"

#include "views/disziplin.h"

TabInhalt tab_aufbauen(Tab tab, const TavWinDaten& daten, const TabAuswahl& auswahl, Aufbau aufbau) {
  return tab_aufbauen(tab, Verzeichnis(daten, aktuelle_disziplin(daten)), auswahl, aufbau);
}

TabInhalt tab_aufbauen(Tab tab, const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, Aufbau aufbau) {
  switch (tab) {
    case Tab::mannschaftstabellen: return tabellen_aufbauen(verzeichnis, aufbau);
    case Tab::mannschaftsergebnisse: return ergebnisse_aufbauen(verzeichnis, auswahl, aufbau);
    case Tab::mannschaftsaufstellungen: return aufstellungen_aufbauen(verzeichnis, auswahl, aufbau);
    case Tab::einzelergebnisse: return einzelergebnisse_aufbauen(verzeichnis, auswahl, aufbau);
    // Passing the league instead of the lookups picks the overload that gathers one club, so the
    // index of all clubs stays unbuilt.
    case Tab::vereine: return vereine_aufbauen(verzeichnis.daten(), auswahl, aufbau);
  }
  return {};
}

TabInhalt tab_ausgeben(Tab tab, const TavWinDaten& daten, const TabAuswahl& auswahl, const ZeilenZiel& ziel) {
  return tab_ausgeben(tab, Verzeichnis(daten, aktuelle_disziplin(daten)), auswahl, ziel);
}

TabInhalt tab_ausgeben(Tab tab, const Verzeichnis& verzeichnis, const TabAuswahl& auswahl, const ZeilenZiel& ziel) {
  if (tab == Tab::einzelergebnisse) return einzelergebnisse_ausgeben(verzeichnis, auswahl, ziel);
  // The other tabs have a few hundred rows at most.
  TabInhalt inhalt = tab_aufbauen(tab, verzeichnis, auswahl);
  for (TabZeile& zeile : inhalt.zeilen) ziel(zeile);
  // The target may have moved the texts out, so the rows are dropped.
  inhalt.zeilen.clear();
  return inhalt;
}
