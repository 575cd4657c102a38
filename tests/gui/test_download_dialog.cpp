// The download dialog TDownloadBox, driven on the offscreen platform against
// a server on 127.0.0.1, alone and through F2 in the main window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "../qt/testserver.h"
#include "app/download_dialog.h"
#include "app/fenster.h"
#include "app/listenansicht.h"
#include "format/ergebnisdatei_schreiben.h"
#include "format/programmstart.h"
#include "format/store_json.h"
#include "data/text_feld.h"
#include "gui_hilfe.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// The break is \n\r in this order, and the tests compare the box's text exactly, so both
// characters count.
const char* const verbindungsmeldung = "Besteht Verbindung zum Internet ?\n\rStimmt die URL-Adresse ?";

// The league the server hands out.
std::string liga_bereitstellen(Testserver& server) {
  // Reads the fixture league from JSON, writes it as a league file into the server's own directory
  // and returns its path, which the routes take as "datei". The checks are EXPECT because ASSERT
  // needs a function that returns void; a failed step therefore still returns the path.
  TavWinDaten liga;
  std::string fehler;
  EXPECT_TRUE(store_aus_json_datei(RWK_FIXTURES "/download/liga.json", liga, fehler)) << fehler;
  const std::string pfad = server.pfad("liga.lgd").toStdString();
  EXPECT_EQ(ergebnisdatei_schreiben(pfad, liga), 1);
  return pfad;
}

// Writes into the global store after box_ has been built with it. The dialog has to read the
// address when it runs, so one dialog can be sent to a different address before each exec().
void adresse_setzen(const std::string& adresse) {
  feld_setzen(tav_win_daten.einstellungen.download_url, nach_cp1252(adresse));
}

// The dialog alone. While it runs, a timer confirms message boxes and, once
// the dialog is on the screen, runs what the test wants done there. It starts
// in a fresh directory as every GUI test does, so F2 in the main window can be
// tried here too.
class DownloadDialog : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ASSERT_TRUE(server_.laeuft());
    startverzeichnis = ordner_.path().toStdString();
    // The store is global and outlives each test, so it is emptied here. The name "Vorher" is then
    // a mark: a download that fails or is cancelled must leave it standing.
    tav_win_daten = TavWinDaten{};
    feld_setzen(tav_win_daten.kopfdaten.bezeichnung, "Vorher");
    liga_ = liga_bereitstellen(server_);
    // Four blocks with pauses stretch the transfer, so that a cancel can arrive while it is still
    // under way. The second route answers with an HTML page instead of a league.
    server_.routen_setzen({{"/download/tav_d1.lgd", {{"datei", liga_}, {"bloecke", 4}, {"pause", 0.2}}},
                           {"/verzeichnis/", {{"text", "<html>Index</html>"}}}});
    connect_timer();
  }

  // exec() does not return until the dialog closes, so the test cannot act in between. This timer
  // still fires in the dialog's event loop and looks at the active modal widget, which is a
  // message box as long as one lies over the dialog.
  void connect_timer() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        waechter_.meldungen.push_back(
            {box->windowTitle(), box->text(), box->informativeText(), box->icon(), box->standardButtons()});
        // The click is queued with the box as context object, so it is dropped if the box is
        // destroyed first.
        QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
      } else if (modal == &box_ && box_.isVisible() && beim_anzeigen_) {
        // Taken out and cleared before the call, so the step runs once per showing even if the
        // timer fires again during it. The explicit nullptr is needed because a moved-from
        // std::function has no specified content.
        auto tun = std::move(beim_anzeigen_);
        beim_anzeigen_ = nullptr;
        tun();
      }
    });
    timer_.start(10);
  }

  fs::path temp_pfad() const { return fs::path(startverzeichnis) / "tempdat.rid"; }
  std::string bezeichnung() const { return feld_utf8(tav_win_daten.kopfdaten.bezeichnung); }

  // Members are destroyed in reverse order, so the timer, whose handler uses box_ and
  // beim_anzeigen_, ends before the dialog, and the server outlives both.
  Testserver server_;
  std::string liga_;
  TDownloadBox box_{tav_win_daten};
  QTimer timer_;
  std::function<void()> beim_anzeigen_;
};

TEST_F(DownloadDialog, LayoutAndNoWayOutButCancel) {
  EXPECT_EQ(box_.windowTitle(), "Download");
  EXPECT_EQ(box_.size(), QSize(341, 100));
  EXPECT_FALSE(box_.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(box_.windowFlags() & Qt::WindowSystemMenuHint);
  // Positions are in pixels within the 341 by 100 window: the bar ends at x = 8 + 281 = 289, just
  // left of the percentage at 296, and the button ends at y = 64 + 25 = 89.
  EXPECT_EQ(box_.Label2->geometry(), QRect(8, 8, 313, 13));
  EXPECT_EQ(box_.ProgressBar1->geometry(), QRect(8, 32, 281, 17));
  EXPECT_EQ(box_.ProgressBar1->maximum(), 100);
  EXPECT_EQ(box_.Label1->geometry(), QRect(296, 32, 32, 17));
  EXPECT_EQ(box_.Label1->text(), "0%");
  EXPECT_TRUE(box_.Label1->alignment() & Qt::AlignRight);
  EXPECT_EQ(box_.Button1->geometry(), QRect(120, 64, 75, 25));
  EXPECT_EQ(box_.Button1->text(), "&Abbrechen");

  // Waiting after ten mismatches: the close request changes nothing, the
  // reason is in view below the button, Escape cancels as "&Abbrechen" does.
  adresse_setzen(server_.adresse("/verzeichnis/"));
  bool noch_offen = false;
  QString grund;
  // Visibility and reason are copied out while the dialog is up. After Escape exec() returns, and
  // a child of a hidden dialog no longer counts as visible.
  beim_anzeigen_ = [this, &noch_offen, &grund] {
    box_.close();
    noch_offen = box_.isVisible();
    grund = box_.Grund->isVisible() ? box_.Grund->text() : QString();
    EXPECT_GE(box_.height(), box_.Grund->geometry().bottom());
    QTest::keyClick(&box_, Qt::Key_Escape);
  };
  box_.exec();
  EXPECT_TRUE(noch_offen);
  EXPECT_TRUE(grund.startsWith("Die Adresse nennt keine Datei")) << grund.toStdString();
  EXPECT_EQ(box_.download_ergebnis, DownloadErgebnis::abgebrochen);
  EXPECT_EQ(server_.anfragen("HEAD"), 10);
  EXPECT_TRUE(waechter_.meldungen.empty());
}

TEST_F(DownloadDialog, LoadsTheFileAndClosesByItself) {
  adresse_setzen(server_.adresse("/download/tav_d1.lgd"));
  beim_anzeigen_ = [this] { EXPECT_EQ(box_.Label2->text().toStdString(), server_.adresse("/download/tav_d1.lgd")); };
  box_.exec();
  EXPECT_EQ(box_.download_ergebnis, DownloadErgebnis::geladen);
  EXPECT_EQ(bezeichnung(), "Kreisliga Süd");
  EXPECT_FALSE(fs::exists(temp_pfad()));
  // Label and bar are back at zero after a success, but the maximum stays at the file's size: the
  // bar counts bytes, not percent.
  EXPECT_EQ(box_.Label1->text(), "0%");
  EXPECT_EQ(box_.ProgressBar1->value(), 0);
  EXPECT_EQ(box_.ProgressBar1->maximum(), static_cast<int>(fs::file_size(liga_)));
  EXPECT_TRUE(waechter_.meldungen.empty());
}

TEST_F(DownloadDialog, ConnectionFailureShowsTheMessageAndCloses) {
  adresse_setzen("127.0.0.1:1/download/tav_d1.lgd");
  box_.exec();  // returns: the queued close is not lost
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].titel, "Fehler");
  EXPECT_EQ(waechter_.meldungen[0].text, verbindungsmeldung);
  // The detail is the address as set, then a colon and the cause.
  EXPECT_EQ(waechter_.meldungen[0].detail, "127.0.0.1:1/download/tav_d1.lgd: Verbindung abgelehnt von 127.0.0.1:1");
  EXPECT_EQ(waechter_.meldungen[0].icon, QMessageBox::Critical);
  EXPECT_EQ(waechter_.meldungen[0].knoepfe, QMessageBox::Ok);
  // A failed connection gives the same result value as a cancel; only the message box tells them
  // apart.
  EXPECT_EQ(box_.download_ergebnis, DownloadErgebnis::abgebrochen);
  EXPECT_EQ(bezeichnung(), "Vorher");

  // The next showing starts afresh and succeeds.
  waechter_.meldungen.clear();
  adresse_setzen(server_.adresse("/download/tav_d1.lgd"));
  box_.exec();
  EXPECT_EQ(box_.download_ergebnis, DownloadErgebnis::geladen);
  EXPECT_TRUE(waechter_.meldungen.empty());
}

TEST_F(DownloadDialog, CancelMidTransfer) {
  adresse_setzen(server_.adresse("/download/tav_d1.lgd"));
  // Setting the bar back to 0 also emits valueChanged, so only a value above 0, meaning that data
  // has arrived, triggers the cancel.
  QObject::connect(box_.ProgressBar1, &QProgressBar::valueChanged, &box_, [this](int wert) {
    // The click arrives through the event loop, as a user's would.
    if (wert > 0) QTimer::singleShot(0, box_.Button1, &QPushButton::click);
  });
  box_.exec();
  EXPECT_EQ(box_.download_ergebnis, DownloadErgebnis::abgebrochen);
  EXPECT_EQ(box_.Label1->text(), "0%");
  EXPECT_EQ(box_.ProgressBar1->value(), 0);
  EXPECT_EQ(bezeichnung(), "Vorher");
  EXPECT_FALSE(fs::exists(temp_pfad()));  // a cancelled download leaves nothing behind
  EXPECT_TRUE(waechter_.meldungen.empty());
}

// F2 in the main window: the dialog, then the window's message and refresh.
TEST_F(DownloadDialog, F2LaedtVomServerUndZeigtDieLiga) {
  programmstart(tav_win_daten);
  Testserver server;
  ASSERT_TRUE(server.laeuft());
  const std::string liga = liga_bereitstellen(server);
  // For the second route HEAD is answered with 200 and only the GET with 500, so the download
  // passes the query and fails at the transfer.
  server.routen_setzen({{"/download/tav_d1.lgd", {{"datei", liga}, {"bloecke", 3}, {"pause", 0.2}}},
                        {"/fehler/tav_d1.lgd",
                         {{"kopf_status", 200}, {"status", 500}, {"text", "<html>Interner Fehler</html>"}, {"bloecke", 3},
                          {"pause", 0.2}}}});

  struct Fall {
    const char* pfad;
    const char* titel;
    const char* text;
    const char* grund;  // after the address in the box's second line
    bool geladen;
  } faelle[] = {
      {"/fehler/tav_d1.lgd", "Fehler", "Fehlerhafte Datei!", ": HTTP 500", false},
      {"/download/tav_d1.lgd", "Meldung",
       "Download erfolgreich beendet !\n\rDie Verbindung zum Internet kann jetzt getrennt werden.       ", "", true},
  };
  Fenster f;
  f.Form1.show();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.pfad);
    f.Form1.activateWindow();
    // F2 is a shortcut, and Qt delivers shortcuts only to the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form1));
    waechter_.meldungen.clear();
    adresse_setzen(server.adresse(fall.pfad));
    waechter_.antworten([](QWidget* dialog) { EXPECT_EQ(dialog->windowTitle(), "Download"); });
    // Returns only when the dialog and the message after it are closed, so the results can be
    // checked at once.
    QTest::keyClick(&f.Form1, Qt::Key_F2);
    ASSERT_EQ(waechter_.meldungen.size(), 1u);
    EXPECT_EQ(waechter_.meldungen[0].titel, fall.titel);
    EXPECT_EQ(waechter_.meldungen[0].text, fall.text);
    // An empty reason means no second line at all; otherwise it is the address followed by, for
    // example, ": HTTP 500".
    EXPECT_EQ(waechter_.meldungen[0].detail,
              *fall.grund ? QString::fromStdString(server.adresse(fall.pfad)) + fall.grund : QString());
    EXPECT_EQ(f.Form1.aktive_seite() == Tab::mannschaftstabellen, fall.geladen);
    EXPECT_EQ(f.Form1.drucken_freigegeben(), fall.geladen);
    EXPECT_EQ(feld_utf8(tav_win_daten.kopfdaten.bezeichnung) == "Kreisliga Süd", fall.geladen);
  }
  EXPECT_GT(f.Form1.findChild<Listenansicht*>("ListView1")->modell()->rowCount(), 0);
  EXPECT_FALSE(fs::exists(fs::path(startverzeichnis) / "tempdat.rid"));
}

// An address typed with a character cp1252 cannot hold: the settings store it
// percent-encoded, the field shows that form, and F2 fetches the file the
// server has under that name.
TEST_F(DownloadDialog, AdresseMitZeichenAusserhalbCp1252WirdKodiertUndGeladen) {
  programmstart(tav_win_daten);
  Testserver server;
  ASSERT_TRUE(server.laeuft());
  const std::string liga = liga_bereitstellen(server);
  // The letter ł is U+0142, in UTF-8 the bytes C5 82, hence %C5%82 in the route and in the
  // expected address.
  server.routen_setzen({{"/download/Bia%C5%82ystok/wyniki_%C5%82.lgd", {{"datei", liga}}}});
  const std::string kodiert = server.adresse("/download/Bia%C5%82ystok/wyniki_%C5%82.lgd");

  Fenster f;
  f.Form1.show();
  waechter_.antworten([&](QWidget* d) {
    auto* feld = d->findChild<QLineEdit*>("Edit1");
    feld->setText(QString::fromStdString(server.adresse("/download/Białystok/wyniki_ł.lgd")));
    QTest::keyClick(feld, Qt::Key_Return);
  });
  f.Form1.findChild<QAction*>("Einstellungen2")->trigger();
  EXPECT_EQ(feld_text(tav_win_daten.einstellungen.download_url), kodiert);
  // The second opening only looks at the field; reject() closes it without storing, so the
  // download below uses what the first opening saved.
  waechter_.antworten([&](QWidget* d) {
    EXPECT_EQ(d->findChild<QLineEdit*>("Edit1")->text().toStdString(), kodiert);
    static_cast<QDialog*>(d)->reject();
  });
  f.Form1.findChild<QAction*>("Einstellungen2")->trigger();

  waechter_.antworten([](QWidget* dialog) { EXPECT_EQ(dialog->windowTitle(), "Download"); });
  f.Form1.findChild<QAction*>("Download2")->trigger();
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].titel, "Meldung");
  EXPECT_EQ(feld_utf8(tav_win_daten.kopfdaten.bezeichnung), "Kreisliga Süd");
  // The single GET went to the encoded route, the only one this server has.
  EXPECT_EQ(server.anfragen("GET"), 1);
}

}  // namespace
