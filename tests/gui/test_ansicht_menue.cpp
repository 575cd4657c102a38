// Every way to a course: the menu "Ansicht", Enter on a row and the row's
// context menu; the items say why when the selected row names no course.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "../core/liga_runden.h"
#include "app/fenster.h"
#include "app/listenansicht.h"
#include "app/verlauf_dialog.h"
#include "format/programmstart.h"
#include "gui_hilfe.h"

namespace {

// Fixture for the course-menu tests: it fills the global store, and each test then builds the
// window itself in f_. The helpers use f_ without a check, so a test must create the window before
// it calls any of them.
class AnsichtMenue : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // The demo league is assigned after programmstart, so it replaces whatever that call left in
    // the store. Tests build their window later and thus start with the league in place.
    programmstart(tav_win_daten);
    tav_win_daten = liga_runden::demo_liga();
  }
  // Searches the whole window by object name and gives null when nothing matches; callers use the
  // result unchecked.
  Listenansicht* liste(const char* name) { return f_->Form1.findChild<Listenansicht*>(name); }
  QAction* aktion(const char* name) { return f_->Form1.findChild<QAction*>(name); }
  void vorn(Tab tab) { f_->Form1.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(tab_index(tab)); }
  // The first row of a list whose mark (0 plain, 1 separator) is `marke`.
  int zeile_mit_marke(Listenansicht* l, int marke) {
    for (int z = 0; z < l->modell()->rowCount(); ++z)
      if (l->modell()->zeilenmarke(z) == marke) return z;
    return -1;
  }
  // The course dialog's title, when one opened.
  void verlauf_erwarten(QString& titel) {
    // Call this before the step that opens the dialog, since the watcher takes its answer at the
    // moment of showing. The title is written through the reference, so the caller's string must
    // outlive the dialog; it stays as it was when no dialog came. The reject ends the dialog,
    // which the watcher requires of every answer.
    waechter_.antworten([&titel](QWidget* w) {
      EXPECT_NE(qobject_cast<VerlaufDialog*>(w), nullptr);
      titel = w->windowTitle();
      static_cast<QDialog*>(w)->reject();
    });
  }

  // Null until the test makes the window. As a member of the derived class it is destroyed before
  // waechter_ in the base, so the event filter is still there while the window goes.
  std::unique_ptr<Fenster> f_ = nullptr;
};

TEST_F(AnsichtMenue, StehtNachDisziplinUndDieMenuesDerVorlageBleiben) {
  f_ = std::make_unique<Fenster>();
  f_->Form1.show();
  QStringList leiste;
  for (QAction* a : f_->Form1.menuBar()->actions()) leiste << a->text();
  EXPECT_EQ(leiste, (QStringList{"&Datei", "Disziplin", "&Ansicht", "&Drucken", "Einstellungen", "Info"}));
  QStringList punkte;
  // Separators are written as "-" so that their position is compared along with the texts.
  for (QAction* a : f_->Form1.findChild<QMenu*>("Ansicht1")->actions())
    punkte << (a->isSeparator() ? QString("-") : a->text());
  EXPECT_EQ(punkte, (QStringList{"Verlauf des Schützen...", "Verlauf der Mannschaft...", "-", "Was ist neu?"}));
  QStringList datei;
  // Going by the expected entries, Exit1 is the whole menu from "Öffnen" to "Beenden", not the
  // single item that quits.
  for (QAction* a : f_->Form1.findChild<QMenu*>("Exit1")->actions())
    datei << (a->isSeparator() ? QString("-") : a->text());
  EXPECT_EQ(datei, (QStringList{"Öffnen", "Download", "Automatisch nach neuen Ergebnissen sehen", "Speichern unter..",
                                "Exportieren...", "Veröffentlichen...", "Was ist neu?", "-", "Beenden"}));
}

// Per tab and row: which course items are enabled and what they say.
TEST_F(AnsichtMenue, PunkteFolgenDerGewaehltenZeile) {
  f_ = std::make_unique<Fenster>();
  f_->Form1.show();
  // Both ListView1 cases are needed: with no row selected neither item is enabled, while a plain
  // row there enables only the team item. Rows of ListView3 and ListView4 enable only the shooter
  // item.
  struct Fall {
    Tab tab;
    const char* liste;
    int marke;  // the kind of row selected; -1: none selected
    int spalte;
    bool schuetze, mannschaft;
    const char* hinweis_schuetze;
  } const faelle[] = {
      {Tab::mannschaftstabellen, "ListView1", -1, 0, false, false, "Erst eine Zeile einer Liste wählen"},
      {Tab::mannschaftstabellen, "ListView1", 0, 1, false, true, "Die gewählte Zeile nennt keinen Schützen"},
      {Tab::einzelergebnisse, "ListView3", 0, 1, true, false, "Verlauf des gewählten Schützen (Enter, Doppelklick)"},
      {Tab::vereine, "ListView4", 0, 0, true, false, "Verlauf des gewählten Schützen (Enter, Doppelklick)"},
  };
  QMenu* menue = f_->Form1.findChild<QMenu*>("Ansicht1");
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.liste);
    vorn(fall.tab);
    Listenansicht* l = liste(fall.liste);
    // A negative mark gives an invalid index, which leaves the list without a current row. Mark 0
    // selects the first plain row, so a separator at the top is skipped.
    l->setCurrentIndex(fall.marke < 0 ? QModelIndex() : l->modell()->index(zeile_mit_marke(l, fall.marke), fall.spalte));
    // Emitted by hand, so what is connected to the menu's opening runs without a popup that would
    // have to be closed again.
    emit menue->aboutToShow();
    EXPECT_EQ(aktion("VerlaufSchuetze1")->isEnabled(), fall.schuetze);
    EXPECT_EQ(aktion("VerlaufMannschaft1")->isEnabled(), fall.mannschaft);
    EXPECT_EQ(aktion("VerlaufSchuetze1")->statusTip(), fall.hinweis_schuetze);
    EXPECT_EQ(aktion("VerlaufSchuetze1")->toolTip(), fall.hinweis_schuetze);
  }
}

TEST_F(AnsichtMenue, EnterMenuepunktUndKontextmenueOeffnenDenVerlauf) {
  f_ = std::make_unique<Fenster>();
  f_->Form1.show();
  vorn(Tab::mannschaftstabellen);
  Listenansicht* l = liste("ListView1");
  const int zeile = zeile_mit_marke(l, 0);
  ASSERT_GE(zeile, 0);
  // The title expected below is built from cell 1 of the selected row, trimmed because the title
  // carries the bare name.
  const QString mannschaft = QString::fromStdString(l->modell()->zellen(zeile)[1]).trimmed();
  l->setCurrentIndex(l->modell()->index(zeile, 1));

  QString titel;
  verlauf_erwarten(titel);
  QTest::keyClick(l, Qt::Key_Return);
  EXPECT_EQ(titel, "Verlauf – " + mannschaft);

  // Emptied so that the second comparison cannot pass on the title left by the Enter key.
  titel.clear();
  verlauf_erwarten(titel);
  emit f_->Form1.findChild<QMenu*>("Ansicht1")->aboutToShow();
  aktion("VerlaufMannschaft1")->trigger();
  EXPECT_EQ(titel, "Verlauf – " + mannschaft);

  // The context menu selects the row under the pointer and offers both items.
  l->setCurrentIndex({});
  QStringList angeboten;
  bool mannschaft_frei = false;
  // Must be queued before the signal is emitted. The results are compared right after the emit, so
  // this has to run inside it, from the event loop of the open popup. Closing the menu lets that
  // loop end. A failed ASSERT leaves only the lambda, not the test.
  QTimer::singleShot(0, [&] {
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr);
    for (QAction* a : menue->actions()) angeboten << a->text();
    mannschaft_frei = aktion("VerlaufMannschaft1")->isEnabled();
    menue->close();
  });
  // visualRect gives viewport coordinates, which is also what this signal carries for a scroll
  // area.
  const QPoint stelle = l->visualRect(l->modell()->index(zeile, 1)).center();
  emit l->customContextMenuRequested(stelle);
  EXPECT_EQ(angeboten, (QStringList{"Verlauf des Schützen...", "Verlauf der Mannschaft..."}));
  EXPECT_TRUE(mannschaft_frei);
  // The current index was cleared beforehand, so this row can only have come from the context menu
  // request.
  EXPECT_EQ(l->currentIndex().row(), zeile);
  EXPECT_EQ(waechter_.offene_antworten(), 0);
}

}  // namespace
