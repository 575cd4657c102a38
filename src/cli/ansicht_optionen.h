#pragma once
// The view options of `rwk show`, `rwk print` and `rwk verlauf` on the
// command line; what they do is the core's (export/ansicht_wahl.h).

#include <map>
#include <string>

#include <CLI/CLI.hpp>

#include "bedienung/speicher_elemente.h"
#include "export/ansicht_wahl.h"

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

