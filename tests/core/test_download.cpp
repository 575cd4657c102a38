/*
 * Drives the download from showing the dialog to loading the file, with a scripted HTTP client and
 * recording controls in place of network and window. anzeigen() creates the temporary file, sends
 * HEAD requests until the reported document name fits the address, and starts the GET. The test
 * then feeds blocks and an end event by hand, and the steps decide whether the file goes into the
 * global store. Results are read from the recorders, the store and the files left in a folder made
 * for the test.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "download_attrappen.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/programmstart.h"
#include "format/store_json.h"
#include "data/tav_win_daten.h"
#include "data/text_feld.h"
#include "net/dokument_name.h"
#include "net/download_schritte.h"

namespace fs = std::filesystem;

namespace {

// An HTTP client whose HEAD answers are scripted and whose GET events the
// test delivers by hand, as the event loop would.
class SkriptClient : public HttpClient {
 public:
  // The answer to one HEAD: the value head() returns, and the name dokument_name() reports from
  // then on.
  struct Kopfantwort {
    bool erreicht;
    std::string dokument;
  };
  std::vector<Kopfantwort> kopfantworten;  // the last one repeats
  int kopfabfragen = 0;
  int gets = 0;
  int abbrueche = 0;
  std::string adresse;
  // Both pointers are set by the steps under test and not owned. Tests also use ereignisse after a
  // cancel, so the steps object must still be alive then.
  Empfangsziel* ziel = nullptr;
  HttpEreignisse* ereignisse = nullptr;

  void adresse_setzen(const std::string& a) override { adresse = a; }
  void empfangsziel_setzen(Empfangsziel* z) override { ziel = z; }
  void ereignisse_setzen(HttpEreignisse* e) override { ereignisse = e; }
  bool head() override {
    // The index is held at the last entry, so one scripted answer serves any number of requests.
    // The list must not be empty, or size() - 1 would wrap. The template argument is spelled out
    // because int and std::size_t differ.
    const auto& antwort = kopfantworten[std::min<std::size_t>(kopfabfragen, kopfantworten.size() - 1)];
    ++kopfabfragen;
    dokument_ = antwort.dokument;
    return antwort.erreicht;
  }
  std::string dokument_name() const override { return dokument_; }
  // Counts and returns. The body arrives later through liefern(), so anzeigen() is finished before
  // the first event, as with a real event loop.
  void get() override { ++gets; }
  // Counts the call but stops nothing, which lets a test deliver events that arrive after a
  // cancel.
  void abbrechen() override { ++abbrueche; }

  // Delivers a body in blocks as the platform would.
  void liefern(const std::string& rumpf, std::int64_t laenge, std::size_t blockgroesse) {
    // The start event comes before the first block, and the bytes reach the target before progress
    // is reported, with the count running over the whole body. An empty body sends no events, and
    // the end event is left to the caller, who chooses its status. The block size must not be 0,
    // or the loop would not advance.
    std::int64_t empfangen = 0;
    for (std::size_t i = 0; i < rumpf.size(); i += blockgroesse) {
      const std::string block = rumpf.substr(i, blockgroesse);
      if (i == 0) ereignisse->dokument_beginn(laenge);
      if (ziel) ziel->schreiben(block.data(), block.size());
      empfangen += static_cast<std::int64_t>(block.size());
      ereignisse->dokument_daten(empfangen);
    }
  }

 private:
  std::string dokument_;
};

using Anzeige = AnzeigeProtokoll;
using Balken = BalkenProtokoll;
using Fenster = FensterProtokoll;

std::string datei_lesen(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), {});
}

// Gives a test its own folder, a store marked "Vorher", the bytes of a valid results file and one
// set of recorders. Steps made in a test share the recorders and the global store.
class Download : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests do not meet each other's files; what an
    // earlier run left there is removed first.
    verzeichnis_ = fs::temp_directory_path() / ("rwk_download_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(verzeichnis_);
    fs::create_directories(verzeichnis_);
    // The temporary file is created in the start directory, so this points the download at the
    // test's folder.
    startverzeichnis = verzeichnis_.string();
    tav_win_daten = TavWinDaten{};
    feld_setzen(tav_win_daten.kopfdaten.bezeichnung, "Vorher");
    adresse_setzen("127.0.0.1/download/tav_d1.lgd");
    // Copied after the address is set, so a later comparison with vorher_ covers the settings as
    // well as the title.
    vorher_ = tav_win_daten;

    TavWinDaten liga;
    std::string fehler;
    ASSERT_TRUE(store_aus_json_datei(RWK_FIXTURES "/download/liga.json", liga, fehler)) << fehler;
    const fs::path lgd = verzeichnis_ / "liga.lgd";
    // The body served is a real results file: it is written, read back as bytes and deleted again,
    // so dateien() counts just what the test and its downloads create.
    ASSERT_EQ(ergebnisdatei_schreiben(lgd.string(), liga), 1);
    liga_ = datei_lesen(lgd);
    fs::remove(lgd);
    client_.kopfantworten = {{true, "tav_d1.lgd"}};
  }
  void TearDown() override { fs::remove_all(verzeichnis_); }

  void adresse_setzen(const std::string& adresse) {
    feld_setzen(tav_win_daten.einstellungen.download_url, nach_cp1252(adresse));
  }
  fs::path temp_pfad() const { return verzeichnis_ / "tempdat.rid"; }
  std::size_t dateien() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(verzeichnis_), {}));
  }
  std::string geladene_bezeichnung() const { return nach_utf8(feld_text(tav_win_daten.kopfdaten.bezeichnung)); }

  fs::path verzeichnis_;
  TavWinDaten vorher_;
  std::string liga_;
  SkriptClient client_;
  Anzeige label2_, label1_;
  Balken balken_;
  Fenster fenster_;
  // Holds the recorders' addresses. A test may reset one by assigning to it, as the object stays
  // where it is.
  DownloadBedienelemente elemente_{&label2_, &balken_, &label1_, &fenster_};
};

TEST_F(Download, WholeFileIsLoadedTempFileDeletedAndDialogClosed) {
  // The path of a good download: one HEAD whose name fits, one GET, the body in blocks of 40 bytes
  // and an end with status 200. After loading, the temporary file is deleted and bar and label go
  // back to zero.
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  EXPECT_EQ(label2_.texte, std::vector<std::string>{"127.0.0.1/download/tav_d1.lgd"});
  EXPECT_EQ(client_.adresse, "127.0.0.1/download/tav_d1.lgd");
  EXPECT_EQ(client_.kopfabfragen, 1);
  ASSERT_EQ(client_.gets, 1);
  EXPECT_TRUE(fs::exists(temp_pfad()));

  client_.liefern(liga_, static_cast<std::int64_t>(liga_.size()), 40);
  client_.ereignisse->dokument_ende({200, false, ""});

  EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::geladen);
  EXPECT_EQ(geladene_bezeichnung(), "Kreisliga Süd");
  EXPECT_FALSE(fs::exists(temp_pfad()));
  EXPECT_FALSE(schritte.temp_datei_offen());
  EXPECT_EQ(fenster_.geschlossen, 1);
  EXPECT_TRUE(fenster_.meldungen.empty());
  EXPECT_EQ(balken_.maximum, static_cast<int>(liga_.size()));
  EXPECT_EQ(balken_.positionen.back(), 0);
  EXPECT_EQ(label1_.texte.back(), "0%");
}

// Progress adds one to the whole percentage, so a body that arrives in one block shows 100 + 1 =
// 101% before the end event resets the display.
TEST_F(Download, OneBlockOfFullLengthShows101PercentThenZero) {
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  client_.liefern(liga_, static_cast<std::int64_t>(liga_.size()), liga_.size());
  client_.ereignisse->dokument_ende({200, false, ""});
  EXPECT_EQ(label1_.texte, (std::vector<std::string>{"101%", "0%"}));
  EXPECT_EQ(balken_.positionen, (std::vector<int>{static_cast<int>(liga_.size()), 0}));
}

TEST_F(Download, UnknownLengthFillsTheBarAndCountsKilobytes) {
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  // -1 stands for a length the server did not announce. The bar then has a maximum of 1 and is
  // full at once, while the label counts on in kilobytes.
  client_.liefern(liga_, -1, 40);
  EXPECT_EQ(balken_.maximum, 1);
  EXPECT_EQ(balken_.positionen.front(), 1);  // full after the first block
  EXPECT_EQ(label1_.texte.front(), "1 KB");
  client_.ereignisse->dokument_ende({200, false, ""});
  EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::geladen);
}

TEST_F(Download, FortschrittPercentageOrKilobytes) {
  struct Fall {
    std::int64_t empfangen, laenge;
    const char* text;
  } faelle[] = {
      {1, 1000, "1%"},          {999, 1000, "100%"},  {1000, 1000, "101%"},  {500, 1000, "51%"},
      {1, -1, "1 KB"},          {1024, -1, "1 KB"},   {1025, -1, "2 KB"},    {1, 0, "1 KB"},
      {5'000'000'000, 5'000'000'000, "101%"},  // beyond 32 bits
  };
  for (const auto& f : faelle) EXPECT_EQ(fortschritt_text(f.empfangen, f.laenge), f.text) << f.empfangen << "/" << f.laenge;
}

// Whatever went wrong with the transfer, the file is not loaded, the store
// keeps what it had and the temporary file is gone.
TEST_F(Download, IncompleteOrRefusedTransfersAreNeverLoaded) {
  struct Fall {
    const char* name;
    std::int64_t laenge_zusatz;  // announced minus delivered
    int status;
    bool uebertragungsfehler;
    bool fremd;
    const char* grund;
  } faelle[] = {
      {"cut short of its Content-Length", 10, 200, false, false, "Übertragung unvollständig"},
      {"error status with a body", 0, 404, false, false, "HTTP 404"},
      {"server error", 0, 500, false, false, "HTTP 500"},
      {"broken connection", 0, 200, true, false, "Übertragung abgebrochen"},
      {"foreign file", 0, 200, false, true, "keine Ergebnisdatei (unbekannte Kennung am Dateianfang)"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Store and window recorder are put back for each pass, so a count of 1 below belongs to this
    // case.
    tav_win_daten = vorher_;
    fenster_ = Fenster{};
    DownloadSchritte schritte(client_, elemente_, tav_win_daten);
    schritte.anzeigen();
    // The foreign body arrives complete and with status 200, so it is refused for its content and
    // not for its transfer.
    const std::string rumpf = f.fremd ? std::string("<html>Seite nicht gefunden</html>") : liga_;
    client_.liefern(rumpf, static_cast<std::int64_t>(rumpf.size()) + f.laenge_zusatz, 64);
    client_.ereignisse->dokument_ende({f.status, f.uebertragungsfehler, ""});
    EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::fehlerhaft);
    // rfind with position 0 tests for a prefix, so the reason may go on after the expected words.
    EXPECT_EQ(schritte.fehlergrund().rfind(f.grund, 0), 0u) << schritte.fehlergrund();
    EXPECT_TRUE(tav_win_daten == vorher_);
    EXPECT_FALSE(fs::exists(temp_pfad()));
    EXPECT_EQ(fenster_.geschlossen, 1);
    EXPECT_TRUE(fenster_.meldungen.empty());
  }
}

TEST_F(Download, AddressThatNamesNoFileSendsTenHeadsThenWaitsForCancel) {
  // The address ends in a slash, so the name expected from it is empty, while the HEAD reports
  // "download". The two cannot match, and after ten tries the dialog waits instead of fetching
  // something else.
  adresse_setzen("127.0.0.1/download/");
  client_.kopfantworten = {{true, "download"}};
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  EXPECT_EQ(client_.kopfabfragen, 10);
  EXPECT_EQ(client_.gets, 0);
  EXPECT_EQ(schritte.zustand(), DownloadSchritte::Zustand::wartet);
  EXPECT_EQ(fenster_.wartegruende.size(), 1u);
  EXPECT_EQ(fenster_.geschlossen + fenster_.angefordert, 0);
  // Nothing runs that could fill the file: it is gone already.
  EXPECT_FALSE(schritte.temp_datei_offen());
  EXPECT_FALSE(fs::exists(temp_pfad()));

  schritte.abbrechen();
  EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::abgebrochen);
  EXPECT_EQ(fenster_.geschlossen, 1);
  EXPECT_FALSE(schritte.temp_datei_offen());
  EXPECT_TRUE(fenster_.meldungen.empty());
}

TEST_F(Download, LaterHeadMayPass) {
  // A HEAD that answers with another name is tried again; the third answer fits and starts the
  // GET.
  client_.kopfantworten = {{true, "index.html"}, {true, "index.html"}, {true, "tav_d1.lgd"}};
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  EXPECT_EQ(client_.kopfabfragen, 3);
  EXPECT_EQ(client_.gets, 1);
}

TEST_F(Download, FailedHeadShowsConnectionMessageAndQueuesTheClose) {
  // A HEAD that fails outright is not repeated, unlike one that answers with the wrong name: one
  // request, a message, and the close is queued.
  client_.kopfantworten = {{false, ""}};
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  ASSERT_EQ(fenster_.meldungen.size(), 1u);
  EXPECT_EQ(fenster_.meldungen[0].first, "Besteht Verbindung zum Internet ?\n\rStimmt die URL-Adresse ?");
  EXPECT_EQ(fenster_.meldungen[0].second, "Fehler");
  EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::abgebrochen);
  EXPECT_EQ(fenster_.angefordert, 1);
  EXPECT_EQ(fenster_.geschlossen, 0);  // a direct close would be lost during the show step
  EXPECT_EQ(client_.kopfabfragen, 1);
  EXPECT_EQ(client_.gets, 0);
  // A failed download leaves no file behind.
  EXPECT_FALSE(schritte.temp_datei_offen());
  EXPECT_FALSE(fs::exists(temp_pfad()));
  EXPECT_TRUE(tav_win_daten == vorher_);

  // A file of that name that is not ours (another download's, which holds
  // its lock) stays as it is; this download uses a name of its own beside it.
  {
    std::ofstream(temp_pfad(), std::ios::binary) << "Rest";
  }
  const int laeuft = ::open(temp_pfad().c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(laeuft, 0);
  // flock belongs to the open file description, so this lock also holds against another open of
  // the file within the same process. The descriptor stays open until the end of the test to keep
  // it.
  ASSERT_EQ(::flock(laeuft, LOCK_EX), 0);
  client_.kopfantworten = {{true, "tav_d1.lgd"}};
  // The same steps object is shown a second time after its failure and must start afresh.
  schritte.anzeigen();
  EXPECT_EQ(client_.gets, 1);
  // The foreign "Rest" and this download's own file; after loading just the foreign one is left.
  EXPECT_EQ(dateien(), 2u);
  client_.liefern(liga_, static_cast<std::int64_t>(liga_.size()), 100);
  client_.ereignisse->dokument_ende({200, false, ""});
  EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::geladen);
  EXPECT_EQ(datei_lesen(temp_pfad()), "Rest");
  EXPECT_EQ(dateien(), 1u);
  ::close(laeuft);
}

TEST_F(Download, CancelMidTransferKeepsStoreAndRemovesTheFile) {
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  // Two blocks of 25 bytes arrive, then the cancel has to stop the client, reset the display and
  // delete the partial file.
  client_.liefern(liga_.substr(0, 50), static_cast<std::int64_t>(liga_.size()), 25);
  schritte.abbrechen();
  EXPECT_EQ(client_.abbrueche, 1);
  EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::abgebrochen);
  EXPECT_EQ(balken_.positionen.back(), 0);
  EXPECT_EQ(label1_.texte.back(), "0%");
  EXPECT_TRUE(fenster_.meldungen.empty());
  EXPECT_FALSE(fs::exists(temp_pfad()));

  // An end that still arrives belongs to the discarded transfer.
  client_.ereignisse->dokument_ende({200, false, ""});
  EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::abgebrochen);
  EXPECT_TRUE(tav_win_daten == vorher_);
  EXPECT_EQ(fenster_.geschlossen, 1);
}

TEST_F(Download, AnswerWithoutBodyWaitsAndSaysWhy) {
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  // An answer without a body reaches the steps through its own event and not as an end. The dialog
  // stays open and the reason given contains the status.
  client_.ereignisse->ohne_dokument({204, false, ""});
  EXPECT_EQ(schritte.zustand(), DownloadSchritte::Zustand::wartet);
  ASSERT_EQ(fenster_.wartegruende.size(), 1u);
  EXPECT_NE(fenster_.wartegruende[0].find("204"), std::string::npos);
  EXPECT_EQ(fenster_.geschlossen, 0);
}

TEST_F(Download, TempFileThatCannotBeCreatedIsReportedAndNothingIsSent) {
  // The folder does not exist, so the file cannot be created. That happens before the first HEAD,
  // which is why no request is counted.
  startverzeichnis = (verzeichnis_ / "fehlt").string();
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  ASSERT_EQ(fenster_.meldungen.size(), 1u);
  EXPECT_EQ(fenster_.meldungen[0].first, "Datei " + (verzeichnis_ / "fehlt" / "tempdat.rid").string() + " kann nicht erstellt werden");
  EXPECT_EQ(client_.kopfabfragen, 0);
  EXPECT_EQ(schritte.zustand(), DownloadSchritte::Zustand::wartet);
}

TEST_F(Download, LongStartDirectoryIsNeverCut) {
  fs::path tief = verzeichnis_;
  // Six names of 60 characters and their slashes add 366 characters to the path, so a short fixed
  // buffer would cut it. Each name stays well under the usual limit of 255 for one path component.
  for (int i = 0; i < 6; ++i) tief /= std::string(60, static_cast<char>('a' + i));
  fs::create_directories(tief);
  ASSERT_GT(tief.string().size(), 300u);
  startverzeichnis = tief.string();
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  EXPECT_TRUE(fs::exists(tief / "tempdat.rid"));
  client_.liefern(liga_, static_cast<std::int64_t>(liga_.size()), 100);
  client_.ereignisse->dokument_ende({200, false, ""});
  EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::geladen);
  EXPECT_FALSE(fs::exists(tief / "tempdat.rid"));
}

TEST_F(Download, TempDateiJoinedWithOneSlash) {
  EXPECT_EQ(temp_datei_pfad("/home/anna"), "/home/anna/tempdat.rid");
  EXPECT_EQ(temp_datei_pfad("/"), "/tempdat.rid");
}

TEST_F(Download, DokumentNameRuleOfTheHeaderCheck) {
  struct Fall {
    const char* adresse;
    const char* name;
  } faelle[] = {
      {"www.example.org/download/tav_d1.lgd", "tav_d1.lgd"},
      {"http://www.example.org/download/tav_d1.lgd", "tav_d1.lgd"},
      {"https://host:8443/a/b.lgd", "b.lgd"},
      {"host/download/", "download"},
      {"host/download/tav_d1.lgd?stand=3", "tav_d1.lgd"},
      {"host/?datei=a.lgd", ""},
      {"host", "document.htm"},
      {"host/", "document.htm"},
      {"", "document.htm"},
  };
  for (const auto& f : faelle) EXPECT_EQ(dokument_name(f.adresse), f.name) << f.adresse;
}

TEST_F(Download, DokumentNameExpectedNameIsTheLastSegmentOfTheAddress) {
  // The expected side is plain text after the last slash and keeps a query. It has to equal the
  // reported name before a GET is sent.
  EXPECT_EQ(letzter_teil("host/download/tav_d1.lgd"), "tav_d1.lgd");
  EXPECT_EQ(letzter_teil("host/download/"), "");
  EXPECT_EQ(letzter_teil("host/d/tav_d1.lgd?stand=3"), "tav_d1.lgd?stand=3");
  EXPECT_EQ(letzter_teil("host"), "host");
  // An address with a query never passes; one ending in "/" neither.
  EXPECT_NE(dokument_name("host/d/tav_d1.lgd?stand=3"), letzter_teil("host/d/tav_d1.lgd?stand=3"));
  EXPECT_NE(dokument_name("host/download/"), letzter_teil("host/download/"));
}

}  // namespace

// A link planted under the temporary file's name is never followed: the file
// it names keeps its bytes, whatever the server sends.
TEST_F(Download, PlantedLinkAsTempFileLeavesItsTargetUntouched) {
  const fs::path opfer = verzeichnis_ / "wichtig.txt";
  {
    std::ofstream(opfer, std::ios::binary) << "Daten des Benutzers";
  }
  fs::create_symlink(opfer, temp_pfad());
  DownloadSchritte schritte(client_, elemente_, tav_win_daten);
  schritte.anzeigen();
  client_.liefern("<html>404</html>", 16, 16);
  client_.ereignisse->dokument_ende({404, false, ""});
  EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::fehlerhaft);
  EXPECT_EQ(schritte.fehlergrund(), "HTTP 404");
  EXPECT_EQ(datei_lesen(opfer), "Daten des Benutzers");
  // The link itself stays as well: the download wrote to a file of its own and removed it, leaving
  // the link and its target as the two entries.
  EXPECT_TRUE(fs::is_symlink(temp_pfad()));
  EXPECT_EQ(dateien(), 2u);
}

// Two downloads in one folder each write a file of their own, so neither
// loads what the other is still writing.
TEST_F(Download, TwoDownloadsInOneFolderNeverShareAFile) {
  // The second client has its own events and target, while store and recorders are shared. The
  // second download ends first, with a foreign body, and its cleanup must not disturb the first
  // one's open file.
  SkriptClient zweiter_client;
  zweiter_client.kopfantworten = {{true, "tav_d1.lgd"}};
  DownloadSchritte erste(client_, elemente_, tav_win_daten);
  DownloadSchritte zweite(zweiter_client, elemente_, tav_win_daten);
  erste.anzeigen();
  zweite.anzeigen();
  EXPECT_EQ(dateien(), 2u);
  client_.liefern(liga_, static_cast<std::int64_t>(liga_.size()), 50);
  zweiter_client.liefern("<html>Fehler</html>", 19, 19);
  zweiter_client.ereignisse->dokument_ende({200, false, ""});
  EXPECT_EQ(zweite.download_ergebnis(), DownloadErgebnis::fehlerhaft);
  client_.ereignisse->dokument_ende({200, false, ""});
  EXPECT_EQ(erste.download_ergebnis(), DownloadErgebnis::geladen);
  EXPECT_EQ(geladene_bezeichnung(), "Kreisliga Süd");
  EXPECT_EQ(dateien(), 0u);
}

// A transfer larger than any results file is refused the moment it shows:
// by its announced length, or by what arrived when it announces none.
TEST_F(Download, TransferBeyondTheLargestResultsFileIsRefusedAtOnce) {
  // The limit has to lie above the largest results file, or valid leagues would be refused, and
  // below 500 million bytes to bound what a server can make the program store.
  EXPECT_GT(download_grenze, groesste_ergebnisdatei());
  EXPECT_LT(download_grenze, std::int64_t{500} * 1000 * 1000);
  for (const bool angekuendigt : {true, false}) {
    SCOPED_TRACE(angekuendigt);
    // The client outlives the pass, so its counter is cleared before the next one.
    client_.abbrueche = 0;
    fenster_ = Fenster{};
    DownloadSchritte schritte(client_, elemente_, tav_win_daten);
    schritte.anzeigen();
    // An announced length over the limit ends the transfer at the start event. With -1 the
    // received count decides: exactly the limit is still accepted, one byte more is refused.
    client_.ereignisse->dokument_beginn(angekuendigt ? download_grenze + 1 : -1);
    if (!angekuendigt) {
      client_.ereignisse->dokument_daten(download_grenze);
      EXPECT_EQ(client_.abbrueche, 0);
      client_.ereignisse->dokument_daten(download_grenze + 1);
    }
    EXPECT_EQ(client_.abbrueche, 1);
    EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::fehlerhaft);
    EXPECT_NE(schritte.fehlergrund().find("größer als jede mögliche Ergebnisdatei"), std::string::npos);
    EXPECT_EQ(fenster_.geschlossen, 1);
    EXPECT_FALSE(fs::exists(temp_pfad()));
    EXPECT_TRUE(tav_win_daten == vorher_);
    // What still arrives belongs to the refused transfer.
    client_.ereignisse->dokument_ende({200, false, ""});
    EXPECT_EQ(schritte.download_ergebnis(), DownloadErgebnis::fehlerhaft);
    EXPECT_TRUE(tav_win_daten == vorher_);
  }
}
