#include "gui_hilfe.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>

#include "data/ergebnisdatei_schreiben.h"
#include "data/store_json.h"

Dialogwaechter::Dialogwaechter() {
  timer_.setInterval(10);
  connect(&timer_, &QTimer::timeout, this, &Dialogwaechter::pruefen);
  timer_.start();
}

Dialogwaechter::~Dialogwaechter() {
  EXPECT_TRUE(antworten_.empty()) << antworten_.size() << " erwartete Dialoge kamen nicht";
}

void Dialogwaechter::antworten(std::function<void(QWidget*)> antwort) {
  antworten_.push_back(std::move(antwort));
}

bool Dialogwaechter::eventFilter(QObject* objekt, QEvent* ereignis) {
  // A dialog shown again later is a new showing and is answered again.
  if (ereignis->type() == QEvent::Hide && objekt == beantwortet_) {
    objekt->removeEventFilter(this);
    beantwortet_ = nullptr;
  }
  return false;
}

void Dialogwaechter::pruefen() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || modal == beantwortet_) return;
  if (beantwortet_) beantwortet_->removeEventFilter(this);
  beantwortet_ = modal;
  modal->installEventFilter(this);

  // Answers run from the event loop, not inside this timer's slot: an answer
  // may open a nested dialog, and the timer must keep firing meanwhile.
  std::function<void(QWidget*)> antwort;
  auto* box = qobject_cast<QMessageBox*>(modal);
  if (box != nullptr && box->standardButtons() == QMessageBox::Ok) {
    meldungen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
    antwort = [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); };
  } else if (antworten_.empty()) {
    ADD_FAILURE() << "unerwarteter Dialog: " << modal->windowTitle().toStdString();
    antwort = [](QWidget* w) {
      if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
      else w->close();
    };
  } else {
    antwort = std::move(antworten_.front());
    antworten_.pop_front();
  }
  QTimer::singleShot(0, modal, [modal, antwort = std::move(antwort)] { antwort(modal); });
}

void GuiTest::SetUp() {
  ASSERT_TRUE(ordner_.isValid());
  vorher_ = QDir::currentPath();
  QDir::setCurrent(ordner_.path());
  tav_win_daten = TavWinDaten{};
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
