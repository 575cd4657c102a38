// Renders the main window's five tabs and the dialogs with a league file into
// PNG files, on the offscreen platform: rwk_screenshots DATEI ZIELORDNER.
// DATEI is a results file (.lgd) or the store's JSON form (.json).
#include <QApplication>
#include <QAbstractItemView>
#include <QDir>
#include <QMenu>
#include <QSettings>
#include <QTabWidget>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/anwendung.h"
#include "app/fenster.h"
#include "format/ergebnisdatei.h"
#include "format/programmstart.h"
#include "format/store_json.h"
#include "data/text_feld.h"
#include "app/neu_dialog.h"
#include "app/verlauf_dialog.h"
#include "print/druck_zeilen.h"
#include "views/ansicht.h"
#include "views/tabs.h"
#include "vergleich/liga_stand.h"
#include "vergleich/liga_vergleich.h"
#include "vergleich/neu_marken.h"
#include "verlauf/verlauf.h"
#include "verlauf/verlauf_druck.h"

namespace {
bool laden(const std::string& pfad) {
  if (pfad.size() > 5 && pfad.substr(pfad.size() - 5) == ".json") {
    std::string fehler;
    if (store_aus_json_datei(pfad, tav_win_daten, fehler)) return true;
    std::fprintf(stderr, "%s\n", fehler.c_str());
    return false;
  }
  return ergebnisdatei_oeffnen(pfad, tav_win_daten) != 0;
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
  programmstart(tav_win_daten);
  if (!laden(datei)) {
    std::fprintf(stderr, "Fehler beim Einlesen der Datei %s\n", argv[1]);
    return 1;
  }
  interndaten_geladen = true;

  QApplication app(argc, argv);
  anwendung_einrichten(app);
  // The window's preferences stay in the scratch folder too.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, leer.path());
  bool gut = true;
  QDir().mkpath(ziel);

  // The first start: no league yet, the lists say how to get one.
  {
    const TavWinDaten liga = tav_win_daten;
    tav_win_daten = TavWinDaten{};
    Fenster erster_start;
    erster_start.Form1.show();
    gut = speichern(erster_start.Form1, ziel, "erster-start") && gut;
    tav_win_daten = liga;
  }

  Fenster fenster;
  TForm1& form1 = fenster.Form1;
  form1.show();

  // The menu "Ansicht" opened over the window, with a row selected.
  {
    auto* liste = form1.findChild<QAbstractItemView*>("ListView1");
    liste->setCurrentIndex(liste->model()->index(1, 1));
    auto* menue = form1.findChild<QMenu*>("Ansicht1");
    menue->popup(form1.mapToGlobal(QPoint(100, 20)));
    gut = speichern(*menue, ziel, "menue-ansicht") && gut;
    menue->hide();
  }

  // The window at one and a half times its default size.
  {
    const QSize grund = form1.size();
    form1.resize(grund * 3 / 2);
    gut = speichern(form1, ziel, "fenster-gross") && gut;
    form1.resize(grund);
  }

  const char* namen[] = {"1-mannschaftstabellen", "2-mannschaftsergebnisse",
                         "3-mannschaftsaufstellungen", "4-einzelergebnisse", "5-vereine"};
  auto* seiten = form1.findChild<QTabWidget*>("PageControl1");
  for (int i = 0; i < 5; ++i) {
    seiten->setCurrentIndex(i);
    gut = speichern(form1, ziel, namen[i]) && gut;
  }
  for (auto [dialog, name] : {std::pair<QWidget*, const char*>{&*fenster.Form2, "einstellungen"},
                              {&*fenster.TavInfoDlg, "info"}}) {
    dialog->show();
    gut = speichern(*dialog, ziel, name) && gut;
    dialog->hide();
  }

  // The print range of the individual results, as "Drucken" shows it.
  seiten->setCurrentIndex(tab_index(Tab::einzelergebnisse));
  const int gesamt = einzelergebnisse_aufbauen(tav_win_daten, auswahl_lesen(fenster.Form1.bedienelemente())).druck_zeilen_gesamt;
  TForm3& bereich = *fenster.Form3;
  QTimer::singleShot(0, &bereich, [&] {
    gut = speichern(bereich, ziel, "druckbereich") && gut;
    bereich.reject();
  });
  bereich.zeigen(gesamt, "1", std::to_string(gesamt), (gesamt + 54) / 55);

  // The download dialog starts fetching when shown, so it is drawn unshown,
  // halfway through a transfer.
  TDownloadBox& download = *fenster.DownloadBox;
  download.Label2->setText(QString::fromStdString(feld_utf8(tav_win_daten.einstellungen.download_url)));
  download.ProgressBar1->setValue(40);
  download.Label1->setText("40%");
  gut = speichern(download, ziel, "download") && gut;

  // What is new: the league as it stood one round earlier was shown before.
  // The marks go where a load leaves them, and a second window reads them.
  LigaVergleich vergleich;
  {
    TavWinDaten vorher = tav_win_daten;
    const int letzte = letzte_runde(vorher, 0);
    for (int d = 0; d < anzahl_disziplinen; ++d)
      for (auto& m : vorher.mannschafts_erg_liste[d])
        if (letzte > 0) m.ringe[letzte - 1] = m.pluspunkte[letzte - 1] = m.minuspunkte[letzte - 1] = 0;
    for (auto& e : vorher.schuetz_erg_liste)
      for (int d = 0; d < anzahl_disziplinen; ++d)
        if (letzte > 0) e.ringe[d][letzte - 1] = 0;
    TavWinDaten jetzt = tav_win_daten;
    vergleich = ligen_vergleichen(liga_stand_erfassen(vorher), liga_stand_erfassen(jetzt));
    const NeuMarken marken = neu_marken_aus(vergleich, feld_utf8(tav_win_daten.kopfdaten.bezeichnung),
                                           "29.01.2027 19:30", "05.02.2027 20:05");
    neu_marken_schreiben(neu_marken_pfad(), marken);
  }
  Fenster mit_marken;
  mit_marken.Form1.show();
  auto* seiten2 = mit_marken.Form1.findChild<QTabWidget*>("PageControl1");
  seiten2->setCurrentIndex(tab_index(Tab::einzelergebnisse));
  gut = speichern(mit_marken.Form1, ziel, "neu-einzelergebnisse") && gut;
  NeuDialog neu(&mit_marken.Form1);
  neu.fuellen(mit_marken.Form1.neu_marken(), &vergleich, {});
  neu.show();
  gut = speichern(neu, ziel, "was-ist-neu") && gut;
  neu.hide();

  const int d = tav_win_daten.kopfdaten.akt_disziplin;
  const int32_t schuetze = tav_win_daten.schuetz_erg_liste.empty() ? 0 : tav_win_daten.schuetz_erg_liste[0].schuetzen_nr;
  const SchuetzenVerlauf sv = schuetzen_verlauf(tav_win_daten, d, schuetze);
  VerlaufDialog schuetzen_dialog(&mit_marken.Form1, QString::fromStdString(sv.name),
                                 [sv](Leinwand& l) { verlauf_drucken(l, tav_win_daten, Druckdatum{5, 2, 2027}, sv); });
  schuetzen_dialog.show();
  gut = speichern(schuetzen_dialog, ziel, "verlauf-schuetze") && gut;
  schuetzen_dialog.hide();
  const int32_t mannschaft = d >= 0 && d <= 2 && !tav_win_daten.mannschafts_erg_liste[d].empty()
                                 ? tav_win_daten.mannschafts_erg_liste[d][0].mannschaft_nr
                                 : 0;
  const MannschaftsVerlauf mv = mannschafts_verlauf(tav_win_daten, d, mannschaft);
  VerlaufDialog mannschafts_dialog(&mit_marken.Form1, QString::fromStdString(mv.name),
                                   [mv](Leinwand& l) { verlauf_drucken(l, tav_win_daten, Druckdatum{5, 2, 2027}, mv); });
  mannschafts_dialog.show();
  gut = speichern(mannschafts_dialog, ziel, "verlauf-mannschaft") && gut;
  mannschafts_dialog.hide();
  return gut ? 0 : 1;
}
