// The download steps with the Qt HTTP client against a real server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../core/download_attrappen.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/interndaten.h"
#include "format/programmstart.h"
#include "format/store_json.h"
#include "data/text_feld.h"
#include "net/download_schritte.h"
#include "qt/qt_http_client.h"
#include "testserver.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Open descriptors of this process that point at the file.
int offene_deskriptoren(const fs::path& datei) {
  // Sockets and pipes have link targets such as "socket:[123]", which have no parent folder and so
  // match no real path.
  int n = 0;
  for (const auto& eintrag : fs::directory_iterator("/proc/self/fd")) {
    // The error_code overload reports a failure instead of throwing, so a descriptor that closes
    // between the listing and this read is skipped.
    std::error_code fehler;
    const fs::path ziel = fs::read_symlink(eintrag.path(), fehler);
    if (!fehler && ziel.filename() == datei.filename() && ziel.parent_path() == datei.parent_path()) ++n;
  }
  return n;
}

// Fixture for the tests below. Each test gets its own server with empty routes and an empty log, a
// private start directory and a freshly filled global store. A test sets routes and an address,
// calls herunterladen() and then inspects the recorded widgets, the store, the temp file and the
// server's request log.
class DownloadNetz : public ::testing::Test {
 protected:
  void SetUp() override {
    qt_anwendung_sicherstellen();
    server_ = std::make_unique<Testserver>();
    ASSERT_TRUE(server_->laeuft());
    // The start directory lies inside the server's temporary folder, so tempdat.rid and everything
    // else written there disappears with the server object.
    verzeichnis_ = fs::path(server_->pfad("start").toStdString());
    fs::create_directories(verzeichnis_);
    startverzeichnis = verzeichnis_.string();

    // The JSON fixture is turned into a real results file, which the server then delivers. Its
    // size on disk is what the progress bar's maximum is compared with later.
    TavWinDaten liga;
    std::string fehler;
    ASSERT_TRUE(store_aus_json_datei(RWK_FIXTURES "/download/liga.json", liga, fehler)) << fehler;
    liga_pfad_ = server_->pfad("liga.lgd").toStdString();
    ASSERT_EQ(ergebnisdatei_schreiben(liga_pfad_, liga), 1);
    liga_groesse_ = static_cast<int>(fs::file_size(liga_pfad_));

    // The store is global and would carry data over from the previous test. The marker name
    // "Vorher" makes an untouched store distinguishable from a loaded one.
    tav_win_daten = TavWinDaten{};
    feld_setzen(tav_win_daten.kopfdaten.bezeichnung, "Vorher");
    adresse_setzen(server_->adresse("/download/tav_d1.lgd"));
    // The snapshot is taken after the address is set, so restoring it also brings back the default
    // address. Comparing the store with it requires that the address has not been changed since.
    vorher_ = tav_win_daten;

    client_ = std::make_unique<QtHttpClient>();
    schritte_ = std::make_unique<DownloadSchritte>(*client_, elemente_, tav_win_daten);
    // This callback is what ends the loop in herunterladen(). Assigning a new FensterProtokoll to
    // fenster_ drops it, so a test that does so must set it again before a download that reaches
    // the transfer.
    fenster_.bei_ende = [this] { schleife_.quit(); };
  }

  void adresse_setzen(const std::string& adresse) {
    // The store keeps text in code page 1252. bezeichnung() makes the opposite conversion when
    // reading a field.
    feld_setzen(tav_win_daten.einstellungen.download_url, nach_cp1252(adresse));
  }
  // Replaces one entry and writes the whole table again, so routes set earlier in the test stay in
  // force.
  void route(const std::string& pfad, json antwort) { routen_[pfad] = std::move(antwort); server_->routen_setzen(routen_); }
  json liga_datei() const { return {{"datei", liga_pfad_}}; }

  // Runs the show step, then the loop until the dialog closes or waits.
  void herunterladen() {
    schritte_->anzeigen();
    // A failed or refused header check is already settled when anzeigen() returns. Nothing would
    // quit the loop then, so it must not be entered.
    if (schritte_->zustand() != DownloadSchritte::Zustand::uebertragung) return;
    // Guard against a transfer that never reports its end: after 20 seconds the test fails and
    // goes on instead of blocking the whole run.
    QTimer::singleShot(20000, &schleife_, [this] {
      ADD_FAILURE() << "Download hängt";
      schleife_.quit();
    });
    schleife_.exec();
  }
  void ereignisse_abarbeiten(int millisekunden) {
    // A loop of its own, so that waiting does not depend on schleife_ or on the window's callback.
    // Network events that are still pending get delivered meanwhile.
    QEventLoop warten;
    QTimer::singleShot(millisekunden, &warten, &QEventLoop::quit);
    warten.exec();
  }

  fs::path temp_pfad() const { return verzeichnis_ / "tempdat.rid"; }
  std::string bezeichnung() const { return nach_utf8(feld_text(tav_win_daten.kopfdaten.bezeichnung)); }

  // The comma expression runs the call and yields true. Members are initialised in order of
  // declaration, and SetUp() runs after all of them, which would be too late for schleife_.
  bool anwendung_ = (qt_anwendung_sicherstellen(), true);  // before any Qt member
  std::unique_ptr<Testserver> server_;
  json routen_ = json::object();
  fs::path verzeichnis_;
  std::string liga_pfad_;
  int liga_groesse_ = 0;
  TavWinDaten vorher_;
  AnzeigeProtokoll label2_, label1_;
  BalkenProtokoll balken_;
  FensterProtokoll fenster_;
  // Holds pointers to the four recorders declared above. Assigning a new value to fenster_ keeps
  // its address, so the pointer stays valid.
  DownloadBedienelemente elemente_{&label2_, &balken_, &label1_, &fenster_};
  QEventLoop schleife_;
  std::unique_ptr<QtHttpClient> client_;
  // Declared after the client and the widgets it was built on, and therefore destroyed before
  // them.
  std::unique_ptr<DownloadSchritte> schritte_;
};

TEST_F(DownloadNetz, DefaultAddressFormLoadsTheFileWithOneHeadAndOneGet) {
  // Three blocks with a pause between them let the file arrive in parts, so progress is reported
  // during a running transfer.
  route("/download/tav_d1.lgd", {{"datei", liga_pfad_}, {"bloecke", 3}, {"pause", 0.05}});
  herunterladen();
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::geladen);
  EXPECT_EQ(bezeichnung(), "Kreisliga Süd");
  EXPECT_FALSE(fs::exists(temp_pfad()));
  EXPECT_EQ(fenster_.geschlossen, 1);
  EXPECT_TRUE(fenster_.meldungen.empty());
  EXPECT_EQ(balken_.maximum, liga_groesse_);
  EXPECT_EQ(label1_.texte.back(), "0%");
  // The last progress text is "101%", not "100%"; the "0%" after it is the reset. The test pins
  // this down as expected behaviour.
  EXPECT_EQ(label1_.texte[label1_.texte.size() - 2], "101%");

  const auto protokoll = server_->protokoll();
  // A fatal check, because the next lines index entries 0 and 1.
  ASSERT_EQ(protokoll.size(), 2u);
  EXPECT_EQ(protokoll[0]["methode"], "HEAD");
  EXPECT_EQ(protokoll[1]["methode"], "GET");
  for (const auto& anfrage : protokoll) {
    EXPECT_EQ(anfrage["pfad"], "/download/tav_d1.lgd");
    std::map<std::string, std::string> kopf;
    // The log holds each header as a pair of name and value. The map is case-sensitive, so the
    // spelling of the names is tested as well.
    for (const auto& feld : anfrage["kopf"]) kopf[feld[0].get<std::string>()] = feld[1].get<std::string>();
    EXPECT_EQ(kopf["User-Agent"], "Mozilla/3.0 (compatible)");
    EXPECT_EQ(kopf["Accept"], "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    EXPECT_EQ(kopf["Host"], "127.0.0.1:" + std::to_string(server_->port()));
    // Uses count() because operator[] would insert the missing name.
    EXPECT_EQ(kopf.count("Pragma"), 0u);
  }
}

TEST_F(DownloadNetz, OneBlockShows101PercentThenZero) {
  route("/download/tav_d1.lgd", liga_datei());
  herunterladen();
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::geladen);
  EXPECT_EQ(label1_.texte, (std::vector<std::string>{"101%", "0%"}));
}

TEST_F(DownloadNetz, WithoutContentLengthTheBarIsFullAndTheLabelCountsKilobytes) {
  // With "laenge" false the server announces no size, so no percentage can be worked out. The bar
  // then has the maximum 1 and stands at 1 from the start, while the label shows the amount
  // received.
  route("/download/tav_d1.lgd", {{"datei", liga_pfad_}, {"laenge", false}, {"bloecke", 4}, {"pause", 0.05}});
  herunterladen();
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::geladen);
  EXPECT_EQ(balken_.maximum, 1);
  EXPECT_EQ(balken_.positionen.front(), 1);
  EXPECT_EQ(label1_.texte.front(), "1 KB");
}

TEST_F(DownloadNetz, AddressEndingInSlashSendsTenHeadsThenWaitsUntilCancelled) {
  route("/download/", {{"text", "<html>Verzeichnis</html>"}});
  adresse_setzen(server_->adresse("/download/"));
  herunterladen();
  EXPECT_EQ(schritte_->zustand(), DownloadSchritte::Zustand::wartet);
  // The header check is tried ten times before the steps give up and wait. No GET may follow, and
  // no message appears.
  EXPECT_EQ(server_->anfragen("HEAD"), 10);
  EXPECT_EQ(server_->anfragen("GET"), 0);
  // The waiting state does not end by itself; cancelling sets the result and closes the window
  // exactly once.
  schritte_->abbrechen();
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::abgebrochen);
  EXPECT_EQ(fenster_.geschlossen, 1);
  EXPECT_TRUE(fenster_.meldungen.empty());
}

TEST_F(DownloadNetz, NoConnectionGivesTheMessageAndResultTwo) {
  // Listening briefly makes the system hand out a free port. Once the socket is closed, a
  // connection to that number is refused.
  QTcpServer frei;
  ASSERT_TRUE(frei.listen(QHostAddress::LocalHost));
  const int geschlossener_port = frei.serverPort();
  frei.close();
  route("/download/tav_d1.lgd", {{"kopf_status", 404}});
  route("/langsam/tav_d1.lgd", {{"stumm", 3}});
  // The short limit lets the silent route run into the timeout quickly.
  client_->kopf_wartezeit_setzen(300);

  const std::string faelle[] = {
      "",                                                                   // empty address
      "127.0.0.1:" + std::to_string(geschlossener_port) + "/download/tav_d1.lgd",  // nobody listens
      server_->adresse("/download/tav_d1.lgd"),                            // HEAD answered 404
      server_->adresse("/langsam/tav_d1.lgd"),                             // HEAD never answered
      "ftp://127.0.0.1/download/tav_d1.lgd",                                // not http
  };
  for (const auto& adresse : faelle) {
    SCOPED_TRACE(adresse);
    // Clears the messages of the previous case. The callback that ends the loop is lost too, which
    // does no harm here because these cases fail in the header check and never enter the loop.
    fenster_ = FensterProtokoll{};
    adresse_setzen(adresse);
    herunterladen();
    ASSERT_EQ(fenster_.meldungen.size(), 1u);
    // The text is compared exactly, including the unusual order of "\n\r".
    EXPECT_EQ(fenster_.meldungen[0].first, "Besteht Verbindung zum Internet ?\n\rStimmt die URL-Adresse ?");
    EXPECT_EQ(fenster_.meldungen[0].second, "Fehler");
    EXPECT_EQ(fenster_.angefordert, 1);
    EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::abgebrochen);
    EXPECT_EQ(bezeichnung(), "Vorher");
  }
  // The log covers all five cases: a failed header check must not be followed by a GET.
  EXPECT_EQ(server_->anfragen("GET"), 0);
}

TEST_F(DownloadNetz, HttpsAddressIsFetchedOverTls) {
  route("/download/tav_d1.lgd", liga_datei());
  adresse_setzen("https://" + server_->adresse("/download/tav_d1.lgd"));
  herunterladen();
  // The plain server cannot complete a TLS handshake, so no request reaches it.
  EXPECT_EQ(fenster_.meldungen.size(), 1u);
  // Also shows that a failed handshake does not make the client fall back to plain http.
  EXPECT_EQ(server_->anfragen("HEAD"), 0);
}

TEST_F(DownloadNetz, QtHttpClientAdresseSchemeAndPort) {
  // An address without a scheme is taken as http.
  EXPECT_EQ(QtHttpClient::url_fuer("host/download/tav_d1.lgd"), QUrl("http://host/download/tav_d1.lgd"));
  // port(80) returns its argument when the URL names no port, so this shows that none was added.
  EXPECT_EQ(QtHttpClient::url_fuer("host/x").port(80), 80);
  EXPECT_EQ(QtHttpClient::url_fuer("HTTPS://host/x").scheme(), "https");
  // A plain URL parser could take "host:" for a scheme; here it must be read as host and port.
  EXPECT_EQ(QtHttpClient::url_fuer("host:8080/x").port(), 8080);
  EXPECT_FALSE(QtHttpClient::url_fuer("").isValid());
  EXPECT_FALSE(QtHttpClient::url_fuer("ftp://host/x").isValid());
  // The scheme is accepted, but without a host there is nothing to connect to.
  EXPECT_FALSE(QtHttpClient::url_fuer("http:///x").isValid());
}

TEST_F(DownloadNetz, CancelMidTransferLeavesStoreAndRemovesThePartialFile) {
  route("/download/tav_d1.lgd", {{"datei", liga_pfad_}, {"bloecke", 5}, {"pause", 0.3}});
  // Cancels from inside the first progress update. Cancelling itself writes "0%" as the second
  // text, and the size check keeps that one from cancelling again.
  label1_.bei_text = [this] {
    if (label1_.texte.size() == 1) schritte_->abbrechen();
  };
  herunterladen();
  ereignisse_abarbeiten(700);  // the server's further blocks must change nothing
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::abgebrochen);
  // One progress text and the reset. A third would mean that a late block was still processed
  // after the cancel.
  EXPECT_EQ(label1_.texte.size(), 2u);
  EXPECT_EQ(label1_.texte.back(), "0%");
  EXPECT_EQ(balken_.positionen.back(), 0);
  EXPECT_TRUE(fenster_.meldungen.empty());
  EXPECT_EQ(fenster_.geschlossen, 1);
  // Compares the whole store, not just the name, so a partly applied file would show up as well.
  EXPECT_TRUE(tav_win_daten == vorher_);
  // The part that arrived goes with the cancelled download.
  EXPECT_FALSE(fs::exists(temp_pfad()));
  EXPECT_EQ(offene_deskriptoren(temp_pfad()), 0);
}

// A file that did not arrive whole and well is not loaded; the store keeps
// what it had and tempdat.rid is gone.
TEST_F(DownloadNetz, BrokenOrRefusedTransfersAreNeverLoaded) {
  // Where "kopf_status" is 200 the HEAD succeeds and the fault first appears in the GET, so the
  // case tests the transfer and not the header check. In the last case the transfer itself is fine
  // and the content alone must lead to rejection.
  const json faelle[] = {
      {{"datei", liga_pfad_}, {"abbruch_nach", 100}},                                   // dropped mid-body
      {{"datei", liga_pfad_}, {"mehr_laenge", 20}},  // a whole file, but short of the announced length
      {{"datei", liga_pfad_}, {"abbruch_nach", 100}, {"laenge", false}},                 // dropped, no length: a torso
      {{"kopf_status", 200}, {"status", 404}, {"text", "<html>404 Not Found</html>"}},   // error page
      {{"kopf_status", 200}, {"status", 500}, {"text", "<html>Interner Fehler</html>"}},  // server error
      {{"kopf_status", 200}, {"status", 404}, {"datei", liga_pfad_}},                   // error status, valid body
      {{"text", "<html>Willkommen</html>"}},                                            // foreign file
  };
  for (const auto& antwort : faelle) {
    SCOPED_TRACE(antwort.dump());
    // Each case starts from the same store, so a wrongly loaded file cannot affect the next one.
    tav_win_daten = vorher_;
    fenster_ = FensterProtokoll{};
    // The assignment above dropped the callback. Without it the loop would run until the 20-second
    // guard reports a failure.
    fenster_.bei_ende = [this] { schleife_.quit(); };
    route("/download/tav_d1.lgd", antwort);
    herunterladen();
    // A bad transfer has a result of its own, distinct from a cancel or a failed header check, and
    // closes the window without a message.
    EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::fehlerhaft);
    EXPECT_TRUE(tav_win_daten == vorher_);
    EXPECT_FALSE(fs::exists(temp_pfad()));
    EXPECT_EQ(fenster_.geschlossen, 1);
    EXPECT_TRUE(fenster_.meldungen.empty());
  }
}

TEST_F(DownloadNetz, RedirectIsFollowedAndItsTargetNamesTheDocument) {
  // /alt leads to a document of the same name, /neu to one called anders.lgd. Both targets deliver
  // the same valid file, so only the name can make the difference.
  route("/download/tav_d1.lgd", liga_datei());
  route("/alt/tav_d1.lgd", {{"umleitung", "/download/tav_d1.lgd"}});
  route("/neu/tav_d1.lgd", {{"umleitung", "/download/anders.lgd"}});
  route("/download/anders.lgd", liga_datei());

  adresse_setzen(server_->adresse("/alt/tav_d1.lgd"));
  herunterladen();
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::geladen);
  EXPECT_EQ(bezeichnung(), "Kreisliga Süd");

  // Another file name behind the redirect never passes the header check.
  fenster_ = FensterProtokoll{};
  adresse_setzen(server_->adresse("/neu/tav_d1.lgd"));
  herunterladen();
  EXPECT_EQ(schritte_->zustand(), DownloadSchritte::Zustand::wartet);
  int kopf_neu = 0;
  // Each comparison adds 0 or 1. The path is checked too because the log also holds the requests
  // of the first download and those to the redirect targets.
  for (const auto& e : server_->protokoll()) kopf_neu += e["methode"] == "HEAD" && e["pfad"] == "/neu/tav_d1.lgd";
  EXPECT_EQ(kopf_neu, 10);
  schritte_->abbrechen();
}

TEST_F(DownloadNetz, NoTempFileHandleOutlivesItsDownload) {
  route("/download/tav_d1.lgd", liga_datei());
  const std::string gut = server_->adresse("/download/tav_d1.lgd");
  // Port 1 on the local machine normally has no listener, so the connection is refused at once.
  const std::string kaputt = "127.0.0.1:1/download/tav_d1.lgd";

  adresse_setzen(kaputt);  // a failed header check closes and removes its file
  herunterladen();
  EXPECT_EQ(offene_deskriptoren(temp_pfad()), 0);
  EXPECT_FALSE(fs::exists(temp_pfad()));
  adresse_setzen(gut);
  herunterladen();
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::geladen);
  EXPECT_EQ(offene_deskriptoren(temp_pfad()), 0);
  // Repeated failures after a success show whether handles pile up from one download to the next.
  for (int i = 0; i < 3; ++i) {
    adresse_setzen(kaputt);
    herunterladen();
  }
  EXPECT_EQ(offene_deskriptoren(temp_pfad()), 0);
  EXPECT_FALSE(fs::exists(temp_pfad()));
  // This download fails after the transfer, when the content is examined, so the handle must be
  // released on that path as well.
  route("/download/tav_d1.lgd", {{"text", "fremd"}});
  adresse_setzen(gut);
  herunterladen();
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::fehlerhaft);
  EXPECT_EQ(offene_deskriptoren(temp_pfad()), 0);
}

}  // namespace

namespace {

// Without --url, `rwk download` takes the address from Tavint.rid in the
// current directory, as the desktop program would after its start there.
TEST_F(DownloadNetz, RwkDownloadTakesTheAddressFromTheStateFile) {
  route("/download/tav_d1.lgd", liga_datei());
  TavWinDaten zustand;
  // The address is pure ASCII, so it needs no conversion to code page 1252.
  feld_setzen(zustand.einstellungen.download_url, server_->adresse("/download/tav_d1.lgd"));
  ASSERT_TRUE(interndaten_schreiben((verzeichnis_ / "Tavint.rid").string(), zustand));

  QProcess rwk;
  rwk.setWorkingDirectory(QString::fromStdString(verzeichnis_.string()));
  rwk.start(RWK_BIN "/rwk", {"download"});
  // This blocks without running an event loop. That works because the server is a separate process
  // and can answer meanwhile.
  ASSERT_TRUE(rwk.waitForFinished(30000));
  const QString aus = QString::fromUtf8(rwk.readAllStandardOutput());
  EXPECT_EQ(rwk.exitCode(), 0) << rwk.readAllStandardError().toStdString();
  EXPECT_TRUE(aus.contains("Bezeichnung: Kreisliga Süd")) << aus.toStdString();
  EXPECT_EQ(server_->anfragen("GET"), 1);
  EXPECT_FALSE(fs::exists(temp_pfad()));
}

}  // namespace

// The redirect's own answer carries a length and a body; the file behind it
// is checked against its own length only.
TEST_F(DownloadNetz, RedirectWithABodyOfItsOwnStillLoadsTheFile) {
  route("/download/tav_d1.lgd", liga_datei());
  // The empty text and the HTML page give the redirect answer different lengths, neither of which
  // may be mistaken for the length of the file.
  for (const char* text : {"", "<html><body>Die Datei ist umgezogen.</body></html>"}) {
    SCOPED_TRACE(text);
    route("/alt/tav_d1.lgd", {{"umleitung", "/download/tav_d1.lgd"}, {"umleitung_text", text}});
    // Resets the name to "Vorher", so the check after the loop cannot pass on data loaded in the
    // previous round.
    tav_win_daten = vorher_;
    adresse_setzen(server_->adresse("/alt/tav_d1.lgd"));
    for (int mal = 0; mal < 5; ++mal) {  // it failed now and then, not always
      herunterladen();
      ASSERT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::geladen) << schritte_->fehlergrund();
    }
    EXPECT_EQ(bezeichnung(), "Kreisliga Süd");
  }
}

// A server that takes the request and never answers ends the download as
// failed once no byte came for the waiting time; the store is untouched.
TEST_F(DownloadNetz, SilentServerEndsTheDownload) {
  // This limit also covers the wait for data during the GET. The message gives whole seconds: 1500
  // ms appears as "1 s".
  client_->kopf_wartezeit_setzen(1500);
  // "nur_get" restricts the silence to the GET. The HEAD is answered, so the download gets as far
  // as the transfer.
  route("/download/tav_d1.lgd", {{"datei", liga_pfad_}, {"stumm", 60}, {"nur_get", true}});
  herunterladen();
  EXPECT_EQ(schritte_->zustand(), DownloadSchritte::Zustand::wartet);
  EXPECT_EQ(schritte_->fehlergrund(), "keine Antwort des Servers seit 1 s");
  EXPECT_TRUE(tav_win_daten == vorher_);
  EXPECT_FALSE(fs::exists(temp_pfad()));

  // The HEAD alike: the connection message, result 2.
  route("/download/tav_d1.lgd", {{"datei", liga_pfad_}, {"stumm", 60}});
  // Clears just the messages; replacing the whole recorder would drop the callback that ends the
  // loop.
  fenster_.meldungen.clear();
  herunterladen();
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::abgebrochen);
  EXPECT_EQ(schritte_->fehlergrund(), "keine Antwort des Servers seit 1 s");
  ASSERT_EQ(fenster_.meldungen.size(), 1u);
  EXPECT_TRUE(tav_win_daten == vorher_);
}

// A server that sends a byte now and then never stalls; after the first part
// of the download a rate too low for any results file ends it with the
// stall's message.
TEST_F(DownloadNetz, TrickleEndsWithTheStallMessage) {
  // A block every 0.2 seconds stays well below this limit, so the wait for data never runs out.
  // All 200 blocks would take about 40 seconds, longer than the guard in herunterladen(), so the
  // minimum rate has to end the transfer.
  client_->kopf_wartezeit_setzen(1000);
  client_->mindestrate_setzen(1500, 100000);
  route("/download/tav_d1.lgd",
        {{"datei", liga_pfad_}, {"bloecke", 200}, {"pause", 0.2}, {"laenge", false}, {"nur_get", true}});
  herunterladen();
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::fehlerhaft);
  EXPECT_EQ(schritte_->fehlergrund(), "keine Antwort des Servers seit 1 s");
  EXPECT_TRUE(tav_win_daten == vorher_);
  EXPECT_FALSE(fs::exists(temp_pfad()));
}

namespace {

// A test CA and a certificate for 127.0.0.1 signed by it, made for this test
// only; the test process alone is told to trust the CA.
struct TestCa {
  // Holds the keys and certificates; the folder is deleted with the object.
  QTemporaryDir ordner;
  // Stays false if the extension file cannot be written or one of the openssl calls fails. Tests
  // must check it before using the files.
  bool gemacht = false;
  QString datei(const char* name) const { return ordner.filePath(name); }
  TestCa() {
    // Reports success only for a program that ended normally within 30 seconds with exit code 0.
    // If openssl is not installed, waitForFinished() returns false.
    auto openssl = [](const QStringList& argumente) {
      QProcess p;
      p.start("openssl", argumente);
      return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    };
    // The client connects to an IP address, and the certificate has to list it as a subject
    // alternative name; the common name is no substitute.
    QFile erweiterung(datei("san.ext"));
    if (!erweiterung.open(QIODevice::WriteOnly)) return;
    erweiterung.write("subjectAltName=IP:127.0.0.1\n");
    // Closing writes out the buffer, so that openssl finds the complete text.
    erweiterung.close();
    // Shared by both key requests. "-nodes" leaves the key unencrypted, since nobody could enter a
    // passphrase here.
    const QStringList ec{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    // The order matters: the last call signs the request from the second with the CA key from the
    // first. The && chain stops at the first failure.
    gemacht = openssl(QStringList{"req", "-x509"} + ec + QStringList{"-keyout", datei("ca.key"), "-out", datei("ca.pem"),
                                                                     "-days", "2", "-subj", "/CN=rwk Test-CA"}) &&
              openssl(QStringList{"req"} + ec + QStringList{"-keyout", datei("server.key"), "-out", datei("server.csr"),
                                                            "-subj", "/CN=127.0.0.1"}) &&
              openssl({"x509", "-req", "-in", datei("server.csr"), "-CA", datei("ca.pem"), "-CAkey", datei("ca.key"),
                       "-CAcreateserial", "-out", datei("server.pem"), "-days", "2", "-extfile", datei("san.ext")});
  }
};

}  // namespace

// What was asked for over TLS never continues in the clear: a redirect from
// https to http is refused, one to https followed.
TEST_F(DownloadNetz, HttpsNeverFollowsARedirectToHttp) {
  TestCa ca;
  ASSERT_TRUE(ca.gemacht);
  // The default configuration applies to the whole process, so it is kept and put back at the end
  // for the tests that follow.
  const QSslConfiguration vorher = QSslConfiguration::defaultConfiguration();
  QSslConfiguration vertrauen = vorher;
  vertrauen.addCaCertificates(ca.datei("ca.pem"));
  QSslConfiguration::setDefaultConfiguration(vertrauen);
  // A second server beside the plain one, which remains the target of the redirect to http.
  Testserver tls({"--tls", ca.datei("server.pem"), ca.datei("server.key")});
  ASSERT_TRUE(tls.laeuft());
  const std::string tls_basis = "https://127.0.0.1:" + std::to_string(tls.port());
  // The plain server offers a valid file, so a redirect followed by mistake would succeed and be
  // noticed.
  route("/download/tav_d1.lgd", liga_datei());
  nlohmann::json tls_routen = {
      {"/download/tav_d1.lgd", liga_datei()},
      {"/sicher/tav_d1.lgd", {{"umleitung", tls_basis + "/download/tav_d1.lgd"}}},
      {"/klar/tav_d1.lgd", {{"umleitung", "http://" + server_->adresse("/download/tav_d1.lgd")}}},
  };
  tls.routen_setzen(tls_routen);

  // https to https: loaded, so the CA is trusted.
  adresse_setzen(tls_basis + "/sicher/tav_d1.lgd");
  herunterladen();
  EXPECT_EQ(schritte_->download_ergebnis(), DownloadErgebnis::geladen) << schritte_->fehlergrund();
  EXPECT_EQ(bezeichnung(), "Kreisliga Süd");

  // https to http: refused, the plain server never asked.
  tav_win_daten = vorher_;
  adresse_setzen(tls_basis + "/klar/tav_d1.lgd");
  herunterladen();
  EXPECT_NE(schritte_->download_ergebnis(), DownloadErgebnis::geladen);
  // The exact reason tells the refusal apart from a certificate or connection error.
  EXPECT_EQ(schritte_->fehlergrund(), "Umleitung von https auf http abgelehnt");
  EXPECT_EQ(server_->anfragen("GET"), 0);
  EXPECT_FALSE(fs::exists(temp_pfad()));
  QSslConfiguration::setDefaultConfiguration(vorher);
}
