/*
 * Shows the progress of a download and lets the user cancel it, while DownloadSchritte does the
 * work. The dialog hands the steps small adapters for its labels and bar, and itself as the window
 * they report to. Showing the dialog starts the steps; they call back to show errors, to wait or
 * to close. The caller finds the outcome in download_ergebnis.
 */
#include "app/download_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

#include "app/meldung.h"
#include "net/download_schritte.h"
#include "module/modul_laden.h"
#include "module/netz_modul.h"

namespace {

// Only borrows the label, which belongs to the dialog.
class LabelText : public Textanzeige {
 public:
  explicit LabelText(QLabel* label) : label_(label) {}
  void text_setzen(const std::string& text) override { label_->setText(QString::fromStdString(text)); }
  void sichtbar_setzen(bool sichtbar) override { label_->setVisible(sichtbar); }

 private:
  QLabel* label_;
};

class Balken : public Fortschrittsbalken {
 public:
  explicit Balken(QProgressBar* balken) : balken_(balken) {}
  void maximum_setzen(int maximum) override { balken_->setMaximum(maximum); }
  void position_setzen(int position) override { balken_->setValue(position); }

 private:
  QProgressBar* balken_;
};

}  // namespace

TDownloadBox::TDownloadBox(TavWinDaten& liga, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), liga_(liga) {
  setObjectName("DownloadBox");
  setWindowTitle("Download");
  setFixedSize(341, 100);
  QFont schrift = font();
  schrift.setPixelSize(11);
  setFont(schrift);

  Label2 = new QLabel(this);
  Label2->setObjectName("Label2");
  Label2->setGeometry(8, 8, 313, 13);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label2->setTextFormat(Qt::PlainText);

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(8, 32, 281, 17);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);

  Label1 = new QLabel("0%", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(296, 32, 32, 17);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Button1 = new QPushButton("&Abbrechen", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(120, 64, 75, 25);
  // Otherwise Enter anywhere in the dialog would press the button and cancel the download.
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &TDownloadBox::Button1Click);

  Grund = new QLabel(this);
  Grund->setObjectName("Grund");
  // Starts with no height near the lower edge of the 100 pixel high dialog; warten() makes room
  // for it.
  Grund->setGeometry(8, 98, 325, 0);
  Grund->setWordWrap(true);
  Grund->setTextFormat(Qt::PlainText);
  Grund->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Grund->hide();

  label2_ = std::make_unique<LabelText>(Label2);
  label1_ = std::make_unique<LabelText>(Label1);
  balken_ = std::make_unique<Balken>(ProgressBar1);
}

// Qt Network is loaded with the first download, not at start.
bool TDownloadBox::client_bereitstellen() {
  // The steps are built once and serve every later showing. After a failure they stay null, so the
  // next showing tries the module again.
  if (schritte_) return true;
  std::string fehler;
  const auto erzeugen = modul_funktion<HttpClientErzeugen>(netz_modul, http_client_erzeugen_name, fehler);
  if (erzeugen == nullptr) {
    ::fehler_melden(this, QString::fromStdString(fehler));
    return false;
  }
  HttpCli1 = erzeugen(this);
  schritte_ = std::make_unique<DownloadSchritte>(
      *HttpCli1, DownloadBedienelemente{label2_.get(), balken_.get(), label1_.get(), this}, liga_);
  return true;
}

TDownloadBox::~TDownloadBox() = default;

void TDownloadBox::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored, and must not start the download anew.
  if (!ereignis->spontaneous()) FormShow();
}

void TDownloadBox::FormShow() {
  // Takes back the enlargement that warten() may have left from an earlier showing.
  Grund->hide();
  setFixedSize(341, 100);
  if (client_bereitstellen()) {
    schritte_->anzeigen();
    return;
  }
  // Without its module the dialog cannot fetch anything: it ends as a failed connection.
  download_ergebnis = DownloadErgebnis::abgebrochen;
  // Queued, so that the dialog closes after its show event has been handled and not in the middle
  // of it.
  QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

void TDownloadBox::Button1Click() {
  if (schritte_) schritte_->abbrechen();
}

// Every message of the download carries the caption "Fehler"; below its text
// the address and what went wrong there.
void TDownloadBox::fehler_melden(const std::string& text, const std::string&) {
  ::fehler_melden(this, QString::fromStdString(text), fehlergrund());
}

QString TDownloadBox::fehlergrund() const {
  // The steps are missing when the network module could not be loaded, and then there is no reason
  // to add.
  if (!schritte_ || schritte_->fehlergrund().empty()) return {};
  return Label2->text() + ": " + QString::fromStdString(schritte_->fehlergrund());
}

void TDownloadBox::keyPressEvent(QKeyEvent* ereignis) {
  // QDialog would answer Escape by rejecting at once, past the steps; this way it takes the same
  // path as the button.
  if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
    Button1Click();
    return;
  }
  QDialog::keyPressEvent(ereignis);
}

void TDownloadBox::schliessen() {
  // Copied before done(), which ends a running exec(). The dialog code is Accepted here whatever
  // happened, so only download_ergebnis tells success from failure.
  download_ergebnis = schritte_->download_ergebnis();
  done(QDialog::Accepted);
}

void TDownloadBox::schliessen_anfordern() {
  // Lets the calling step return first; the closing then runs from the event loop.
  QMetaObject::invokeMethod(this, [this] { schliessen(); }, Qt::QueuedConnection);
}

// The dialog shows the address and "0%" and waits for "&Abbrechen"; the
// reason appears below, so that nobody waits for a download that never comes.
void TDownloadBox::warten(const std::string& grund) {
  Grund->setText(QString::fromStdString(grund));
  const int hoehe = Grund->heightForWidth(Grund->width());
  Grund->setFixedHeight(hoehe);
  Grund->show();
  // A reason 26 pixels high gives 100 + 26 + 8 = 134; the label ends at 98 + 26 = 124, which
  // leaves 10 pixels below it.
  setFixedSize(width(), 100 + hoehe + 8);
}
