#include "export/zeilenquelle.h"

#include "views/ansicht.h"

namespace {

void waehlen(Auswahlliste& liste, int index, void (*geaendert)(Bedienelemente&, TavWinDaten&), Bedienelemente& b) {
  liste.item_index_setzen(index);
  geaendert(b, tav_win_daten);
}

}  // namespace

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

Zeilenquelle::Zeilenquelle() {
  spalten_einrichten(elemente_.elemente());
  ansicht_aktualisieren(elemente_.elemente(), tav_win_daten);
}

void Zeilenquelle::disziplin_waehlen(int d) { ::disziplin_waehlen(elemente_.elemente(), tav_win_daten, d); }

Tabelle Zeilenquelle::tabellen() { return tabelle_aus_liste(elemente_.ListView1); }

Tabelle Zeilenquelle::ergebnisse(int kampf) {
  waehlen(elemente_.ComboBoxKampNrM, kampf, kampf_nr_m_geaendert, elemente_.elemente());
  return tabelle_aus_liste(elemente_.ListView2);
}

Tabelle Zeilenquelle::aufstellungen(int kampf, int klasse) {
  auto& b = elemente_.elemente();
  elemente_.ComboBoxKnrMa.item_index_setzen(kampf - 1);
  waehlen(elemente_.ComboBoxMkl, klasse, mkl_geaendert, b);
  return tabelle_aus_liste(elemente_.ListView5);
}

Tabelle Zeilenquelle::einzel(int kampf, int jahrgangsklasse, int mindest) {
  auto& b = elemente_.elemente();
  elemente_.ComboBoxKampNrE.item_index_setzen(kampf);
  elemente_.ComboBoxJKL.item_index_setzen(jahrgangsklasse);
  waehlen(elemente_.ComboBoxAnzErg, mindest - 1, anz_erg_geaendert, b);
  return tabelle_aus_liste(elemente_.ListView3);
}

Tabelle Zeilenquelle::vereine(int verein, int filter) {
  auto& b = elemente_.elemente();
  elemente_.ComboBoxVereine.item_index_setzen(verein);
  waehlen(elemente_.ComboBoxVrEa, filter, vr_ea_geaendert, b);
  return tabelle_aus_liste(elemente_.ListView4);
}
