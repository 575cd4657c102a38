/*
 * Holds in plain vectors and strings what is put into lists, selections, menu and texts. The
 * SpeicherElemente constructor points the bundle at its own members, so the bundle is valid only
 * as long as that object lives.
 */
#include "bedienung/speicher_elemente.h"

void SpeicherListe::zeile_anhaengen(const std::vector<std::string>& texte, int zeilenmarke) {
  // Copies the texts, since zeilen_abrufen refills the same vector for the next row.
  zeilen.push_back({texte, zeilenmarke});
}

void SpeicherListe::spalte_setzen(int spalte, const std::string& titel, int breite) {
  if (spalte < 0) return;
  const auto i = static_cast<std::size_t>(spalte);
  // Setting column 3 first makes four entries; 0 to 2 stay untitled with width 0.
  if (i >= spalten.size()) spalten.resize(i + 1);
  spalten[i] = {titel, breite};
}

const std::string& SpeicherListe::zelle(std::size_t zeile, std::size_t spalte) const {
  static const std::string leer;
  if (zeile >= zeilen.size() || spalte >= zeilen[zeile].texte.size()) return leer;
  return zeilen[zeile].texte[spalte];
}

void SpeicherAuswahlliste::leeren() {
  eintraege.clear();
  // Without this, text() would index into the emptied vector.
  index = -1;
}

SpeicherElemente::SpeicherElemente() {
  elemente_.Caption = &Caption;
  elemente_.StaticText3 = &StaticText3;
  elemente_.StaticText1 = &StaticText1;
  elemente_.Disziplin1 = &Disziplin1;
  elemente_.ListView1 = &ListView1;
  elemente_.ListView2 = &ListView2;
  elemente_.ListView5 = &ListView5;
  elemente_.ListView3 = &ListView3;
  elemente_.ListView4 = &ListView4;
  elemente_.ComboBoxKampNrM = &ComboBoxKampNrM;
  elemente_.ComboBoxKnrMa = &ComboBoxKnrMa;
  elemente_.ComboBoxMkl = &ComboBoxMkl;
  elemente_.ComboBoxKampNrE = &ComboBoxKampNrE;
  elemente_.ComboBoxJKL = &ComboBoxJKL;
  elemente_.ComboBoxAnzErg = &ComboBoxAnzErg;
  elemente_.ComboBoxVereine = &ComboBoxVereine;
  elemente_.ComboBoxVrEa = &ComboBoxVrEa;
}
