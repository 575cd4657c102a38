#include "gui_hilfe.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QTimer>

#include "format/ergebnisdatei_schreiben.h"
#include "format/store_json.h"

Dialogwaechter::Dialogwaechter() {
  meldungen_aufzeichnen(&meldungen);
  QApplication::instance()->installEventFilter(this);
}

Dialogwaechter::~Dialogwaechter() {
  QApplication::instance()->removeEventFilter(this);
  meldungen_aufzeichnen(nullptr);
  EXPECT_TRUE(antworten_.empty()) << antworten_.size() << " erwartete Dialoge kamen nicht";
}

void Dialogwaechter::antworten(std::function<void(QWidget*)> antwort) {
  antworten_.push_back(std::move(antwort));
}

bool Dialogwaechter::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() != QEvent::Show) return false;
  auto* modal = qobject_cast<QDialog*>(objekt);
  if (modal == nullptr || !modal->isWindow() || !modal->isModal()) return false;

  const int anzeige = ++anzeigen_[modal];
  if (antworten_.empty()) {
    // A dialog may close itself (the download dialog does when the
    // connection fails); one still open after a while was not expected.
    QTimer::singleShot(2000, modal, [this, modal, anzeige] {
      if (!modal->isVisible() || anzeigen_[modal] != anzeige) return;
      ADD_FAILURE() << "unerwarteter Dialog: " << modal->windowTitle().toStdString();
      modal->reject();
    });
    return false;
  }
  // The answer runs from the dialog's own event loop, once it has started;
  // it may open a nested dialog, which is answered on its own showing.
  std::function<void(QWidget*)> antwort = std::move(antworten_.front());
  antworten_.pop_front();
  QTimer::singleShot(0, modal, [modal, antwort = std::move(antwort)] { antwort(modal); });
  return false;
}

void GuiTest::SetUp() {
  ASSERT_TRUE(ordner_.isValid());
  vorher_ = QDir::currentPath();
  QDir::setCurrent(ordner_.path());
  tav_win_daten = TavWinDaten{};
  // The program's preferences go to the test's folder, never to the user's.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner_.path() + "/einstellungen");
}

void GuiTest::TearDown() { QDir::setCurrent(vorher_); }

TavWinDaten GuiTest::liga() {
  TavWinDaten store;
  std::string fehler;
  EXPECT_TRUE(store_aus_json_datei(RWK_FIXTURES "/gui/liga.json", store, fehler)) << fehler;
  return store;
}

QString GuiTest::pfad(const QString& name) const { return QDir(ordner_.path()).filePath(name); }

QString GuiTest::lgd_schreiben(const QString& name, TavWinDaten store) const {
  const QString datei = pfad(name);
  EXPECT_EQ(ergebnisdatei_schreiben(QFile::encodeName(datei).toStdString(), store), 1);
  return datei;
}

std::vector<QStringList> zeilen(const QAbstractItemModel& modell) {
  std::vector<QStringList> alle;
  for (int z = 0; z < modell.rowCount(); ++z) {
    QStringList zeile;
    for (int s = 0; s < modell.columnCount(); ++s) zeile.append(modell.index(z, s).data().toString());
    alle.push_back(zeile);
  }
  return alle;
}
