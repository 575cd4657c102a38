/*
 * Fetches, uploads, renames and deletes files on a publishing target through one reused libcurl
 * handle. Each request starts in vorbereiten, which clears the handle and sets the common options,
 * then adds its own and runs; ausfuehren turns a failure into fehlerart_ and fehlertext_. SFTP and
 * FTP rename and delete with quote commands, WebDAV with HTTP methods. holen learns the FTP login
 * folder that later quote commands build on; until then their paths go out relative.
 */
#include "curl/curl_uebertragung.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "net/sha256.h"

namespace {

constexpr std::size_t groesstes_manifest = 16 * 1024 * 1024;

// Works byte by byte, so a UTF-8 "ü" (C3 BC) becomes "%C3%BC" and a space "%20". The slash stays,
// since it separates folders in the URL.
std::string prozent_kodiert(const std::string& relativ) {
  static const char hex[] = "0123456789ABCDEF";
  std::string aus;
  for (const char c : relativ) {
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || c == '/' || c == '.' || c == '_' || c == '-' || c == '~') {
      aus += c;
    } else {
      aus += '%';
      aus += hex[b >> 4];
      aus += hex[b & 15];
    }
  }
  return aus;
}

// Undoes percent encoding: "%20" is read as hex 20, which is 32, a space. A '%' with fewer than
// two characters after it is copied unchanged.
std::string dekodiert(const std::string& text) {
  std::string aus;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      aus += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      aus += text[i];
    }
  }
  return aus;
}

// A path as an argument of an SFTP or FTP quote command.
std::string in_anfuehrung(const std::string& pfad) {
  std::string aus = "\"";
  for (const char c : pfad) {
    if (c == '"' || c == '\\') aus += '\\';
    aus += c;
  }
  return aus + "\"";
}

std::string base64(const std::string& bytes) {
  static const char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string aus;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Three bytes form one 24-bit number, cut into four 6-bit indexes from the top: "Man" is
    // 4D616E, giving 19, 22, 5, 46 and so "TWFu".
    const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int k = 18; k >= 0; k -= 6) aus += zeichen[(n >> k) & 63];
  }
  // One byte left over gives two characters, two give three. A 32-byte SHA-256 digest is ten full
  // groups and two bytes, so 43 characters.
  if (i + 1 == bytes.size()) {
    const unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    aus += zeichen[(n >> 18) & 63];
    aus += zeichen[(n >> 12) & 63];
  } else if (i + 2 == bytes.size()) {
    const unsigned n = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8;
    aus += zeichen[(n >> 18) & 63];
    aus += zeichen[(n >> 12) & 63];
    aus += zeichen[(n >> 6) & 63];
  }
  return aus;  // without padding, as OpenSSH shows fingerprints
}

// "SHA256:..." as ssh-keygen -l shows it.
std::string fingerabdruck(const char* schluessel, std::size_t laenge) {
  const std::string hex = sha256_hex(std::string(schluessel, laenge));
  std::string roh;
  // The fingerprint is base64 of the raw digest, not of its hex text, so "ff" turns back into the
  // byte 255.
  for (std::size_t i = 0; i < hex.size(); i += 2) roh += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return "SHA256:" + base64(roh);
}

// libcurl calls this during the SSH handshake, with its known_hosts verdict in `passt`. Anything
// but a match is refused, and nothing is added to known_hosts. The reason goes through `zeiger`
// into hostkey_grund, which ausfuehren reads afterwards. A key without a raw length shows as "?".
int hostkey_pruefen(CURL*, const curl_khkey*, const curl_khkey* gefunden, curl_khmatch passt, void* zeiger) {
  if (passt == CURLKHMATCH_OK) return CURLKHSTAT_FINE;
  auto* self = static_cast<CurlUebertragung*>(zeiger);
  const std::string abdruck =
      gefunden != nullptr && gefunden->len > 0 ? fingerabdruck(gefunden->key, gefunden->len) : std::string("?");
  self->hostkey_grund = std::string(passt == CURLKHMATCH_MISMATCH ? "Der Host-Schlüssel des Servers hat sich geändert"
                                                                  : "Der Host-Schlüssel des Servers ist unbekannt") +
                        " (" + abdruck + "); abgelehnt. Prüfen Sie den Fingerabdruck und tragen Sie ihn in "
                        "known_hosts ein.";
  return CURLKHSTAT_REJECT;
}

std::size_t in_text(char* daten, std::size_t groesse, std::size_t anzahl, void* ziel) {
  auto* text = static_cast<std::string*>(ziel);
  // Returning fewer bytes than were offered makes libcurl abort the transfer with a write error,
  // so an oversized answer fails instead of filling memory.
  if (text->size() + groesse * anzahl > groesstes_manifest) return 0;
  text->append(daten, groesse * anzahl);
  return groesse * anzahl;
}

std::size_t verwerfen(char*, std::size_t groesse, std::size_t anzahl, void*) { return groesse * anzahl; }

// Picks the first name in the list that exists, readable or not; an empty result leaves the key
// option unset in vorbereiten.
std::string schluesseldatei() {
  const char* home = std::getenv("HOME");
  if (home == nullptr) return {};
  for (const char* name : {"id_ed25519", "id_ecdsa", "id_rsa"}) {
    const std::string pfad = std::string(home) + "/.ssh/" + name;
    struct stat st {};
    if (::stat(pfad.c_str(), &st) == 0) return pfad;
  }
  return {};
}

}  // namespace

CurlUebertragung::CurlUebertragung(const Veroeffentlichungsziel& ziel, const CurlEinstellungen& einstellungen)
    : ziel_(ziel), einstellungen_(einstellungen) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  curl_ = curl_easy_init();
}

CurlUebertragung::~CurlUebertragung() {
  if (curl_ != nullptr) curl_easy_cleanup(curl_);
}

// `ziel_.pfad` goes in as it stands because it is already percent-encoded; only `relativ` is
// encoded here. FTPS also gets "ftp", as vorbereiten asks for TLS on that connection, while "ftps"
// would mean TLS from the first byte. Port 0 leaves the protocol's default.
std::string CurlUebertragung::url(const std::string& relativ) const {
  const char* schema = ziel_.art == Zielart::sftp                                  ? "sftp"
                       : ziel_.art == Zielart::ftp || ziel_.art == Zielart::ftps ? "ftp"
                       : ziel_.art == Zielart::http                              ? "http"
                                                                                 : "https";
  std::string aus = std::string(schema) + "://";
  if (!ziel_.benutzer.empty()) aus += ziel_.benutzer + "@";
  aus += ziel_.host;
  if (ziel_.port != 0) aus += ":" + std::to_string(ziel_.port);
  return aus + ziel_.pfad + prozent_kodiert(relativ);
}

// SFTP quote commands take the path from the server's root. FTP's are
// relative to the folder the connection is in, which a reused connection
// has left; they are made absolute from the folder the login started in,
// where the URL's path begins.
std::string CurlUebertragung::sftp_pfad(const std::string& relativ) const {
  const std::string pfad = dekodiert(ziel_.pfad) + relativ;
  if (ziel_.art == Zielart::sftp) return pfad;
  if (einstieg_.empty()) return pfad.substr(1);
  // substr(1) drops the path's leading slash: "/home/u" with "/web/" and "a.html" gives
  // "/home/u/web/a.html", and a login folder "/" gives "/web/a.html" without a doubled slash.
  return einstieg_ + (einstieg_.back() == '/' ? "" : "/") + pfad.substr(1);
}

// The reset drops the previous request's options, among them pointers to lists and files freed
// since, but keeps open connections for reuse. Options for a single request must therefore be set
// after this call. libcurl copies the strings, but writes into fehlerpuffer_ directly.
void CurlUebertragung::vorbereiten(const std::string& adresse) {
  curl_easy_reset(curl_);
  fehlerpuffer_[0] = '\0';
  curl_easy_setopt(curl_, CURLOPT_URL, adresse.c_str());
  curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, fehlerpuffer_);
  curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "sftp,ftp,http,https");
  curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl_, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, 20L);
  // A server that stops answering ends the run instead of holding it for ever.
  curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, verwerfen);
  if (!einstellungen_.netrc.empty()) {
    curl_easy_setopt(curl_, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_OPTIONAL));
    curl_easy_setopt(curl_, CURLOPT_NETRC_FILE, einstellungen_.netrc.c_str());
  } else {
    curl_easy_setopt(curl_, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
  }
  if (!einstellungen_.passwort.empty()) curl_easy_setopt(curl_, CURLOPT_PASSWORD, einstellungen_.passwort.c_str());
  if (!einstellungen_.cacert.empty()) curl_easy_setopt(curl_, CURLOPT_CAINFO, einstellungen_.cacert.c_str());
  switch (ziel_.art) {
    case Zielart::sftp: {
      curl_easy_setopt(curl_, CURLOPT_SSH_AUTH_TYPES,
                       static_cast<long>(CURLSSH_AUTH_PUBLICKEY | CURLSSH_AUTH_AGENT | CURLSSH_AUTH_PASSWORD));
      curl_easy_setopt(curl_, CURLOPT_SSH_KNOWNHOSTS, einstellungen_.known_hosts.c_str());
      curl_easy_setopt(curl_, CURLOPT_SSH_KEYFUNCTION, hostkey_pruefen);
      curl_easy_setopt(curl_, CURLOPT_SSH_KEYDATA, this);
      const std::string schluessel = schluesseldatei();
      if (!schluessel.empty()) curl_easy_setopt(curl_, CURLOPT_SSH_PRIVATE_KEYFILE, schluessel.c_str());
      // Empty: libssh2 derives the public key from the private one.
      curl_easy_setopt(curl_, CURLOPT_SSH_PUBLIC_KEYFILE, "");
      curl_easy_setopt(curl_, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
      break;
    }
    case Zielart::ftps:
      // Demands TLS for both the control and the data connection; a server that offers none fails
      // the request instead of continuing in plain text.
      curl_easy_setopt(curl_, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
      [[fallthrough]];
    case Zielart::ftp:
      curl_easy_setopt(curl_, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_RETRY));
      // Data connections go to the control connection's address, whatever address the server names
      // in its PASV reply; behind NAT that one is often unreachable.
      curl_easy_setopt(curl_, CURLOPT_FTP_SKIP_PASV_IP, 1L);
      break;
    case Zielart::http:
    case Zielart::https:
      curl_easy_setopt(curl_, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_DIGEST));
      break;
    case Zielart::ordner:
      break;
  }
}

// WebDAV needs the status check too, as libcurl counts an HTTP error answer as a completed
// transfer. Success leaves fehlerart_ and fehlertext_ untouched, so they may still describe an
// earlier failure.
bool CurlUebertragung::ausfuehren() {
  hostkey_grund.clear();
  const CURLcode ergebnis = curl_easy_perform(curl_);
  long status = 0;
  curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
  if (ergebnis == CURLE_OK && (!webdav() || status < 400)) return true;
  if (!hostkey_grund.empty()) {
    fehlerart_ = Uebertragungsfehler::vertrauen;
    fehlertext_ = hostkey_grund;
  } else if (ergebnis == CURLE_PEER_FAILED_VERIFICATION || ergebnis == CURLE_SSL_CACERT_BADFILE ||
             ergebnis == CURLE_SSL_ISSUER_ERROR) {
    fehlerart_ = Uebertragungsfehler::vertrauen;
    fehlertext_ = std::string("Das Zertifikat des Servers wurde nicht bestätigt: ") +
                  (fehlerpuffer_[0] != '\0' ? fehlerpuffer_ : curl_easy_strerror(ergebnis));
  } else if (ergebnis == CURLE_LOGIN_DENIED || status == 401 || status == 403) {
    fehlerart_ = Uebertragungsfehler::uebertragung;
    fehlertext_ = "Anmeldung abgelehnt" + (status >= 400 ? " (HTTP " + std::to_string(status) + ")" : std::string());
  } else {
    fehlerart_ = Uebertragungsfehler::uebertragung;
    fehlertext_ = ergebnis != CURLE_OK ? (fehlerpuffer_[0] != '\0' ? fehlerpuffer_ : curl_easy_strerror(ergebnis))
                                       : "HTTP " + std::to_string(status);
  }
  return false;
}

bool CurlUebertragung::holen(const std::string& relativ, std::string& inhalt, bool& vorhanden) {
  inhalt.clear();
  vorbereiten(url(relativ));
  curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, in_text);
  curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &inhalt);
  hostkey_grund.clear();
  const CURLcode ergebnis = curl_easy_perform(curl_);
  long status = 0;
  curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
  const char* einstieg = nullptr;
  // Kept from the first request that reports a login folder, for sftp_pfad. The string belongs to
  // libcurl, hence the copy.
  if (einstieg_.empty() && curl_easy_getinfo(curl_, CURLINFO_FTP_ENTRY_PATH, &einstieg) == CURLE_OK &&
      einstieg != nullptr)
    einstieg_ = einstieg;
  // A missing file is no failure: the result is true with `vorhanden` false, recognised by
  // libcurl's not-found code or by HTTP 404.
  if (ergebnis == CURLE_REMOTE_FILE_NOT_FOUND || (ergebnis == CURLE_OK && webdav() && status == 404)) {
    vorhanden = false;
    // An HTTP 404 can bring a body, the error page, that must not pass for content.
    inhalt.clear();
    return true;
  }
  if (ergebnis == CURLE_OK && (!webdav() || status < 400)) {
    vorhanden = true;
    return true;
  }
  // Once more through the common reporting, which knows the reasons.
  vorbereiten(url(relativ));
  return ausfuehren();
}

// For "a/b/c.html" this tries "a/" and then "a/b/"; the file name after the last slash is left
// out. Results are not looked at, as the upload that follows in senden decides.
bool CurlUebertragung::ordner_anlegen(const std::string& relativ) {
  // WebDAV makes no folders on its own: MKCOL for each one not known yet,
  // from the top; "there already" (405) is fine.
  std::string bisher;
  std::size_t pos = 0;
  while ((pos = relativ.find('/', pos)) != std::string::npos) {
    bisher = relativ.substr(0, pos + 1);
    ++pos;
    if (!angelegte_ordner_.insert(bisher).second) continue;
    vorbereiten(url(bisher));
    curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, "MKCOL");
    curl_easy_perform(curl_);
  }
  return true;
}

bool CurlUebertragung::senden(const std::string& lokal, const std::string& relativ) {
  std::FILE* datei = std::fopen(lokal.c_str(), "rb");
  if (datei == nullptr) {
    fehlerart_ = Uebertragungsfehler::uebertragung;
    fehlertext_ = "Fehler beim Einlesen der Datei: " + lokal;
    return false;
  }
  struct stat st {};
  ::fstat(fileno(datei), &st);
  if (webdav()) {
    // The target folder itself too, on the first upload.
    if (angelegte_ordner_.insert("").second) {
      vorbereiten(url(""));
      curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, "MKCOL");
      curl_easy_perform(curl_);
    }
    ordner_anlegen(relativ);
  }
  vorbereiten(url(relativ));
  curl_easy_setopt(curl_, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl_, CURLOPT_READDATA, datei);
  curl_easy_setopt(curl_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(st.st_size));
  // Without a read callback of ours libcurl reads `datei` with fread during this call, so it is
  // closed only afterwards.
  const bool gut = ausfuehren();
  std::fclose(datei);
  return gut;
}

bool CurlUebertragung::umbenennen(const std::string& von, const std::string& nach) {
  curl_slist* befehle = nullptr;
  curl_slist* kopf = nullptr;
  if (webdav()) {
    vorbereiten(url(von));
    curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, "MOVE");
    kopf = curl_slist_append(kopf, ("Destination: " + url(nach)).c_str());
    kopf = curl_slist_append(kopf, "Overwrite: T");
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, kopf);
  } else {
    vorbereiten(url(""));
    // Only the quote commands are wanted; without this libcurl would also list the folder.
    curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
    if (ziel_.art == Zielart::sftp) {
      // SFTP's rename refuses an existing name; the old file goes first.
      befehle = curl_slist_append(befehle, ("*rm " + in_anfuehrung(sftp_pfad(nach))).c_str());
      // The asterisk before rm lets the sequence go on when there was no old file; rename has
      // none, so its failure fails the request.
      befehle = curl_slist_append(befehle,
                                  ("rename " + in_anfuehrung(sftp_pfad(von)) + " " + in_anfuehrung(sftp_pfad(nach))).c_str());
    } else {
      // Raw FTP commands take the rest of the line as the name, so there are no quotes here,
      // unlike the SFTP commands, which libcurl parses itself.
      befehle = curl_slist_append(befehle, ("RNFR " + sftp_pfad(von)).c_str());
      befehle = curl_slist_append(befehle, ("RNTO " + sftp_pfad(nach)).c_str());
    }
    curl_easy_setopt(curl_, CURLOPT_QUOTE, befehle);
  }
  const bool gut = ausfuehren();
  curl_slist_free_all(befehle);
  curl_slist_free_all(kopf);
  return gut;
}

bool CurlUebertragung::entfernen(const std::string& relativ) {
  if (webdav()) {
    vorbereiten(url(relativ));
    curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, "DELETE");
    if (ausfuehren()) return true;
    long status = 0;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    // ausfuehren has already recorded an error for the 404; it is withdrawn below because a
    // missing file is the wanted result.
    if (status != 404) return false;
    fehlerart_ = Uebertragungsfehler::keiner;
    fehlertext_.clear();
    return true;
  }
  const std::string befehl =
      ziel_.art == Zielart::sftp ? "rm " + in_anfuehrung(sftp_pfad(relativ)) : "DELE " + sftp_pfad(relativ);
  curl_slist* befehle = curl_slist_append(nullptr, befehl.c_str());
  vorbereiten(url(""));
  curl_easy_setopt(curl_, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(curl_, CURLOPT_QUOTE, befehle);
  bool gut = ausfuehren();
  curl_slist_free_all(befehle);
  // The failure alone does not say whether the file was missing, so holen asks. Trust failures are
  // not probed. If the probe fails too, its error replaces the first.
  if (!gut && fehlerart_ == Uebertragungsfehler::uebertragung) {
    // A file already gone counts as removed.
    std::string inhalt;
    bool vorhanden = true;
    if (holen(relativ, inhalt, vorhanden) && !vorhanden) {
      fehlerart_ = Uebertragungsfehler::keiner;
      fehlertext_.clear();
      gut = true;
    }
  }
  return gut;
}
