// The main window driven through its real menu actions and controls.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "app/drucken.h"
#include "app/fenster.h"
#include "app/listenansicht.h"
#include "bedienung/speicher_elemente.h"
#include "format/ergebnisdatei.h"
#include "format/interndaten.h"
#include "format/programmstart.h"
#include "data/text_feld.h"
#include "format/verzeichnissperre.h"
#include "views/ansicht.h"
#include "gui_hilfe.h"

namespace {
// The order is that of the tabs, not of the names: listen[tab_index(tab)] is the list on that tab,
// which is why ListView5 stands third. Reordering the entries would pair lists with the wrong
// pages in the checks that index it.
const char* listen[] = {"ListView1", "ListView2", "ListView5", "ListView3", "ListView4"};

// A missing action is recorded with EXPECT, not ASSERT, because a fatal check returns without a
// value and so does not compile in a function that returns a pointer.
QAction* aktion(TForm1& f, const char* name) {
  auto* a = f.findChild<QAction*>(name);
  EXPECT_NE(a, nullptr) << name;
  return a;
}
QTabWidget* seiten(TForm1& f) { return f.findChild<QTabWidget*>("PageControl1"); }
// Gives the view itself, for what depends on the screen: column widths, row positions, palette and
// pixels. Row contents are read through inhalt() instead.
QTableView* liste(TForm1& f, const char* name) { return f.findChild<QTableView*>(name); }
// A list's rows, whether or not the list has been on screen yet.
QAbstractItemModel* inhalt(TForm1& f, const char* name) { return f.findChild<Listenansicht*>(name)->modell(); }
QString seitentitel(TForm1& f) { return seiten(f)->tabText(seiten(f)->currentIndex()); }

// Counts every rebuild of the five lists.
struct Listenzaehler {
  // Counting starts with construction, so a test creates the counter after its own preparation and
  // right before the step it measures. Anything that filled the lists earlier is left out.
  explicit Listenzaehler(TForm1& f) {
    for (const char* name : listen) {
      QAbstractItemModel* m = inhalt(f, name);
      zaehler.emplace_back(name, std::make_unique<QSignalSpy>(m, &QAbstractItemModel::modelReset));
      // A list can be filled by a model reset or by inserted rows, so both signals are watched.
      // With the reset alone, a rebuild by insertion would count as none.
      einzeln.emplace_back(std::make_unique<QSignalSpy>(m, &QAbstractItemModel::rowsInserted));
    }
  }
  // Adds resets and insert signals of one list. A rebuild that resets the model and then reports
  // one insertion therefore counts 2, so a check for exactly 1 also rules out such double work. An
  // unknown name gives -1, which satisfies neither a check for 0 nor one for at least 1.
  int neu_gebaut(const std::string& name) const {
    for (std::size_t i = 0; i < zaehler.size(); ++i)
      if (zaehler[i].first == name) return static_cast<int>(zaehler[i].second->count() + einzeln[i]->count());
    return -1;
  }
  // Runs parallel to `einzeln`: index i in both vectors belongs to the same list, and neu_gebaut()
  // relies on that. The spies are held by pointer because a QObject can be neither copied nor
  // moved into a vector.
  std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> zaehler;
  std::vector<std::unique_ptr<QSignalSpy>> einzeln;
};

// Types a name into a file dialog's name field, as the user would.
void name_eingeben(QFileDialog* d, const QString& name) {
  // "fileNameEdit" is the object name inside Qt's own file dialog, so this depends on Qt drawing
  // the dialog rather than the desktop. If the field is missing, the ASSERT leaves this helper but
  // not its caller.
  auto* feld = d->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(feld, nullptr);
  feld->setText(name);
}

// The league's contents; the header's remembered selections are left out,
// as the views write them back, and the settings, which no results file carries.
void gleiche_liga(const TavWinDaten& a, const TavWinDaten& b) {
  // Compared as text, so bytes of the field that feld_text() does not return make no difference.
  // The dates below are compared byte for byte.
  EXPECT_EQ(feld_text(a.kopfdaten.bezeichnung), feld_text(b.kopfdaten.bezeichnung));
  EXPECT_EQ(0, std::memcmp(&a.termine, &b.termine, sizeof a.termine));
  EXPECT_TRUE(a.vereins_liste == b.vereins_liste);
  EXPECT_TRUE(a.schuetzen_liste == b.schuetzen_liste);
  EXPECT_TRUE(a.schuetz_erg_liste == b.schuetz_erg_liste);
  // Classes, team results and pairings exist once per discipline, so the comparison covers all
  // slots, not just the one being shown.
  for (int d = 0; d < anzahl_disziplinen; ++d) {
    EXPECT_TRUE(a.msch_klassen_liste[d] == b.msch_klassen_liste[d]);
    EXPECT_TRUE(a.mannschafts_erg_liste[d] == b.mannschafts_erg_liste[d]);
    EXPECT_TRUE(a.gegner_liste[d] == b.gegner_liste[d]);
  }
}

// The relative name resolves against the current directory, so this has to run before
// programmstart(), which looks for the file, and before a test changes directory.
void zustandsdatei_anlegen(const TavWinDaten& store) {
  ASSERT_TRUE(interndaten_schreiben("Tavint.rid", store));
}
}  // namespace

// Every test of this file starts as the GUI tests do (see gui_hilfe.h).
class Hauptfenster : public GuiTest {};

// A start without a state file: an empty window on the club tab with printing disabled. Leaving
// through the menu must still produce a state file, which is checked after the window object is
// gone.
TEST_F(Hauptfenster, ErsterStartOhneZustandsdatei) {
  programmstart(tav_win_daten);
  ASSERT_FALSE(interndaten_geladen);
  {
    Fenster f;
    f.Form1.show();
    EXPECT_EQ(f.Form1.width(), 629);
    // The menu bar's height varies with style and font, so it is subtracted and just the part
    // below it is held to a fixed number.
    EXPECT_EQ(f.Form1.height() - f.Form1.menuBar()->height(), 472);
    EXPECT_EQ(seitentitel(f.Form1), "Vereine");
    EXPECT_FALSE(aktion(f.Form1, "Drucken1")->isEnabled());
    EXPECT_TRUE(aktion(f.Form1, "Einstellungen2")->isEnabled());
    EXPECT_EQ(f.Form1.windowTitle(), "Rundenwettkampf-Ergebnisse");
    EXPECT_EQ(f.Form1.statuszeile(), tagline_start);
    EXPECT_TRUE(f.Form1.findChild<QMenu*>("Disziplin1")->actions().isEmpty());
    EXPECT_EQ(inhalt(f.Form1, "ListView1")->rowCount(), 0);

    aktion(f.Form1, "Beenden1")->trigger();
    EXPECT_FALSE(f.Form1.isVisible());
  }
  EXPECT_TRUE(waechter_.meldungen.empty());
  // The exact size shows that a complete file was written even though no league was ever loaded.
  EXPECT_EQ(QFileInfo(pfad("Tavint.rid")).size(), 38504);
}

// The league is loaded from the state file, changed in memory, and the working directory is moved
// before closing. The changed name must turn up in the start directory's file, which proves both
// that closing wrote it and where.
TEST_F(Hauptfenster, StartMitZustandsdateiSchreibtSieInsStartverzeichnisZurueck) {
  zustandsdatei_anlegen(liga());
  programmstart(tav_win_daten);
  ASSERT_TRUE(interndaten_geladen);
  QTemporaryDir anderswo;
  {
    Fenster f;
    f.Form1.show();
    EXPECT_EQ(seitentitel(f.Form1), "Mannschaftstabellen");
    EXPECT_TRUE(aktion(f.Form1, "Drucken1")->isEnabled());
    EXPECT_EQ(f.Form1.windowTitle(),
              "Rundenwettkampf-Ergebnisse Kreisliga Ost Luftgewehr Saison 2026/27");
    EXPECT_EQ(f.Form1.findChild<QLabel*>("StaticText3")->text(),
              " Karl Roth ,   Mail: roth@example.org");
    EXPECT_GT(inhalt(f.Form1, "ListView1")->rowCount(), 0);

    // The user works elsewhere meanwhile; the file still goes home.
    feld_setzen(tav_win_daten.kopfdaten.bezeichnung, "Bezirksliga");
    // From here a relative file name would lead into the other folder, which is what the check for
    // a stray Tavint.rid looks for. The file is later read by its absolute path for the same
    // reason.
    QDir::setCurrent(anderswo.path());
    f.Form1.close();
  }
  EXPECT_FALSE(QFile::exists(QDir(anderswo.path()).filePath("Tavint.rid")));
  TavWinDaten gelesen;
  ASSERT_TRUE(interndaten_lesen(pfad("Tavint.rid").toStdString(), gelesen));
  EXPECT_EQ(feld_text(gelesen.kopfdaten.bezeichnung), "Bezirksliga");
}

// Opens a good file and then a foreign one through the same menu item. The second attempt must
// leave the league, the tab in front and the rows of all five lists as the first one left them.
TEST_F(Hauptfenster, OeffnenLaedtGuteDateiUndLehntFremdeAb) {
  programmstart(tav_win_daten);
  const QString gut = lgd_schreiben("liga.lgd", liga());
  const QString fremd = pfad("fremd.lgd");
  {
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Dies ist keine Ergebnisdatei, auch wenn sie so heisst.");
  }
  // The expected league is read back from the file instead of taken from liga(), so the window is
  // measured against what a results file really delivers. The return value 1 stands for success.
  TavWinDaten erwartet;
  ASSERT_EQ(ergebnisdatei_oeffnen(gut.toStdString(), erwartet), 1);

  Fenster f;
  f.Form1.show();
  // The open dialog starts empty in the start directory every time.
  auto waehlen = [this](const QString& datei) {
    // The answer has to be registered before the action is triggered: trigger() does not return
    // while the dialog is open, and the answer is what closes it.
    waechter_.antworten([datei](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->windowTitle(), "Ergebnisdatei öffnen");
      EXPECT_EQ(d->nameFilters(), QStringList{"Ergebnisdaten (*.lgd)"});
      EXPECT_EQ(d->directory().absolutePath(), QDir(QString::fromStdString(startverzeichnis)).absolutePath());
      if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) {
        EXPECT_EQ(name->text(), "");
      }
      name_eingeben(d, datei);
      // QFileDialog makes accept() protected, while it is public in QDialog. The cast therefore
      // makes the call possible, and being virtual it still runs the file dialog's version.
      static_cast<QDialog*>(d)->accept();  // what the dialog's own button does
    });
  };

  waehlen(gut);
  aktion(f.Form1, "ffnen1")->trigger();
  // No answer left over means that the dialog really appeared. Without this check a menu item that
  // did nothing would be noticed later and less clearly.
  EXPECT_EQ(waechter_.offene_antworten(), 0);
  EXPECT_TRUE(waechter_.meldungen.empty());
  gleiche_liga(tav_win_daten, erwartet);
  EXPECT_EQ(seitentitel(f.Form1), "Mannschaftstabellen");
  EXPECT_TRUE(aktion(f.Form1, "Drucken1")->isEnabled());
  EXPECT_EQ(f.Form1.statuszeile(), tagline_text);
  // A null pointer means that no override cursor is left on the application's stack, so a wait
  // cursor set during loading has been taken back.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_GT(inhalt(f.Form1, "ListView1")->rowCount(), 0);

  // A successful load brings the team tables to the front. Moving to another tab first makes
  // visible whether the failed load wrongly jumps back there.
  seiten(f.Form1)->setCurrentIndex(tab_index(Tab::einzelergebnisse));
  const TavWinDaten geladen = tav_win_daten;
  std::vector<std::vector<QStringList>> vorher;
  // Saved in the order of `listen`, so vorher[i] and listen[i] belong together in the comparison
  // after the failed load.
  for (const char* name : listen) vorher.push_back(zeilen(*inhalt(f.Form1, name)));

  waehlen(fremd);
  aktion(f.Form1, "ffnen1")->trigger();
  ASSERT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(waechter_.meldungen[0].titel, "Fehler");
  EXPECT_EQ(waechter_.meldungen[0].text, "Fehler beim Einlesen der Datei");
  EXPECT_EQ(waechter_.meldungen[0].icon, QMessageBox::Critical);
  EXPECT_TRUE(tav_win_daten == geladen);
  EXPECT_EQ(seitentitel(f.Form1), "Einzelergebnisse");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  for (std::size_t i = 0; i < std::size(listen); ++i)
    EXPECT_EQ(zeilen(*inhalt(f.Form1, listen[i])), vorher[i]) << listen[i];
}

// Saves twice under one name. The first save checks the dialog's setup and the added extension,
// the second the offered name and the question before the existing file is replaced.
TEST_F(Hauptfenster, SpeichernUnterBietetDenLetztenNamenAnUndFragtVorDemUeberschreiben) {
  programmstart(tav_win_daten);
  tav_win_daten = liga();
  Fenster f;
  f.Form1.show();

  waechter_.antworten([this](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Ergebnisdatei Speichern");
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->nameFilters(), QStringList{"Ergebnisdaten (*.lgd)"});
    d->setDirectory(ordner_.path());
    name_eingeben(d, "kopie");  // the extension comes from the dialog
    static_cast<QDialog*>(d)->accept();  // what the dialog's own button does
  });
  aktion(f.Form1, "Speichernunter1")->trigger();
  TavWinDaten gelesen;
  ASSERT_EQ(ergebnisdatei_oeffnen(pfad("kopie.lgd").toStdString(), gelesen), 1);
  gleiche_liga(gelesen, tav_win_daten);

  // Second save: the same name is offered, and replacing it is asked first.
  feld_setzen(tav_win_daten.kopfdaten.bezeichnung, "Bezirksliga");
  QString angeboten;
  waechter_.antworten([&angeboten](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    // value(0) returns an empty string when nothing is selected, so a missing suggestion shows up
    // as a failed comparison instead of an access outside the list.
    angeboten = d->selectedFiles().value(0);
    static_cast<QDialog*>(d)->accept();  // what the dialog's own button does
  });
  bool gefragt = false;
  // Two answers are queued for a single trigger and used in order: first the file dialog, then
  // this question. The question is handled here, so it does not appear in waechter_.meldungen,
  // which must stay empty.
  waechter_.antworten([&gefragt](QWidget* w) {
    auto* frage = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(frage, nullptr);
    gefragt = true;
    frage->button(QMessageBox::Yes)->click();
  });
  aktion(f.Form1, "Speichernunter1")->trigger();
  EXPECT_EQ(angeboten, pfad("kopie.lgd"));
  EXPECT_TRUE(gefragt);
  ASSERT_EQ(ergebnisdatei_oeffnen(pfad("kopie.lgd").toStdString(), gelesen), 1);
  EXPECT_EQ(feld_text(gelesen.kopfdaten.bezeichnung), "Bezirksliga");
  EXPECT_TRUE(waechter_.meldungen.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Hauptfenster, DisziplinWechselnBautMenueUndAnsichtNeu) {
  zustandsdatei_anlegen(liga());
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  // A tab other than the one a fresh load shows, so the title check in the loop can tell whether
  // the switch kept the user's page.
  seiten(f.Form1)->setCurrentIndex(tab_index(Tab::mannschaftsaufstellungen));
  auto* menue = f.Form1.findChild<QMenu*>("Disziplin1");

  // Slots 0 and 2 are named; the second item stands for slot 2.
  QList<QAction*> punkte = menue->actions();
  ASSERT_EQ(punkte.size(), 2);
  EXPECT_EQ(punkte[0]->text(), "Luftgewehr");
  EXPECT_EQ(punkte[1]->text(), "Luftpistole");
  EXPECT_TRUE(punkte[0]->isChecked());
  EXPECT_FALSE(punkte[1]->isChecked());

  for (int runde = 0; runde < 2; ++runde) {
    // The second round chooses the discipline already checked: still a full refresh.
    QPointer<QAction> geklickt = menue->actions()[1];
    // Created anew in each round, so its counts start at zero and the second round is not credited
    // with the first round's rebuilds.
    Listenzaehler zaehler(f.Form1);
    geklickt->trigger();

    // The clicked item has index 1 in the menu but stands for slot 2, because unnamed slots are
    // skipped. A menu that used the item's position as the discipline would give 1 here.
    EXPECT_EQ(tav_win_daten.kopfdaten.akt_disziplin, 2);
    EXPECT_EQ(f.Form1.windowTitle(),
              "Rundenwettkampf-Ergebnisse Kreisliga Ost Luftpistole Saison 2027");
    EXPECT_EQ(f.Form1.findChild<QLabel*>("StaticText3")->text(), " Eva Sommer , Fax: 0711 4711");
    EXPECT_EQ(seitentitel(f.Form1), "Mannschaftsaufstellungen");
    punkte = menue->actions();
    ASSERT_EQ(punkte.size(), 2);
    // The clicked action must be out of the menu but may still exist, since its own trigger is
    // only just ending. While it exists its address cannot be reused, so this comparison reliably
    // tells old items from new ones.
    EXPECT_FALSE(punkte.contains(geklickt.data()));
    EXPECT_FALSE(punkte[0]->isChecked());
    EXPECT_TRUE(punkte[1]->isChecked());
    // Every list is rebuilt once; no change handler ran on the way.
    for (const char* name : listen) EXPECT_EQ(zaehler.neu_gebaut(name), 1) << name;

    // Deletions requested with deleteLater() normally wait for the event loop, which this test
    // does not return to. Sending them by hand lets the next line check that the replaced action
    // is really destroyed and not merely removed from the menu.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(geklickt.isNull());
  }
}

// A refresh builds the rows of the tab in front only. Each other tab, once
// brought to the front, shows what a full refresh of the same league shows,
// also after a discipline switch behind it.
TEST_F(Hauptfenster, VerdeckteSeitenZeigenVornDieZeilenDesVollenAufbaus) {
  zustandsdatei_anlegen(liga());
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  using Zeilen = std::vector<std::pair<std::vector<std::string>, int>>;
  // Takes the cells and the row mark of each row, in the same shape as the expected rows, so that
  // a right text with a wrong mark fails as well.
  const auto fenster_zeilen = [&f](const char* name) {
    ListenModell* m = f.Form1.findChild<Listenansicht*>(name)->modell();
    Zeilen z;
    for (int i = 0; i < m->rowCount(); ++i) z.emplace_back(m->zellen(i), m->zeilenmarke(i));
    return z;
  };
  const auto pruefen = [&](const char* schritt) {
    SCOPED_TRACE(schritt);
    // The tab in front is the one exception in the loop below: its rows are already built, while
    // every other list must still be empty.
    const Tab vorn = *tab_aus_index(seiten(f.Form1)->currentIndex());
    for (const Tab tab : alle_tabs) {
      if (tab == vorn) continue;
      EXPECT_EQ(inhalt(f.Form1, listen[tab_index(tab)])->rowCount(), 0) << listen[tab_index(tab)];
    }
    SpeicherElemente voll;
    // The full refresh runs on a copy because the views write their selections back into the
    // header. On the real league, the reference run would change the state that the window is
    // about to show.
    TavWinDaten daten = tav_win_daten;
    // The reference is built in memory elements without a window. The columns are set up before
    // the rows are filled, and the pointers below follow the tab order of `listen`.
    spalten_einrichten(voll.elemente());
    ansicht_aktualisieren(voll.elemente(), daten);
    const SpeicherListe* erwartet[] = {&voll.ListView1, &voll.ListView2, &voll.ListView5, &voll.ListView3,
                                       &voll.ListView4};
    for (const Tab tab : alle_tabs) {
      const char* name = listen[tab_index(tab)];
      // Bringing the tab forward is what makes the window build its rows, so this must come before
      // they are read.
      seiten(f.Form1)->setCurrentIndex(tab_index(tab));
      Zeilen soll;
      for (const SpeicherListe::Zeile& z : erwartet[tab_index(tab)]->zeilen) soll.emplace_back(z.texte, z.zeilenmarke);
      // Guards the comparison below, which two empty lists would pass without showing anything.
      EXPECT_FALSE(soll.empty()) << name;
      EXPECT_EQ(fenster_zeilen(name), soll) << name;
    }
  };
  pruefen("Start");
  // The first pass has visited every tab, so all lists hold rows of the old discipline now. The
  // second pass begins by requiring the hidden ones to be empty again, which catches rows left
  // over from before the switch.
  f.Form1.findChild<QMenu*>("Disziplin1")->actions()[1]->trigger();
  ASSERT_EQ(tav_win_daten.kopfdaten.akt_disziplin, 2);
  pruefen("Disziplin gewechselt");
}

// For each drop-down list, one key press must rebuild the list on its own tab and leave the other
// four alone.
TEST_F(Hauptfenster, JedeAuswahllisteBautNurIhrenTabNeu) {
  zustandsdatei_anlegen(liga());
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();

  struct Fall {
    const char* auswahl;
    int seite;
    const char* liste;
  };
  const Fall faelle[] = {
      {"ComboBoxKampNrM", tab_index(Tab::mannschaftsergebnisse), "ListView2"},
      {"ComboBoxKnrMa", tab_index(Tab::mannschaftsaufstellungen), "ListView5"},
      {"ComboBoxMkl", tab_index(Tab::mannschaftsaufstellungen), "ListView5"},
      {"ComboBoxKampNrE", tab_index(Tab::einzelergebnisse), "ListView3"},
      {"ComboBoxJKL", tab_index(Tab::einzelergebnisse), "ListView3"},
      {"ComboBoxAnzErg", tab_index(Tab::einzelergebnisse), "ListView3"},
      {"ComboBoxVereine", tab_index(Tab::vereine), "ListView4"},
      {"ComboBoxVrEa", tab_index(Tab::vereine), "ListView4"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.auswahl);
    // The tab comes to the front before the counter exists, because showing it builds its rows and
    // would otherwise be counted as an effect of the selection.
    seiten(f.Form1)->setCurrentIndex(fall.seite);
    auto* auswahl = f.Form1.findChild<QComboBox*>(fall.auswahl);
    ASSERT_NE(auswahl, nullptr);
    // With a single entry, no key could change the selection and the checks below would have
    // nothing to measure.
    ASSERT_GT(auswahl->count(), 1);
    EXPECT_FALSE(auswahl->isEditable());
    Listenzaehler zaehler(f.Form1);
    const int vorher = auswahl->currentIndex();
    // Moves down, or up when the last entry is selected. With 3 entries, index 1 goes to 2, while
    // index 2 goes back to 1, as 2 + 1 is not below 3. A real key press takes the path of a user's
    // choice, unlike setting the index in code.
    QTest::keyClick(auswahl, vorher + 1 < auswahl->count() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_NE(auswahl->currentIndex(), vorher);
    for (const char* name : listen) {
      if (std::string(name) == fall.liste) {
        // At least 1, not exactly 1, because a rebuild may show up as a reset and as insertions,
        // and both are added.
        EXPECT_GE(zaehler.neu_gebaut(name), 1) << name;
      }
      else EXPECT_EQ(zaehler.neu_gebaut(name), 0) << name;
    }
  }
}

// Checks the painted pixels of the tables, where delegates and palette have their say, and then
// the colours and the bold font that the line-up model reports.
TEST_F(Hauptfenster, ZeilenSindAbwechselndGrauUndTrennzeilenBehaltenDenListenhintergrund) {
  zustandsdatei_anlegen(liga());
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  // The picture below is only meaningful once the window is on screen and has its final geometry.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.Form1));

  QTableView* tabelle = liste(f.Form1, "ListView1");
  const QImage bild = tabelle->viewport()->grab().toImage();
  // Samples one pixel of a row, half way down and 4 pixels inside the right edge of column 4. With
  // the laid-out widths 100, 180, 71 and 67 before it and its own 50, that is x = 418 + 50 - 4 =
  // 464 in an unscrolled table.
  auto farbe = [&](int zeile) {
    // The right end of the "Kämpfe" column holds no text.
    const int x = tabelle->columnViewportPosition(4) + tabelle->columnWidth(4) - 4;
    const int y = tabelle->rowViewportPosition(zeile) + tabelle->rowHeight(zeile) / 2;
    // On a scaled screen the picture has more pixels than the viewport has units. At a factor of
    // 2, x = 464 becomes 928; without the conversion the sample would hit another column.
    return bild.pixelColor(x * bild.width() / tabelle->viewport()->width(),
                           y * bild.height() / tabelle->viewport()->height());
  };
  const QColor grund = tabelle->palette().color(QPalette::Base);
  int trennzeilen = 0;
  for (int z = 0; z < tabelle->model()->rowCount(); ++z) {
    SCOPED_TRACE(z);
    // A separator row is recognised by having no background of its own, so the view's base colour
    // shows through. Shading goes by row position with separators counted in, so row 0 is the
    // darker grey and row 1 the lighter.
    const bool getrennt = tabelle->model()->index(z, 0).data(Qt::BackgroundRole).isNull();
    if (getrennt) {
      ++trennzeilen;
      EXPECT_EQ(farbe(z), grund);
    } else {
      EXPECT_EQ(farbe(z), z % 2 == 0 ? QColor(224, 224, 224) : QColor(240, 240, 240));
    }
  }
  EXPECT_GE(trennzeilen, 1);  // two classes, one separator between them

  // In the line-ups, match headers are bold and shaded like every row.
  seiten(f.Form1)->setCurrentIndex(tab_index(Tab::mannschaftsaufstellungen));
  QAbstractItemModel* aufstellung = inhalt(f.Form1, "ListView5");
  ASSERT_GT(aufstellung->rowCount(), 0);
  for (int z = 0; z < aufstellung->rowCount(); ++z)
    EXPECT_EQ(aufstellung->index(z, 1).data(Qt::BackgroundRole).value<QColor>(),
              z % 2 == 0 ? QColor(224, 224, 224) : QColor(240, 240, 240));
  EXPECT_TRUE(aufstellung->index(0, 1).data(Qt::FontRole).value<QFont>().bold());
}

// Moves the mouse over one control after another. Since each hint replaces the one before, the
// order of the moves is part of the test.
TEST_F(Hauptfenster, StatuszeileZeigtHinweiseUndTagline) {
  zustandsdatei_anlegen(liga());
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.Form1));
  EXPECT_EQ(f.Form1.statuszeile(), tagline_start);

  QTest::mouseMove(liste(f.Form1, "ListView1")->viewport());
  EXPECT_EQ(f.Form1.statuszeile(), "Mannschaftstabellen");
  auto* kontakt = f.Form1.findChild<QLabel*>("StaticText3");
  QTest::mouseMove(kontakt);
  EXPECT_EQ(f.Form1.statuszeile(), "Adresse des Wettkampfleiters");
  EXPECT_EQ(kontakt->toolTip(), "Adresse des Wettkampfleiters");
  // A spot on the page beside the list and the other controls. It has no hint, so the line must
  // become empty instead of keeping the previous text.
  QTest::mouseMove(seiten(f.Form1), QPoint(610, 395));  // a page's empty corner
  EXPECT_EQ(f.Form1.statuszeile(), "");

  QMenuBar* leiste = f.Form1.menuBar();
  QTest::mouseMove(leiste, leiste->actionGeometry(aktion(f.Form1, "Info1")).center());
  EXPECT_EQ(f.Form1.statuszeile(), "Programminfo");

  // Opening "&Datei" brings the tagline back.
  auto* datei = f.Form1.findChild<QMenu*>("Exit1");
  const QPoint ueber_datei = leiste->actionGeometry(datei->menuAction()).center();
  // Hovering first empties the line, so the tagline seen after the click can only come from
  // opening the menu.
  QTest::mouseMove(leiste, ueber_datei);
  EXPECT_EQ(f.Form1.statuszeile(), "");
  QTest::mouseClick(leiste, Qt::LeftButton, {}, ueber_datei);
  EXPECT_TRUE(datei->isVisible());
  EXPECT_EQ(f.Form1.statuszeile(), tagline_text);
  // An open popup menu receives the mouse input, so it has to be closed before the following moves
  // can reach the window.
  datei->hide();

  // "Info" writes it too, before its dialog shows.
  QString waehrenddessen;
  waechter_.antworten([&](QWidget* w) {
    // Read while the dialog is still open, because the claim is about the moment before it is
    // answered. The check itself follows after trigger() has returned.
    waehrenddessen = f.Form1.statuszeile();
    EXPECT_EQ(w->windowTitle(), "Info");
    EXPECT_EQ(w->findChild<QLabel*>("StaticText2")->text(), tagline_start);
    w->findChild<QAbstractButton*>("Button1")->click();
  });
  // The line still shows the tagline from opening the menu. Moving over the list replaces it with
  // that list's hint, so the tagline read in the dialog must have been written by "Info".
  QTest::mouseMove(liste(f.Form1, "ListView1")->viewport());
  aktion(f.Form1, "Info1")->trigger();
  EXPECT_EQ(waehrenddessen, tagline_text);
}

// Runs the three outcomes of a download with a replaced dialog: cancelled without a message, a
// damaged file with an error, and a success that fills the window.
TEST_F(Hauptfenster, DownloadMitF2MeldetJedesErgebnis) {
  programmstart(tav_win_daten);
  const TavWinDaten leer = tav_win_daten;
  struct Fall {
    DownloadErgebnis ergebnis;
    const char* titel;  // nullptr: no message
    const char* text;
    QMessageBox::Icon icon;
    bool geladen;
  };
  const Fall faelle[] = {
      {DownloadErgebnis::abgebrochen, nullptr, nullptr, QMessageBox::NoIcon, false},
      {DownloadErgebnis::fehlerhaft, "Fehler", "Fehlerhafte Datei!", QMessageBox::Critical, false},
      {DownloadErgebnis::geladen, "Meldung",
       "Download erfolgreich beendet !\n\rDie Verbindung zum Internet kann jetzt getrennt werden.       ",
       QMessageBox::Information, true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(static_cast<int>(fall.ergebnis));
    // The league is global and outlives the window of each case, so it is reset before the next
    // window is built from it. The recorded messages are cleared for the same reason.
    tav_win_daten = leer;
    waechter_.meldungen.clear();
    Fenster f;
    int gezeigt = 0;
    // Replaces the real dialog, so no connection is needed. The window sees just the returned
    // result and the global league, which the successful case fills before returning.
    f.Form1.download_dialog_setzen([&] {
      ++gezeigt;
      if (fall.ergebnis == DownloadErgebnis::geladen) tav_win_daten = liga();  // what the dialog loaded
      return fall.ergebnis;
    });
    f.Form1.show();
    f.Form1.activateWindow();
    // Qt matches shortcuts only in the active window; without waiting, the F2 below could go
    // unheard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Form1));

    QTest::keyClick(&f.Form1, Qt::Key_F2);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(f.Form1.statuszeile(), tagline_text);
    if (fall.titel == nullptr) {
      EXPECT_TRUE(waechter_.meldungen.empty());
    } else {
      ASSERT_EQ(waechter_.meldungen.size(), 1u);
      EXPECT_EQ(waechter_.meldungen[0].titel, fall.titel);
      EXPECT_EQ(waechter_.meldungen[0].text, fall.text);
      EXPECT_EQ(waechter_.meldungen[0].icon, fall.icon);
      EXPECT_EQ(waechter_.meldungen[0].knoepfe, QMessageBox::Ok);
    }
    EXPECT_EQ(seitentitel(f.Form1), fall.geladen ? "Mannschaftstabellen" : "Vereine");
    EXPECT_EQ(aktion(f.Form1, "Drucken1")->isEnabled(), fall.geladen);
    EXPECT_EQ(inhalt(f.Form1, "ListView1")->rowCount() > 0, fall.geladen);
  }
}

TEST_F(Hauptfenster, TextePassenInIhreFelder) {
  zustandsdatei_anlegen(liga());
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  auto* mindest = f.Form1.findChild<QLabel*>("StaticText1");
  EXPECT_LE(mindest->fontMetrics().horizontalAdvance(mindest->text()), mindest->width());
  QTabWidget* tabs = seiten(f.Form1);
  // The tabs' widths are added up because a tab bar wider than its control would hide some tabs
  // behind scroll arrows.
  int reiter = 0;
  for (int i = 0; i < tabs->count(); ++i) reiter += tabs->tabBar()->tabRect(i).width();
  EXPECT_LE(reiter, tabs->width());
  // The fixed entries of the drop-down lists fit beside the button.
  for (const char* name : {"ComboBoxKampNrM", "ComboBoxKampNrE", "ComboBoxKnrMa", "ComboBoxJKL",
                           "ComboBoxAnzErg", "ComboBoxVrEa"}) {
    auto* auswahl = f.Form1.findChild<QComboBox*>(name);
    QStyleOptionComboBox option;
    option.initFrom(auswahl);
    // Asks the style how much room remains for the text once frame and drop-down button are taken
    // off, which differs from style to style.
    const int platz = auswahl->style()
                          ->subControlRect(QStyle::CC_ComboBox, &option,
                                           QStyle::SC_ComboBoxEditField, auswahl)
                          .width() -
                      2;  // the label keeps a pixel clear on either side
    // Of ComboBoxJKL just the first entry is measured, as the ones after it are not fixed texts.
    const int bis = std::string(name) == "ComboBoxJKL" ? 1 : auswahl->count();
    for (int i = 0; i < bis; ++i) {
      const QString text = auswahl->itemText(i);
      EXPECT_LE(auswahl->fontMetrics().horizontalAdvance(text), platz)
          << name << ": " << text.toStdString();
    }
  }
}

// Every list starts with its columns' captions and widths as laid out (the
// individual results' last column as the build by rounds sets it), and a
// dropped-down list shows its number of entries, 13 pixels each.
TEST_F(Hauptfenster, SpaltenUndAufgeklappteListenWieAngelegt) {
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  struct Spalten {
    const char* liste;
    std::vector<std::pair<const char*, int>> spalten;
  };
  const Spalten faelle[] = {
      {"ListView1", {{"Klasse", 100}, {"Mannschaft", 180}, {"Punkte", 71}, {"Ringe", 67}, {"Kämpfe", 50},
                     {"Ringschnitt", 86}}},
      {"ListView2", {{"Klasse", 80}, {"Heimmannschaft", 160}, {"Ringe", 50}, {"-----", 30},
                     {"Gastmannschaft", 160}, {"Ringe", 90}}},
      {"ListView5", {{"SNr.", 47}, {"Heimmannschaft", 170}, {"Ringe", 50}, {"-------", 35}, {"SNr.", 47},
                     {"Gastmannschaft", 170}, {"Ringe", 50}}},
      {"ListView3", {{"", 30}, {"SNr", 50}, {"Name", 130}, {"Verein", 130}, {"Jahrgangs-Klasse", 103},
                     {"Ringe", 40}, {"", 90}}},
      {"ListView4", {{"Sch-Nr.", 50}, {"Name", 130}, {"Jahrgangs-Klasse", 95}, {"E1", 30}, {"E2", 30},
                     {"E3", 30}, {"E4", 30}, {"E5", 30}, {"E6", 30}, {"E7", 30}, {"E8", 30}, {"E9", 30},
                     {"E10", 33}}},
  };
  for (const Spalten& fall : faelle) {
    SCOPED_TRACE(fall.liste);
    // Widths are laid out once a list comes on screen.
    for (const Tab tab : alle_tabs)
      if (listen[tab_index(tab)] == std::string(fall.liste)) seiten(f.Form1)->setCurrentIndex(tab_index(tab));
    QTableView* tabelle = liste(f.Form1, fall.liste);
    // Fatal on purpose: with a different number of columns, the loop below would ask for captions
    // and widths that do not exist.
    ASSERT_EQ(tabelle->model()->columnCount(), static_cast<int>(fall.spalten.size()));
    for (std::size_t s = 0; s < fall.spalten.size(); ++s) {
      const int spalte = static_cast<int>(s);
      EXPECT_EQ(tabelle->model()->headerData(spalte, Qt::Horizontal).toString(),
                QString::fromUtf8(fall.spalten[s].first));
      EXPECT_EQ(tabelle->columnWidth(spalte), fall.spalten[s].second) << spalte;
    }
  }

  seiten(f.Form1)->setCurrentIndex(tab_index(Tab::einzelergebnisse));
  auto* klassen = f.Form1.findChild<QComboBox*>("ComboBoxJKL");
  ASSERT_NE(klassen, nullptr);
  // Thirty extra entries make the list longer than the 20 rows it may show, so the popup's height
  // is set by that limit and not by its contents.
  for (int i = 0; i < 30; ++i) klassen->addItem(QString("Klasse %1").arg(i));
  // Whatever the font: a larger one would make Qt's own entries higher.
  QFont gross = klassen->font();
  gross.setPixelSize(20);
  klassen->setFont(gross);
  klassen->showPopup();
  QAbstractItemView* aufgeklappt = klassen->view();
  ASSERT_TRUE(aufgeklappt->isVisible());
  EXPECT_EQ(aufgeklappt->sizeHintForRow(0), 13);
  EXPECT_EQ(aufgeklappt->visualRect(aufgeklappt->model()->index(1, 0)).height(), 13);
  EXPECT_EQ(klassen->maxVisibleItems(), 20);
  // Whole-number division allows for a small remainder: any height from 260 to 272 pixels gives 20
  // full rows, while 259 would give 19.
  EXPECT_EQ(aufgeklappt->viewport()->height() / 13, 20);
  klassen->hidePopup();
}

TEST_F(Hauptfenster, DruckenDrucktDieAngezeigteSeite) {
  zustandsdatei_anlegen(liga());
  programmstart(tav_win_daten);
  Fenster f;
  f.Form1.show();
  QString titel;
  // druckdialog() returns a reference to the replaceable function. The former one is kept and put
  // back at the end, because the replacement refers to the local `titel` and must not outlive this
  // test.
  const Druckdialog vorher = druckdialog();
  druckdialog() = [&titel](QPrinter&, const QString& t, QWidget*) {
    titel = t;
    return false;  // the user cancels the printer dialog
  };
  const std::pair<int, const char*> faelle[] = {
      {tab_index(Tab::mannschaftsergebnisse), "Mannschaftsergebnisse drucken"},
      {tab_index(Tab::vereine), "Rundwettkampfschützen SV Tell Altdorf drucken"},
  };
  for (const auto& [seite, erwartet] : faelle) {
    seiten(f.Form1)->setCurrentIndex(seite);
    // Emptied before each print, so a title left from the previous case cannot pass for the
    // current one.
    titel.clear();
    aktion(f.Form1, "Drucken1")->trigger();
    EXPECT_EQ(titel, erwartet);
  }
  druckdialog() = vorher;
  EXPECT_TRUE(waechter_.meldungen.empty());
}

TEST_F(Hauptfenster, DownloadOhneVerbindungLaesstDieDatenStehen) {
  programmstart(tav_win_daten);
  // A port on this machine where nothing listens: the connection is refused at once.
  feld_setzen(tav_win_daten.einstellungen.download_url, "http://127.0.0.1:9/liga.lgd");
  Fenster f;
  f.Form1.show();
  // Connected before the trigger, because the dialog opens and closes within it. A count of 1
  // right afterwards shows that it ended by itself, without an answer from the test.
  QSignalSpy beendet(&*f.DownloadBox, &QDialog::finished);  // it closes itself
  aktion(f.Form1, "Download2")->trigger();
  EXPECT_EQ(beendet.count(), 1);
  EXPECT_EQ(f.DownloadBox->download_ergebnis, DownloadErgebnis::abgebrochen);
  // The dialog said what went wrong; the main window adds nothing.
  EXPECT_EQ(waechter_.meldungen.size(), 1u);
  EXPECT_EQ(seitentitel(f.Form1), "Vereine");
  EXPECT_FALSE(aktion(f.Form1, "Drucken1")->isEnabled());
  EXPECT_EQ(inhalt(f.Form1, "ListView1")->rowCount(), 0);
}

// A state file cut short must still load what precedes the cut, the damaged bytes must be kept
// unchanged as a backup, and closing must write an intact file again.
TEST_F(Hauptfenster, BeschaedigteZustandsdateiWirdGelesenUndAlsBakAufbewahrt) {
  SpeicherAusgabe voll;
  TavWinDaten l = liga();
  ASSERT_TRUE(interndaten_ausgeben(voll, l));
  // Cut inside the settings block, behind the download address.
  const std::string original = voll.inhalt.substr(0, voll.inhalt.size() - 30000);
  {
    QFile datei(pfad("Tavint.rid"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(original.data(), static_cast<qint64>(original.size()));
  }
  programmstart(tav_win_daten);
  // A damaged file counts as loaded as long as its beginning could be read, which is why printing
  // and the lists are available below.
  ASSERT_TRUE(interndaten_geladen);
  {
    Fenster f;
    f.Form1.show();
    EXPECT_TRUE(f.Form1.statuszeile().startsWith("Tavint.rid war beschädigt (Datei endet vorzeitig bei Eintrag 11)"))
        << f.Form1.statuszeile().toStdString();
    EXPECT_TRUE(aktion(f.Form1, "Drucken1")->isEnabled());
    EXPECT_GT(inhalt(f.Form1, "ListView1")->rowCount(), 0);
    f.Form1.close();
  }
  EXPECT_TRUE(waechter_.meldungen.empty());
  QFile sicherung(pfad("Tavint.rid.bak"));
  ASSERT_TRUE(sicherung.open(QIODevice::ReadOnly));
  EXPECT_EQ(sicherung.readAll().toStdString(), original);
  TavWinDaten gelesen;
  EXPECT_TRUE(interndaten_lesen(pfad("Tavint.rid").toStdString(), gelesen));
  // The address lies before the cut, so it must survive both the damaged reading and the rewriting
  // on close.
  EXPECT_EQ(feld_text(gelesen.einstellungen.download_url), feld_text(l.einstellungen.download_url));
}

// With the folder already locked, a second window may show the league but must say that nothing
// will be saved, and closing it must leave the state file byte for byte as it was.
TEST_F(Hauptfenster, ZweitesFensterImSelbenOrdnerSchreibtKeineZustandsdatei) {
  zustandsdatei_anlegen(liga());
  QFile datei(pfad("Tavint.rid"));
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  const QByteArray vorher = datei.readAll();
  datei.close();
  // The first window holds the folder.
  Verzeichnissperre erstes_fenster(QDir::currentPath().toStdString());
  // The lock has to be held before this call, since the start is what finds the folder taken and
  // sets interndaten_gesperrt.
  programmstart(tav_win_daten);
  ASSERT_TRUE(interndaten_gesperrt);
  {
    Fenster f;
    f.Form1.show();
    // The message is not there yet when show() returns, so events are processed until it arrives,
    // for 5 seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !waechter_.meldungen.empty(); }, 5000));
    ASSERT_EQ(waechter_.meldungen.size(), 1u);
    EXPECT_EQ(waechter_.meldungen[0].titel, "Meldung");
    EXPECT_EQ(waechter_.meldungen[0].icon, QMessageBox::Information);
    EXPECT_TRUE(waechter_.meldungen[0].text.contains("wird schon von einem anderen Fenster dieses Programms benutzt"));
    EXPECT_TRUE(waechter_.meldungen[0].text.contains("nicht gespeichert"));
    // Makes the league in memory differ from the file. If closing wrote it after all, the
    // comparison at the end would notice.
    feld_setzen(tav_win_daten.kopfdaten.bezeichnung, "Zweites Fenster");
    f.Form1.close();
  }
  ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
  EXPECT_EQ(datei.readAll(), vorher);
}
