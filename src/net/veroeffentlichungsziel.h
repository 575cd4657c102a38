#pragma once
// The target of `rwk publish` and "Veröffentlichen...": an address such as
// sftp://user@host:2222/var/www/liga, checked before anything connects.

#include <optional>
#include <string>

enum class Zielart { sftp, ftp, ftps, http, https, ordner };

struct Veroeffentlichungsziel {
  Zielart art = Zielart::ordner;
  std::string benutzer;  // percent-encoded as given; may be empty
  std::string host;      // as given (an IPv6 address keeps its brackets)
  int port = 0;          // 0: the protocol's own
  std::string pfad;      // percent-encoded, begins and ends with '/'
};

// Nothing, with a German reason, for an address of another protocol, with a
// password in it (passwords come from ~/.netrc or the SSH agent only), or
// with a path that leaves its folder ("..", also percent-encoded).
std::optional<Veroeffentlichungsziel> ziel_lesen(const std::string& adresse, std::string& grund);

// The path of a file:// target as the file system names it.
std::string ordner_pfad(const Veroeffentlichungsziel& ziel);
