#pragma once
// The views of `rwk show` and `rwk print` and the options that act like the
// user on them: after the file is opened and its full refresh has run,
// --disziplin picks a "Disziplin" menu item (a second full refresh), every
// other option picks an entry in one of the tab's selection lists and runs
// that list's change handler. All of it runs without building rows, which
// only the last build of the asked tab would show; `rwk show` then builds
// that tab once.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "bedienung/speicher_elemente.h"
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

// The view and its options as the parser collects them, before they are
// checked: VIEW as given, every option's text as given.
struct AnsichtArgumente {
  std::string datei;
  std::string ansicht;
  std::map<std::string, std::string> werte;  // "--kampf" -> "3"; "--schnitt" -> ""
  std::map<std::string, CLI::Option*> optionen;
};

// Declares FILE, VIEW and the view options on the command's parser.
void ansicht_argumente_einrichten(CLI::App& befehl, AnsichtArgumente& argumente);

// Checks what the parser collected. False, with a German message, on wrong
// use: unknown view, a non-numeric value, a value outside its list where the
// list is fixed, an option that does not belong to the view.
bool ansicht_optionen_lesen(const AnsichtArgumente& argumente, AnsichtOptionen& optionen, std::string& fehler);

// Loads the file ("-" for standard input) into the global store as every command does, sets up the
// lists' columns, runs the full refresh and applies the options, all without
// rows. Returns an exit code of `rwk` (see cli/befehl.h) and on failure a
// German message.
int ansicht_herstellen(const std::string& datei, const AnsichtOptionen& optionen, SpeicherElemente& elemente,
                       std::string& fehler);

// The list the view shows.
SpeicherListe& ansicht_liste(Tab ansicht, SpeicherElemente& elemente);

// The view's column captions as its list shows them after ansicht_herstellen.
std::vector<std::string> ansicht_spalten(Tab ansicht, SpeicherElemente& elemente);

// Builds the view once from the selections ansicht_herstellen left and hands
// each row to `ziel` as its list would show it (a cell for every column,
// empty where the row has none); no row is kept.
void ansicht_zeilen(Tab ansicht, SpeicherElemente& elemente, const std::function<void(const Tabelle::Zeile&)>& ziel);

// "tabellen", "ergebnisse", "aufstellungen", "einzel", "vereine".
const char* ansicht_name(Tab ansicht);
