// Renders the main window's five tabs and the dialogs with a league file into
// PNG files, on the offscreen platform: rwk_screenshots DATEI ZIELORDNER.
// DATEI is a results file (.lgd) or the store's JSON form (.json).
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/anwendung.h"
#include "app/fenster.h"
#include "data/ergebnisdatei.h"
#include "data/programmstart.h"
#include "data/store_json.h"
#include "data/text_feld.h"
#include "print/druck_zeilen.h"

namespace {
bool laden(const std::string& pfad) {
  if (pfad.size() > 5 && pfad.substr(pfad.size() - 5) == ".json") {
    std::string fehler;
    if (store_aus_json_datei(pfad, tav_win_daten, fehler)) return true;
    std::fprintf(stderr, "%s\n", fehler.c_str());
    return false;
  }
  return ergebnisdatei_oeffnen(pfad) != 0;
}

bool speichern(QWidget& w, const QString& ordner, const QString& name) {
  QApplication::processEvents();
  const QString datei = QDir(ordner).filePath(name + ".png");
  if (w.grab().save(datei)) {
    std::printf("%s\n", qPrintable(datei));
    return true;
  }
  std::fprintf(stderr, "Kann %s nicht schreiben.\n", qPrintable(datei));
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: rwk_screenshots DATEI ZIELORDNER\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const std::string datei = QDir::current().absoluteFilePath(argv[1]).toStdString();
  const QString ziel = QDir::current().absoluteFilePath(argv[2]);

  // Start in an empty folder, so no state file of the user is read or written.
  QTemporaryDir leer;
  QDir::setCurrent(leer.path());
  programmstart();
  if (!laden(datei)) {
    std::fprintf(stderr, "Fehler beim Einlesen der Datei %s\n", argv[1]);
    return 1;
  }
  interndaten_geladen = true;

  QApplication app(argc, argv);
  anwendung_einrichten(app);
  QDir().mkpath(ziel);

  Fenster fenster;
  TForm1& form1 = fenster.Form1;
  form1.show();

  const char* namen[] = {"1-mannschaftstabellen", "2-mannschaftsergebnisse",
                         "3-mannschaftsaufstellungen", "4-einzelergebnisse", "5-vereine"};
  auto* seiten = form1.findChild<QTabWidget*>("PageControl1");
  bool gut = true;
  for (int i = 0; i < 5; ++i) {
    seiten->setCurrentIndex(i);
    gut = speichern(form1, ziel, namen[i]) && gut;
  }
  for (auto [dialog, name] : {std::pair<QWidget*, const char*>{&fenster.Form2, "einstellungen"},
                              {&fenster.TavInfoDlg, "info"}}) {
    dialog->show();
    gut = speichern(*dialog, ziel, name) && gut;
    dialog->hide();
  }

  // The print range of the individual results, as "Drucken" shows it.
  seiten->setCurrentIndex(TForm1::Einzelergebnisse);
  const int gesamt = druck_zeilen_gesamt;
  QTimer::singleShot(0, &fenster.Form3, [&] {
    gut = speichern(fenster.Form3, ziel, "druckbereich") && gut;
    fenster.Form3.reject();
  });
  fenster.Form3.zeigen(gesamt, "1", std::to_string(gesamt), (gesamt + 54) / 55);

  // The download dialog starts fetching when shown, so it is drawn unshown,
  // halfway through a transfer.
  TDownloadBox& download = fenster.DownloadBox;
  download.Label2->setText(QString::fromStdString(feld_utf8(tav_win_daten.einstellungen.download_url)));
  download.ProgressBar1->setValue(40);
  download.Label1->setText("40%");
  gut = speichern(download, ziel, "download") && gut;
  return gut ? 0 : 1;
}
