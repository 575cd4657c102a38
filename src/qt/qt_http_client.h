#pragma once
// The download's HTTP client on Qt Network. All work runs on the calling
// thread; HEAD waits in a local event loop, GET reports through signals.

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QObject>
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
  int kopf_wartezeit_ms_ = 30000;
  std::string fehlergrund_;
  HttpBedingung bedingung_;
};
