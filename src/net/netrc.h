#pragma once
// Where publishing finds what proves the user to a server: passwords only in
// a ~/.netrc nobody else may read, SSH host keys in ~/.ssh/known_hosts.

#include <string>

struct NetrcPruefung {
  std::string pfad;     // the file to hand to the transfer; empty when there is none
  std::string meldung;  // German, when the file is there but others may read it: then it is not used
};

// `home` is the user's home folder (HOME); null or empty means none.
NetrcPruefung netrc_pruefen(const char* home);

std::string standard_known_hosts(const char* home);
