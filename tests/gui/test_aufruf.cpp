// The desktop program's command line, and opening what the user hands over:
// a path on the command line or a file dropped on the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>

#include "app/aufruf.h"
#include "app/fenster.h"
#include "app/listenansicht.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"

namespace {

// SetUp changes the working directory, so this path must not depend on it.
const QString demo_liga = RWK_EXAMPLES "/demo-liga.lgd";

QString seitentitel(TForm1& f) {
  auto* seiten = f.findChild<QTabWidget*>("PageControl1");
  return seiten->tabText(seiten->currentIndex());
}
QTableView* liste(TForm1& f, const char* name) { return f.findChild<QTableView*>(name); }
// A list's rows, whether or not the list has been on screen yet.
QAbstractItemModel* inhalt(TForm1& f, const char* name) { return f.findChild<Listenansicht*>(name)->modell(); }
bool drucken_frei(TForm1& f) { return f.findChild<QAction*>("Drucken1")->isEnabled(); }

// Compares whole cells after trimming, not parts of them: a search for "SV Tell Altenbach I" is
// not satisfied by a cell "SV Tell Altenbach II".
bool liste_enthaelt(TForm1& f, const char* name, const QString& text) {
  for (const QStringList& zeile : zeilen(*inhalt(f, name)))
    for (const QString& zelle : zeile)
      if (zelle.trimmed() == text) return true;
  return false;
}

// Lets the queued open run, as the message loop would right after start-up.
void ereignisse_abarbeiten() {
  // Several passes, because handling one event may queue another that a single pass could leave
  // behind.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

}  // namespace

// Every test of this file starts as the GUI tests do (see gui_hilfe.h).
class Programmaufruf : public GuiTest {};

TEST_F(Programmaufruf, LiestDateiOptionenUndFehler) {
  struct Fall {
    QStringList argumente;
    Aufruf::Art art;
    QString datei;
  };
  // The first argument is the program's name and never counts as the file. After "--" a leading
  // dash no longer marks an option, so "-liga.lgd" is read as a file. Two files are an error, and
  // then neither name is kept: datei stays empty.
  const Fall faelle[] = {
      {{"rwk-ergebnisse"}, Aufruf::Art::starten, ""},
      {{"rwk-ergebnisse", "liga.lgd"}, Aufruf::Art::starten, "liga.lgd"},
      {{"rwk-ergebnisse", "/pfad mit Leerzeichen/Liga Süd.lgd"}, Aufruf::Art::starten,
       "/pfad mit Leerzeichen/Liga Süd.lgd"},
      {{"rwk-ergebnisse", "--", "-liga.lgd"}, Aufruf::Art::starten, "-liga.lgd"},
      {{"rwk-ergebnisse", "-h"}, Aufruf::Art::hilfe, ""},
      {{"rwk-ergebnisse", "--help"}, Aufruf::Art::hilfe, ""},
      {{"rwk-ergebnisse", "--version"}, Aufruf::Art::version, ""},
      {{"rwk-ergebnisse", "--gibtsnicht"}, Aufruf::Art::fehler, ""},
      {{"rwk-ergebnisse", "a.lgd", "b.lgd"}, Aufruf::Art::fehler, ""},
  };
  for (const Fall& fall : faelle) {
    const Aufruf aufruf = aufruf_lesen(fall.argumente);
    EXPECT_EQ(aufruf.art, fall.art) << fall.argumente.join(' ').toStdString();
    EXPECT_EQ(aufruf.datei, fall.datei) << fall.argumente.join(' ').toStdString();
    // The error text is filled exactly when the kind is fehler; help and version leave it empty.
    EXPECT_EQ(aufruf.fehler.isEmpty(), fall.art != Aufruf::Art::fehler) << fall.argumente.join(' ').toStdString();
  }
  // The message names the option without its dashes.
  EXPECT_EQ(aufruf_lesen({"rwk-ergebnisse", "--gibtsnicht"}).fehler, "Unbekannte Option: gibtsnicht");
  EXPECT_TRUE(aufruf_hilfe().startsWith("Aufruf: rwk-ergebnisse [OPTIONEN] [DATEI]\n"));
}

TEST_F(Programmaufruf, DieUebergebeneDemoLigaStehtImTitelUndInDenTabellen) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  // The state before opening is checked first, so that the page change and the enabled print
  // command below are known to come from the file.
  EXPECT_EQ(seitentitel(f.Form1), "Vereine");
  EXPECT_FALSE(drucken_frei(f.Form1));

  uebergebene_datei_oeffnen(f.Form1, demo_liga);
  // The open is queued, not done within the call, so the results can be checked only after the
  // events have run.
  ereignisse_abarbeiten();
  EXPECT_TRUE(waechter_.meldungen.empty());
  EXPECT_TRUE(f.Form1.windowTitle().contains("Kreisliga Wiesental")) << f.Form1.windowTitle().toStdString();
  EXPECT_EQ(seitentitel(f.Form1), "Mannschaftstabellen");
  EXPECT_TRUE(drucken_frei(f.Form1));
  EXPECT_TRUE(liste_enthaelt(f.Form1, "ListView1", "SV Tell Altenbach I"));
  EXPECT_TRUE(liste_enthaelt(f.Form1, "ListView1", "Schützengilde Eichwald I"));
}

TEST_F(Programmaufruf, EineFremdeDateiAufDerBefehlszeileGibtDieMeldungUndLaesstDenBestandLeer) {
  QFile fremd(pfad("fremd.lgd"));
  ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
  fremd.write("kein Rundenwettkampf, nur Text");
  // Closed before the program reads it, so that the buffered text is really in the file.
  fremd.close();

  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  const QString titel_vorher = f.Form1.windowTitle();
  uebergebene_datei_oeffnen(f.Form1, fremd.fileName());
  ereignisse_abarbeiten();
  // ASSERT rather than EXPECT, because the next lines read element 0 and must not run on an empty
  // list.
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].titel, "Fehler");
  EXPECT_EQ(waechter_.meldungen[0].text, "Fehler beim Einlesen der Datei");
  EXPECT_EQ(waechter_.meldungen[0].icon, QMessageBox::Critical);
  // A failed read must leave nothing half loaded: clubs, shooters, the first team result list and
  // the shown rows all stay empty, and title, page and print command stay as at the start.
  EXPECT_TRUE(tav_win_daten.vereins_liste.empty());
  EXPECT_TRUE(tav_win_daten.schuetzen_liste.empty());
  EXPECT_TRUE(tav_win_daten.mannschafts_erg_liste[0].empty());
  EXPECT_EQ(inhalt(f.Form1, "ListView1")->rowCount(), 0);
  EXPECT_EQ(f.Form1.windowTitle(), titel_vorher);
  EXPECT_EQ(seitentitel(f.Form1), "Vereine");
  EXPECT_FALSE(drucken_frei(f.Form1));
}

TEST_F(Programmaufruf, EineAufDasFensterGezogeneDateiWirdGeoeffnet) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();

  QMimeData zwei;
  // The same good file twice, so the refusal can only be due to the number of files, not to their
  // kind.
  zwei.setUrls({QUrl::fromLocalFile(demo_liga), QUrl::fromLocalFile(demo_liga)});
  // The event only points to the mime data, which must therefore live until the event has been
  // delivered.
  QDragEnterEvent zwei_ziehen(QPoint(10, 10), Qt::CopyAction, &zwei, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&f.Form1, &zwei_ziehen);
  EXPECT_FALSE(zwei_ziehen.isAccepted());

  QMimeData eine;
  eine.setUrls({QUrl::fromLocalFile(demo_liga)});
  QDragEnterEvent ziehen(QPoint(10, 10), Qt::CopyAction, &eine, Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once, so the accepted flag can be read on the next line without running
  // the event loop.
  QApplication::sendEvent(&f.Form1, &ziehen);
  EXPECT_TRUE(ziehen.isAccepted());
  // The drop is sent separately, since a hand-made drag enter is not followed by one. The file
  // itself is opened only when the events run.
  QDropEvent ablegen(QPointF(10, 10), Qt::CopyAction, &eine, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&f.Form1, &ablegen);
  ereignisse_abarbeiten();
  EXPECT_TRUE(waechter_.meldungen.empty());
  EXPECT_TRUE(f.Form1.windowTitle().contains("Kreisliga Wiesental"));
  EXPECT_EQ(seitentitel(f.Form1), "Mannschaftstabellen");
  EXPECT_TRUE(liste_enthaelt(f.Form1, "ListView1", "SV Tell Altenbach I"));
}

TEST_F(Programmaufruf, ListenAuswahllistenUndFelderHabenNamenUndDieMenuesDieUeblichenKuerzel) {
  programmstart(tav_win_daten);
  Fenster f;
  int geprueft = 0;
  for (QWidget* w : f.Form1.findChildren<QWidget*>()) {
    // The window's own lists and drop-down lists; the file dialogs it holds bring their own names.
    const bool zu_benennen =
        w->window() == &f.Form1 && (qobject_cast<QTableView*>(w) != nullptr || w->inherits("QComboBox"));
    if (!zu_benennen) continue;
    // Counted so that the loop cannot pass by finding no widgets at all.
    ++geprueft;
    EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
  }
  EXPECT_EQ(geprueft, 5 + 8);  // five lists, eight selection lists
  EXPECT_EQ(liste(f.Form1, "ListView3")->accessibleName(), "Einzelergebnisse");
  auto* mindest = f.Form1.findChild<QLabel*>("StaticText1");
  // These two checks must come in this order and stop the test, as each next line dereferences
  // what was just checked.
  ASSERT_NE(mindest, nullptr);
  ASSERT_NE(mindest->buddy(), nullptr);
  EXPECT_EQ(mindest->buddy()->objectName(), "ComboBoxAnzErg");
  // Both dialogs are made only on first use, so dereferencing them here creates them without
  // showing them.
  for (QDialog* d : std::initializer_list<QDialog*>{&*f.Form2, &*f.Form3})
    for (QWidget* w : d->findChildren<QLineEdit*>())
      EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();

  const std::pair<const char*, QKeySequence> kuerzel[] = {
      {"ffnen1", QKeySequence("Ctrl+O")},   {"Speichernunter1", QKeySequence("Ctrl+S")},
      {"Drucken1", QKeySequence("Ctrl+P")}, {"Beenden1", QKeySequence("Ctrl+Q")},
      {"Download2", QKeySequence("F2")},
  };
  for (const auto& [name, taste] : kuerzel) {
    auto* a = f.Form1.findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a->shortcut(), taste) << name;
    EXPECT_TRUE(f.Form1.actions().contains(a)) << name << " wirkt bei geschlossenem Menü";
  }
}
