#pragma once
// The download's HTTP client on Qt Network. All work runs on the calling
// thread; HEAD waits in a local event loop, GET reports through signals.

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include "net/http_client.h"

class QNetworkReply;

class QtHttpClient : public QObject, public HttpClient {
  Q_OBJECT

 public:
  explicit QtHttpClient(QObject* eltern = nullptr);
  ~QtHttpClient() override;

  void adresse_setzen(const std::string& adresse) override;
  void empfangsziel_setzen(Empfangsziel* ziel) override;
  void ereignisse_setzen(HttpEreignisse* ereignisse) override;
  bool head() override;
  std::string dokument_name() const override;
  void get() override;
  void abbrechen() override;
  void bedingung_setzen(const HttpBedingung& bedingung) override { bedingung_ = bedingung; }
  std::string fehlergrund() const override { return fehlergrund_; }

  // How long a request may go without receiving a byte before it counts as
  // failed. The dialog is not on the screen yet during a HEAD, so nobody could
  // cancel it; a GET would otherwise wait for a silent server for ever.
  void kopf_wartezeit_setzen(int millisekunden) { kopf_wartezeit_ms_ = millisekunden; }

  // Besides the stall above, a request ends when after the first minute it
  // has averaged less than 1 KB/s: a server that sends a byte now and then
  // never stalls, yet would keep the download open for ever. The largest
  // results file would take about four days at that rate.
  static constexpr int mindestrate_nach_ms = 60000;
  static constexpr qint64 mindestrate_bytes_pro_s = 1024;
  void mindestrate_setzen(int nach_ms, qint64 bytes_pro_s) {
    mindestrate_nach_ms_ = nach_ms;
    mindestrate_bytes_pro_s_ = bytes_pro_s;
  }

  // The URL fetched for an address: "http://" in front when it has no scheme;
  // an invalid URL for an empty address, a scheme other than http and https, or no host.
  static QUrl url_fuer(const std::string& adresse);

 private:
  QNetworkRequest anfrage(const QUrl& url) const;
  void get_starten(const QUrl& url);
  static bool ist_umleitung(QNetworkReply* antwort);
  std::string fehler_text(QNetworkReply* antwort) const;
  void daten_lesen();
  void get_beendet();
  // Aborts the running request, as a stall would, when it is too slow.
  void rate_pruefen();

  QNetworkAccessManager manager_;
  std::string adresse_;
  std::string letzte_adresse_;  // of the last request, after its redirects
  Empfangsziel* ziel_ = nullptr;
  HttpEreignisse* ereignisse_ = nullptr;
  QNetworkReply* kopf_antwort_ = nullptr;
  QNetworkReply* antwort_ = nullptr;
  bool begonnen_ = false;
  qint64 empfangen_ = 0;
  int umleitungen_ = 0;
  QElapsedTimer dauer_;  // since the request began, redirects included
  QTimer ratenpruefung_;
  int mindestrate_nach_ms_ = mindestrate_nach_ms;
  qint64 mindestrate_bytes_pro_s_ = mindestrate_bytes_pro_s;
  int kopf_wartezeit_ms_ = 30000;
  std::string fehlergrund_;
  HttpBedingung bedingung_;
};
