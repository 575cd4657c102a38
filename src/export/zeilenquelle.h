#pragma once
// Where every published view gets its rows: the very tab builders the window
// uses, given the selections the user would pick in the window's lists. This
// is the one place that knows how the builders hand out their rows.

#include <memory>
#include <string>
#include <vector>

#include "bedienung/speicher_elemente.h"
#include "data/tav_win_daten.h"
#include "export/tabelle.h"
#include "views/tab_inhalt.h"
#include "views/verzeichnis.h"

class Zeilenquelle {
 public:
  // Runs the full refresh on the league given. The tabs write their
  // remembered selections back into it as they are rebuilt: give a working
  // copy where the league must stay as it is. It must outlive the source.
  explicit Zeilenquelle(TavWinDaten& liga);

  // Shows discipline slot d (the "Disziplin" menu item) and refreshes.
  void disziplin_waehlen(int d);

  Tabelle tabellen();
  // kampf 0: teams by ring average; 1 to 10: the pairings of that round.
  Tabelle ergebnisse(int kampf);
  // kampf 1 to 10; klasse: entry of the class list, from 0.
  Tabelle aufstellungen(int kampf, int klasse);
  // kampf 0: by ring average; jahrgangsklasse 0 all; mindest 1 to 10.
  Tabelle einzel(int kampf, int jahrgangsklasse, int mindest);
  // The same view's first `zeilen` rows only, the others never made.
  Tabelle einzel_anfang(int kampf, int jahrgangsklasse, int mindest, std::size_t zeilen);
  // verein: entry of the club list, from 0; filter 0 to 5.
  Tabelle vereine(int verein, int filter);

  // The contact line and the entries of the selection lists as the window shows them.
  std::string kontaktzeile() const { return elemente_.StaticText3.text; }
  const std::vector<std::string>& kampf_eintraege() const { return elemente_.ComboBoxKampNrM.eintraege; }
  const std::vector<std::string>& klassen_eintraege() const { return elemente_.ComboBoxMkl.eintraege; }
  const std::vector<std::string>& vereins_eintraege() const { return elemente_.ComboBoxVereine.eintraege; }

 private:
  // The build under the list's captions, as the window shows it; a caption
  // the build sets stays for later builds, as in the window.
  Tabelle zeigen(SpeicherListe& liste, TabInhalt inhalt);

  TavWinDaten& liga_;
  SpeicherElemente elemente_;
  // Lookups of the shown discipline, kept across the many builds of one page.
  std::unique_ptr<Verzeichnis> verzeichnis_;
};

// The rows of an in-memory list: a cell for every column, empty where the row has none.
Tabelle tabelle_aus_liste(const SpeicherListe& liste);
