// Module rwk-netz: the download's HTTP client on Qt Network.
#include <QCoreApplication>
#include <QEventLoop>

#include "qt/qt_http_client.h"
#include "module/modul.h"
#include "module/netz_modul.h"

namespace {

class QtNetzsitzung : public Netzsitzung {
 public:
  QtNetzsitzung() : anwendung_(argc_, argv_) {}
  HttpClient& client() override { return client_; }
  void schleife_laufen() override {
    // QEventLoop::quit() has no effect on a loop that is not running yet, so an end that came
    // early is remembered in beendet_.
    if (!beendet_) schleife_.exec();
  }
  void schleife_beenden() override {
    beendet_ = true;
    schleife_.quit();
  }

 private:
  // QCoreApplication keeps referring to argc and argv, so they are static and outlive it.
  static inline int argc_ = 1;
  static inline char name_[] = "rwk";
  static inline char* argv_[] = {name_, nullptr};
  // Declared before the loop and the client, so it is constructed before them and destroyed after
  // them.
  QCoreApplication anwendung_;
  QEventLoop schleife_;
  QtHttpClient client_;
  bool beendet_ = false;
};

}  // namespace

RWK_MODUL_EINTRAG HttpClient* rwk_http_client_erzeugen(QObject* eltern) {
  auto* client = new QtHttpClient(eltern);
  client->setObjectName("HttpCli1");
  return client;
}

RWK_MODUL_EINTRAG Netzsitzung* rwk_netzsitzung_erzeugen() { return new QtNetzsitzung(); }
