/*
 * Gets the rows of each view by working a set of in-memory controls. A query sets its list
 * selections, reads the selections back from the controls and gives them to a builder, whose
 * content zeigen turns into a table. The constructor has to set up the columns and refresh before
 * any query. Controls, league and lookups are shared by all queries, so a selection or caption set
 * by one is still there for the next.
 */
#include "export/zeilenquelle.h"

#include "views/ansicht.h"
#include "views/disziplin.h"
#include "views/tabs.h"

Tabelle tabelle_aus_liste(const SpeicherListe& liste) {
  Tabelle t;
  t.spalten.reserve(liste.spalten.size());
  for (const auto& spalte : liste.spalten) t.spalten.push_back(spalte.titel);
  t.zeilen.reserve(liste.zeilen.size());
  for (std::size_t z = 0; z < liste.zeilen.size(); ++z) {
    Tabelle::Zeile zeile;
    zeile.marke = liste.zeilen[z].zeilenmarke;
    zeile.zellen.reserve(liste.spalten.size());
    for (std::size_t s = 0; s < liste.spalten.size(); ++s) zeile.zellen.push_back(liste.zelle(z, s));
    t.zeilen.push_back(std::move(zeile));
  }
  return t;
}

Zeilenquelle::Zeilenquelle(TavWinDaten& liga) : liga_(liga) {
  spalten_einrichten(elemente_.elemente());
  ansicht_aktualisieren(elemente_.elemente(), liga_);
  // Made after the refresh, for the discipline that is current by then.
  verzeichnis_ = std::make_unique<Verzeichnis>(liga_, aktuelle_disziplin(liga_));
}

void Zeilenquelle::disziplin_waehlen(int d) {
  ::disziplin_waehlen(elemente_.elemente(), liga_, d);
  // The lookups hold for one discipline; without new ones the builders that use them would go on
  // with the former one.
  verzeichnis_ = std::make_unique<Verzeichnis>(liga_, aktuelle_disziplin(liga_));
}

Tabelle Zeilenquelle::zeigen(SpeicherListe& liste, TabInhalt inhalt) {
  // Captions go into the list first, because the table's header is read from the list, not from
  // the build.
  for (const TabSpalte& spalte : inhalt.spalten) liste.spalte_setzen(spalte.spalte, spalte.titel, spalte.breite);
  Tabelle t;
  t.spalten.reserve(liste.spalten.size());
  for (const auto& spalte : liste.spalten) t.spalten.push_back(spalte.titel);
  t.zeilen.reserve(inhalt.zeilen.size());
  for (TabZeile& zeile : inhalt.zeilen) {
    // Brings each row to the header's length: missing cells become empty, surplus ones are
    // dropped.
    zeile.texte.resize(liste.spalten.size());
    t.zeilen.push_back({zeile.zeilenmarke, std::move(zeile.texte)});
  }
  return t;
}

// Runs no builder, but copies what the list holds at the moment.
Tabelle Zeilenquelle::tabellen() { return tabelle_aus_liste(elemente_.ListView1); }

Tabelle Zeilenquelle::ergebnisse(int kampf) {
  // Entry 0 is the ring average, so the round is its own index here.
  elemente_.ComboBoxKampNrM.item_index_setzen(kampf);
  return zeigen(elemente_.ListView2, ergebnisse_aufbauen(liga_, auswahl_lesen(elemente_.elemente())));
}

Tabelle Zeilenquelle::aufstellungen(int kampf, int klasse) {
  // This list starts with round 1, so round 3 is entry 2.
  elemente_.ComboBoxKnrMa.item_index_setzen(kampf - 1);
  elemente_.ComboBoxMkl.item_index_setzen(klasse);
  return zeigen(elemente_.ListView5, aufstellungen_aufbauen(*verzeichnis_, auswahl_lesen(elemente_.elemente())));
}

Tabelle Zeilenquelle::einzel(int kampf, int jahrgangsklasse, int mindest) {
  elemente_.ComboBoxKampNrE.item_index_setzen(kampf);
  elemente_.ComboBoxJKL.item_index_setzen(jahrgangsklasse);
  // A minimum of 1 is entry 0.
  elemente_.ComboBoxAnzErg.item_index_setzen(mindest - 1);
  return zeigen(elemente_.ListView3,
                einzelergebnisse_aufbauen(*verzeichnis_, auswahl_lesen(elemente_.elemente())));
}

Tabelle Zeilenquelle::einzel_anfang(int kampf, int jahrgangsklasse, int mindest, std::size_t zeilen) {
  elemente_.ComboBoxKampNrE.item_index_setzen(kampf);
  elemente_.ComboBoxJKL.item_index_setzen(jahrgangsklasse);
  elemente_.ComboBoxAnzErg.item_index_setzen(mindest - 1);
  std::shared_ptr<const Zeilenabruf> abruf;
  TabInhalt inhalt = einzelergebnisse_abrufen(*verzeichnis_, auswahl_lesen(elemente_.elemente()), abruf);
  // Tests abruf first, since it may still be null, and stops at the smaller count: 5 wanted of 3
  // present makes 3 rows.
  for (std::size_t z = 0; abruf && z < zeilen && z < abruf->anzahl(); ++z) {
    TabZeile zeile;
    abruf->zeile(z, zeile.texte, zeile.zeilenmarke);
    inhalt.zeilen.push_back(std::move(zeile));
  }
  return zeigen(elemente_.ListView3, std::move(inhalt));
}

Tabelle Zeilenquelle::vereine(int verein, int filter) {
  // Both values already count from 0 and go in unshifted.
  elemente_.ComboBoxVereine.item_index_setzen(verein);
  elemente_.ComboBoxVrEa.item_index_setzen(filter);
  return zeigen(elemente_.ListView4, vereine_aufbauen(*verzeichnis_, auswahl_lesen(elemente_.elemente())));
}
