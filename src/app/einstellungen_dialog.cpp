#include "app/einstellungen_dialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include "data/download_adresse.h"
#include "data/tav_win_daten.h"
#include "data/text_feld.h"

namespace {
// download_url holds 1024 bytes with its terminating zero. A character cp1252
// holds is one byte; one it does not is stored percent-encoded and longer, so
// the stored form is cut between whole characters where it would not fit.
constexpr int adresse_hoechstens = static_cast<int>(sizeof(tav_win_einstellungen::download_url)) - 1;
const QString laengen_hinweis =
    QString("Die Adresse darf höchstens %1 Zeichen lang sein.").arg(adresse_hoechstens);
}  // namespace

TForm2::TForm2(TavWinDaten& liga, QWidget* eltern) : QDialog(eltern), liga_(liga) {
  setObjectName("Form2");
  setWindowTitle("Einstellungen");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(385, 117);

  GroupBox1 = new QGroupBox("URL für Download Ergebnisdatei:", this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(4, 8, 377, 57);

  Edit1 = new QLineEdit(GroupBox1);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(8, 28, 361, 21);
  Edit1->setMaxLength(adresse_hoechstens);
  Edit1->setAccessibleName("URL für Download Ergebnisdatei");
  Edit1->setToolTip(laengen_hinweis);
  // A longer text is cut at the limit; say so where the user is typing.
  connect(Edit1, &QLineEdit::inputRejected, this, [this] {
    QToolTip::showText(Edit1->mapToGlobal(QPoint(0, Edit1->height())), laengen_hinweis, Edit1);
  });

  ButtonOK = new QPushButton("&OK", this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->setGeometry(107, 80, 75, 25);
  ButtonOK->setDefault(true);
  ButtonOK->setAutoDefault(true);
  connect(ButtonOK, &QPushButton::clicked, this, &TForm2::ButtonOKClick);

  ButtonCancel = new QPushButton("&Abbrechen", this);
  ButtonCancel->setObjectName("ButtonCancel");
  ButtonCancel->setGeometry(203, 80, 75, 25);
  ButtonCancel->setAutoDefault(false);
  connect(ButtonCancel, &QPushButton::clicked, this, &TForm2::ButtonCancelClick);

  adresse_anzeigen();
}

void TForm2::adresse_anzeigen() {
  Edit1->setText(QString::fromStdString(feld_utf8(liga_.einstellungen.download_url)));
}

void TForm2::ButtonOKClick() {
  // Stored as typed: no trimming, no check, no scheme added; only what
  // cp1252 cannot hold is percent-encoded, and the field then shows that.
  const DownloadAdresse adresse =
      download_adresse_kodieren(Edit1->text().toStdString(), static_cast<std::size_t>(adresse_hoechstens));
  feld_setzen(liga_.einstellungen.download_url, adresse.bytes);
  adresse_anzeigen();
  accept();
}

void TForm2::ButtonCancelClick() {
  adresse_anzeigen();
  reject();
}

void TForm2::keyPressEvent(QKeyEvent* ereignis) { FormKeyPress(ereignis); }

// Escape closes and leaves both the address and the edited text as they are.
void TForm2::FormKeyPress(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(ereignis);
}
