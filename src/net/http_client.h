#pragma once
// The HTTP client the download dialog drives: exactly the operations and
// events it relies on, nothing more. The desktop program and `rwk download`
// use the Qt implementation (src/qt/qt_http_client.h); the core tests a fake.

#include <cstddef>
#include <cstdint>
#include <string>

// Where the body of a GET goes, block by block, as it arrives.
class Empfangsziel {
 public:
  virtual ~Empfangsziel() = default;
  virtual void schreiben(const char* daten, std::size_t anzahl) = 0;
};

// How a GET ended.
struct HttpAbschluss {
  int status = 0;                 // status of the final answer (after redirects); 0 when none came
  bool uebertragungsfehler = false;  // connection refused, broken or timed out; not an HTTP status
  std::string fehlertext;         // the platform's description when something failed
  std::string etag;               // the final answer's ETag, as sent; empty when none
  std::string zuletzt_geaendert;  // its Last-Modified, as sent; empty when none
};

// The conditions of a GET that only wants a file newer than the one kept:
// If-Modified-Since and If-None-Match, each left out when empty.
struct HttpBedingung {
  std::string geaendert_seit;  // an HTTP date
  std::string etag;
};

// Events of a GET. They arrive through the event loop, never from inside get().
class HttpEreignisse {
 public:
  virtual ~HttpEreignisse() = default;
  // Once, when the first block of the body has arrived, before it is written.
  // inhaltslaenge is the answer's Content-Length, -1 when it has none.
  virtual void dokument_beginn(std::int64_t inhaltslaenge) = 0;
  // After each block has been written; empfangen counts every body byte so far.
  virtual void dokument_daten(std::int64_t empfangen) = 0;
  // Once, when the request has ended after at least one block of the body.
  virtual void dokument_ende(const HttpAbschluss& abschluss) = 0;
  // Once, when the request has ended without any body: no connection, broken
  // before the body, or an answer without one.
  virtual void ohne_dokument(const HttpAbschluss& abschluss) = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // The address as configured (UTF-8): without a scheme it is fetched over
  // http on port 80, "https://" is fetched over TLS.
  virtual void adresse_setzen(const std::string& adresse) = 0;
  virtual void empfangsziel_setzen(Empfangsziel* ziel) = 0;
  virtual void ereignisse_setzen(HttpEreignisse* ereignisse) = 0;
  // HEAD of the address. Returns when it has completed and keeps the event
  // loop running meanwhile. False when no connection could be made or the
  // server answered with a status of 400 or more.
  virtual bool head() = 0;
  // The document name of the last request's address (see dokument_name()).
  virtual std::string dokument_name() const = 0;
  // Starts the GET of the address and returns at once; the events follow.
  virtual void get() = 0;
  // The conditions the following GETs carry; none by default. A server that
  // honours them answers 304 without a body (ohne_dokument). A client that
  // cannot send them fetches the whole file, which is then compared.
  virtual void bedingung_setzen(const HttpBedingung&) {}
  // Ends the running request at once; none of its events follow.
  virtual void abbrechen() = 0;
  // Why the last HEAD failed, in German ("HTTP 404", "keine Antwort seit 30 s", ...).
  virtual std::string fehlergrund() const { return {}; }
};
