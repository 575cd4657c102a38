// "Automatisch nach neuen Ergebnissen sehen": the real window against the
// HTTP test server on 127.0.0.1 and a dbus-daemon of the test's own, on which
// the test owns org.freedesktop.Notifications and records what it is sent.
#include <gtest/gtest.h>

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTest>
#include <filesystem>

#include "../core/liga_runden.h"
#include "../qt/testserver.h"
#include "app/beobachter.h"
#include "app/fenster.h"
#include "data/text_feld.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"

namespace {

constexpr const char* mitteilungen = "org.freedesktop.Notifications";
constexpr const char* mitteilungen_pfad = "/org/freedesktop/Notifications";
constexpr int takt_ms = 150;

// A session bus of the test's own; ended by its process id with the object.
class Sitzungsbus {
 public:
  Sitzungsbus() {
    prozess_.setProgram("dbus-daemon");
    prozess_.setArguments({"--session", "--nofork", "--print-address=1"});
    prozess_.start();
    if (prozess_.waitForStarted(5000) && prozess_.waitForReadyRead(5000))
      adresse_ = QString::fromUtf8(prozess_.readLine()).trimmed();
  }
  ~Sitzungsbus() {
    prozess_.terminate();
    if (!prozess_.waitForFinished(3000)) {
      prozess_.kill();
      prozess_.waitForFinished(1000);
    }
  }
  Sitzungsbus(const Sitzungsbus&) = delete;
  Sitzungsbus& operator=(const Sitzungsbus&) = delete;
  const QString& adresse() const { return adresse_; }

 private:
  QProcess prozess_;
  QString adresse_;
};

// The notification service: records the summary and actions of every Notify
// and can say that the user clicked one.
class Mitteilungsdienst : public QDBusVirtualObject {
 public:
  explicit Mitteilungsdienst(const QString& adresse) : bus_(QDBusConnection::connectToBus(adresse, "testdienst")) {
    angemeldet_ = bus_.isConnected() && bus_.registerService(mitteilungen) &&
                  bus_.registerVirtualObject(mitteilungen_pfad, this);
  }
  ~Mitteilungsdienst() override {
    bus_.unregisterObject(mitteilungen_pfad);
    bus_.unregisterService(mitteilungen);
    QDBusConnection::disconnectFromBus("testdienst");
  }
  bool angemeldet() const { return angemeldet_; }

  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& nachricht, const QDBusConnection& verbindung) override {
    if (nachricht.member() != "Notify") return false;
    signaturen.push_back(nachricht.signature());
    texte.push_back(nachricht.arguments().value(3).toString());
    aktionen.push_back(nachricht.arguments().value(5).toStringList());
    verbindung.send(nachricht.createReply(QVariant::fromValue(static_cast<uint>(100 + texte.size()))));
    return true;
  }
  void klicken(uint id) {
    bus_.send(QDBusMessage::createSignal(mitteilungen_pfad, mitteilungen, "ActionInvoked") << id << QString("default"));
  }

  std::vector<QString> signaturen;  // a desktop's service answers only Notify's own argument types
  std::vector<QString> texte;
  std::vector<QStringList> aktionen;

 private:
  QDBusConnection bus_;
  bool angemeldet_ = false;
};

// The newest round anyone shot, counted here from the records themselves.
int neueste_runde(const TavWinDaten& liga) {
  int runde = 0;
  for (int d = 0; d < anzahl_disziplinen; ++d) {
    for (const auto& m : liga.mannschafts_erg_liste[d])
      for (int k = 0; k < anzahl_kaempfe; ++k)
        if (m.ringe[k] > 0) runde = std::max(runde, k + 1);
    for (const auto& e : liga.schuetz_erg_liste)
      for (int k = 0; k < anzahl_kaempfe; ++k)
        if (e.ringe[d][k] > 0) runde = std::max(runde, k + 1);
  }
  return runde;
}

bool warten_bis(const std::function<bool()>& bedingung, int ms = 10000) { return QTest::qWaitFor(bedingung, ms); }

// The window shows the demo league before its fourth round; the server has
// the whole league at /liga/demo.lgd.
class Beobachten : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    qputenv("XDG_CACHE_HOME", pfad("cache").toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.adresse().toUtf8());
    ASSERT_FALSE(bus_.adresse().isEmpty());
    ASSERT_TRUE(server_.laeuft());
    startverzeichnis = ordner_.path().toStdString();
    programmstart(tav_win_daten);
    liga_ = server_.pfad("demo.lgd").toStdString();
    ASSERT_EQ(ergebnisdatei_schreiben(liga_, neu_), 1);
    alt_datei_ = lgd_schreiben("alt.lgd", liga_runden::vor_runde(neu_, 3));
  }
  void TearDown() override {
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    GuiTest::TearDown();
  }

  // The window with the older league and the address set, watching when `an`.
  void fenster_vorbereiten(Fenster& f, const std::string& pfad_der_url, bool an) {
    f.Form1.datei_oeffnen(alt_datei_);
    feld_setzen(tav_win_daten.einstellungen.download_url, nach_cp1252(server_.adresse(pfad_der_url)));
    f.Form1.show();
    if (an) {
      f.Form1.findChild<QAction*>("Beobachten1")->setChecked(true);
      ASSERT_NE(f.Form1.beobachter(), nullptr);
      f.Form1.beobachter()->intervall_setzen(takt_ms);
    }
  }
  int gets() const { return server_.anfragen("GET"); }
  int kopfabfragen() const { return server_.anfragen("HEAD"); }

  TavWinDaten neu_ = liga_runden::demo_liga();
  Sitzungsbus bus_;
  Testserver server_;
  std::string liga_;
  QString alt_datei_;
};

std::string kopf(const nlohmann::json& anfrage, const std::string& name) {
  for (const auto& k : anfrage["kopf"])
    if (k[0].get<std::string>() == name) return k[1].get<std::string>();
  return {};
}

nlohmann::json letzter_get(const Testserver& server) {
  const auto protokoll = server.protokoll();
  for (auto it = protokoll.rbegin(); it != protokoll.rend(); ++it)
    if ((*it)["methode"] == "GET") return *it;
  return {{"kopf", nlohmann::json::array()}};
}

}  // namespace

// Off, nothing asks the server, and no watcher is even made.
TEST_F(Beobachten, AusGehtKeineAnfrageHinaus) {
  qputenv("RWK_BEOBACHTEN_MS", "50");
  server_.routen_setzen({{"/liga/demo.lgd", {{"datei", liga_}}}});
  Fenster f;
  fenster_vorbereiten(f, "/liga/demo.lgd", false);
  QTest::qWait(600);
  qunsetenv("RWK_BEOBACHTEN_MS");
  EXPECT_EQ(f.Form1.beobachter(), nullptr);
  EXPECT_FALSE(f.Form1.findChild<QAction*>("Beobachten1")->isChecked());
  EXPECT_TRUE(server_.protokoll().empty());
}

// A new file is loaded as F2 loads it and announced; the following checks
// bring nothing, whether the server answers 304 or sends the same bytes again.
// The notification's default action opens "Was ist neu?". Without the service
// or without any bus only the status bar tells.
TEST_F(Beobachten, NeueDateiWirdGeladenUndGemeldetGleicheNicht) {
  struct Fall {
    const char* name;
    nlohmann::json route;
    const char* bedingung;  // the header the later GETs must carry; none when the server ignores them
    bool dienst;
    bool bus;
  } faelle[] = {
      {"etag", {{"etag", "\"v1\""}}, "If-None-Match", true, true},
      {"zuletzt_geaendert", {{"zuletzt_geaendert", "Tue, 15 Dec 2026 10:00:00 GMT"}}, "If-Modified-Since", true, true},
      {"gleiche Bytes", {{"bedingungen_ignorieren", true}, {"etag", "\"v1\""}}, nullptr, true, true},
      {"Bus ohne Dienst", {{"etag", "\"v1\""}}, "If-None-Match", false, true},
      {"ohne Bus", {{"etag", "\"v1\""}}, "If-None-Match", false, false},
  };
  const QString erwartet = QString("Neue Ergebnisse: Kreisliga Wiesental, Wettkampf Nr. %1").arg(neueste_runde(neu_));
  ASSERT_GT(neueste_runde(neu_), 3);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QDir(pfad("cache")).removeRecursively();
    nlohmann::json route = fall.route;
    route["datei"] = liga_;
    server_.routen_setzen({{"/liga/demo.lgd", route}});
    if (!fall.bus) qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + pfad("kein-bus").toUtf8());
    auto dienst = fall.dienst ? std::make_unique<Mitteilungsdienst>(bus_.adresse()) : nullptr;
    if (dienst) {
      ASSERT_TRUE(dienst->angemeldet());
    }

    Fenster f;
    fenster_vorbereiten(f, "/liga/demo.lgd", true);
    ASSERT_TRUE(warten_bis([&] { return f.Form1.statuszeile() == erwartet; })) << f.Form1.statuszeile().toStdString();
    EXPECT_TRUE(tav_win_daten.mannschafts_erg_liste[0] == neu_.mannschafts_erg_liste[0]);
    EXPECT_TRUE(tav_win_daten.schuetz_erg_liste == neu_.schuetz_erg_liste);
    EXPECT_FALSE(f.Form1.neu_marken().ohne_zeilenmarken());  // the rows of round 4 are marked
    EXPECT_EQ(f.Form1.aktive_seite(), Tab::mannschaftstabellen);
    EXPECT_TRUE(f.Form1.drucken_freigegeben());
    if (dienst) {
      ASSERT_TRUE(warten_bis([&] { return dienst->texte.size() == 1; }));
      EXPECT_EQ(dienst->texte[0].toStdString(), erwartet.toStdString());
      EXPECT_TRUE(dienst->aktionen[0].contains("default"));
      EXPECT_EQ(dienst->signaturen[0].toStdString(), "susssasa{sv}i");
    }

    // The user opens the older file again; two further checks, each with HEAD
    // and GET, bring nothing, as the server's file is the one loaded before.
    f.Form1.datei_oeffnen(alt_datei_);
    const TavWinDaten geladen = tav_win_daten;
    f.Form1.statuszeile_setzen("unberuehrt");
    const int gets_geladen = gets();
    ASSERT_TRUE(warten_bis([&] { return gets() >= gets_geladen + 2; }));
    QTest::qWait(takt_ms);
    EXPECT_TRUE(tav_win_daten == geladen);
    EXPECT_EQ(f.Form1.statuszeile().toStdString(), "unberuehrt");
    if (fall.bedingung != nullptr) {
      EXPECT_FALSE(kopf(letzter_get(server_), fall.bedingung).empty());
    }
    if (dienst) {
      EXPECT_EQ(dienst->texte.size(), 1u);
    }

    if (dienst) {
      waechter_.antworten([](QWidget* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Was ist neu?");
        static_cast<QDialog*>(d)->accept();
      });
      dienst->klicken(101);
      EXPECT_TRUE(warten_bis([&] { return waechter_.offene_antworten() == 0; }));
    }
    f.Form1.findChild<QAction*>("Beobachten1")->setChecked(false);
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus_.adresse().toUtf8());
    EXPECT_TRUE(waechter_.meldungen.empty());
  }
}

// A failing check says so once in the status bar and then keeps quiet within
// the hour; no box, no notification, and the league stays, also when the
// server sends a file that is refused.
TEST_F(Beobachten, FehlerSindLeiseUndHoechstensEinmalProStunde) {
  int freier_port = 0;
  {
    Testserver weg;
    freier_port = weg.port();
  }
  struct Fall {
    const char* name;
    std::string adresse;
    const char* grund;
  } faelle[] = {
      {"404", server_.adresse("/fehlt/demo.lgd"), "HTTP 404"},
      {"kein Server", "127.0.0.1:" + std::to_string(freier_port) + "/liga/demo.lgd", "Verbindung abgelehnt"},
      {"keine Adresse", "", "Keine Download-Adresse eingestellt"},
      {"fremde Datei", server_.adresse("/fremd/demo.lgd"), "/fremd/demo.lgd: "},
  };
  server_.routen_setzen({{"/fremd/demo.lgd", {{"text", "kein Rundenwettkampf, nur Text"}}}});
  Mitteilungsdienst dienst(bus_.adresse());
  ASSERT_TRUE(dienst.angemeldet());
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Fenster f;
    fenster_vorbereiten(f, "/liga/demo.lgd", false);
    feld_setzen(tav_win_daten.einstellungen.download_url, nach_cp1252(fall.adresse));
    const TavWinDaten vorher = tav_win_daten;
    f.Form1.findChild<QAction*>("Beobachten1")->setChecked(true);
    f.Form1.beobachter()->intervall_setzen(takt_ms);
    ASSERT_TRUE(warten_bis([&] { return f.Form1.statuszeile().startsWith("Automatische Prüfung nicht möglich"); }));
    EXPECT_TRUE(f.Form1.statuszeile().contains(fall.grund)) << f.Form1.statuszeile().toStdString();
    f.Form1.statuszeile_setzen("unberuehrt");
    const int kopf_vorher = kopfabfragen();
    QTest::qWait(takt_ms * 5);
    if (fall.name == std::string("404")) {
      EXPECT_GE(kopfabfragen(), kopf_vorher + 2);  // it did check again
    }
    EXPECT_EQ(f.Form1.statuszeile().toStdString(), "unberuehrt");
    EXPECT_TRUE(tav_win_daten == vorher);
    EXPECT_TRUE(waechter_.meldungen.empty());
    EXPECT_TRUE(dienst.texte.empty());
    f.Form1.findChild<QAction*>("Beobachten1")->setChecked(false);
  }
}

// While a dialog is open or a print runs, a due check waits, and so does a
// file that arrives meanwhile; either comes once the command has ended.
TEST_F(Beobachten, WartetBisDialogOderDruckEndet) {
  struct Fall {
    const char* name;
    const char* befehl;  // the action whose dialog or print is running
    bool vorher_an;      // watching was on and the file on its way before
  } faelle[] = {
      {"Info, Prüfung fällig", "Info1", false},
      {"Drucken, Prüfung fällig", "Drucken1", false},
      {"Info, Datei unterwegs", "Info1", true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QDir(pfad("cache")).removeRecursively();
    server_.routen_setzen({{"/liga/demo.lgd", {{"datei", liga_}, {"bloecke", 2}, {"pause", 0.4}}}});
    Mitteilungsdienst dienst(bus_.adresse());
    ASSERT_TRUE(dienst.angemeldet());
    Fenster f;
    fenster_vorbereiten(f, "/liga/demo.lgd", fall.vorher_an);
    const TavWinDaten alt = tav_win_daten;
    const std::size_t anfragen = server_.protokoll().size();
    if (fall.vorher_an) {
      ASSERT_TRUE(warten_bis([&] { return server_.protokoll().size() >= anfragen + 2; }));
    }

    bool gelaufen = false;
    auto waehrenddessen = [&] {
      if (!fall.vorher_an) {
        f.Form1.findChild<QAction*>("Beobachten1")->setChecked(true);
        f.Form1.beobachter()->intervall_setzen(takt_ms);
      }
      QTest::qWait(1200);  // the body has long arrived by then
      if (!fall.vorher_an) {
        EXPECT_EQ(server_.protokoll().size(), anfragen);
      }
      EXPECT_TRUE(dienst.texte.empty());
      EXPECT_TRUE(tav_win_daten == alt);
      gelaufen = true;
    };
    if (fall.befehl == std::string("Drucken1")) {
      f.Form1.druckbefehl_setzen(waehrenddessen);
    } else {
      waechter_.antworten([&](QWidget* d) {
        waehrenddessen();
        static_cast<QDialog*>(d)->accept();
      });
    }
    f.Form1.findChild<QAction*>(fall.befehl)->trigger();
    ASSERT_TRUE(gelaufen);
    ASSERT_TRUE(warten_bis([&] { return dienst.texte.size() == 1; }));
    EXPECT_TRUE(tav_win_daten.schuetz_erg_liste == neu_.schuetz_erg_liste);
    f.Form1.findChild<QAction*>("Beobachten1")->setChecked(false);
  }
}

// The choice outlives a restart, in the preferences; the state file's bytes
// do not change by it.
TEST_F(Beobachten, VorliebeUeberdauertNeustartUndNichtInTavintRid) {
  auto tavint = [&] {
    QFile datei(pfad("Tavint.rid"));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    return datei.readAll();
  };
  QByteArray ohne;
  {
    Fenster f;
    f.Form1.show();
    f.Form1.close();
    ohne = tavint();
  }
  ASSERT_FALSE(ohne.isEmpty());
  for (const bool an : {true, false}) {
    SCOPED_TRACE(an);
    {
      programmstart(tav_win_daten);
      Fenster f;
      f.Form1.show();
      EXPECT_EQ(f.Form1.findChild<QAction*>("Beobachten1")->isChecked(), !an);
      f.Form1.findChild<QAction*>("Beobachten1")->setChecked(an);
      f.Form1.close();
    }
    EXPECT_EQ(tavint(), ohne);
    EXPECT_EQ(QSettings("rwk-ergebnisse", "rwk-ergebnisse").value("download/beobachten").toBool(), an);
    // Checked at start, the first check is due once the window runs, at the
    // interval the environment names.
    programmstart(tav_win_daten);
    qputenv("RWK_BEOBACHTEN_MS", "60000");
    Fenster f;
    f.Form1.show();
    EXPECT_EQ(f.Form1.findChild<QAction*>("Beobachten1")->isChecked(), an);
    QTest::qWait(100);
    qunsetenv("RWK_BEOBACHTEN_MS");
    if (an) {
      ASSERT_NE(f.Form1.beobachter(), nullptr);
      EXPECT_TRUE(f.Form1.beobachter()->aktiv());
      EXPECT_EQ(f.Form1.beobachter()->intervall(), 60000);
    } else {
      EXPECT_EQ(f.Form1.beobachter(), nullptr);
    }
    f.Form1.close();
  }
}
