#pragma once
// Helpers of the GUI tests: a fresh start directory per test, the league
// fixture, and a watcher that answers the program's modal dialogs.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/tav_win_daten.h"

// A message box as the program showed it.
struct Meldung {
  QString titel;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons knoepfe;
};

// Answers modal dialogs from a timer while they run. A message box with only
// an OK button is recorded and confirmed; any other dialog gets the next
// queued answer, which must close it. A dialog nobody expected is rejected
// and fails the test.
class Dialogwaechter : public QObject {
 public:
  Dialogwaechter();
  ~Dialogwaechter() override;

  void antworten(std::function<void(QWidget*)> antwort);
  int offene_antworten() const { return static_cast<int>(antworten_.size()); }

  std::vector<Meldung> meldungen;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void pruefen();

  QTimer timer_;
  std::deque<std::function<void(QWidget*)>> antworten_;
  QPointer<QWidget> beantwortet_;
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
