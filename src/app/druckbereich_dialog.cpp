/*
 * Builds the print-range dialog at fixed positions, shows it modally and has the range corrected
 * while the user edits it. zeigen stores the total and fills the widgets; FocusOut events of the
 * two edit fields then reach eventFilter, which calls Edit1Exit or Edit2Exit, and both go through
 * verlassen. There a handler works on copies of the two texts, and its results go back into the
 * widgets. The fields themselves hold the range, so it is read with von_text and bis_text after
 * zeigen returns.
 */
#include "app/druckbereich_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "app/meldung.h"
#include "print/druck_zeilen.h"

namespace {

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, QRect ort) {
  auto* l = new QLabel(text, eltern);
  l->setObjectName(name);
  l->setGeometry(ort);
  return l;
}

// Totals and the page count stand out: bold, 13 pixels high.
void hervorheben(QLabel* l) {
  QFont f = l->font();
  f.setPixelSize(13);
  f.setBold(true);
  l->setFont(f);
}

}  // namespace

TForm3::TForm3(QWidget* eltern) : QDialog(eltern) {
  setObjectName("Form3");
  setWindowTitle("Druckbereich");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(341, 226);

  GroupBox1 = new QGroupBox("Druckbereich wählen", this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(16, 8, 313, 169);

  StaticText6 = beschriftung(GroupBox1, "StaticText6", "Zeilen gesamt:", QRect(24, 32, 73, 17));
  // Apart from StaticText6 the labels are children of the dialog, not of GroupBox1, so their
  // coordinates count from the dialog's corner.
  StaticText1 = beschriftung(this, "StaticText1", "", QRect(128, 38, 28, 20));
  hervorheben(StaticText1);
  // A label does not fill its background by default; without this the white set below would not
  // show.
  StaticText1->setAutoFillBackground(true);
  QPalette weiss = StaticText1->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  StaticText1->setPalette(weiss);
  StaticText4 = beschriftung(this, "StaticText4", "Zeilen pro Seite: ", QRect(40, 64, 84, 17));
  StaticText7 = beschriftung(this, "StaticText7", QString::number(druck_zeilen_pro_seite), QRect(128, 62, 20, 20));
  hervorheben(StaticText7);
  StaticText2 = beschriftung(this, "StaticText2", "Druck von Nr.", QRect(184, 84, 71, 17));

  // Up to four digits, nothing else.
  Edit1 = new QLineEdit(GroupBox1);
  Edit1->setObjectName("Edit1");
  // Relative to the group box at 16, 8: in the dialog the field starts at x 16 + 248 = 264, just
  // right of StaticText2, which ends at 184 + 71 = 255.
  Edit1->setGeometry(248, 72, 41, 21);
  Edit1->setMaxLength(4);
  Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), Edit1));
  // Focus events go to the field, not to the dialog; without the filter no exit handler would run.
  Edit1->installEventFilter(this);
  Edit1->setAccessibleName("Druck von Nr.");
  StaticText2->setBuddy(Edit1);

  StaticText3 = beschriftung(this, "StaticText3", "bis einschließlich Nr.", QRect(158, 108, 100, 17));

  Edit2 = new QLineEdit(GroupBox1);
  Edit2->setObjectName("Edit2");
  Edit2->setGeometry(248, 96, 41, 21);
  Edit2->installEventFilter(this);
  Edit2->setAccessibleName("bis einschließlich Nr.");
  StaticText3->setBuddy(Edit2);

  StaticText5 = beschriftung(this, "StaticText5", "ergibt Anzahl Seiten: ", QRect(40, 136, 104, 17));
  StaticText8 = beschriftung(this, "StaticText8", "", QRect(144, 134, 28, 20));
  hervorheben(StaticText8);

  ButtonOK = new QPushButton("&OK", this);
  ButtonOK->setObjectName("ButtonOK");
  ButtonOK->setGeometry(16, 192, 75, 25);
  ButtonOK->setDefault(true);
  connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);

  ButtonCancel = new QPushButton("&Abbrechen", this);
  ButtonCancel->setObjectName("ButtonCancel");
  ButtonCancel->setGeometry(256, 192, 75, 25);
  ButtonCancel->setAutoDefault(false);
  connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool TForm3::zeigen(int32_t gesamt, const std::string& von, const std::string& bis, int seiten) {
  // Must be set before exec, because the exit handlers are given this total.
  druck_zeilen_gesamt = gesamt;
  StaticText1->setText(QString::number(gesamt));
  Edit1->setText(QString::fromStdString(von));
  Edit2->setText(QString::fromStdString(bis));
  StaticText8->setText(QString::number(seiten));
  Edit1->setFocus();
  return exec() != QDialog::Rejected;
}

std::string TForm3::von_text() const { return Edit1->text().toStdString(); }
std::string TForm3::bis_text() const { return Edit2->text().toStdString(); }

// The handler takes both texts by reference and may change either, whichever field was left. It
// returns an error text, empty on success.
void TForm3::verlassen(std::string (*handler)(std::string&, std::string&, int32_t, int&)) {
  std::string von = von_text();
  std::string bis = bis_text();
  int seiten = 0;
  const std::string fehler = handler(von, bis, druck_zeilen_gesamt, seiten);
  // The steps before a failing one have corrected the fields already.
  Edit1->setText(QString::fromStdString(von));
  Edit2->setText(QString::fromStdString(bis));
  if (!fehler.empty()) {
    fehler_melden(this, QString::fromStdString(fehler));
    return;
  }
  // Reached only without an error; after a failure the label keeps the previous page count.
  StaticText8->setText(QString::number(seiten));
}

void TForm3::Edit1Exit() { verlassen(&edit1_verlassen); }
void TForm3::Edit2Exit() { verlassen(&edit2_verlassen); }

bool TForm3::eventFilter(QObject* objekt, QEvent* ereignis) {
  // A field is left when the focus moves to another control of this dialog,
  // not when the dialog itself loses the focus (to a message box, say).
  if (ereignis->type() == QEvent::FocusOut && (objekt == Edit1 || objekt == Edit2)) {
    const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
    // A context menu takes the focus with the popup reason, and a dialog being hidden is no longer
    // visible; neither counts as leaving the field. Tabbing from Edit1 to Edit2 does, and runs
    // Edit1Exit.
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && isVisible()) {
      if (objekt == Edit1) Edit1Exit();
      else Edit2Exit();
    }
  }
  // Passed on, so that the field still handles its own loss of focus.
  return QDialog::eventFilter(objekt, ereignis);
}
