#pragma once
// Module rwk-netz: the download's HTTP client on Qt Network, for the
// download dialog and, with an event loop of its own, for `rwk download`.

class HttpClient;
class QObject;

// An HTTP client and the event loop its events arrive through, for a
// program without a Qt application.
class Netzsitzung {
 public:
  virtual ~Netzsitzung() = default;
  virtual HttpClient& client() = 0;
  // Runs the loop until schleife_beenden(); returns at once when that came first.
  virtual void schleife_laufen() = 0;
  virtual void schleife_beenden() = 0;
};

inline constexpr const char* netz_modul = "rwk-netz";
// A client inside the running Qt application, owned by `eltern`.
using HttpClientErzeugen = HttpClient* (*)(QObject* eltern);
inline constexpr const char* http_client_erzeugen_name = "rwk_http_client_erzeugen";
// A client with a Qt core application of its own; the caller deletes it.
using NetzsitzungErzeugen = Netzsitzung* (*)();
inline constexpr const char* netzsitzung_erzeugen_name = "rwk_netzsitzung_erzeugen";
