#pragma once
// The five views and the options that act like the user on them, for every
// face of the core that shows one view by name (`rwk show`, `rwk print`, the
// browser viewer): after the file is opened and its full refresh has run,
// `disziplin` picks a "Disziplin" menu item (a second full refresh), every
// other option picks an entry in one of the tab's selection lists and runs
// that list's change handler. All of it runs without building rows, which
// only the last build of the asked tab would show.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bedienung/speicher_elemente.h"
#include "data/tav_win_daten.h"
#include "export/tabelle.h"
#include "views/tab.h"

struct AnsichtOptionen {
  Tab ansicht = Tab::mannschaftstabellen;
  std::optional<int> disziplin;        // --disziplin D, slot 0 to 2
  std::optional<int> kampf;            // --kampf N, 1 to 10
  bool schnitt = false;                // --schnitt
  std::optional<int> klasse;           // --klasse N, from 1
  std::optional<int> jahrgangsklasse;  // --jahrgangsklasse N, 0 all
  std::optional<int> mindest;          // --mindest N, 1 to 10
  std::optional<long long> verein;     // --verein NR
  std::optional<int> filter;           // --filter F, 0 to 5
};

// Checks a view's name and its options as given ("--kampf" -> "3",
// "--schnitt" -> ""), in the order of their names. False, with a German
// message, on wrong use: unknown view, a non-numeric value, a value outside
// its list where the list is fixed, an option that does not belong to the view.
bool ansicht_optionen_pruefen(const std::string& ansicht, const std::map<std::string, std::string>& gegeben,
                              AnsichtOptionen& optionen, std::string& fehler);

// On a league just loaded into `daten`: sets up the lists' columns, runs the
// full refresh and applies the options, all without rows. False, with a
// German message, for a value outside a list the file fills (no such
// discipline, class, age class or club).
bool ansicht_optionen_anwenden(const AnsichtOptionen& optionen, SpeicherElemente& elemente, TavWinDaten& daten,
                               std::string& fehler);

// The list the view shows.
SpeicherListe& ansicht_liste(Tab ansicht, SpeicherElemente& elemente);

// The view's column captions as its list shows them after the options were applied.
std::vector<std::string> ansicht_spalten(Tab ansicht, SpeicherElemente& elemente);

// Builds the view once from the selections the options left and hands each
// row to `ziel` as its list would show it (a cell for every column, empty
// where the row has none); no row is kept.
void ansicht_zeilen(Tab ansicht, SpeicherElemente& elemente, const TavWinDaten& daten,
                    const std::function<void(const Tabelle::Zeile&)>& ziel);

// "tabellen", "ergebnisse", "aufstellungen", "einzel", "vereine".
const char* ansicht_name(Tab ansicht);
