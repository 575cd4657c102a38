#pragma once
// The publication's transport on libcurl: SFTP (libssh2) with the host key
// checked against known_hosts, FTP, FTP with explicit TLS, WebDAV over HTTP(S).

#include <curl/curl.h>

#include <set>
#include <string>

#include "curl/curl_modul.h"
#include "net/veroeffentlichung.h"
#include "net/veroeffentlichungsziel.h"

class CurlUebertragung : public Uebertragung {
 public:
  CurlUebertragung(const Veroeffentlichungsziel& ziel, const CurlEinstellungen& einstellungen);
  ~CurlUebertragung() override;
  CurlUebertragung(const CurlUebertragung&) = delete;
  CurlUebertragung& operator=(const CurlUebertragung&) = delete;

  bool holen(const std::string& relativ, std::string& inhalt, bool& vorhanden) override;
  bool senden(const std::string& lokal, const std::string& relativ) override;
  bool umbenennen(const std::string& von, const std::string& nach) override;
  bool entfernen(const std::string& relativ) override;
  Uebertragungsfehler fehlerart() const override { return fehlerart_; }
  std::string fehlertext() const override { return fehlertext_; }

  // Filled by the host key check: why a key was refused, with its fingerprint.
  std::string hostkey_grund;

 private:
  void vorbereiten(const std::string& url);
  bool ausfuehren();
  std::string url(const std::string& relativ) const;
  std::string sftp_pfad(const std::string& relativ) const;
  bool webdav() const { return ziel_.art == Zielart::http || ziel_.art == Zielart::https; }
  bool ordner_anlegen(const std::string& relativ);

  Veroeffentlichungsziel ziel_;
  CurlEinstellungen einstellungen_;
  CURL* curl_ = nullptr;
  char fehlerpuffer_[CURL_ERROR_SIZE] = {};
  std::set<std::string> angelegte_ordner_;
  std::string einstieg_;  // FTP: the folder the login started in
  Uebertragungsfehler fehlerart_ = Uebertragungsfehler::keiner;
  std::string fehlertext_;
};
