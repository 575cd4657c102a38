#pragma once
// Helpers of the GUI tests: a fresh start directory per test, the league
// fixture, and a watcher that records the program's message boxes and
// answers its other modal dialogs.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/meldung.h"
#include "data/tav_win_daten.h"

// The program's message boxes are recorded through their seam and never
// shown. Any other modal dialog gets the next queued answer as soon as it is
// shown; the answer must close it. A dialog nobody expected that does not
// close itself is rejected after two seconds and fails the test.
class Dialogwaechter : public QObject {
 public:
  Dialogwaechter();
  ~Dialogwaechter() override;

  void antworten(std::function<void(QWidget*)> antwort);
  int offene_antworten() const { return static_cast<int>(antworten_.size()); }
  // Drops the answers no dialog took; how many they were.
  int antworten_verwerfen() {
    const int offen = offene_antworten();
    antworten_.clear();
    return offen;
  }

  std::vector<Meldung> meldungen;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  std::deque<std::function<void(QWidget*)>> antworten_;
  std::map<QObject*, int> anzeigen_;  // showings per dialog, to tell a later one apart
};

// Each test starts in an empty directory with an empty store, as a first
// start would; the working directory is restored afterwards.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The fixture league tests/fixtures/gui/liga.json.
  static TavWinDaten liga();
  // Writes a store as a results file into the test directory.
  QString lgd_schreiben(const QString& name, TavWinDaten store) const;
  QString pfad(const QString& name) const;

  QTemporaryDir ordner_;
  QString vorher_;
  Dialogwaechter waechter_;
};

// The texts of a list's rows, column by column.
class QAbstractItemModel;
std::vector<QStringList> zeilen(const QAbstractItemModel& modell);
