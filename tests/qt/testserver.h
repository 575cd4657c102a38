#pragma once
// Starts tests/server/http_testserver.py on 127.0.0.1 for one test and talks
// to it: routes in, request log out. The server ends with the object.

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#ifndef RWK_FIXTURES
#error "RWK_FIXTURES must name tests/fixtures"
#endif

// QNetworkAccessManager needs an application object; the tests share one.
inline void qt_anwendung_sicherstellen() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

class Testserver {
 public:
  // `zusatz`: further arguments of the server, such as "--tls CERT KEY".
  explicit Testserver(const QStringList& zusatz = {}) {
    routen_setzen(nlohmann::json::object());
    // Debian's interpreter, not whatever a PATH shim would pick.
    prozess_.setProgram(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3");
    prozess_.setArguments(QStringList{RWK_FIXTURES "/../server/http_testserver.py", pfad("routen.json"),
                                      pfad("protokoll.jsonl"), "--bis-eingabe-endet"} +
                          zusatz);
    prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    prozess_.start();
    if (prozess_.waitForStarted(5000) && prozess_.waitForReadyRead(5000))
      port_ = QString::fromUtf8(prozess_.readLine()).trimmed().toInt();
  }
  ~Testserver() {
    prozess_.terminate();
    if (!prozess_.waitForFinished(3000)) {
      prozess_.kill();
      prozess_.waitForFinished(1000);
    }
  }
  Testserver(const Testserver&) = delete;
  Testserver& operator=(const Testserver&) = delete;

  bool laeuft() const { return port_ > 0; }
  int port() const { return port_; }
  // "127.0.0.1:PORT" followed by the path: the address form without a scheme.
  std::string adresse(const std::string& pfad_der_url) const {
    return "127.0.0.1:" + std::to_string(port_) + pfad_der_url;
  }
  QString pfad(const char* name) const { return verzeichnis_.filePath(name); }

  void routen_setzen(const nlohmann::json& routen) {
    std::ofstream(pfad("routen.json").toStdString()) << routen.dump();
  }
  std::vector<nlohmann::json> protokoll() const {
    std::vector<nlohmann::json> eintraege;
    std::ifstream ein(pfad("protokoll.jsonl").toStdString());
    for (std::string zeile; std::getline(ein, zeile);) eintraege.push_back(nlohmann::json::parse(zeile));
    return eintraege;
  }
  int anfragen(const std::string& methode) const {
    int n = 0;
    for (const auto& e : protokoll()) n += e["methode"] == methode;
    return n;
  }

 private:
  QTemporaryDir verzeichnis_;
  QProcess prozess_;
  int port_ = 0;
};
