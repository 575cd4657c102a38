#pragma once
// The views of `rwk show` and `rwk print` and the options that act like the
// user on them: after the file is opened and its full refresh has run,
// --disziplin picks a "Disziplin" menu item (a second full refresh), every
// other option picks an entry in one of the tab's selection lists and runs
// that list's change handler.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bedienung/speicher_elemente.h"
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

// An option of the calling command beyond the view options (for `print`).
struct ZusatzOption {
  std::string name;  // with the leading "--"
  bool mit_wert;
};

// Reads VIEW (the first argument) and the options after it. Options named in
// `zusatz` go into `zusatz_werte` (a flag with an empty value). False, with a
// German message, on wrong use: unknown view or option, a missing or
// non-numeric value, a value outside its list where the list is fixed, an
// option that does not belong to the view, an option given twice.
bool ansicht_optionen_lesen(const std::vector<std::string>& argumente, const std::vector<ZusatzOption>& zusatz,
                            AnsichtOptionen& optionen, std::map<std::string, std::string>& zusatz_werte,
                            std::string& fehler);

// Loads the file into the global store as every command does, sets up the
// lists' columns, runs the full refresh and applies the options. Returns an
// exit code of `rwk` (see cli/befehl.h) and on failure a German message.
int ansicht_herstellen(const std::string& datei, const AnsichtOptionen& optionen, SpeicherElemente& elemente,
                       std::string& fehler);

// The list the view shows.
SpeicherListe& ansicht_liste(Tab ansicht, SpeicherElemente& elemente);

// "tabellen", "ergebnisse", "aufstellungen", "einzel", "vereine".
const char* ansicht_name(Tab ansicht);
