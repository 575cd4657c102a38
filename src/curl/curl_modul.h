#pragma once
// Module rwk-curl: publishing over SFTP, FTP, FTPS and WebDAV with libcurl,
// opened on first use so that no other command loads libcurl and what it
// brings (TLS, SSH, ...).

#include <string>

class Uebertragung;
struct Veroeffentlichungsziel;

struct CurlEinstellungen {
  std::string known_hosts;  // the SSH host keys to trust; ~/.ssh/known_hosts when empty
  std::string cacert;       // a CA bundle for TLS besides the system's; none when empty
  std::string netrc;        // the checked ~/.netrc, or empty for none
  std::string passwort;     // typed into the desktop program's dialog; never logged or kept
};

inline constexpr const char* curl_modul = "rwk-curl";
// The caller deletes the transport.
using CurlUebertragungErzeugen = Uebertragung* (*)(const Veroeffentlichungsziel& ziel,
                                                   const CurlEinstellungen& einstellungen);
inline constexpr const char* curl_uebertragung_erzeugen_name = "rwk_curl_uebertragung_erzeugen";
