#include "qt/qt_http_client.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QNetworkReply>

#include "data/download_adresse.h"
#include "data/text_feld.h"
#include "net/dokument_name.h"

QtHttpClient::QtHttpClient(QObject* eltern) : QObject(eltern) {
  // Never a proxy, not even one named in the environment.
  manager_.setProxy(QNetworkProxy::NoProxy);
  ratenpruefung_.setInterval(250);
  connect(&ratenpruefung_, &QTimer::timeout, this, &QtHttpClient::rate_pruefen);
}

void QtHttpClient::rate_pruefen() {
  const qint64 ms = dauer_.isValid() ? dauer_.elapsed() : 0;
  if (ms < mindestrate_nach_ms_ || empfangen_ * 1000 >= mindestrate_bytes_pro_s_ * ms) return;
  // Aborted, the request ends with the same message as one that stalled.
  if (kopf_antwort_ != nullptr) kopf_antwort_->abort();
  if (antwort_ != nullptr) antwort_->abort();
}

QtHttpClient::~QtHttpClient() { abbrechen(); }

void QtHttpClient::adresse_setzen(const std::string& adresse) {
  adresse_ = adresse;
  letzte_adresse_ = adresse;
}

void QtHttpClient::empfangsziel_setzen(Empfangsziel* ziel) { ziel_ = ziel; }

void QtHttpClient::ereignisse_setzen(HttpEreignisse* ereignisse) { ereignisse_ = ereignisse; }

// An address a server redirected to, in the form the settings keep (and hand
// over as UTF-8): so its document name compares with the configured one,
// whose characters outside cp1252 are percent-encoded.
static constexpr const char* umleitung_abgelehnt = "Umleitung von https auf http abgelehnt";

static std::string wie_gespeichert(const QUrl& url) {
  return nach_utf8(download_adresse_kodieren(url.toString().toStdString(), std::string::npos).bytes);
}

QUrl QtHttpClient::url_fuer(const std::string& adresse) {
  QString text = QString::fromStdString(adresse);
  const auto schema_ende = text.indexOf(QStringLiteral("://"));
  if (schema_ende < 0) {
    text.prepend(QStringLiteral("http://"));
  } else {
    const QString schema = text.left(schema_ende).toLower();
    if (schema != QStringLiteral("http") && schema != QStringLiteral("https")) return {};
  }
  QUrl url(text, QUrl::TolerantMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  return url;
}

QNetworkRequest QtHttpClient::anfrage(const QUrl& url) const {
  QNetworkRequest anfrage(url);
  anfrage.setRawHeader("User-Agent", "Mozilla/3.0 (compatible)");
  anfrage.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  // Left to itself Qt asks for gzip and unpacks it; the received count would
  // then no longer match Content-Length, and a whole file would look cut short.
  anfrage.setRawHeader("Accept-Encoding", "identity");
  anfrage.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  // No byte for this long ends the request, also while the answer's header
  // block is still missing or never ends.
  anfrage.setTransferTimeout(kopf_wartezeit_ms_);
  return anfrage;
}

std::string QtHttpClient::fehler_text(QNetworkReply* antwort) const {
  const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= 400) return "HTTP " + std::to_string(status);
  // Qt refuses this itself where its policy says so; the message is ours.
  if (antwort->error() == QNetworkReply::InsecureRedirectError) return umleitung_abgelehnt;
  if (antwort->error() == QNetworkReply::OperationCanceledError || antwort->error() == QNetworkReply::TimeoutError)
    return "keine Antwort des Servers seit " + std::to_string(kopf_wartezeit_ms_ / 1000) + " s";
  // The common failures in German; the rest in the platform's words.
  const QUrl url = antwort->url();
  switch (antwort->error()) {
    case QNetworkReply::ConnectionRefusedError:
      return "Verbindung abgelehnt von " + url.host().toStdString() + ":" +
             std::to_string(url.port(url.scheme() == "https" ? 443 : 80));
    case QNetworkReply::HostNotFoundError:
      return "Rechner " + url.host().toStdString() + " nicht gefunden";
    case QNetworkReply::RemoteHostClosedError:
      return "Der Server hat die Verbindung geschlossen";
    default:
      return antwort->errorString().toStdString();
  }
}

// A redirect's own answer (its length, its body) never counts for the file.
bool QtHttpClient::ist_umleitung(QNetworkReply* antwort) {
  const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  return status >= 300 && status < 400 && antwort->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
}

bool QtHttpClient::head() {
  letzte_adresse_ = adresse_;
  const QUrl url = url_fuer(adresse_);
  fehlergrund_.clear();
  if (!url.isValid()) {
    fehlergrund_ = "ungültige Adresse";
    return false;
  }
  QNetworkReply* antwort = manager_.head(anfrage(url));
  kopf_antwort_ = antwort;
  empfangen_ = 0;
  dauer_.start();
  ratenpruefung_.start();
  QEventLoop schleife;
  connect(antwort, &QNetworkReply::finished, &schleife, &QEventLoop::quit);
  if (!antwort->isFinished()) schleife.exec();
  ratenpruefung_.stop();
  kopf_antwort_ = nullptr;

  const int status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool erreicht = antwort->error() == QNetworkReply::NoError && status > 0 && status < 400;
  if (!erreicht) fehlergrund_ = status >= 400 || antwort->error() != QNetworkReply::NoError
                                    ? fehler_text(antwort)
                                    : "keine gültige Antwort";
  if (antwort->url() != url) letzte_adresse_ = wie_gespeichert(antwort->url());
  antwort->deleteLater();
  return erreicht;
}

std::string QtHttpClient::dokument_name() const { return ::dokument_name(letzte_adresse_); }

void QtHttpClient::get() {
  abbrechen();
  letzte_adresse_ = adresse_;
  begonnen_ = false;
  empfangen_ = 0;
  umleitungen_ = 0;
  dauer_.start();
  ratenpruefung_.start();
  get_starten(url_fuer(adresse_));
}

void QtHttpClient::get_starten(const QUrl& url) {
  QNetworkRequest anfrage_get = anfrage(url);
  // Redirects are followed here, one answer at a time, so that the length
  // the file is checked against is the final answer's own.
  anfrage_get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  if (!bedingung_.geaendert_seit.empty())
    anfrage_get.setRawHeader("If-Modified-Since", QByteArray::fromStdString(bedingung_.geaendert_seit));
  if (!bedingung_.etag.empty()) anfrage_get.setRawHeader("If-None-Match", QByteArray::fromStdString(bedingung_.etag));
  antwort_ = manager_.get(anfrage_get);
  // The body goes to the file as it comes; Qt holds no more than this meanwhile.
  antwort_->setReadBufferSize(256 * 1024);
  connect(antwort_, &QNetworkReply::readyRead, this, &QtHttpClient::daten_lesen);
  connect(antwort_, &QNetworkReply::finished, this, &QtHttpClient::get_beendet);
}

void QtHttpClient::daten_lesen() {
  QNetworkReply* antwort = antwort_;
  if (antwort == nullptr || !antwort->isOpen()) return;
  if (ist_umleitung(antwort)) {
    antwort->readAll();
    return;
  }
  const QByteArray block = antwort->readAll();
  if (block.isEmpty()) return;
  if (!begonnen_) {
    begonnen_ = true;
    const QVariant laenge = antwort->header(QNetworkRequest::ContentLengthHeader);
    if (ereignisse_) ereignisse_->dokument_beginn(laenge.isValid() ? laenge.toLongLong() : -1);
    if (antwort_ != antwort) return;  // cancelled meanwhile
  }
  if (ziel_) ziel_->schreiben(block.constData(), static_cast<std::size_t>(block.size()));
  empfangen_ += block.size();
  if (ereignisse_) ereignisse_->dokument_daten(empfangen_);
}

void QtHttpClient::get_beendet() {
  QNetworkReply* antwort = antwort_;
  if (antwort == nullptr) return;
  daten_lesen();
  if (antwort_ != antwort) return;
  antwort_ = nullptr;
  antwort->disconnect(this);
  antwort->deleteLater();

  bool unsicher_umgeleitet = false;
  if (ist_umleitung(antwort) && umleitungen_ < 10) {
    const QUrl ziel = antwort->url().resolved(antwort->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
    const QString schema = ziel.scheme().toLower();
    // What came over TLS never continues in the clear.
    unsicher_umgeleitet = antwort->url().scheme().toLower() == QStringLiteral("https") && schema != QStringLiteral("https");
    if (!unsicher_umgeleitet && (schema == QStringLiteral("http") || schema == QStringLiteral("https"))) {
      ++umleitungen_;
      get_starten(ziel);
      return;
    }
  }

  ratenpruefung_.stop();
  HttpAbschluss abschluss;
  abschluss.status = antwort->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (antwort->url().isValid()) letzte_adresse_ = wie_gespeichert(antwort->url());
  // An error status is reported as such; anything else that went wrong broke the transfer.
  abschluss.uebertragungsfehler = antwort->error() != QNetworkReply::NoError && abschluss.status < 400;
  if (antwort->error() != QNetworkReply::NoError) abschluss.fehlertext = fehler_text(antwort);
  abschluss.etag = antwort->rawHeader("ETag").toStdString();
  abschluss.zuletzt_geaendert = antwort->rawHeader("Last-Modified").toStdString();
  if (unsicher_umgeleitet) {
    abschluss.uebertragungsfehler = true;
    abschluss.fehlertext = umleitung_abgelehnt;
  }
  if (ereignisse_ == nullptr) return;
  if (begonnen_)
    ereignisse_->dokument_ende(abschluss);
  else
    ereignisse_->ohne_dokument(abschluss);
}

void QtHttpClient::abbrechen() {
  ratenpruefung_.stop();
  if (antwort_ != nullptr) {
    QNetworkReply* antwort = antwort_;
    antwort_ = nullptr;
    antwort->disconnect(this);
    antwort->abort();
    antwort->deleteLater();
  }
  if (kopf_antwort_ != nullptr) kopf_antwort_->abort();
}
