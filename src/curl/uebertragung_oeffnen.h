#pragma once
// The transfer for a publishing target, for both programs: a folder directly,
// every network protocol through the module rwk-curl, opened on first use,
// with ~/.netrc only where nobody else may read it.

#include <memory>
#include <string>

#include "net/veroeffentlichung.h"

struct Veroeffentlichungsziel;

struct Uebertragungswahl {
  std::unique_ptr<Uebertragung> uebertragung;  // none when refused
  std::string grund;                           // German, when refused
  bool falscher_aufruf = false;                // refused for what the user gave, not for the system
};

// `known_hosts` empty: ~/.ssh/known_hosts. `passwort` empty: ~/.netrc, keys or agent.
Uebertragungswahl uebertragung_oeffnen(const Veroeffentlichungsziel& ziel, const std::string& known_hosts,
                                       const std::string& cacert, const std::string& passwort);
